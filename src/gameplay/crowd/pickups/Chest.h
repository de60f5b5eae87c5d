#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "gameplay/level/IInitializable.h"

#include <vector>

namespace fortsack {

class AudioSource;
class Collider;
class Node;
class ParticleSystem;
class Trigger2DListener;

/// The chest at the end of a level: the first soldier to reach it opens it, and its gems are paid at once.
class Chest : public Component, public IInitializable {
public:
    /// Gems a chest pays in the late-coins group, and the gem icons it flies.
    static constexpr int LateCoins = 5;
    static constexpr int BlastCount = 5;

    void Describe(Fields& fields) override;
    void Wake() override;
    void Update() override;
    void WhenDestroyed() override;

    /// Closes the chest for a new level.
    void Init() override;
    bool Opened() const { return _opened; }

private:
    void Open(Collider& collider);

    float _rootRotationDegrees = 10;
    float _rootRotationSpeed = 0.15f;
    float _topRotationDegrees = -110;
    float _topRotationSpeed = 0.5f;
    Ref<Node> _root;
    Ref<Node> _top;
    Ref<Trigger2DListener> _trigger;
    std::vector<Ref<ParticleSystem>> _effects;
    Ref<AudioSource> audioSource;
    bool _opened = false;
    float _timePassed = 0;
};

/// A key to the chest room, shown only on levels where the chest room wants one, and collected by the first
/// good soldier to touch it.
class KeyCollectable : public Component {
public:
    static constexpr const char* COLLECT_TRIGGER = "Collect";
    static constexpr const char* IDLE_ANIMATION = "KeyIdle";

    void Describe(Fields& fields) override;
    void Start() override;
    void WhenDisabled() override;
    void TriggerEnter(Collider& other) override;

    /// Readies the key again and places it under the parent at that position.
    KeyCollectable& Init(Node* parent, Vec3 position);
    bool Collected() const { return _collected; }

private:
    void Collect();

    Ref<AudioSource> audioSource;
    Ref<Collider> _keyCollider;
    Ref<Node> ParticleGetKey;
    Ref<Node> ParticleGlow;
    Ref<class Animator> Anim;
    bool _collected = false;
};

} // namespace fortsack
