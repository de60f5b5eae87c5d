#pragma once

#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"

#include <vector>

namespace fortsack {

/// Polls a collider's contacts each time its owner calls `Update`: tells each one that begins to touch it,
/// and each one that touches it, on every call. There is no exit. `Entry` is what the events carry: the other
/// collider (`Collider2DOverlap`) or each point of contact (`ContactPoint2DOverlap`).
template <class Entry>
class ContactOverlap {
public:
    ContactOverlap(Collider& source, ContactFilter filter) : _collider(source), _contactFilter2D(filter) {}

    void Update() {
        const Collider* source = _collider.Get();
        if (!source) {
            Log::Warning("[Collider2DOverlap] No collider source. Terminating update.");
            return;
        }
        source->GetContacts(_contactBuffer, _contactFilter2D);
        _tempBuffer.clear();
        for (Entry& entry : _contactBuffer) {
            Collider& other = OtherOf(entry);
            const ObjectId id(other);
            _tempBuffer.push_back(id);
            if (std::ranges::find(_prevBuffer, id) == _prevBuffer.end())
                onColliderEnter2D(entry);
            onColliderStay2D(entry);
        }
        std::swap(_tempBuffer, _prevBuffer);
    }

    Event<Entry&> onColliderEnter2D;
    Event<Entry&> onColliderStay2D;

private:
    static Collider& OtherOf(Collider* collider) { return *collider; }
    static Collider& OtherOf(const ContactPoint& point) { return *point.collider; }

    Ref<Collider> _collider;
    std::vector<ObjectId> _tempBuffer;
    std::vector<ObjectId> _prevBuffer;
    std::vector<Entry> _contactBuffer;
    ContactFilter _contactFilter2D;
};

/// Tells the colliders that touch a source collider.
using Collider2DOverlap = ContactOverlap<Collider*>;
/// Tells the points where others touch a source collider.
using ContactPoint2DOverlap = ContactOverlap<ContactPoint>;

} // namespace fortsack
