/*
 * Update looks for one visible good unit each frame: finding one zeroes the absence time, and
 * otherwise the frame's time is added to it.
 */
#include "gameplay/crowd/camera/CrowdVisibilityManager.h"

#include "engine/content/Registered.h"
#include "engine/core/Time.h"
#include "engine/scene/Node.h"
#include "gameplay/crowd/unit/GuyController.h"
#include "gameplay/level/LevelManager.h"

#include <algorithm>

namespace fortsack {

void CrowdVisibilityManager::Describe(Fields& fields) {
    fields("maxOffscreenSeconds", _maxOffscreenSeconds);
}

void CrowdVisibilityManager::Update() {
    LevelManager* level = LevelManager::instance;
    const bool seen = level && std::ranges::any_of(level->goodGuys, [](const Ref<GuyController>& guy) {
                          return guy && guy->IsVisible();
                      });
    // With no level loaded nothing counts as seen, so the time grows then too.
    _timePassed = seen ? 0 : _timePassed + Time::Delta();
}

template class Registered<CrowdVisibilityManager>;

} // namespace fortsack
