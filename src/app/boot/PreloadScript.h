#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

#include <string>

namespace fortsack {

class UiImage;
class UiRect;

/// An older boot loader: once the publisher SDK has started, it replaces the loaded scenes with one scene,
/// filling a bar as it loads and turning a wheel meanwhile.
class PreloadScript : public Component {
public:
    void Describe(Fields& fields) override;
    void Wake() override;
    void Update() override;

private:
    Routine Load();

    std::string _nextSceneToLoad;
    bool _isRotateLoadingIcon = false;
    Ref<UiRect> _loadingIconTransform;
    Vec3 _loadingIconRotateDirection{0};
    float _loadingIconSpeed = 10;
    Ref<UiImage> _loadingFill;
};

} // namespace fortsack
