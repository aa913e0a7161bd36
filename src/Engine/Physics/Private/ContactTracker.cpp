/*
 * Turns the pairs reported in each sub-step into enter and exit calls. A reported pair either
 * marks a known touch as continuing or becomes a new entry; the end of the sub-step drops unmarked
 * touches, and delivery tells the listeners and turns entries into touches. Touches stay sorted by
 * key, with one flag each at the same index. Entries must be delivered before the next pairs are
 * added, or a pair still unknown as a touch would be entered twice.
 */
#include "Engine/Physics/Private/ContactTracker.h"

#include "Engine/Core/Log.h"

namespace Engine
{

namespace
{

/// A listener may add components, deactivate the object or unload its scene.
template <class Call>
void TellObject(const Ref<GameObject>& object, const Ref<Collider>& other, const Call& call)
{
    // Every condition is read again before each component, and the walk goes by index because an
    // iterator would not survive the list growing during a call.
    for (size_t index = 0; other && object && object->IsActiveInHierarchy() && index < object->Components().size();
         ++index)
    {
        Component* component = object->Components()[index].get();
        if (auto* listener = dynamic_cast<IContactListener*>(component))
            Guarded(component, [&] { call(*listener); });
    }
}

template <class Call>
void TellListeners(const Ref<Collider>& own, const Ref<Collider>& other, const Call& call)
{
    if (!own)
        return;
    const Ref<GameObject> object = own->GetGameObject();
    const Rigidbody* body = own->AttachedRigidbody();
    // Stays null when the body sits on the collider's own object, whose listeners would otherwise
    // be told twice.
    const Ref<GameObject> bodyObject =
        body != nullptr && object != &body->GetGameObject() ? &body->GetGameObject() : nullptr;
    TellObject(object, other, call);
    TellObject(bodyObject, other, call);
}

bool IsInPlay(const Ref<Collider>& collider)
{
    return collider && collider->IsActiveAndEnabled();
}

} // namespace

ContactTracker::Key ContactTracker::KeyOf(const PhysicsShape& first, const PhysicsShape& second, bool isTrigger)
{
    // Ordering the ids gives shapes 7 and 3 the key {3, 7} whichever is reported first.
    return {std::min(first.id, second.id), std::max(first.id, second.id), isTrigger};
}

bool ContactTracker::Continue(Key key)
{
    // The search gives the first key that is not smaller, which may belong to another pair, hence
    // the comparison after it.
    const auto found = std::ranges::lower_bound(_touches, key, {}, &Touch::key);
    if (found == _touches.end() || found->key != key)
        return false;
    _continues[found - _touches.begin()] = true;
    return true;
}

ContactTracker::Entry& ContactTracker::Begin(Key key, const PhysicsShape& first, const PhysicsShape& second)
{
    // The reference holds only until the next entry is added, as the vector may then move its
    // contents.
    return _entries.emplace_back(Entry{.touch = {key, first.collider, second.collider}});
}

void ContactTracker::AddOverlap(const PhysicsShape& first, const PhysicsShape& second)
{
    if (const Key key = KeyOf(first, second, true); !Continue(key))
        Begin(key, first, second);
}

void ContactTracker::AddContact(const PhysicsShape& first, const PhysicsShape& second,
                                const btPersistentManifold& manifold)
{
    const Key key = KeyOf(first, second, false);
    if (Continue(key))
        return;

    Entry* entry = nullptr;
    // Bullet's normal points from body 1 to body 0, so it is reversed when the first shape is body
    // 1 and ends up pointing towards the first shape.
    const float side = manifold.getBody0() == &first.Rigid() ? 1 : -1;
    for (int index = 0; index < manifold.getNumContacts(); ++index)
    {
        // Bullet also lists points that are only about to touch.
        const btManifoldPoint& point = manifold.getContactPoint(index);
        if (point.getDistance() > 0 && point.getAppliedImpulse() <= 0)
            continue;
        // Made at the first point that counts, so a manifold with none begins no contact.
        if (entry == nullptr)
            entry = &Begin(key, first, second);
        const Vector3 normal = FromBullet(point.m_normalWorldOnB) * side;
        // Of two points that have sunk into each other, the one on the surface that stood still.
        const bool onFirstBody = (side > 0) != first.role.isSimulated;
        // If the first shape is body 0 and simulated, true != true gives false and the point is
        // taken on B, the second shape.
        entry->points.at(entry->pointCount++) = {
            FromBullet(onFirstBody ? point.getPositionWorldOnA() : point.getPositionWorldOnB()), normal};
        entry->impulse += normal * point.getAppliedImpulse();
    }
}

bool ContactTracker::EndSubStep()
{
    // Survivors slide down in order, which keeps the list sorted: of A, B and C with B unmarked, C
    // moves to slot 1 and two remain. A solid contact that ends leaves no exit behind.
    size_t kept = 0;
    for (size_t index = 0; index < _touches.size(); ++index)
    {
        if (_continues[index])
            _touches[kept++] = _touches[index];
        else if (_touches[index].key.isTrigger)
            _exits.push_back(_touches[index]);
    }
    _touches.resize(kept);
    _continues.assign(kept, false);
    return !_entries.empty() || !_exits.empty();
}

void ContactTracker::Deliver()
{
    for (const Touch& touch : _exits)
    {
        TellListeners(touch.first, touch.second, [&](IContactListener& told) { told.OnTriggerExit(*touch.second); });
        TellListeners(touch.second, touch.first, [&](IContactListener& told) { told.OnTriggerExit(*touch.first); });
    }
    _exits.clear();

    // Makes the order of calls independent of the order in which pairs were reported.
    std::ranges::sort(_entries, {}, [](const Entry& entry) { return entry.touch.key; });
    for (Entry& entry : _entries)
    {
        // A contact is told to both parties or, when an earlier one has taken either away, to neither.
        if (!IsInPlay(entry.touch.first) || !IsInPlay(entry.touch.second))
            continue;
        // Recorded only for entries that are told; a skipped pair is entered afresh if it is
        // reported again. The new flag can go at the end because all flags are false after a
        // sub-step ends.
        _touches.insert(std::ranges::lower_bound(_touches, entry.touch.key, {}, &Touch::key), entry.touch);
        _continues.push_back(false);

        TellFirst(entry);
        // The entry is turned round for the second party, while the copy among the touches keeps
        // its order.
        std::swap(entry.touch.first, entry.touch.second);
        entry.impulse = -entry.impulse;
        for (ContactPoint& point : entry.points)
            point.normal = -point.normal;
        TellFirst(entry);
    }
    _entries.clear();
}

void ContactTracker::TellFirst(const Entry& entry)
{
    TellListeners(entry.touch.first, entry.touch.second,
                  [&](IContactListener& told)
                  {
                      Collider& other = *entry.touch.second;
                      if (entry.touch.key.isTrigger)
                      {
                          told.OnTriggerEnter(other);
                          return;
                      }
                      Rigidbody* body = other.AttachedRigidbody();
                      told.OnCollisionEnter({body != nullptr ? body->GetGameObject() : other.GetGameObject(), other,
                                             body, std::span(entry.points).first(entry.pointCount), entry.impulse});
                  });
}

void ContactTracker::WakeNeighbours(const PhysicsShape& shape) const
{
    for (const Touch& touch : _touches)
    {
        // The shape may be on either side of the key, and a trigger holds nothing up.
        if (touch.key.isTrigger || (touch.key.older != shape.id && touch.key.newer != shape.id))
            continue;
        const Ref<Collider>& other = touch.first == &shape.collider ? touch.second : touch.first;
        if (Rigidbody* body = IsInPlay(other) ? other->AttachedRigidbody() : nullptr)
            body->WakeUp();
    }
}

} // namespace Engine
