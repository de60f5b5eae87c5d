/*
 * Decides when a device may be heard: a cooldown kept per sound, a visibility test for devices
 * that sound by themselves, and a speed test that tells a unit's hit from a push.
 */
#include "gameplay/crowd/obstacles/ThrottledSound.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Node.h"
#include "framework/scene/LayerNumber.h"

#include <cmath>

namespace fortsack {

bool ThrottledSound::Play(AudioSource* source, float cooldown) {
    const float now = Time::Now();
    // A clock that went back, for a new run, owes no wait.
    if (!source || (now >= _playedAt && now - _playedAt < cooldown))
        return false;
    // Refused touches leave this stamp alone, so constant contact can't keep the sound quiet: with
    // a cooldown of 0.15, touches at 1.00, 1.10 and 1.16 play the first and the third.
    _playedAt = now;
    source->Play();
    return true;
}

bool IsInView(const Node& node) {
    const Camera* camera = Camera::Main();
    if (!camera)
        return true;
    for (const MeshRenderer* renderer : node.AllInChildren<MeshRenderer>())
        if (renderer->IsVisibleTo(*camera))
            return true;
    return false;
}

bool IsUnitImpact(const Collision& collision) {
    if (!collision.collider)
        return false;
    const int layer = collision.collider->GetNode().Layer();
    if (layer != LayerNumber::Guy && layer != LayerNumber::BadGuy)
        return false;
    // The dot product keeps only the speed along the normal, so a fast unit sliding past scores
    // near zero; the absolute value makes the normal's direction irrelevant.
    return std::abs(glm::dot(collision.relativeVelocity, collision.normal)) >= DeviceImpactSpeed;
}

} // namespace fortsack
