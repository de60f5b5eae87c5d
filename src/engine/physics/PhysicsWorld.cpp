#include "engine/physics/PhysicsWorld.h"

#include "engine/Engine.h"
#include "engine/content/Content.h"
#include "engine/core/Faults.h"
#include "engine/core/Time.h"
#include "engine/physics/ConstantForce.h"
#include "engine/physics/ConvexPieces.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/scene/Node.h"

#include <boost/container/small_vector.hpp>

#include <algorithm>

namespace fortsack {
namespace {

// Surfaces neither grip nor bounce: a crowd pressed against the sand by its push up the track slides along
// a slanting channel's wall and round its bends like a liquid, instead of creeping along it in single file.
constexpr float Friction = 0;
constexpr float Restitution = 0;
constexpr Vec2 Gravity{0, -9.81f};
// Below this a pose counts as unchanged, so that a node read back from the body isn't taken for a teleport.
constexpr float PoseTolerance = 1e-6f;
// Components that answer one contact without taking room from the heap.
constexpr std::size_t InPlaceTargets = 4;
// Room for this much news is kept from step to step; a list that once grew far beyond it, as when a level
// is cleared and every unit leaves its contacts at once, gives its room back when it next holds little.
constexpr std::size_t KeptDeliveries = 1024;

const PieceLimits& Limits() {
    static const PieceLimits limits{b2_maxPolygonVertices, b2_linearSlop, 4 * b2_linearSlop * b2_linearSlop,
                                    b2_linearSlop};
    return limits;
}

// The world lives until static destruction, which may reach the scenes' colliders before or after it.
struct WorldHolder {
    std::unique_ptr<PhysicsWorld> world;
    bool ended = false;
    ~WorldHolder() {
        ended = true;
        world.reset();
    }
} holder;

bool Near(Vec2 a, Vec2 b) {
    return LengthSquared(a - b) <= PoseTolerance * PoseTolerance;
}
bool Near(float a, float b) {
    return std::abs(a - b) <= PoseTolerance;
}

// Maps a collider's own points into its body's frame, then hands convex pieces to the body.
class FixtureSink final : public ShapeSink {
public:
    FixtureSink(Collider& collider, b2Body& body, std::vector<b2Fixture*>& fixtures)
        : _collider(collider), _body(body), _fixtures(fixtures), _world(collider.GetNode().WorldMatrix()),
          _bodyPose(body.GetTransform()) {
        const Vec3 scale = collider.GetNode().WorldScale();
        _radiusScale = std::max(std::abs(scale.x), std::abs(scale.y));
    }

    void AddCircle(Vec2 center, float radius) override {
        if (!(radius * _radiusScale > 0))
            return;
        b2CircleShape circle;
        circle.m_p = Place(center);
        circle.m_radius = radius * _radiusScale;
        Add(circle);
    }

    void AddOutlines(std::span<const std::vector<Vec2>> outlines) override {
        std::vector<std::vector<Vec2>> placed;
        for (const std::vector<Vec2>& outline : outlines) {
            placed.emplace_back();
            for (Vec2 point : outline)
                placed.back().push_back(FromB2(Place(point)));
        }
        for (const std::vector<Vec2>& piece : ConvexPieces(placed, Limits())) {
            std::array<b2Vec2, b2_maxPolygonVertices> corners;
            for (std::size_t i = 0; i < piece.size(); ++i)
                corners[i] = ToB2(piece[i]);
            b2PolygonShape polygon;
            polygon.Set(corners.data(), static_cast<int32>(piece.size()));
            Add(polygon);
        }
    }

    void AddChain(std::span<const Vec2> points, bool loop, std::optional<Vec2> before,
                  std::optional<Vec2> after) override {
        // The world refuses joints closer than its slop.
        std::vector<b2Vec2> placed;
        for (Vec2 point : points) {
            const b2Vec2 p = Place(point);
            if (placed.empty() || b2DistanceSquared(placed.back(), p) > 4 * b2_linearSlop * b2_linearSlop)
                placed.push_back(p);
        }
        if (loop)
            while (placed.size() > 1 &&
                   b2DistanceSquared(placed.front(), placed.back()) <= 4 * b2_linearSlop * b2_linearSlop)
                placed.pop_back();
        const int32 count = static_cast<int32>(placed.size());
        b2ChainShape chain;
        if (loop && count >= 3) {
            chain.CreateLoop(placed.data(), count);
        } else if (!loop && count >= 2) {
            const b2Vec2 first = before ? Place(*before) : 2.0f * placed[0] - placed[1];
            const b2Vec2 last = after ? Place(*after) : 2.0f * placed[count - 1] - placed[count - 2];
            chain.CreateChain(placed.data(), count, first, last);
        } else {
            return;
        }
        Add(chain);
    }

private:
    b2Vec2 Place(Vec2 local) const {
        const Vec4 world = _world * Vec4(local.x, local.y, 0, 1);
        return b2MulT(_bodyPose, b2Vec2(world.x, world.y));
    }

