/*
 * Physics moves the body, while the fixed step corrects its speed and height and the frame update
 * turns the visible ball and sets the volume to match. Entering a hole ends that control for good:
 * a flag stops the corrections and a routine moves the node by hand, first into the hole and then
 * down.
 */
#include "gameplay/level/powers/BoulderScript.h"

#include "commons/math/KvLerp.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/Registered.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Node.h"
#include "flow/SettingsView.h"
#include "gameplay/crowd/battle/BattleZone.h"
#include "gameplay/crowd/obstacles/HoleScript.h"

#include <glm/geometric.hpp>

#include <cmath>
#include <numbers>

namespace fortsack {

namespace {

// The collider's radius at which the ball is one unit across.
constexpr float UnitColliderRadius = 0.6f;
// A larger ball rolls a little higher.
constexpr float PitchPerRadius = 0.01f;
// Keeping its heading within about 45° counts as rolling on.
constexpr float SameHeading = 0.7f;
// The fall into a hole: how far it rolls in, how long that takes, how deep each step then sinks it.
constexpr float FallReach = 1.3f;
constexpr float FallSeconds = 0.5f;
constexpr float SinkPerStep = 0.05f;
constexpr float SinkSeconds = 3;

} // namespace

void BoulderScript::Describe(Fields& fields) {
    fields("audioSource", audioSource);
    fields("defaultDamagePercent", defaultDamagePercent);
    fields.Required("model", model);
}

void BoulderScript::Init(float multiplier) {
    damageMultiplier = multiplier;
    rbody = GetNode().Find<Rigidbody>();
    // A collider radius of 0.6 at a scale of 1.5 gives a radius of 1.5. Pitch, circumference and
    // resting height all follow from it.
    if (const CircleCollider* circle = GetNode().Find<CircleCollider>())
        radius = circle->Radius() * GetNode().LocalScale().y / UnitColliderRadius;
    circumference = 2 * std::numbers::pi_v<float> * radius;
    lastVel = rbody ? Vec3(rbody->Velocity(), 0) : Vec3(0);
    // Removing first keeps a repeated call from leaving two handlers for the same boulder.
    BattleZone::OnBattleZoneConquered.Remove(this);
    BattleZone::OnBattleZoneConquered.Add(this, [this](BattleZone&) { finalSprint = true; });
    AudioSource* source = audioSource;
    if (source && source->clip && SettingsView::SoundOn()) {
        source->volume = 0;
        source->pitch = 1 + radius * PitchPerRadius;
        source->Play();
        // A random starting point keeps boulders that share a clip from sounding in step. The
        // volume starts at zero and the update raises it with the speed.
        source->SetTime(Random::Value() * source->clip->Length());
    }
}

void BoulderScript::Start() {
    Init(1);
}

void BoulderScript::Update() {
    const Vec2 velocity = rbody ? rbody->Velocity() : Vec2(0);
    // The axis lies in the ground plane, at right angles to the motion: rolling along +x turns
    // about -y.
    axis = glm::cross(Vec3(velocity, 0), Vec3(0, 0, 1));
    const float speed = Length(velocity);
    // Degrees a second: a speed of 2 on a circumference of 4 is half a turn, 180.
    angle = circumference > 0 ? speed * 360 / circumference : 0;
    // A boulder at rest has a zero axis, which can't be normalised.
    if (Node* ball = model; ball && Length(axis) > 0)
        ball->SetRotation(AngleAxis(angle * Time::Delta(), Normalized(axis)) * ball->Rotation());
    if (AudioSource* source = audioSource; source && SettingsView::SoundOn())
        source->volume = std::min(speed, 1.f);
}

void BoulderScript::FixedStep() {
    if (!rbody || inHole)
        return;
    const Vec2 velocity = rbody->Velocity();
    dot = glm::dot(Normalized(velocity), Normalized(Vec2(lastVel)));
    Vec3 position = GetNode().Position();
    // Set again each step, so the ball stays one radius off the plane on the negative side; the
    // fall goes the other way.
    position.z = -radius;
    GetNode().SetPosition(position);
    // From a last speed of 10, a drop to 8 on the same heading is raised to 9.7, while 9.8 is left
    // alone. After a sharp turn the slower speed stands.
    const float kept = Length(Vec2(lastVel)) * SpeedKept;
    if (dot > SameHeading && Length(velocity) < kept)
        rbody->SetVelocity(Vec2(lastVel) * SpeedKept);
    lastVel = Vec3(rbody->Velocity(), 0);
}

void BoulderScript::TriggerEnter(Collider& other) {
    if (inHole || other.GetNode().tag != "Hole")
        return;
    // From here the fixed step returns early; otherwise it would put the height back during the
    // fall.
    inHole = true;
    hole = other.GetNode().FindInParents<HoleScript>();
    if (CircleCollider* circle = GetNode().Find<CircleCollider>()) {
        circle->SetRadius(0);
        circle->Destroy();
    }
    StartRoutine("Fall_CR", Fall());
}

Routine BoulderScript::Fall() {
    if (Rigidbody* body = rbody)
        body->SetVelocity(Vec2(0));
    const Vec3 start = GetNode().Position();
    Vec3 end = start;
    // Without a hole script the end stays at the start, and the boulder sinks where it is.
    if (const HoleScript* pit = hole) {
        const Vec3 centre = pit->GetNode().Position();
        if (pit->circle)
            end = start + FallReach * Normalized(centre - start);
        else
            end = start + FallReach * Vec3(Sign(centre.x - start.x), Sign(centre.y - start.y), 0);
    }
    // Kept outside the loop because the sinking below goes on with its last value.
    float drop = 0;
    for (const float begun = Time::Now(); Time::Now() - begun < FallSeconds;) {
        const float elapsed = Time::Now() - begun;
        drop = KvLerp::EaseInCubic(0.f, 1.f, elapsed, FallSeconds);
        Vec3 position = KvLerp::EaseOutCubic(start, end, elapsed, FallSeconds);
        // The position is worked out afresh from start and end, so this offset never builds up
        // past 0.05. In the second loop it is added to the current position and does build up.
        position.z += SinkPerStep * drop;
        GetNode().SetPosition(position);
        co_await WaitFixedStep();
    }
    for (const float begun = Time::Now(); Time::Now() - begun < SinkSeconds;) {
        Vec3 position = GetNode().Position();
        position.z += SinkPerStep * drop;
        GetNode().SetPosition(position);
        co_await WaitFixedStep();
    }
}

void BoulderScript::WhenDestroyed() {
    // The event is shared by all zones and its handler captures this boulder, so it must not
    // outlive it.
    BattleZone::OnBattleZoneConquered.Remove(this);
}

template class Registered<BoulderScript>;

} // namespace fortsack
