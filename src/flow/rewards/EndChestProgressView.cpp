/*
 * Adds one win's experience to the end chest and animates the bar and its percentage from the old
 * share to the new one.
 */
#include "flow/rewards/EndChestProgressView.h"

#include "engine/content/Registered.h"
#include "engine/storage/Preferences.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "flow/rewards/EndChestManager.h"

#include <fmt/format.h>

#include <cmath>

namespace fortsack {

template class Registered<EndChestProgressView>;

void EndChestProgressView::Describe(Fields& fields) {
    fields("FillImage", _fillImage);
    fields("PercentText", _percentText);
    fields.Action("DoProgress", this, &EndChestProgressView::DoProgress);
}

void EndChestProgressView::WhenDestroyed() {
    _tween.Kill();
}

void EndChestProgressView::DoProgress() {
    // Must be read before AddExp, which overwrites the stored experience and, on a level-up, the
    // level that XpRequired depends on.
    const float start = Preferences::GetFloat(EndChestManager::XpKey, 0) / EndChestManager::XpRequired();
    Put(start);
    EndChestManager::AddExp(XpPerWin);
    // After a level-up the stored experience is the remainder, so the bar runs to full instead: 95
    // of 100 plus 10 stores 5, yet the bar goes from 0.95 to 1. A chest still owed and undrawn
    // also counts as a level-up here.
    const float end = EndChestManager::LastIsLevelUp()
                          ? 1.f
                          : Preferences::GetFloat(EndChestManager::XpKey, 0) / EndChestManager::XpRequired();
    _tween.Kill();
    auto shown = std::make_shared<float>(start);
    _tween = Tweens::To<float>([shown] { return *shown; },
                               [this, shown](float value) {
                                   *shown = value;
                                   Put(value);
                               },
                               end, FillSeconds)
                 .SetTarget(*this);
}

void EndChestProgressView::Put(float fraction) {
    if (_fillImage)
        _fillImage->SetFillAmount(fraction);
    if (_percentText)
        _percentText->SetText(fmt::format("{}%", std::lround(fraction * 100)));
}

} // namespace fortsack
