/*
 * Keeps a collider's place in the physics world in step with its component state, and answers
 * which colliders touch it. Component callbacks and setters only pass the change on to
 * PhysicsWorld, which this class befriends so that it can fill in the body and fixtures. The
 * contact queries read those fields and walk Box2D's own contact list, so they describe the state
 * the last step left.
 */
#include "engine/physics/Collider.h"

#include "engine/content/Registered.h"
#include "engine/physics/PhysicsWorld.h"

#include <box2d/box2d.h>

#include <algorithm>

namespace fortsack {
namespace {

std::uint64_t created = 0;

} // namespace

// Counts up before use, so the first collider gets 1 and a later one always sorts behind it.
Collider::Collider() : _serial(++created) {}

Collider::~Collider() {
    if (PhysicsWorld* world = PhysicsWorld::IfAlive())
        world->Detach(*this);
}

void Collider::Describe(Fields& fields) {
    fields("offset", _offset);
    fields("trigger", _trigger);
}

void Collider::WhenEnabled() {
    PhysicsWorld::Get().Attach(*this);
}

void Collider::WhenDisabled() {
    // The world may be gone already when components shut down, so leaving it must not depend on
    // it.
    if (PhysicsWorld* world = PhysicsWorld::IfAlive())
        world->Detach(*this);
}

void Collider::WhenMoved() {
    if (PhysicsWorld* world = PhysicsWorld::IfAlive())
        world->NoteMoved(*this);
}

void Collider::WhenLayerChanged() {
    if (PhysicsWorld* world = PhysicsWorld::IfAlive())
        world->Refilter(*this);
}

void Collider::SetOffset(Vec2 offset) {
    // An unchanged value returns early, which spares rebuilding the fixtures.
    if (offset == _offset)
        return;
    _offset = offset;
    Rebuild();
}

void Collider::SetTrigger(bool trigger) {
    if (trigger == _trigger)
        return;
    _trigger = trigger;
    Rebuild();
}

void Collider::Rebuild() {
    if (PhysicsWorld* world = PhysicsWorld::IfAlive())
        world->Rebuild(*this);
}

namespace {

// Calls back once for each touching contact of the collider's fixtures that passes the filter, with the
// other collider and the contact, whose first fixture may be either side.
template <class Visit>
void ForEachContact(const Collider& self, b2Body* body, const std::vector<b2Fixture*>& fixtures,
                    const ContactFilter& filter, Visit visit) {
    // Out of the world there is no body, and the queries return the empty lists they have just
    // cleared.
    if (!body)
        return;
    for (b2ContactEdge* edge = body->GetContactList(); edge; edge = edge->next) {
        b2Contact* contact = edge->contact;
        if (!contact->IsTouching())
            continue;
        b2Fixture* mine = contact->GetFixtureA();
        b2Fixture* theirs = contact->GetFixtureB();
        if (ColliderOf(mine) != &self)
            std::swap(mine, theirs);
        // One body can carry the fixtures of several colliders, so its list also holds contacts
        // that belong to the others.
        if (ColliderOf(mine) != &self || std::ranges::find(fixtures, mine) == fixtures.end())
            continue;
        Collider* other = ColliderOf(theirs);
        if (!other || other == &self)
            continue;
        if (!filter.useTriggers && (mine->IsSensor() || theirs->IsSensor()))
            continue;
        // Layer 3 passes when bit 3 is set: a mask of 8 shifted right by 3 leaves 1.
        if (!(filter.layers >> other->GetNode().Layer() & 1u))
            continue;
        visit(*other, *contact, mine == contact->GetFixtureA());
    }
}

} // namespace

void Collider::GetContacts(std::vector<Collider*>& colliders, const ContactFilter& filter) const {
    colliders.clear();
    ForEachContact(*this, _body, _fixtures, filter, [&](Collider& other, b2Contact&, bool) {
        // Two colliders with several fixtures can share several contacts, but the caller wants
        // each collider once.
        if (std::ranges::find(colliders, &other) == colliders.end())
            colliders.push_back(&other);
    });
    // Box2D's list order is no promise to callers; creation order is.
    std::ranges::stable_sort(colliders, {}, [](const Collider* c) { return c->_serial; });
}

void Collider::GetContacts(std::vector<ContactPoint>& points, const ContactFilter& filter) const {
    points.clear();
    ForEachContact(*this, _body, _fixtures, filter, [&](Collider& other, b2Contact& contact, bool mineIsA) {
        b2WorldManifold manifold;
        contact.GetWorldManifold(&manifold);
        // Box2D's normal points from A to B; ours from the other collider towards this one.
        const Vec2 normal = FromB2(manifold.normal) * (mineIsA ? -1.f : 1.f);
        // The world manifold's array has a fixed size, and only the first pointCount entries are
        // filled.
        for (int i = 0; i < contact.GetManifold()->pointCount; ++i)
            points.push_back({&other, FromB2(manifold.points[i]), normal});
    });
    std::ranges::stable_sort(points, {}, [](const ContactPoint& p) { return p.collider->_serial; });
}

} // namespace fortsack
