#pragma once

#include "engine/scene/Component.h"

#include <memory>
#include <vector>

namespace fortsack {

class AnimationClip;
class Sprite;
class UiImage;
class UiRect;

/// One flying reward icon: the images that show the payload's sprite, and the clips it plays as it
/// comes in and as the first icon of a burst lands.
class DooberElement : public Component {
public:
    void Describe(Fields& fields) override;
    void Wake() override;

    /// A plain icon: an inactive node "Doober" below `parent`, whose child "Image" fills it.
    static DooberElement& Create(Node& parent);

    void SetSprite(const std::shared_ptr<Sprite>& sprite);
    const std::shared_ptr<AnimationClip>& AnimIn() const { return _animIn; }
    const std::shared_ptr<AnimationClip>& AnimOut() const { return _animOut; }
    UiRect* ElementRect() const { return _elementRect.Get(); }

private:
    std::shared_ptr<AnimationClip> _animIn;
    std::shared_ptr<AnimationClip> _animOut;
    std::vector<Ref<UiImage>> _images;
    Ref<UiRect> _elementRect;
};

} // namespace fortsack
