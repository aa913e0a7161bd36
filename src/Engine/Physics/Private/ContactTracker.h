#pragma once

#include "Engine/Physics/Private/PhysicsParts.h"

#include <array>

namespace Engine
{

/// Remembers which colliders touch, and tells their listeners when that begins and ends.
class ContactTracker
{
public:
    /// These two are called for every pair that is close, after each sub-step.
    void AddOverlap(const PhysicsShape& first, const PhysicsShape& second);
    void AddContact(const PhysicsShape& first, const PhysicsShape& second, const btPersistentManifold& manifold);
    /// Compares with the sub-step before. True when there is something to deliver.
    bool EndSubStep();
    void Deliver();

    /// Wakes whatever rests against a shape.
    void WakeNeighbours(const PhysicsShape& shape) const;

private:
    struct Key
    {
        uint64_t older = 0;
        uint64_t newer = 0;
        bool isTrigger = false;

        auto operator<=>(const Key&) const = default;
    };

    struct Touch
    {
        Key key;
        Ref<Collider> first;
        Ref<Collider> second;
    };

    /// As its first collider sees it.
    struct Entry
    {
        Touch touch;
        std::array<ContactPoint, MANIFOLD_CACHE_SIZE> points;
        size_t pointCount = 0;
        Vector3 impulse;
    };

    static Key KeyOf(const PhysicsShape& first, const PhysicsShape& second, bool isTrigger);
    /// Keeps a touch of the last sub-step, if there is one.
    bool Continue(Key key);
    Entry& Begin(Key key, const PhysicsShape& first, const PhysicsShape& second);
    static void TellFirst(const Entry& entry);

    std::vector<Touch> _touches; // by key
    std::vector<bool> _continues;
    std::vector<Entry> _entries;
    std::vector<Touch> _exits;
};

} // namespace Engine
