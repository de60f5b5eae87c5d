#pragma once

#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/ComponentType.h"

#include <box2d/box2d.h>

#include <array>
#include <map>
#include <memory>
#include <utility>

namespace fortsack {

class ConstantForce;
class Node;

/// The one world of bodies and the bookkeeping around it: what is attached to what, what moved, which pairs
/// touch and which callbacks wait. The physics components reach it; game code uses `Physics`.
class PhysicsWorld final : b2ContactListener, b2ContactFilter {
public:
    /// The world, made on first use, which joins the frame loop then.
    static PhysicsWorld& Get();
    /// Null before the first use and once the program has begun to end.
    static PhysicsWorld* IfAlive();

    PhysicsWorld();
    ~PhysicsWorld() override;

    b2World& World() { return _world; }

    void Attach(Collider& collider);
    void Detach(Collider& collider);
    void Rebuild(Collider& collider);
    void Refilter(Collider& collider);
    void NoteMoved(Collider& collider);

    void AddBody(Rigidbody& body);
    void RemoveBody(Rigidbody& body);
    void NoteMoved(Rigidbody& body);
    void Configure(Rigidbody& body);
    /// Places the body and its node at a pose, as a teleport.
    void Teleport(Rigidbody& body, Vec2 position, float angle);

    void AddForce(ConstantForce& force);
    void RemoveForce(ConstantForce& force);

    bool LayersCollide(int a, int b) const { return _collides[a & 31] >> (b & 31) & 1; }
    void SetLayersCollide(int a, int b, bool collide);

    void Sync();
    void Step(float seconds);

    bool autoStepping = true;

    /// The most pairs that have parted that are kept for reuse: enough for a crowd's churn, and no more
    /// kept for good once one big battle has passed.
    static constexpr std::size_t KeptSparePairs = 512;
    std::size_t SparePairs() const { return _sparePairs.size(); }

    /// The node's pose in the plane: its x and y, and its turn about z in radians.
    static b2Transform PoseOf(const Node& node);

private:
    struct PairKey {
        std::uint64_t a, b;
        auto operator<=>(const PairKey&) const = default;
    };

    struct Pair {
        Ref<Collider> a, b;
        std::vector<b2Contact*> contacts;
        bool trigger = false;
        std::uint64_t enteredStep = 0;
        /// Where the colliders last touched, and the normal there pointing at `a`.
        Vec2 point{0}, normal{0};
    };

    struct Delivery {
        PairKey pair;
        Callback kind;
        Ref<Collider> receiver;
        Ref<Collider> other;
        Ref<Rigidbody> otherBody;
        Ref<Node> bodyNode;
        unsigned life = 0;
        Vec2 point{0}, normal{0}, relativeVelocity{0};
        /// Its place in the batch as it was queued, which orders the news of one pair.
        std::uint32_t sequence = 0;
    };

    // b2ContactListener, b2ContactFilter
    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;
    void PreSolve(b2Contact* contact, const b2Manifold* oldManifold) override;
    bool InsideStaticSolid(b2Vec2 point, b2Fixture* mover);
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;

    Rigidbody* BodyFor(const Collider& collider) const;
    void EnsureBody(Rigidbody& body);
    void BuildFixtures(Collider& collider);
    void DestroyFixtures(Collider& collider);
    void ApplyMass(Rigidbody& body);
    void PairNow();
    /// Whether some moving body may travel farther than `_discreteTravel` in a step of that length.
    bool NeedsContinuous(float seconds) const;
    void Show(Rigidbody& body, Vec2 position, float angle);
    void WriteBack();
    void ShowInterpolated();
    void RestorePoses();

    Delivery Describe(Callback kind, Pair& pair, bool toA, b2Contact* contact);
    void Queue(Pair& pair, b2Contact* contact, bool entering);
    void Deliver();
    void Deliver(const Delivery& delivery);

    b2World _world;
    std::array<std::uint32_t, 32> _collides;
    int _velocityIterations = 8;
    int _positionIterations = 3;
    float _discreteTravel = 0;
    std::uint64_t _steps = 0;
    bool _writingBack = false;

    std::vector<Rigidbody*> _bodies;
    std::vector<ConstantForce*> _forces;
    std::vector<Ref<Rigidbody>> _movedBodies;
    std::vector<Ref<Collider>> _movedColliders;
    /// Room for the next sync's lists of what moved.
    std::vector<Ref<Rigidbody>> _spareBodies;
    std::vector<Ref<Collider>> _spareColliders;
    // Ordered by the colliders' creation, so that "stay" comes in the same order in every run.
    std::map<PairKey, Pair> _pairs;
    /// Nodes of pairs that have parted, kept for the next pairs that meet, up to `KeptSparePairs`.
    std::vector<std::map<PairKey, Pair>::node_type> _sparePairs;
    std::vector<Delivery> _queue;
    /// The news being told, which trades places with `_queue` at every delivery.
    std::vector<Delivery> _delivering;

    friend class PhysicsQueries;
};

/// The collider that a fixture belongs to.
inline Collider* ColliderOf(const b2Fixture* fixture) {
    return reinterpret_cast<Collider*>(const_cast<b2Fixture*>(fixture)->GetUserData().pointer);
}

inline b2Vec2 ToB2(Vec2 v) {
    return {v.x, v.y};
}
inline Vec2 FromB2(b2Vec2 v) {
    return {v.x, v.y};
}

} // namespace fortsack
