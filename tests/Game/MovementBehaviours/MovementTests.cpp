/*
 * Puts the transform, rigid body and character controller movements through the same steps, then
 * sends the navigating one round a wall and against the edge of its mesh.
 */
#include "Support/TestWorld.h"

#include "Game/MovementBehaviours/CCNavigationMovement.h"
#include "Game/MovementBehaviours/MovementBehaviours.h"

#include <gtest/gtest.h>

TEST(MovementBehaviours, EachTakesOneStepAndNeverOvershoots)
{
    TestWorld world;
    world.Load(R"(
- {name: Plain}
- {name: Body, Rigidbody: {isKinematic: true}}
- {name: Character, CharacterController: {}}
)");
    const auto check = [&](std::string_view name, IMovementBehaviour&& movement)
    {
        const auto missBy = [&](Vector3 expected)
        {
            // Frames run before the position is read, so a movement that takes effect only during
            // a frame counts as well.
            world.RunFrames(2);
            return glm::distance(world.Find(name).GetTransform().Position(), expected);
        };
        // No direction must mean no shift, and a NaN would fail the next check too. The length of
        // the direction is ignored: 9 with a step of 2 gives x = 2, not 18. Going to 5, the steps
        // lead to 4 and then 5, the last one cut from 2 to 1.
        movement.MoveInDirection({}, 1);
        movement.MoveInDirection({9, 0, 0}, 2);
        EXPECT_LT(missBy({2, 0, 0}), 0.001f) << name;
        movement.MoveToPoint({5, 0, 0}, 2);
        EXPECT_LT(missBy({4, 0, 0}), 0.001f) << name;
        movement.MoveToPoint({5, 0, 0}, 2);
        EXPECT_LT(missBy({5, 0, 0}), 0.001f) << name;
    };
    check("Plain", TransformMovement(world.Find("Plain").GetTransform()));
    check("Body", RigidbodyMovement(world.Find<Rigidbody>("Body")));
    check("Character", CharacterControllerMovement(world.Find<CharacterController>("Character")));
}

TEST(MovementBehaviours, ANavigatingControllerGoesRoundWallsAndNotOffTheMesh)
{
    TestWorld world;
    // The wall reaches from z = -10, the floor's edge, to z = 4, so the only way from x = -5 to x
    // = 5 is round its far end.
    world.Load(R"(
- {name: Floor, position: [0, -0.5, 0], BoxCollider: {size: [20, 1, 20]}, NavMeshSurface: {buildOnStart: true}}
- {name: Wall, position: [0, 1, -3], BoxCollider: {size: [1, 2, 14]}}
- {name: Unit, position: [-5, 0, -5], CharacterController: {center: [0, 1, 0], radius: 0.4}}
)");
    world.RunFrames(1);
    const Transform& unit = world.Find("Unit").GetTransform();
    CCNavigationMovement movement(world.Find<CharacterController>("Unit"));
    const Vector3 goal(5, 0, -5);

    movement.MoveToPoint(goal, 0.5f);
    EXPECT_NEAR(unit.Position().z, -5, 0.001f) << "no path yet";
    movement.requirePathUpdate = true;
    movement.MoveToPoint(goal, 0.5f);
    EXPECT_GT(unit.Position().z, -4.7f);
    for (int frame = 0; frame < 300; ++frame)
    {
        movement.MoveToPoint(goal, 0.1f);
        world.RunFrames(1);
    }
    EXPECT_LT(glm::distance(unit.Position(), goal), 0.1f);

    // Both moves would end beyond the floor's edge at x = 10. The one to 15 is refused outright,
    // while the one to 10.5 is cut short near the border.
    movement.MoveInDirection(Axis3::Right, 10);
    EXPECT_TRUE(world.Logged("Can't go in that direction!"));
    EXPECT_NEAR(unit.Position().x, 5, 0.01f);
    movement.MoveInDirection(Axis3::Right, 5.5f);
    EXPECT_NEAR(unit.Position().x, 9.5f, 0.3f);
}
