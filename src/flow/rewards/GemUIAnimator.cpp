/*
 * Creates flying gem icons under the container and sends them to the destination. A picked-up coin
 * sends one gem at once, while Blast starts a routine that sends many over time and then hides the
 * registered chest gems one by one. Screen pixels are converted to the container's local units
 * before a flight starts.
 */
#include "flow/rewards/GemUIAnimator.h"

#include "engine/content/Registered.h"
#include "engine/content/Template.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "flow/rewards/GemAtChestScript.h"
#include "flow/rewards/GemUI.h"
#include "framework/scene/UiExtensions.h"
#include "gameplay/crowd/pickups/Coin.h"

#include <algorithm>

namespace fortsack {

template class Registered<GemUIAnimator>;

void GemUIAnimator::Describe(Fields& fields) {
    fields.Required("container", _container);
    fields("gemCounts", gemCounts);
    fields.Required("destination", _destination);
    fields.Required("blastSource", _blastSource);
    fields("guysIcon", _guysIcon);
    fields("smallRadius", smallRadius);
    fields("useGuyIcon", useGuyIcon);
}

void GemUIAnimator::Wake() {
    instance = this;
    _gemsAtChest.clear();
    // Kept so that CleanUpLevel can undo a destination set through SetupBlastProperties.
    _initialDestination = _destination;
}

void GemUIAnimator::Start() {
    Coin::OnCoinPickedUp.Add(this, [this](Coin& coin) {
        if (const Camera* camera = Camera::Main())
            PickUp(Vec2(camera->WorldToScreenPoint(coin.GetNode().Position())));
    });
}

void GemUIAnimator::WhenDestroyed() {
    // Only this layer's own listener goes: others may listen to the coins too.
    Coin::OnCoinPickedUp.Remove(this);
}

void GemUIAnimator::Show() {
    _container->SetActive(true);
}

void GemUIAnimator::Hide() {
    // Gems not yet sent are dropped, and chest gems still in the list wait for the next burst.
    StopRoutine("Blast_CR");
    _container->SetActive(false);
}

void GemUIAnimator::Blast(int count) {
    gemCounts = std::min(MaxGems, count);
    // A count of zero or less starts nothing, which also keeps BlastRoutine from dividing by zero.
    if (gemCounts > 0)
        StartRoutine("Blast_CR", BlastRoutine());
}

void GemUIAnimator::SetupBlastProperties(UiRect* newSource, UiRect* newDest, bool small, bool guyIcon) {
    // A null rectangle keeps the current one, whereas both flags are overwritten on any call.
    if (newSource)
        _blastSource = newSource;
    if (newDest)
        _destination = newDest;
    smallRadius = small;
    useGuyIcon = guyIcon;
}

Vec2 GemUIAnimator::LayerPoint(const UiRect* rect) const {
    const Vec2 pixel = rect ? RectExtensions::GetScreenPosition(*rect) : Vec2(0);
    return _container->Get<UiRect>().PixelToLocal(pixel);
}

void GemUIAnimator::PickUp(Vec2 screenPosition) {
    if (GemUI* gem = Get())
        gem->Play(AnimationType::PickUp, _container->Get<UiRect>().PixelToLocal(screenPosition),
                  LayerPoint(_destination.Get()), smallRadius);
}

GemUI* GemUIAnimator::Get() {
    Node& node = Template(std::string(GemTemplate)).Instantiate(_container.Get());
    GemUI* gem = node.Find<GemUI>();
    if (!gem)
        return nullptr;
    if (UiRect* rect = node.Find<UiRect>()) {
        // The side follows the layer's height: a share of 0.05 on a layer 1000 units high gives
        // 50.
        const float side = gem->viewportHeightSize * _container->Get<UiRect>().Size().y;
        rect->SetSizeDelta(Vec2(side));
    }
    if (useGuyIcon && _guysIcon)
        if (UiImage* image = node.Find<UiImage>())
            image->SetSprite(_guysIcon);
    return gem;
}

void GemUIAnimator::CleanUpLevel() {
    // Forgets the chest gems without hiding them.
    _gemsAtChest.clear();
    StopRoutine("Blast_CR");
    useGuyIcon = false;
    _destination = _initialDestination;
}

void GemUIAnimator::RegisterGemAtChest(GemAtChestScript& gem) {
    _gemsAtChest.emplace_back(&gem);
}

bool GemUIAnimator::WaitsAfter(int index, int count) {
    // For 25 gems the divisor is 25 / 5 + 1 = 6, so a frame passes after gems 0, 6, 12, 18 and 24.
    // The added 1 keeps the divisor above zero for small counts.
    return index % (count / FramesPerBurst + 1) == 0;
}

Routine GemUIAnimator::BlastRoutine() {
    // Count and radius are copied because another Blast or SetupBlastProperties may change the
    // fields while this routine waits. The destination is read again for each gem, so a change
    // applies to gems not yet sent.
    const int count = gemCounts;
    const bool small = smallRadius;
    const Vec2 from = LayerPoint(_blastSource.Get());
    // Bursts of up to 20 gems use the 0.05 s limit; larger ones spread over about a second, such
    // as 0.04 s apart for 25.
    float interval = std::min(LongestInterval, 1.f / static_cast<float>(count));
    if (small)
        interval *= SmallRadiusInterval;
    for (int i = 0; i < count; ++i) {
        if (GemUI* gem = Get())
            gem->Play(AnimationType::Blast, from, LayerPoint(_destination.Get()), small);
        if (!small || count < FramedBurst)
            co_await WaitSeconds(interval);
        else if (WaitsAfter(i, count))
            co_await WaitEndOfFrame();
    }
    co_await WaitEndOfFrame();
    while (!_gemsAtChest.empty()) {
        co_await WaitSeconds(ChestGemInterval);
        // A chest gem may be gone by now; its entry is still erased, so the loop moves on.
        if (GemAtChestScript* gem = _gemsAtChest.front().Get())
            gem->GetNode().SetActive(false);
        _gemsAtChest.erase(_gemsAtChest.begin());
    }
}

} // namespace fortsack
