/*
 * Replaces the loaded scenes with the next one once the SDK reports that it has started. Wake
 * subscribes to that event, and Load then runs as a routine, moving the fill with the scene's
 * progress. Update turns the icon independently of the load.
 */
#include "app/boot/PreloadScript.h"

#include "engine/content/Registered.h"
#include "engine/core/Time.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "services/LumoQuib.h"

namespace fortsack {

void PreloadScript::Describe(Fields& fields) {
    fields("nextSceneToLoad", _nextSceneToLoad);
    fields("isRotateLoadingIcon", _isRotateLoadingIcon);
    fields("loadingIconTransform", _loadingIconTransform);
    fields("loadingIconRotateDirection", _loadingIconRotateDirection);
    fields("loadingIconSpeed", _loadingIconSpeed);
    fields("loadingFill", _loadingFill);
}

void PreloadScript::Wake() {
    Ref<PreloadScript> self = *this;
    LumoQuib::SubscribeOnInitFinishedEvent([self] {
        if (PreloadScript* live = self)
            live->StartRoutine("Load", live->Load());
    });
}

Routine PreloadScript::Load() {
    co_await WaitFrame();
    // Loading in place of the others: what is loaded now goes once the new scene is in.
    std::vector<Ref<Scene>> previous;
    // Listed before the load begins, so the new scene can't end up among those to unload; the kept
    // scene is left out and survives.
    for (Scene* scene : Scenes::All())
        if (scene != &Scenes::Kept())
            previous.emplace_back(scene);
    Ref<Scene> next = Scenes::Load(_nextSceneToLoad);
    while (next && !next->IsActivated()) {
        if (UiImage* fill = _loadingFill)
            fill->SetFillAmount(next->Progress());
        co_await WaitFrame();
    }
    if (UiImage* fill = _loadingFill)
        fill->SetFillAmount(1);
    if (next)
        Scenes::SetActive(*next);
    // The old scenes go only after the new one is active. Each is tested, as it may have gone
    // during the waits.
    for (const Ref<Scene>& scene : previous)
        if (scene)
            Scenes::Unload(*scene);
}

void PreloadScript::Update() {
    if (!_isRotateLoadingIcon || !_loadingIconTransform)
        return;
    Node& icon = _loadingIconTransform->GetNode();
    // Scaled by the frame time to keep the speed steady: direction (0, 0, -1), speed 90 and a
    // delta of 0.02 change z by -1.8.
    const Vec3 turned =
        EulerAngles(icon.LocalRotation()) + _loadingIconRotateDirection * _loadingIconSpeed * Time::Delta();
    icon.SetLocalRotation(Euler(turned));
}

template class Registered<PreloadScript>;

} // namespace fortsack
