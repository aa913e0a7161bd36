#pragma once

/// Milliseconds that a bare Bullet world takes for one step of 8 awake ragdolls of 13 capsules: the yardstick for
/// anything that simulates. It runs an application of its own, so call it while there is none.
double PhysicsFloorMilliseconds();
