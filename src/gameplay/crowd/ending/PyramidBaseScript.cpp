/*
 * A floor gives out standing spots in child order as units enter its trigger. Wake builds the list
 * and looks up the floor's colour, which Start then passes to the floor's CoinMultiplier with the
 * marked renderers, so Wake has to run first. TriggerEnter uses the list up from the front but
 * leaves its last spot in place, so there is one to send later arrivals to. A large knight or hero
 * cuts the list to that last spot at once and sets the crowd climbing. Goal separately latches the
 * first good unit that touches it.
 */
#include "gameplay/crowd/ending/PyramidBaseScript.h"

#include "engine/content/Registered.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Node.h"
#include "framework/scene/LayerNumber.h"
#include "framework/scene/SceneUtilities.h"
#include "gameplay/crowd/ending/CoinMultiplier.h"
#include "gameplay/crowd/ending/ColoredMultiplier.h"
#include "gameplay/crowd/ending/Goal.h"
#include "gameplay/crowd/ending/PyramidTarget.h"
#include "gameplay/crowd/gates/GrowthEffectorTheme.h"
#include "gameplay/crowd/unit/GuyController.h"
#include "gameplay/crowd/unit/GuyPoolManager.h"

#include <algorithm>

namespace fortsack {

template class Registered<PyramidTarget>;
template class Registered<PyramidBaseScript>;
template class Registered<Goal>;
template class Registered<ColoredMultiplier>;

void PyramidTarget::RunToTarget(GuyController& /*guy*/) {
    taken = true;
}

void PyramidTarget::LeaveTarget(GuyController& /*guy*/) {
    taken = false;
}

void PyramidBaseScript::Describe(Fields& fields) {
    fields("theme", theme);
    fields("multiplier", multiplier);
    fields("nextFloorNumber", nextFloorNumber);
    fields("lastSpotScatter", lastSpotScatter);
}

void PyramidBaseScript::Wake() {
    targetList.clear();
    for (PyramidTarget* spot : GetNode().AllInChildren<PyramidTarget>(Search::All)) {
        spot->index = static_cast<int>(targetList.size());
        targetList.emplace_back(spot);
    }
    // Kept apart from the list, whose front changes as spots are given out, because big units are
    // still placed from this spot later.
    firstTarget = targetList.empty() ? nullptr : targetList.front().Get();
    if (theme)
        sourceColor = theme->Get(GrowthOperation::Multiply, multiplier);
}

void PyramidBaseScript::Start() {
    CoinMultiplier* step = GetNode().Find<CoinMultiplier>();
    // A floor without a CoinMultiplier gets no colouring, but its spots work all the same.
    if (!step)
        return;
    std::vector<Ref<MeshRenderer>> colored;
    for (ColoredMultiplier* marker : GetNode().AllInChildren<ColoredMultiplier>(Search::All))
        if (MeshRenderer* renderer = marker->GetNode().Find<MeshRenderer>())
            colored.emplace_back(renderer);
    step->SetColoredStepList(sourceColor, std::move(colored), theme);
}

int PyramidBaseScript::BigOneSlot(GuyController& guy) {
    std::erase_if(_bigOnes, [](const Ref<GuyController>& each) { return !each; });
    const auto found =
        std::ranges::find_if(_bigOnes, [&](const Ref<GuyController>& each) { return each.Get() == &guy; });
    // A unit already listed gets its index back, so entering the trigger again doesn't use up
    // another place.
    if (found != _bigOnes.end())
        return static_cast<int>(found - _bigOnes.begin());
    _bigOnes.emplace_back(&guy);
    return static_cast<int>(_bigOnes.size()) - 1;
}

// Slot 7 gives across 2 and back 1, so the offset is (1.6, 0.8, 0); slot 0 is the first spot
// itself.
Vec3 PyramidBaseScript::BigOneOffset(int slot) {
    const int across = slot % BigOnesPerRow;
    const int back = slot / BigOnesPerRow;
    return {static_cast<float>(across) * BigOneSpacing, static_cast<float>(back) * BigOneSpacing, 0};
}

void PyramidBaseScript::TriggerEnter(Collider& other) {
    GuyController* guy = GuyPoolManager::Instance().GetGuyForCollider(&other);
    if (!guy || targetList.empty())
        return;
    // Tested before the check for good, running units below, so a big unit is handled whatever its
    // state.
    if (guy->isLargeKnight || guy->GuyType() == GoodGuyType::GoodHero) {
        // The first big one stands at the front and the crowd climbs onto it; the ones after it line up
        // beside it along the step, each in its own place however often it brushes the trigger, instead of
        // all shoving into the same spot.
        if (PyramidTarget* first = firstTarget)
            guy->RunToTarget(&first->GetNode(), nextFloorNumber, BigOneOffset(BigOneSlot(*guy)));
        // The list isn't empty here, so `end() - 1` is valid. When a second big unit arrives only
        // one spot is left and nothing is erased.
        targetList.erase(targetList.begin(), targetList.end() - 1);
        Node* remaining = targetList.back() ? &targetList.back()->GetNode() : nullptr;
        if (WorldObject* world = WorldObject::instance; world && world->guysParentNode)
            for (GuyController* each : world->guysParentNode->AllInChildren<GuyController>())
                each->ClimbOnLargeKnight(remaining);
        return;
    }
    // Units in another state pass through without using up a spot.
    if (!guy->IsGood() || guy->state != GuyState::Running)
        return;
    PyramidTarget* spot = targetList.front();
    if (!spot)
        return;
    spot->taken = true;
    // With three spots, the first two arrivals get one each, exactly on it, and both are removed.
    // The third and all later ones share the last spot, spread by the scatter.
    if (targetList.size() > 1) {
        guy->RunToTarget(&spot->GetNode(), nextFloorNumber, Vec3(0));
        targetList.erase(targetList.begin());
    } else {
        Vec3 scatter(Random::Range(-lastSpotScatter.x, lastSpotScatter.x), 0, 0);
        // A floor that scatters only sideways draws as many numbers as it always did.
        if (lastSpotScatter.y > 0)
            scatter.y = Random::Range(-lastSpotScatter.y, lastSpotScatter.y);
        guy->RunToTarget(&targetList.back()->GetNode(), nextFloorNumber, scatter);
    }
}

void Goal::Wake() {
    _layer = LayerNumber::Guy;
}

void Goal::TriggerEnter(Collider& other) {
    // The layer test spares the pool lookup for other colliders, and once reached the goal stays
    // so until Init.
    if (Reached || other.GetNode().Layer() != _layer)
        return;
    if (const GuyController* guy = GuyPoolManager::Instance().GetGuyForCollider(&other); guy && guy->IsGood())
        Reached = true;
}

} // namespace fortsack