    void Add(const b2Shape& shape) {
        b2FixtureDef def;
        def.shape = &shape;
        def.density = 1;
        def.friction = Friction;
        def.restitution = Restitution;
        def.isSensor = _collider.IsTrigger();
        def.userData.pointer = reinterpret_cast<uintptr_t>(&_collider);
        _fixtures.push_back(_body.CreateFixture(&def));
    }

    Collider& _collider;
    b2Body& _body;
    std::vector<b2Fixture*>& _fixtures;
    Mat4 _world;
    b2Transform _bodyPose;
    float _radiusScale = 1;
};

} // namespace

PhysicsWorld& PhysicsWorld::Get() {
    if (!holder.world) {
        holder.world = std::make_unique<PhysicsWorld>();
        Engine::physicsStep.Add([] {
            if (PhysicsWorld* world = IfAlive(); world && world->autoStepping)
                world->Step(Time::Delta());
        });
        Engine::frameBegan.Add([] {
            if (PhysicsWorld* world = IfAlive())
                world->RestorePoses();
        });
        Engine::beforeUpdates.Add([] {
            if (PhysicsWorld* world = IfAlive())
                world->ShowInterpolated();
        });
    }
    return *holder.world;
}

PhysicsWorld* PhysicsWorld::IfAlive() {
    return holder.ended ? nullptr : holder.world.get();
}

PhysicsWorld::PhysicsWorld() : _world(ToB2(Gravity)) {
    _collides.fill(~0u);
    _world.SetContactListener(this);
    _world.SetContactFilter(this);
    Faults::Guard("physics settings", [&] {
        if (const auto settings = Content::Find<PhysicsSettings>("Settings/Physics")) {
            for (const LayerExclusion& exclusion : settings->ignore)
                for (int layer = 0; layer < LayerCount; ++layer)
                    if (exclusion.with.Has(layer))
                        SetLayersCollide(exclusion.layer, layer, false);
            _velocityIterations = settings->velocityIterations;
            _positionIterations = settings->positionIterations;
            _discreteTravel = settings->discreteTravel;
        }
    });
}

PhysicsWorld::~PhysicsWorld() {
    // The bodies go with the world; the components must not touch them again.
    for (Rigidbody* body : _bodies)
        body->_body = nullptr;
    for (b2Body* body = _world.GetBodyList(); body; body = body->GetNext())
        for (b2Fixture* fixture = body->GetFixtureList(); fixture; fixture = fixture->GetNext())
            if (Collider* collider = ColliderOf(fixture)) {
                collider->_body = nullptr;
                collider->_fixtures.clear();
                collider->_rigidbody = nullptr;
            }
    _world.SetContactListener(nullptr);
}

b2Transform PhysicsWorld::PoseOf(const Node& node) {
    const Mat4& world = node.WorldMatrix();
    return b2Transform(b2Vec2(world[3].x, world[3].y), b2Rot(std::atan2(world[0].y, world[0].x)));
}

// Attachment

Rigidbody* PhysicsWorld::BodyFor(const Collider& collider) const {
    for (const Node* node = &collider.GetNode(); node; node = node->Parent())
        if (Rigidbody* body = node->Find<Rigidbody>();
            body && body->IsEnabled() && node->IsActiveInHierarchy())
            return body;
    return nullptr;
}

void PhysicsWorld::EnsureBody(Rigidbody& body) {
    if (body._body)
        return;
    const b2Transform pose = PoseOf(body.GetNode());
    b2BodyDef def;
    def.position = pose.p;
    def.angle = pose.q.GetAngle();
    def.userData.pointer = reinterpret_cast<uintptr_t>(&body);
    body._body = _world.CreateBody(&def);
    body._index = static_cast<int>(_bodies.size());
    _bodies.push_back(&body);
    body._currentPosition = body._previousPosition = body._shownPosition = FromB2(pose.p);
    body._currentAngle = body._previousAngle = body._shownAngle = def.angle;
    body._showingInterpolated = false;
    Configure(body);
}

void PhysicsWorld::Attach(Collider& collider) {
    if (collider._body || holder.ended)
        return;
    if (Rigidbody* body = BodyFor(collider)) {
        EnsureBody(*body);
        collider._body = body->_body;
        collider._rigidbody = body;
        body->_colliders.push_back(&collider);
    } else {
        const b2Transform pose = PoseOf(collider.GetNode());
        b2BodyDef def;
        def.type = b2_staticBody;
        def.position = pose.p;
        def.angle = pose.q.GetAngle();
        collider._body = _world.CreateBody(&def);
        collider._ownsBody = true;
    }
    BuildFixtures(collider);
    if (collider._rigidbody)
        ApplyMass(*collider._rigidbody);
}

void PhysicsWorld::Detach(Collider& collider) {
    if (!collider._body)
        return;
    DestroyFixtures(collider);
    if (collider._ownsBody) {
        _world.DestroyBody(collider._body);
    } else if (Rigidbody* body = collider._rigidbody) {
        std::erase(body->_colliders, &collider);
        ApplyMass(*body);
    }
    collider._body = nullptr;
    collider._rigidbody = nullptr;
    collider._ownsBody = false;
    collider._dirty = false;
}

void PhysicsWorld::BuildFixtures(Collider& collider) {
    const Node& node = collider.GetNode();
    const b2Transform pose = PoseOf(node);
    const b2Transform& bodyPose = collider._body->GetTransform();
    collider._builtPosition = FromB2(b2MulT(bodyPose, pose.p));
    collider._builtAngle = pose.q.GetAngle() - bodyPose.q.GetAngle();
    collider._builtScale = Vec2(node.WorldScale());
    FixtureSink sink(collider, *collider._body, collider._fixtures);
    Faults::Guard("collider shapes", [&] { collider.BuildShapes(sink); });
}

void PhysicsWorld::DestroyFixtures(Collider& collider) {
    // Each removal may report an ended contact, which only queues a callback.
    for (b2Fixture* fixture : collider._fixtures)
        collider._body->DestroyFixture(fixture);
    collider._fixtures.clear();
}

void PhysicsWorld::Rebuild(Collider& collider) {
    if (!collider._body)
        return;
    DestroyFixtures(collider);
    BuildFixtures(collider);
    if (collider._rigidbody)
        ApplyMass(*collider._rigidbody);
}

void PhysicsWorld::Refilter(Collider& collider) {
    for (b2Fixture* fixture : collider._fixtures)
        fixture->Refilter();
    PairNow();
}

void PhysicsWorld::PairNow() {
    // Left alone, the world would pair refiltered fixtures only at the end of the next step, so that their
    // contacts would begin a step late.
    const_cast<b2ContactManager&>(_world.GetContactManager()).FindNewContacts();
}

void PhysicsWorld::NoteMoved(Collider& collider) {
    if (_writingBack || !collider._body || collider._dirty)
        return;
    collider._dirty = true;
    _movedColliders.emplace_back(collider);
}

void PhysicsWorld::AddBody(Rigidbody& body) {
    EnsureBody(body);
    // Colliders below that stood on their own, or on a body further up, now move with this one.
    for (Collider* collider : body.GetNode().AllInChildren<Collider>())
        if (collider->_body && collider->_rigidbody != &body && BodyFor(*collider) == &body) {
            Detach(*collider);
            Attach(*collider);
        }
    ApplyMass(body);
}

void PhysicsWorld::RemoveBody(Rigidbody& body) {
    if (!body._body)
        return;
    const std::vector<Collider*> colliders = std::exchange(body._colliders, {});
    for (Collider* collider : colliders) {
        DestroyFixtures(*collider);
        collider->_body = nullptr;
        collider->_rigidbody = nullptr;
        collider->_dirty = false;
    }
    _world.DestroyBody(body._body);
    body._body = nullptr;
    _bodies[body._index] = _bodies.back();
    _bodies[body._index]->_index = body._index;
    _bodies.pop_back();
    body._index = -1;
    body._showingInterpolated = false;
    body._pendingForce = Vec2(0);
    body._pendingTorque = 0;
    // Colliders that stay in the world fall back to a body further up, or stand on their own.
    for (Collider* collider : colliders)
        if (collider->IsEnabled() && collider->GetNode().IsActiveInHierarchy())
            Attach(*collider);
}

void PhysicsWorld::NoteMoved(Rigidbody& body) {
    if (_writingBack || !body._body)
        return;
    body._showingInterpolated = false;
    if (body._dirty)
        return;
    body._dirty = true;
    _movedBodies.emplace_back(body);
}

void PhysicsWorld::Configure(Rigidbody& body) {
    b2Body* b = body._body;
    if (!b)
        return;
    const b2BodyType type = body._kind == BodyKind::Dynamic     ? b2_dynamicBody
                            : body._kind == BodyKind::Kinematic ? b2_kinematicBody
                                                                : b2_staticBody;
    if (b->GetType() != type) {
        b->SetType(type);
        PairNow();
    }
    b->SetLinearDamping(body._linearDrag);
    b->SetAngularDamping(body._angularDrag);
    b->SetGravityScale(body._gravityScale);
    b->SetFixedRotation(body._freezeRotation);
    ApplyMass(body);
}

void PhysicsWorld::ApplyMass(Rigidbody& body) {
    b2Body* b = body._body;
    if (!b || b->GetType() != b2_dynamicBody)
        return;
    // The shapes decide where the mass sits and how it spreads; the component decides how much there is.
    b->ResetMassData();
    b2MassData mass;
    b->GetMassData(&mass);
    const float scale = mass.mass > 0 ? body._mass / mass.mass : 0;
    mass.I *= scale;
    mass.mass = std::max(body._mass, 1e-6f);
    b->SetMassData(&mass);
}

void PhysicsWorld::Teleport(Rigidbody& body, Vec2 position, float angle) {
    if (!body._body)
        return;
    body._body->SetTransform(ToB2(position), angle);
    body._currentPosition = body._previousPosition = position;
    body._currentAngle = body._previousAngle = angle;
    Show(body, position, angle);
}

void PhysicsWorld::AddForce(ConstantForce& force) {
    if (force._index >= 0)
        return;
    force._index = static_cast<int>(_forces.size());
    _forces.push_back(&force);
}

void PhysicsWorld::RemoveForce(ConstantForce& force) {
    if (force._index < 0)
        return;
    _forces[force._index] = _forces.back();
    _forces[force._index]->_index = force._index;
    _forces.pop_back();
    force._index = -1;
}

void PhysicsWorld::SetLayersCollide(int a, int b, bool collide) {
    a &= 31;
    b &= 31;
    if (LayersCollide(a, b) == collide)
        return;
    _collides[a] ^= 1u << b;
    if (a != b)
        _collides[b] ^= 1u << a;
    for (b2Body* body = _world.GetBodyList(); body; body = body->GetNext())
        for (b2Fixture* fixture = body->GetFixtureList(); fixture; fixture = fixture->GetNext())
            fixture->Refilter();
    PairNow();
}

bool PhysicsWorld::ShouldCollide(b2Fixture* a, b2Fixture* b) {
    const Collider* first = ColliderOf(a);
    const Collider* second = ColliderOf(b);
    return first && second && LayersCollide(first->GetNode().Layer(), second->GetNode().Layer());
}

// Moving

void PhysicsWorld::Sync() {
    // Bodies first, so that colliders below them measure against their new pose.
    // The lists of what moved are taken whole, so that what moves meanwhile waits for the next sync; the
    // spare lists lend their room, and get it back, so that nothing is allocated from sync to sync.
    std::vector<Ref<Rigidbody>> bodies = std::exchange(_spareBodies, {});
    bodies.clear();
    bodies.swap(_movedBodies);
    for (const Ref<Rigidbody>& moved : bodies) {
        Rigidbody* body = moved.Get();
        if (!body || !body->_body || !body->_dirty)
            continue;
        body->_dirty = false;
        const b2Transform pose = PoseOf(body->GetNode());
        const Vec2 position = FromB2(pose.p);
        const float angle = pose.q.GetAngle();
        if (Near(position, body->_shownPosition) && Near(angle, body->_shownAngle))
            continue;
        body->_body->SetTransform(pose.p, angle);
        body->_currentPosition = body->_previousPosition = body->_shownPosition = position;
        body->_currentAngle = body->_previousAngle = body->_shownAngle = angle;
    }
    std::vector<Ref<Collider>> colliders = std::exchange(_spareColliders, {});
    colliders.clear();
    colliders.swap(_movedColliders);
    for (const Ref<Collider>& moved : colliders) {
        Collider* collider = moved.Get();
        if (!collider || !collider->_body || !collider->_dirty)
            continue;
        collider->_dirty = false;
        const Node& node = collider->GetNode();
        const b2Transform pose = PoseOf(node);
        if (collider->_ownsBody)
            collider->_body->SetTransform(pose.p, pose.q.GetAngle());
        const b2Transform& bodyPose = collider->_body->GetTransform();
        if (!Near(FromB2(b2MulT(bodyPose, pose.p)), collider->_builtPosition) ||
            !Near(pose.q.GetAngle() - bodyPose.q.GetAngle(), collider->_builtAngle) ||
            !Near(Vec2(node.WorldScale()), collider->_builtScale))
            Rebuild(*collider);
    }
    bodies.clear();
    _spareBodies = std::move(bodies);
    colliders.clear();
    _spareColliders = std::move(colliders);
}

void PhysicsWorld::Show(Rigidbody& body, Vec2 position, float angle) {
    Node& node = body.GetNode();
    const bool wasWriting = std::exchange(_writingBack, true);
    const Vec3 now = node.Position();
    if (now.x != position.x || now.y != position.y)
        node.SetPosition(Vec3(position, now.z));
    if (angle != body._shownAngle)
        // A spin about the node's own z, after its tilt, leaves the tilt as it was.
        node.SetRotation(node.Rotation() * AngleAxis(Degrees(angle - body._shownAngle), Vec3(0, 0, 1)));
    body._shownPosition = position;
    body._shownAngle = angle;
    _writingBack = wasWriting;
}

void PhysicsWorld::WriteBack() {
    for (Rigidbody* body : _bodies) {
        const b2Body& b = *body->_body;
        if (b.GetType() == b2_staticBody)
            continue;
        const Vec2 position = FromB2(b.GetPosition());
        const float angle = b.GetAngle();
        body->_previousPosition = body->_currentPosition;
        body->_previousAngle = body->_currentAngle;
        body->_currentPosition = position;
        body->_currentAngle = angle;
        if (position != body->_shownPosition || angle != body->_shownAngle)
            Show(*body, position, angle);
        body->_showingInterpolated = false;
    }
}

void PhysicsWorld::ShowInterpolated() {
    const float t = Clamp01(Time::StepFraction());
    for (Rigidbody* body : _bodies)
        if (body->_interpolate && body->_body->GetType() != b2_staticBody && !body->_dirty) {
            Show(*body, Mix(body->_previousPosition, body->_currentPosition, t),
                 Mix(body->_previousAngle, body->_currentAngle, t));
            body->_showingInterpolated = true;
        }
}

void PhysicsWorld::RestorePoses() {
    for (Rigidbody* body : _bodies)
        if (body->_showingInterpolated) {
            Show(*body, body->_currentPosition, body->_currentAngle);
            body->_showingInterpolated = false;
        }
}

// Stepping

void PhysicsWorld::Step(float seconds) {
    if (!(seconds > 0))
        return;
    Sync();
    ++_steps;
    for (Rigidbody* body : _bodies) {
        b2Body& b = *body->_body;
        if (!body->_movePosition && !body->_moveRotation)
            continue;
        body->_savedVelocity = FromB2(b.GetLinearVelocity());
        body->_savedAngularVelocity = b.GetAngularVelocity();
        if (body->_movePosition)
            b.SetLinearVelocity(ToB2((*body->_movePosition - FromB2(b.GetPosition())) / seconds));
        if (body->_moveRotation)
            b.SetAngularVelocity((*body->_moveRotation - b.GetAngle()) / seconds);
        body->_moving = true;
        b.SetAwake(true);
    }
    for (ConstantForce* force : _forces)
        if (Rigidbody* body = force->GetNode().Find<Rigidbody>(); body && body->_body) {
            body->_body->ApplyForceToCenter(ToB2(force->force), true);
            body->_pendingForce += force->force;
        }

    _world.SetContinuousPhysics(NeedsContinuous(seconds));
    _world.Step(seconds, _velocityIterations, _positionIterations);
    for (Rigidbody* body : _bodies) {
        body->_pendingForce = Vec2(0);
        body->_pendingTorque = 0;
    }

    for (Rigidbody* body : _bodies)
        if (body->_moving) {
            b2Body& b = *body->_body;
            if (body->_movePosition)
                b.SetLinearVelocity(ToB2(body->_savedVelocity));
            if (body->_moveRotation)
                b.SetAngularVelocity(body->_savedAngularVelocity);
            body->_movePosition.reset();
            body->_moveRotation.reset();
            body->_moving = false;
        }
    WriteBack();
    Deliver();
}

bool PhysicsWorld::NeedsContinuous(float seconds) const {
    if (!(_discreteTravel > 0))
        return true;
    const float gravity = Length(Gravity);
    for (const Rigidbody* body : _bodies) {
        const b2Body& b = *body->_body;
        if (b.GetType() == b2_staticBody || !b.IsAwake())
            continue;
        // The fastest the body may leave the step at: its velocity, plus what the pushes on it add. A body
        // that only contacts move goes no faster than what hits it, which is measured on its own.
        float speed = b.GetLinearVelocity().Length();
        float spin = std::abs(b.GetAngularVelocity());
        if (b.GetType() == b2_dynamicBody) {
            const float mass = b.GetMass();
            if (mass > 0)
                speed += seconds * Length(body->_pendingForce) / mass;
            speed += seconds * std::abs(b.GetGravityScale()) * gravity;
            // The inertia is told about the body's origin; the spin is about its centre of mass.
            const float inertia = b.GetInertia() - mass * b2Dot(b.GetLocalCenter(), b.GetLocalCenter());
            if (!b.IsFixedRotation() && inertia > 0)
                spin += seconds * std::abs(body->_pendingTorque) / inertia;
        }
        if (spin > 0) {
            // A turning body's far edge moves faster than its centre.
            const b2Vec2 center = b.GetWorldCenter();
            float reach = 0;
            for (const b2Fixture* fixture = b.GetFixtureList(); fixture; fixture = fixture->GetNext())
                for (int32 child = 0; child < fixture->GetShape()->GetChildCount(); ++child) {
                    const b2AABB& box = fixture->GetAABB(child);
                    const b2Vec2 far(std::max(std::abs(box.lowerBound.x - center.x),
                                              std::abs(box.upperBound.x - center.x)),
                                     std::max(std::abs(box.lowerBound.y - center.y),
                                              std::abs(box.upperBound.y - center.y)));
                    reach = std::max(reach, far.Length());
                }
            speed += spin * reach;
        }
        if (speed * seconds > _discreteTravel)
            return true;
    }
    return false;
}

// Contacts

void PhysicsWorld::BeginContact(b2Contact* contact) {
    Collider* a = ColliderOf(contact->GetFixtureA());
    Collider* b = ColliderOf(contact->GetFixtureB());
    if (!a || !b || a == b)
        return;
    if (a->_serial > b->_serial)
        std::swap(a, b);
    const PairKey key{a->_serial, b->_serial};
    auto found = _pairs.find(key);
    if (found == _pairs.end()) {
        // Crowds touch and part all the time: a pair that parted lends its node, and its list's room.
        if (_sparePairs.empty()) {
            found = _pairs.try_emplace(key).first;
        } else {
            auto node = std::move(_sparePairs.back());
            _sparePairs.pop_back();
            node.key() = key;
            std::vector<b2Contact*> contacts = std::move(node.mapped().contacts);
            contacts.clear();
            node.mapped() = Pair{};
            node.mapped().contacts = std::move(contacts);
            found = _pairs.insert(std::move(node)).position;
        }
    }
    Pair& pair = found->second;
    pair.contacts.push_back(contact);
    if (pair.contacts.size() > 1)
        return;
    pair.a = a;
    pair.b = b;
    pair.trigger = contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor();
    pair.enteredStep = _steps;
    Queue(pair, contact, true);
}

void PhysicsWorld::EndContact(b2Contact* contact) {
    Collider* a = ColliderOf(contact->GetFixtureA());
    Collider* b = ColliderOf(contact->GetFixtureB());
    if (!a || !b || a == b)
        return;
    if (a->_serial > b->_serial)
        std::swap(a, b);
    const auto found = _pairs.find({a->_serial, b->_serial});
    if (found == _pairs.end())
        return;
    Pair& pair = found->second;
    std::erase(pair.contacts, contact);
    if (!pair.contacts.empty())
        return;
    Queue(pair, contact, false);
    if (_sparePairs.size() == KeptSparePairs) {
        _pairs.erase(found);
        return;
    }
    _sparePairs.push_back(_pairs.extract(found));
    // What it held goes now, as an erased pair's would.
    _sparePairs.back().mapped().a = nullptr;
    _sparePairs.back().mapped().b = nullptr;
}

// Sand is laid as separate cells, and a unit sliding along a row of them would meet the corner of each next
// cell at an angle and catch on it. A circle's contact with a static polygon's corner is dropped when solid
// ground lies just inside the contact's tangent on both sides, that is, when the ground is flat or hollow
// there and a neighbouring face already holds the circle.
void PhysicsWorld::PreSolve(b2Contact* contact, const b2Manifold*) {
    b2Fixture* ground = contact->GetFixtureA();
    b2Fixture* mover = contact->GetFixtureB();
    if (ground->GetType() != b2Shape::e_polygon || mover->GetType() != b2Shape::e_circle ||
        ground->GetBody()->GetType() != b2_staticBody)
        return;
    const b2Manifold& manifold = *contact->GetManifold();
    if (manifold.type != b2Manifold::e_faceA || manifold.pointCount == 0)
        return;
    const auto& polygon = static_cast<const b2PolygonShape&>(*ground->GetShape());
    for (int32 i = 0; i < polygon.m_count; ++i)
        if (b2Dot(polygon.m_normals[i], manifold.localNormal) > 1 - 1e-4f)
            return; // Against a face, not a corner.
    constexpr float Along = 4 * b2_linearSlop, Into = 2 * b2_linearSlop;
    const b2Transform& pose = ground->GetBody()->GetTransform();
    const b2Vec2 corner = b2Mul(pose, manifold.localPoint);
    const b2Vec2 normal = b2Mul(pose.q, manifold.localNormal);
    const b2Vec2 tangent(-normal.y, normal.x);
    if (InsideStaticSolid(corner + Along * tangent - Into * normal, mover) &&
        InsideStaticSolid(corner - Along * tangent - Into * normal, mover))
        contact->SetEnabled(false);
}

bool PhysicsWorld::InsideStaticSolid(b2Vec2 point, b2Fixture* mover) {
    struct Callback final : b2QueryCallback {
        PhysicsWorld& world;
        b2Fixture* mover;
        b2Vec2 point;
        bool inside = false;
        Callback(PhysicsWorld& world, b2Fixture* mover, b2Vec2 point)
            : world(world), mover(mover), point(point) {}
        bool ReportFixture(b2Fixture* fixture) override {
            inside = !fixture->IsSensor() && fixture->GetBody()->GetType() == b2_staticBody &&
                     world.ShouldCollide(fixture, mover) && fixture->TestPoint(point);
            return !inside;
        }
    } callback(*this, mover, point);
    _world.QueryAABB(&callback, b2AABB{point, point});
    return callback.inside;
}

PhysicsWorld::Delivery PhysicsWorld::Describe(Callback kind, Pair& pair, bool toA, b2Contact* contact) {
    Collider& receiver = *(toA ? pair.a : pair.b);
    Collider& other = *(toA ? pair.b : pair.a);
    Delivery delivery{
        {pair.a->_serial, pair.b->_serial}, kind, receiver, other, other.AttachedRigidbody(), nullptr,
        receiver.GetNode().Life()};
    if (Rigidbody* body = receiver.AttachedRigidbody(); body && &body->GetNode() != &receiver.GetNode())
        delivery.bodyNode = &body->GetNode();
    if (pair.trigger)
        return delivery;
    // While touching, the manifold tells where; after, the pair remembers the last place it was told.
    if (const int count = contact->GetManifold()->pointCount; count > 0) {
        b2WorldManifold manifold;
        contact->GetWorldManifold(&manifold);
        pair.point =
            FromB2(count == 1 ? manifold.points[0] : 0.5f * (manifold.points[0] + manifold.points[1]));
        // The manifold's normal points from fixture A to fixture B.
        const bool aIsFixtureA = ColliderOf(contact->GetFixtureA()) == pair.a.Get();
        pair.normal = FromB2(aIsFixtureA ? -manifold.normal : manifold.normal);
    }
    delivery.point = pair.point;
    delivery.normal = toA ? pair.normal : -pair.normal;
    const auto velocity = [&](const Collider& side) {
        return side._body ? FromB2(side._body->GetLinearVelocityFromWorldPoint(ToB2(pair.point))) : Vec2(0);
    };
    delivery.relativeVelocity = velocity(receiver) - velocity(other);
    return delivery;
}

void PhysicsWorld::Queue(Pair& pair, b2Contact* contact, bool entering) {
    const Callback kind = pair.trigger ? (entering ? Callback::TriggerEnter : Callback::TriggerExit)
                                       : (entering ? Callback::CollisionEnter : Callback::CollisionExit);
    if (!pair.a.Get() || !pair.b.Get())
        return;
    _queue.push_back(Describe(kind, pair, true, contact));
    _queue.push_back(Describe(kind, pair, false, contact));
}

void PhysicsWorld::Deliver() {
    // The two lists trade places, so that both keep their room from step to step.
    std::vector<Delivery>& batch = _delivering;
    batch.clear();
    batch.swap(_queue);
    if (_queue.capacity() > KeptDeliveries && _queue.capacity() > 4 * batch.size())
        _queue = std::vector<Delivery>();
    // The world reports contacts in an order of its own; pairs are told in the order of their colliders'
    // creation, and each pair's news in the order it happened.
    // Sorted by pair, then by the order they came in: a stable sort, without the room one takes.
    for (std::size_t i = 0; i < batch.size(); ++i)
        batch[i].sequence = static_cast<std::uint32_t>(i);
    std::sort(batch.begin(), batch.end(), [](const Delivery& x, const Delivery& y) {
        return x.pair != y.pair ? x.pair < y.pair : x.sequence < y.sequence;
    });
    // "Stay" once for each pair that touched before this step, only where some component wants it.
    for (auto& [key, pair] : _pairs) {
        if (pair.enteredStep == _steps)
            continue;
        const Callback kind = pair.trigger ? Callback::TriggerStay : Callback::CollisionStay;
        Collider* a = pair.a.Get();
        Collider* b = pair.b.Get();
        if (!a || !b)
            continue;
        const auto wants = [&](const Collider& side) {
            if (!side.HearsStay())
                return false;
            const Rigidbody* body = side.AttachedRigidbody();
            return side.GetNode().Wants(kind) || (body && body->GetNode().Wants(kind));
        };
        if (wants(*a))
            batch.push_back(Describe(kind, pair, true, pair.contacts.front()));
        if (wants(*b))
            batch.push_back(Describe(kind, pair, false, pair.contacts.front()));
    }
    // Handlers may add, park and remove colliders; what that ends is heard after the next step.
    for (const Delivery& delivery : batch)
        Deliver(delivery);
}

void PhysicsWorld::Deliver(const Delivery& delivery) {
    Collider* receiver = delivery.receiver.Get();
    Collider* other = delivery.other.Get();
    if (!receiver || !other)
        return;
    Node& node = receiver->GetNode();
    if (!node.IsActiveInHierarchy() || node.Life() != delivery.life)
        return;
    const Collision collision{other,          receiver,        delivery.otherBody.Get(),
                              delivery.point, delivery.normal, delivery.relativeVelocity};
    // Few components answer one contact: they fit in place, without the heap.
    boost::container::small_vector<Ref<Component>, InPlaceTargets> targets;
    for (Node* target : {&node, delivery.bodyNode.Get()})
        if (target && target->Wants(delivery.kind))
            for (const auto& component : target->Components())
                if (component->Type().Wants(delivery.kind))
                    targets.emplace_back(component.get());
    for (const Ref<Component>& target : targets) {
        Component* component = target.Get();
        if (!component)
            continue;
        Faults::Guard("physics callback", [&] {
            switch (delivery.kind) {
            case Callback::CollisionEnter: component->CollisionEnter(collision); break;
            case Callback::CollisionStay: component->CollisionStay(collision); break;
            case Callback::CollisionExit: component->CollisionExit(collision); break;
            case Callback::TriggerEnter: component->TriggerEnter(*other); break;
            case Callback::TriggerStay: component->TriggerStay(*other); break;
            case Callback::TriggerExit: component->TriggerExit(*other); break;
            default: break;
            }
        });
        // A handler may have destroyed the other side.
        if (!delivery.other.Get())
            return;
    }
}

} // namespace fortsack
