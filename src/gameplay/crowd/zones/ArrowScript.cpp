/*
 * Flies an arrow over a two-part arc from its shooter to a point on the ground. Init fixes the
 * start, the apex, the end and the duration; until it has run, FixedStep does nothing. FixedStep
 * then turns the elapsed time into a position through Fly, and calls Land once the time is up. The
 * collider is solid only between the low part of the descent and the landing, and a trigger
 * otherwise.
 */
#include "gameplay/crowd/zones/ArrowScript.h"

#include "app/KvGameGlobals.h"
#include "commons/math/KvLerp.h"
#include "commons/math/KvMath.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/Codecs.h"
#include "engine/content/Registered.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "engine/physics/CircleCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "flow/SettingsView.h"
#include "framework/scene/SceneUtilities.h"
#include "gameplay/crowd/unit/GuyController.h"

namespace fortsack {

void ArrowScript::Describe(Fields& fields) {
    fields("audioSource", _audioSource);
    fields("shootClips", _shootClips);
    fields("landClips", _landClips);
    fields("model", _model);
    fields("collider", _collider);
    fields("goodMaterial", _goodMaterial);
    fields("badMaterial", _badMaterial);
}

void ArrowScript::Init(GuyController& target) {
    Node& node = GetNode();
    if (WorldObject* world = WorldObject::instance; world && world->bushParentNode)
        node.SetParent(world->bushParentNode);
    faction = target.GuyFaction();
    // The faction is the target's, so an arrow shot at a Bad unit wears the good material, that of
    // the shooter's side.
    if (_model)
        _model->material = faction == Faction::Bad ? _goodMaterial : _badMaterial;

    const Vec2 miss = Random::InsideUnitCircle() * KvGameGlobals::arrowMissRadius;
    const Vec3 aim = target.GetNode().Position() + Vec3(miss, 0);
    startPos = node.Position();
    // The random miss only changes this length, so it never turns the arrow sideways. A target
    // nearer than archerMinDistance still gets a flight of that length, and the duration that
    // FixedStep divides by grows with it.
    const float length = std::max(glm::distance(Vec2(startPos), Vec2(aim)), KvGameGlobals::archerMinDistance);
    // Only the length comes from the target: the arrow flies the way the shooter faces.
    const Vec3 facing = node.Rotation() * Vec3(0, 1, 0);
    const Vec2 u = Normalized(Vec2(facing));
    endPos = {startPos.x + length * u.x, startPos.y + length * u.y, 0};
    // Up is −z, so the apex is negative: a length of 8 with a height factor of 0.5 puts it at z
    // −4.
    midPos = {(startPos.x + endPos.x) / 2, (startPos.y + endPos.y) / 2,
              -length * KvGameGlobals::arrowHeightFactor};
    _lastPos = startPos;
    // A length of 8 at speed 2 takes 8 * 0.25 / 2 = 1 second.
    duration = length * SecondsPerUnit / KvGameGlobals::arrowSpeed;
    _angleZ = KvMath::GetAngle(u.x, u.y, false);
    node.SetRotation(Euler(0, 0, _angleZ));
    landed = false;
    activated = false;
    if (_collider)
        _collider->SetTrigger(true);
    PlayRandom(_shootClips);
    _startTime = Time::Now();
    _flying = true;
}

void ArrowScript::FixedStep() {
    if (!_flying || landed)
        return;
    // Runs from 0 to 2, the climb below 1 and the descent from 1 on. In a flight of 1 second, 0.75
    // seconds give 1.5, halfway through the descent.
    const float t = 2 * (Time::Now() - _startTime) / duration;
    if (t < 2)
        Fly(t);
    else
        Land();
}

void ArrowScript::Fly(float t) {
    Vec3 position;
    if (t < 1) {
        position = KvLerp::LinearTween(startPos, midPos, t, 1);
        // The height is eased apart from the steady ground movement: it slows towards the apex and
        // quickens after it, so the two halves join without a kink.
        position.z = KvLerp::EaseOutCubic(startPos.z, midPos.z, t, 1);
    } else {
        position = KvLerp::LinearTween(midPos, endPos, t - 1, 1);
        position.z = KvLerp::EaseInCubic(midPos.z, 0.f, t - 1, 1);
        // With −z up, being lower than StrikeHeight means a z above −2, such as −1.5. The climb
        // passes the same heights but is not tested, so the arrow can't strike beside its shooter.
        if (!activated && position.z > -StrikeHeight) {
            activated = true;
            if (_collider)
                _collider->SetTrigger(false);
        }
    }
    // The model points along its own −x; turned about y by this angle it follows the arc, its tip up on
    // the climb and down on the fall.
    _angleX =
        KvMath::GetAngle(position.z - _lastPos.z, glm::distance(Vec2(position), Vec2(_lastPos)), false) + 90;
    if (_model)
        _model->GetNode().SetLocalRotation(Euler(0, _angleX, 0));
    GetNode().SetPosition(position);
    _lastPos = position;
}

// The last flying step stops short of the end, so the arrow is put exactly on it. Making the
// collider a trigger again keeps an arrow on the ground from striking, and `landed` stops further
// steps.
void ArrowScript::Land() {
    landed = true;
    GetNode().SetPosition(endPos);
    if (_collider)
        _collider->SetTrigger(true);
    PlayRandom(_landClips);
}

void ArrowScript::PlayRandom(const std::vector<std::shared_ptr<AudioClip>>& clips) {
    const SettingsView* settings = SettingsView::view;
    if (!settings || !settings->soundOn || !_audioSource || clips.empty())
        return;
    // A new clip each time where there is another to take; a list of one plays its clip again instead of
    // searching for a different one forever.
    std::vector<std::shared_ptr<AudioClip>> others;
    for (const auto& clip : clips)
        if (clip != _audioSource->clip)
            others.push_back(clip);
    const auto& pool = others.empty() ? clips : others;
    _audioSource->clip = pool[Random::Range(0, static_cast<int>(pool.size()))];
    _audioSource->Play();
}

template class Registered<ArrowScript>;

} // namespace fortsack
