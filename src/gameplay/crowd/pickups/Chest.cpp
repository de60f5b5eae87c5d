/*
 * Runs two pickups that soldiers take by touch, a chest and a key. The chest's Wake hooks Open to
 * its trigger; Open pays out and raises the flag that lets Update turn the root and the top by
 * elapsed time, and Init rewinds both flag and clock. The key asks ChestRoomKeysManager in Start
 * whether it should show, and Collect reports back to that manager under the same level index.
 * Both look the touching collider up in GuyPoolManager, so other bodies are ignored.
 */
#include "gameplay/crowd/pickups/Chest.h"

#include "ads/ChestRoomKeysManager.h"
#include "app/KvGameGlobals.h"
#include "app/KvPlayerData.h"
#include "app/feedback/HapticManager.h"
#include "commons/interpolation/Interpolate.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/Registered.h"
#include "engine/core/Time.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Node.h"
#include "engine/storage/Preferences.h"
#include "flow/KvGameManager.h"
#include "flow/rewards/GemUIAnimator.h"
#include "framework/scene/SceneUtilities.h"
#include "gameplay/crowd/unit/GuyController.h"
#include "gameplay/crowd/unit/GuyPoolManager.h"
#include "services/LumoQuib.h"

namespace fortsack {

namespace {

constexpr const char* LateCoinsCohort = "Counter187";

/// The player's sound switch, under the key the settings screen stores it.
bool SoundOn() {
    // A switch that was never stored counts as on.
    return Preferences::GetInt("sound_On", 1) == 1;
}

void Vibrate(HapticTypes type) {
    if (HapticManager* haptics = HapticManager::instance)
        haptics->Vibrate(type);
}

} // namespace

void Chest::Describe(Fields& fields) {
    fields("rootRotationDegrees", _rootRotationDegrees);
    // Both speeds are durations in seconds, despite the names: Update passes them to In(), so a
    // larger value turns the part more slowly.
    fields("rootRotationSpeed", _rootRotationSpeed);
    fields("topRotationDegrees", _topRotationDegrees);
    fields("topRotationSpeed", _topRotationSpeed);
    fields("root", _root);
    fields("top", _top);
    fields("trigger", _trigger);
    fields("effects", _effects);
    fields("audioSource", audioSource);
}

void Chest::Wake() {
    if (_trigger) {
        // Removing first keeps a single subscription for this chest if Wake runs again.
        _trigger->onEnter.Remove(this);
        _trigger->onEnter.Add(this, [this](Collider& collider) { Open(collider); });
    }
}

void Chest::WhenDestroyed() {
    // The handler captures this chest, so it must not stay on a trigger that outlives it.
    if (_trigger)
        _trigger->onEnter.Remove(this);
}

void Chest::Init() {
    if (_root)
        _root->SetLocalRotation(Quat(1, 0, 0, 0));
    if (_top)
        _top->SetLocalRotation(Quat(1, 0, 0, 0));
    // Update poses both parts from this clock, so a leftover value would make the next opening
    // jump straight to its end.
    _timePassed = 0;
    _opened = false;
}

void Chest::Open(Collider& collider) {
    // Only a soldier opens it, whatever else lies on the soldiers' layers.
    if (_opened || !GuyPoolManager::Instance().GetGuyForCollider(&collider))
        return;
    // Raised before anything is paid, so the rest of the crowd reaching the trigger can't collect
    // the reward again.
    _opened = true;
    for (const Ref<ParticleSystem>& effect : _effects)
        if (effect)
            effect->Play();
    // The late-coins group gets a fixed amount on a counter of its own, so 12 becomes 17; everyone
    // else gets coins that depend on the level number.
    if (LumoQuib::GetPlayerCohort() != LateCoinsCohort)
        KvPlayerData::AddCoins(KvGameGlobals::GetNewBalancingEndReward(KvPlayerData::levelNumber()));
    else
        KvPlayerData::collectedLateCoins(KvPlayerData::collectedLateCoins() + LateCoins);
    // The icons are for show: their number stays the same whichever reward was paid.
    if (GemUIAnimator* gems = GemUIAnimator::instance)
        gems->Blast(BlastCount);
    if (audioSource && SoundOn())
        audioSource->Play();
    Vibrate(HapticTypes::MediumImpact);
}

void Chest::Update() {
    if (!_opened)
        return;
    const Quat identity(1, 0, 0, 0);
    if (_root)
        _root->SetLocalRotation(Interpolate::Between(identity, Euler(_rootRotationDegrees, 0, 0))
                                    .In(_rootRotationSpeed)
                                    .WithExtraLoops(1, LoopMode::Reverse)
                                    .At(_timePassed, false));
    // With the default values the root tips over 0.15 s and returns over another 0.15 s. The top
    // waits 0.075 s, half of the first tip, and settles at 0.575 s, so the two movements overlap.
    if (_top)
        _top->SetLocalRotation(Interpolate::Between(identity, Euler(_topRotationDegrees, 0, 0))
                                   .In(_topRotationSpeed)
                                   .WithEase(Ease::EaseOutBounce)
                                   .WithDelay(_rootRotationSpeed / 2)
                                   .At(_timePassed, false));
    // The clock moves on after the pose is set, so the first frame still shows the chest closed.
    _timePassed += Time::Delta();
}

// Key

void KeyCollectable::Describe(Fields& fields) {
    fields("audioSource", audioSource);
    fields("Collider", _keyCollider);
    fields("ParticleGetKey", ParticleGetKey);
    fields("ParticleGlow", ParticleGlow);
    fields("Anim", Anim);
}

void KeyCollectable::Start() {
    if (ParticleGlow)
        ParticleGlow->SetActive(true);
    // Without a manager the key hides as well, since Collect would have nowhere to report it.
    // Survival hides it whatever the manager says.
    ChestRoomKeysManager* keys = ChestRoomKeysManager::Instance();
    if (!keys || !keys->ShouldSpawnKey(KvPlayerData::levelIndex()) || KvGameManager::isSurvival)
        GetNode().SetActive(false);
}

void KeyCollectable::WhenDisabled() {
    // The pickup effect is switched on by Collect and has to be cleared here, or it would still be
    // showing when the key is enabled again.
    if (ParticleGetKey)
        ParticleGetKey->SetActive(false);
}

void KeyCollectable::TriggerEnter(Collider& other) {
    if (_collected)
        return;
    const GuyController* guy = GuyPoolManager::Instance().GetGuyForCollider(&other);
    if (guy && guy->IsGood())
        Collect();
}

void KeyCollectable::Collect() {
    Vibrate(HapticTypes::MediumImpact);
    // The key's chime is a sound like any other: it keeps to the player's switch.
    if (audioSource && SoundOn())
        audioSource->Play();
    if (ParticleGlow)
        ParticleGlow->SetActive(false);
    if (ParticleGetKey)
        ParticleGetKey->SetActive(true);
    // With the collider off, the soldiers behind the first one no longer touch the key; Init turns
    // it back on.
    if (_keyCollider)
        _keyCollider->SetEnabled(false);
    if (ChestRoomKeysManager* keys = ChestRoomKeysManager::Instance())
        keys->ComputeKeyCollected(KvPlayerData::levelIndex());
    if (Anim)
        Anim->SetTrigger(COLLECT_TRIGGER);
    _collected = true;
}

KeyCollectable& KeyCollectable::Init(Node* parent, Vec3 position) {
    _collected = false;
    if (_keyCollider)
        _keyCollider->SetEnabled(true);
    if (Anim)
        Anim->Play(IDLE_ANIMATION);
    // The position is relative to the parent, so it is set after the parent changes and replaces
    // whatever local place the key had.
    GetNode().SetParent(parent);
    GetNode().SetLocalPosition(position);
    return *this;
}

template class Registered<Chest>;
template class Registered<KeyCollectable>;

} // namespace fortsack
