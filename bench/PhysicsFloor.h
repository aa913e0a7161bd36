#pragma once

#include <memory>

/// What a bare Bullet world takes for one step of 8 awake ragdolls of 13 capsules: the yardstick for anything that
/// simulates. Measuring needs no application, so the floor can be taken in turn with what is held against it.
class PhysicsFloor
{
public:
    /// Copies the limbs and joints of the shipped ragdoll. It runs an application of its own, so make it while there is
    /// none.
    PhysicsFloor();
    ~PhysicsFloor();
    PhysicsFloor(const PhysicsFloor&) = delete;
    PhysicsFloor& operator=(const PhysicsFloor&) = delete;

    /// Milliseconds of one step, the quickest of that many falls.
    double Milliseconds(int falls) const;

private:
    struct Ragdolls;
    std::unique_ptr<const Ragdolls> _ragdolls;
};
