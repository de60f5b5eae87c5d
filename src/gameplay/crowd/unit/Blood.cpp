/*
 * Leaves coloured blood where a unit was struck, as a lasting decal or a short spray. Both get a
 * random turn and move under the level's bush parent if there is one. The spray also watches its
 * particle systems and returns itself to the pool when none is alive.
 */
#include "gameplay/crowd/unit/Blood.h"

#include "engine/content/Registered.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/math/Random.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Node.h"
#include "framework/pools/PrefabManager.h"
#include "framework/scene/SceneUtilities.h"

#include <algorithm>

namespace fortsack {

namespace {

constexpr float MaxTurn = 180;

void LeaveWithBushes(Node& node) {
    node.SetLocalRotation(Euler(0, 0, Random::Range(0.f, MaxTurn)));
    // Keeping the world transform leaves the node where it was placed when its parent changes.
    if (WorldObject* world = WorldObject::instance; world && world->bushParentNode)
        node.SetParent(world->bushParentNode.Get(), Keep::World);
}

} // namespace

void BloodSplat::Describe(Fields& fields) {
    fields("bloodSprite", _bloodSprite);
}

void BloodSplat::Splat(Color color) {
    if (_bloodSprite)
        _bloodSprite->color = color;
    LeaveWithBushes(GetNode());
}

void BloodBurst::Describe(Fields& fields) {
    fields("bloodFX", _bloodFX);
}

void BloodBurst::Burst(Color color) {
    _isLive = true;
    LeaveWithBushes(GetNode());
    for (const Ref<ParticleSystem>& fx : _bloodFX) {
        if (!fx)
            continue;
        fx->SetStartColor(color);
        fx->Play();
    }
    StartRoutine(ReturnWhenDone());
}

Routine BloodBurst::ReturnWhenDone() {
    for (;;) {
        // Waiting comes before the first check, so the systems just started get a frame to run.
        co_await WaitFrame();
        if (std::ranges::none_of(_bloodFX,
                                 [](const Ref<ParticleSystem>& fx) { return fx && fx->IsAlive(true); }))
            break;
    }
    GoBack();
}

void BloodBurst::WhenDisabled() {
    // Cleared away with its parent while still spraying: back to the pool at once, and only once.
    if (_isLive)
        GoBack();
}

void BloodBurst::GoBack() {
    if (!_isLive)
        return;
    // Cleared before the return, since switching the node off there would call WhenDisabled, which
    // would otherwise return it a second time.
    _isLive = false;
    if (PrefabManager* prefabs = PrefabManager::instance)
        prefabs->ReturnToPool(std::string(PoolName), &GetNode());
}

template class Registered<BloodBurst>;
template class Registered<BloodSplat>;

} // namespace fortsack
