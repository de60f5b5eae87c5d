/*
 * Stages hero models for an off-screen camera. `Wake` sets up the camera's texture, `Refresh`
 * swaps the visible model, and `TargetTexture` hands out the picture, which is null if asked for
 * before a texture is set.
 */
#include "gameplay/level/heroes/HeroView.h"

#include "engine/content/Registered.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"
#include "gameplay/level/powers/PowerData.h"

namespace fortsack {

void HeroView::Describe(Fields& fields) {
    fields.Required("heroRoot", heroRoot);
    fields.Required("heroCamera", heroCamera);
    fields("textureSize", textureSize);
}

void HeroView::Wake() {
    // The camera waits, put away, for its texture: without one it would draw over the view.
    Camera* camera = heroCamera;
    if (!camera)
        return;
    // A texture already assigned to the camera is kept, and `textureSize` then plays no part.
    if (!camera->targetTexture)
        camera->targetTexture =
            Texture::MakeRendered(static_cast<int>(textureSize.x), static_cast<int>(textureSize.y));
    camera->GetNode().SetActive(true);
}

void HeroView::Refresh(const PowerData& data) {
    // The lookup adds an empty entry for a new power type. A hero without a prefab keeps that
    // empty entry, and the loop below then hides the other models, leaving the stage bare.
    Ref<Node>& model = _heroDictionary[data.powerType];
    if (!model && data.heroSettings.heroVisualPrefab)
        model = &data.heroSettings.heroVisualPrefab.Instantiate(heroRoot.Get());
    // Models are hidden rather than destroyed, so going back to a hero reuses its node.
    for (const auto& [type, shown] : _heroDictionary)
        if (Node* node = shown)
            node->SetActive(type == data.powerType);
}

std::shared_ptr<Texture> HeroView::TargetTexture() const {
    const Camera* camera = heroCamera;
    return camera ? camera->targetTexture : nullptr;
}

template class Registered<HeroView>;

} // namespace fortsack
