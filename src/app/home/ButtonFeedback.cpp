/*
 * Listens to the button on its own node from waking on and passes each click to the feedback,
 * whose interval may drop quick repeats.
 */
#include "app/home/ButtonFeedback.h"

#include "app/feedback/FeedbackData.h"
#include "engine/content/Registered.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"

namespace fortsack {

void ButtonFeedback::Describe(Fields& fields) {
    fields.Required("onClickFeedback", _onClickFeedback);
}

void ButtonFeedback::Wake() {
    GetNode().Get<Button>().clicked.Set(this, [this] { _onClickFeedback->Play(); });
}

template class Registered<ButtonFeedback>;

} // namespace fortsack
