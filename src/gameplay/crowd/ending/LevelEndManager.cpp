/*
 * Two trigger lines feed one result, `levelCompleted`. The final line sets it directly, while the
 * finish line records the rest timer of each good unit that crosses. FixedStep then watches those
 * timers and sets the result once all of them have slept without a break for longer than
 * `_maxSleepSeconds`. Init clears this state and passes the reset on to the components that Wake
 * gathered.
 */
#include "gameplay/crowd/ending/LevelEndManager.h"

#include "engine/content/Registered.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Node.h"
#include "framework/scene/SceneUtilities.h"
#include "gameplay/crowd/unit/GuyController.h"
#include "gameplay/crowd/unit/GuyPoolManager.h"
#include "gameplay/level/IInitializable.h"

#include <algorithm>

namespace fortsack {

template class Registered<LevelEndManager>;

void LevelEndManager::Describe(Fields& fields) {
    fields("maxSleepSeconds", _maxSleepSeconds);
    fields("finishLine", _finishLine);
    fields("finalLine", _finalLine);
}

void LevelEndManager::Wake() {
    instance = this;
    for (Component* component : GetNode().AllInChildren<Component>(Search::All))
        if (component != this && dynamic_cast<IInitializable*>(component))
            _inits.emplace_back(component);
    if (Trigger2DListener* line = _finishLine)
        line->onEnter.Set(this, [this](Collider& collider) { FinishLineCrossed(collider); });
    if (Trigger2DListener* line = _finalLine)
        line->onEnter.Set(this, [this](Collider& collider) { FinalLineCrossed(collider); });
}

void LevelEndManager::Init() {
    levelCompleted = false;
    levelEndEntered = false;
    secondsPassed = 0;
    _timers.clear();
    for (const Ref<Component>& component : _inits)
        if (auto* init = dynamic_cast<IInitializable*>(component.Get()))
            init->Init();
}

void LevelEndManager::FinishLineCrossed(Collider& collider) {
    GuyController* guy = GuyPoolManager::Instance().GetGuyForCollider(&collider);
    if (!guy)
        return;
    // Set before the check for good units, so it applies to every unit that crosses.
    guy->allowedOutside = true;
    if (!guy->IsGood())
        return;
    SleepTimer* timer = guy->GetNode().Find<SleepTimer>();
    if (!timer)
        return;
    // A unit that crosses the line again must not be listed twice.
    if (std::none_of(_timers.begin(), _timers.end(),
                     [timer](const LifeRef<SleepTimer>& each) { return each.Get() == timer; }))
        _timers.emplace_back(timer);
    levelEndEntered = true;
}

void LevelEndManager::FinalLineCrossed(Collider& /*collider*/) {
    levelCompleted = true;
}

void LevelEndManager::FixedStep() {
    if (levelCompleted)
        return;
    // A unit that has left play since it came in no longer counts: it can neither hold nor end the wait.
    std::erase_if(_timers, [](const LifeRef<SleepTimer>& timer) { return !timer; });
    // Without this exit an empty list would pass as all asleep, since any_of finds nothing awake
    // in it, and the level would complete with nobody there.
    if (_timers.empty())
        return;
    if (std::any_of(_timers.begin(), _timers.end(),
                    [](const LifeRef<SleepTimer>& timer) { return !timer->sleeping; })) {
        // One stirring unit restarts the wait for all: 0.9 seconds of rest are lost and counting
        // begins again from 0.
        secondsPassed = 0;
        return;
    }
    secondsPassed += Time::Delta();
    if (secondsPassed > _maxSleepSeconds)
        levelCompleted = true;
}

} // namespace fortsack
