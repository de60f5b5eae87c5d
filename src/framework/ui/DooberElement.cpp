/*
 * Builds a plain icon from a node with one child image and passes a sprite on to the images of any
 * icon. The panel copies such a node as a template.
 */
#include "framework/ui/DooberElement.h"

#include "engine/animation/AnimationClip.h"
#include "engine/content/Registered.h"
#include "engine/scene/Node.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"

namespace fortsack {

void DooberElement::Describe(Fields& fields) {
    fields("animIn", _animIn);
    fields("animOut", _animOut);
    fields("images", _images);
}

void DooberElement::Wake() {
    _elementRect = GetNode().Find<UiRect>();
}

DooberElement& DooberElement::Create(Node& parent) {
    Node& node = Node::Create("Doober", &parent);
    // Copies stay hidden until the panel's pool activates them, and the template itself never
    // shows.
    node.SetActive(false);
    node.Add<UiRect>();
    Node& imageNode = Node::Create("Image", &node);
    UiRect& imageRect = imageNode.Add<UiRect>();
    imageRect.SetAnchors({0, 0}, {1, 1});
    imageRect.SetSizeDelta({0, 0});
    UiImage& image = imageNode.Add<UiImage>();
    // Icons fly over other controls, so they must not catch pointer input.
    image.SetRaycastTarget(false);
    DooberElement& element = node.Add<DooberElement>();
    element._images.push_back(image);
    return element;
}

void DooberElement::SetSprite(const std::shared_ptr<Sprite>& sprite) {
    // A null sprite is passed on too, which is how the pool clears an icon on its return.
    for (const Ref<UiImage>& image : _images)
        if (image)
            image->SetSprite(sprite);
}

template class Registered<DooberElement>;

} // namespace fortsack
