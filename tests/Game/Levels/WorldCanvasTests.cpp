/*
 * Checks which parts of a canvas's rotation follow the camera and which follow its parent.
 */
#include "Support/TestWorld.h"

#include <gtest/gtest.h>

namespace
{

TEST(WorldCanvasRotation, FacesAsTheCameraDoesAndRollsWithItsParentUnlessFrozen)
{
    TestWorld world;
    world.Load(R"(
- {name: Camera, rotation: [20, 0, 0], Camera: {}}
- {name: Turned, rotation: [0, 110, 0], children: [{name: OnTurned, WorldCanvasRotation: {}}]}
- name: Rolled
  rotation: [0, 0, 30]
  children:
    - {name: OnRolled, WorldCanvasRotation: {}}
    - {name: Frozen, WorldCanvasRotation: {_freezeRotationZ: true}}
)");
    world.RunFrames(1);
    const auto offBy = [&](const char* name, Vector3 euler)
    { return Angle(world.Find(name).GetTransform().Rotation(), Euler(euler)); };
    EXPECT_LT(offBy("OnTurned", {20, 0, 0}), 0.1f);
    EXPECT_LT(offBy("Frozen", {20, 0, 0}), 0.1f);
    // The pitch of 20 is the camera's and the roll of 30 the parent's; OnTurned above shows that
    // the parent's yaw of 110 is dropped.
    EXPECT_LT(offBy("OnRolled", {20, 0, 30}), 0.1f);
}

} // namespace
