#include "gameplay/level/input/InputUtils.h"

#include "engine/input/Input.h"
#include "engine/ui/Ui.h"

namespace fortsack::Utils {

bool InputUtils::IsPointerOverUi() {
    // Like a mouse, the pointer stays where the first finger last was.
    static Vec2 pointer{-1, -1};
    if (const auto touches = Input::Touches(); !touches.empty())
        pointer = touches.front().position;
    return Ui::IsOverUi(pointer);
}

} // namespace fortsack::Utils
