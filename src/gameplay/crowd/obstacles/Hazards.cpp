/*
 * Turns physics contacts on the track into unit deaths and sounds. The kill zone and the hole look
 * a unit up by its collider in the pool manager; the zone kills it inside the callback, while the
 * hole only plays a throttled sound. The numbered block instead queues the units that hit it, and
 * its per-frame update takes them one at a time. Wake or Start has to run first, since it prepares
 * the layer mask, the shrunken collider or the resting scale.
 */
#include "commons/interpolation/Easing.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/Registered.h"
#include "engine/core/Time.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/Collision.h"
#include "engine/scene/Node.h"
#include "engine/ui/WorldText.h"
#include "framework/scene/LayerNumber.h"
#include "gameplay/crowd/obstacles/DeathZone.h"
#include "gameplay/crowd/obstacles/HoleScript.h"
#include "gameplay/crowd/obstacles/NumberedBlock.h"
#include "gameplay/crowd/unit/GuyController.h"
#include "gameplay/crowd/unit/GuyPoolManager.h"

#include <algorithm>
#include <string>

namespace fortsack {

void DeathZone::Describe(Fields& fields) {
    fields.Required("trigger", _trigger);
    fields("alsoKillBadGuys", _alsoKillBadGuys);
    fields("sound", _sound);
}

void DeathZone::Wake() {
    if (_trigger)
        _trigger->SetTrigger(true);
    // Units climbing on the upper floors are on layers of their own and never die here.
    _guyLayer = LayerMask::Of(LayerNumber::Guy);
    // The flag is read while the mask is built, so changing it afterwards has no effect until this
    // runs again.
    if (_alsoKillBadGuys)
        _guyLayer = _guyLayer | LayerMask::Of(LayerNumber::BadGuy);
}

bool DeathZone::IsInLayerMask(const Node& node, LayerMask mask) {
    // The range is tested before the shift, because shifting a 32-bit value by a negative count or
    // by 32 or more is undefined. Layer 3, for instance, tests the bit of value 8.
    return node.Layer() >= 0 && node.Layer() < 32 && (mask.bits & (1u << node.Layer())) != 0;
}

void DeathZone::TriggerEnter(Collider& other) {
    if (!IsInLayerMask(other.GetNode(), _guyLayer))
        return;
    GuyController* guy = GuyPoolManager::Instance().GetGuyForCollider(&other);
    if (!guy || guy->IsDead())
        return;
    _burn.Play(_sound.Get(), BurnCooldown);
    guy->Die(true, false);
}

void HoleScript::Describe(Fields& fields) {
    fields("party", party);
    fields("deathDelay", deathDelay);
    fields("sound", sound);
}

void HoleScript::Start() {
    circle = GetNode().Find<CircleCollider>();
    box = circle ? nullptr : GetNode().Find<BoxCollider>();
    // The rim is in world units and the collider in the node's, so the shrink is divided by the scale.
    const Vec3 scale = GetNode().LocalScale();
    if (CircleCollider* disc = circle.Get()) {
        // Under an unscaled parent, a disc of scale 3 gets 0.5 - 0.15 / 3 = 0.45, or 1.35 world
        // units, which is 0.15 inside its rim. The scale must exceed 0.3 for the radius to stay
        // positive.
        disc->SetRadius(0.5f - RimWidth / scale.x);
    } else if (BoxCollider* square = box.Get()) {
        square->SetSize({1 - 2 * RimWidth / scale.x, 1 - 2 * RimWidth / scale.y});
    }
}

void HoleScript::TriggerEnter(Collider& other) {
    // The unit itself starts its fall as it enters; the hole only gives it a voice.
    const GuyController* guy = GuyPoolManager::Instance().GetGuyForCollider(&other);
    if (guy && !guy->IsDead())
        _fall.Play(sound.Get(), FallCooldown);
}

void NumberedBlock::Describe(Fields& fields) {
    fields("initialCount", initialCount);
    fields("animationMaxScaleOffset", _animationMaxScaleOffset);
    fields("animSeconds", _animSeconds);
    fields("minSecondsBetweenDecrease", _minSecondsBetweenDecreese);
    fields.Required("renderer", _renderer);
    fields("text", _text);
    fields("sound", _sound);
}

void NumberedBlock::Wake() {
    if (Node* visual = _renderer.Get()) {
        _targetAnimation = visual->LocalScale();
        _startAnimation = _targetAnimation + Vec3(_animationMaxScaleOffset, _animationMaxScaleOffset, 0);
    }
    ShowCount();
}

void NumberedBlock::CollisionEnter(const Collision& collision) {
    if (!collision.collider)
        return;
    GuyController* guy = collision.collider->GetNode().FindInParents<GuyController>();
    if (!guy || guy->IsDead())
        return;
    // A unit already in the queue keeps its one place, however often it bumps the block.
    const unsigned life = guy->GetNode().Life();
    // The life number is compared too, so a unit object reused since its last touch counts as a
    // new arrival.
    const bool queued = std::any_of(_toKill.begin(), _toKill.end(), [&](const Waiter& waiter) {
        return waiter.guy.Get() == guy && waiter.life == life;
    });
    if (!queued)
        _toKill.push_back({guy, life});
}

bool NumberedBlock::StillWaiting(const Waiter& waiter) {
    const GuyController* guy = waiter.guy.Get();
    return guy && !guy->IsDead() && guy->GetNode().Life() == waiter.life;
}

void NumberedBlock::Update() {
    // One clock serves both the bounce and the gap between kills. Each kill resets it, so with the
    // default 0.15 s, five units queued at a rested block need at least 0.6 s.
    _timePassed += Time::Delta();
    if (Node* visual = _renderer.Get(); visual && _timePassed <= _animSeconds) {
        const float t = _animSeconds > 0 ? _timePassed / _animSeconds : 1;
        const float k = EasingUtility::Evaluate01(Ease::EaseOutBounce, t);
        visual->SetLocalScale(_startAnimation + (_targetAnimation - _startAnimation) * k);
    } else if (visual) {
        visual->SetLocalScale(_targetAnimation);
    }
    // Units that died elsewhere (a hole, a fight) or went back to the pool meanwhile lose their place rather
    // than die a second time.
    std::erase_if(_toKill, [](const Waiter& waiter) { return !StillWaiting(waiter); });
    if (_timePassed < _minSecondsBetweenDecreese || _toKill.empty())
        return;
    --initialCount;
    ShowCount();
    // The pointer is taken before the erase destroys the front entry. It needs no null check,
    // because the purge above has just dropped every waiter whose unit is gone.
    GuyController* guy = _toKill.front().guy.Get();
    _toKill.erase(_toKill.begin());
    if (_sound)
        _sound->Play();
    guy->Die(true, false);
    _timePassed = 0;
    // A count of 5 reaches 0 with the fifth kill; units still queued are then let go alive.
    if (initialCount <= 0) {
        _toKill.clear();
        GetNode().SetActive(false);
    }
}

void NumberedBlock::ShowCount() {
    if (_text)
        _text->SetText(std::to_string(initialCount));
}

template class Registered<DeathZone>;
template class Registered<HoleScript>;
template class Registered<NumberedBlock>;

} // namespace fortsack
