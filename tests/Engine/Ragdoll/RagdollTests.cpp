/*
 * Drives a humanoid made from a template through hits, death, freezing and revival, and checks
 * where its bones and muscles end up. The fixture loads a floor and one character and lets a few
 * frames pass. A test then kills the character through its ragdoll, runs simulated time and reads
 * positions by object name. Thresholds are tolerances around simulated motion, except where two
 * runs or a velocity are compared exactly.
 */
#include "Support/TestWorld.h"

#include "Engine/Physics/Physics.h"
#include "Game/Units/Health/Health.h"
#include "Game/Units/Health/HumanoidPart.h"
#include "Game/Units/Health/HumanoidRagdoll.h"

#include <gtest/gtest.h>

namespace
{

class Dart : public Component, public IContactListener
{
    void OnTriggerEnter(Collider& other) override
    {
        other.RequireComponent<HumanoidPart>().ChangeHealth(-1, GetGameObject());
    }
};

class RagdollTest : public testing::Test
{
protected:
    void Load(float scale = 1)
    {
        // The text goes through fmt::format, so the braces of the scene are doubled and the single
        // pair after scale takes the argument.
        world.Load(fmt::format(R"(
- {{name: Floor, position: [0, -0.5, 0], layer: Environment, BoxCollider: {{size: [80, 1, 8]}}}}
- {{name: Foe, template: Characters/Humanoid, layer: Enemy, rotation: [0, 100, 0], scale: {}, Health: {{}}}}
)",
                               scale));
        world.RunFrames(5);
    }

    // Death takes two steps here: the ragdoll is released along the direction, then the
    // character's own collider is switched off, so that the falling limbs do not meet it.
    void Kill(Vector3 direction) const
    {
        world.Find<HumanoidRagdoll>("Foe").Kill(direction);
        world.Find<Collider>("Foe").SetEnabled(false);
    }

    Puppet& GetPuppet() const { return world.Find<Puppet>("Puppet"); }
    Vector3 At(std::string_view name) const { return world.Find(name).GetTransform().Position(); }

    TestWorld world;
};

TEST_F(RagdollTest, LivingLimbsAreHitBoxesThatFollowTheBonesAndHurtTheOwner)
{
    Load();
    world.Find<Health>("Foe").Setup(3);
    // Solid limbs that overlapped their own body would push it away. The raised arm and the second
    // of simulation give such a push time to show as drift from the origin.
    for (const Ref<Muscle>& muscle : GetPuppet().Muscles())
        muscle->GetCollider().SetTrigger(false);
    world.Find("RightUpperArm").GetTransform().SetLocalRotation(Euler({-90, 0, 0}));
    world.RunSeconds(1);
    EXPECT_LT(glm::length(At("Foe")), 0.02f) << "solid limbs leave their own body alone";

    world.Find<HumanoidRagdoll>("Foe").Teleport({5, 3, 0}, {}, true);
    // The ray starts one unit above the hand and reaches one unit below it, so it finds the limb
    // only if the hit boxes came along with the teleport.
    const auto hit = Physics::Raycast(At("RightHand") + Axis3::Up, -Axis3::Up, 2, LayerMask::Of(NameToLayer("Enemy")));
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, &GetPuppet().Muscles()[12]->GetCollider());
    hit->collider->RequireComponent<HumanoidPart>().ChangeHealth(-1, nullptr);
    EXPECT_EQ(world.Find<Health>("Foe").CurrentHealth(), 2);
}

TEST_F(RagdollTest, ABladeKillsThroughAHitBoxAndFliesOn)
{
    Load();
    world.Register<Dart>();
    auto& health = world.Find<Health>("Foe");
    health.Setup(1);
    // One point of health means that the dart's single hit ends it, so the kill runs from inside
    // the contact callback.
    health.OnOver.Subscribe(&world, [&] { Kill(Axis3::Right); });
    world.Load("- {name: Dart, layer: Blade, position: [-4, 1, 0], Rigidbody: {useGravity: false}, "
               "SphereCollider: {radius: 0.1}, Dart: {}}",
               LoadMode::Additive);
    world.Find<Rigidbody>("Dart").SetVelocity({60, 0, 0});
    world.RunSeconds(2);
    EXPECT_LT(At("Head").y, 0.6f);
    // Exact equality holds only if neither gravity nor the body it passed through has touched the
    // dart's velocity.
    EXPECT_EQ(world.Find<Rigidbody>("Dart").Velocity(), Vector3(60, 0, 0));
}

TEST_F(RagdollTest, TheDeadFallInThePlaneHoldTogetherAndSleep)
{
    // The cases cover a push to each side, one partly out of the plane, a body of double size and
    // a plain collapse. Lengths are scaled with the body: a head may lie below 0.6 at scale 1 and
    // below 1.2 at scale 2.
    for (const auto& [scale, direction] :
         {std::pair(1.0f, Vector3(1, 0.2f, 0)), {1.0f, Vector3(-1, 0, 0.3f)}, {2.0f, Vector3(-1, 1, 0)}, {1.0f, {}}})
    {
        SCOPED_TRACE(fmt::format("scale {}, along {}", scale, direction.x));
        Load(scale);
        Kill(direction);
        GetPuppet().Muscles()[8]->GetRigidbody().AddForce(direction * 4000.0f, ForceMode::Impulse);
        world.RunSeconds(8);

        EXPECT_LT(At("Head").y, 0.6f * scale);
        EXPECT_NEAR(At("Hips").z, 0, 0.3f * scale);
        // The product is not negative when the hips lie on the side they were pushed to. Without a
        // push it is zero and the check passes.
        EXPECT_GE(At("Hips").x * direction.x, 0);
        for (const Ref<Muscle>& muscle : GetPuppet().Muscles())
        {
            EXPECT_TRUE(muscle->GetRigidbody().IsSleeping());
            EXPECT_GT(muscle->Bone().Position().y, -0.02f);
            EXPECT_LT(glm::distance(muscle->Bone().Position(), muscle->GetTransform().Position()), 0.05f * scale);
        }
    }
}

TEST_F(RagdollTest, KneesBendOnlyBackward)
{
    Load();
    Kill({});
    const Transform& knee = world.Find("LeftLowerLeg").GetTransform();
    // Both extremes start at zero, the straight knee. The lower bound leaves 12 degrees of slack
    // in the wrong direction, and the upper one proves that the knee bent at all during the fall.
    float least = 0;
    float most = 0;
    for (int frame = 0; frame < 180; ++frame)
    {
        world.RunFrames(1);
        const float bend = SignedAngle(Axis3::Up, knee.LocalRotation() * Axis3::Up, Axis3::Right);
        least = std::min(least, bend);
        most = std::max(most, bend);
    }
    EXPECT_GT(least, -12);
    EXPECT_GT(most, 15);
}

TEST_F(RagdollTest, TwoRunsEndInTheSamePoses)
{
    // The poses are compared bit for bit, so everything that feeds the simulation has to repeat
    // after a restart, the random directions included. The copies are stacked two units apart to
    // make the bodies fall onto each other.
    const auto run = [&]
    {
        world.Restart();
        Load();
        for (int index = 1; index < 4; ++index)
            Instantiate(world.Find("Foe"), {0.3f * static_cast<float>(index), 2 * index, 0}, {});
        const auto ragdolls = world.Find("Foe").GetScene().Root().GetComponentsInChildren<HumanoidRagdoll>();
        for (HumanoidRagdoll* ragdoll : ragdolls)
            ragdoll->Kill({Random().Range(-0.2f, 0.2f), -1, 0});
        world.RunSeconds(3);

        std::vector<Matrix4> poses;
        for (HumanoidRagdoll* ragdoll : ragdolls)
        {
            for (const Ref<Muscle>& muscle : ragdoll->GetPuppet().Muscles())
                poses.push_back(muscle->Bone().WorldMatrix());
        }
        return poses;
    };
    EXPECT_TRUE(run() == run());
}

TEST_F(RagdollTest, OnlyAFrozenBodyMovesWithItsCharacterAndAResetRevivesIt)
{
    Load();
    GetPuppet().SetEnabled(false);
    Transform& foe = world.Find("Foe").GetTransform();
    foe.SetPosition({3, 0, 0});
    Kill({-1, 0, 0});
    world.RunSeconds(6);
    const Vector3 fallen = At("Head");
    EXPECT_LT(fallen.y, 0.6f);

    // A body that is simulated stays where it fell, although its character is moved 17 units away.
    foe.SetPosition({20, 0, 0});
    world.RunFrames(3);
    EXPECT_LT(glm::distance(At("Head"), fallen), 0.05f);
    GetPuppet().Freeze();
    // Once frozen, the body takes on the character's movement since then: five down, and none of
    // the earlier shift along x.
    foe.SetPosition({20, -5, 0});
    world.RunFrames(3);
    EXPECT_LT(glm::distance(At("Head"), fallen - Vector3(0, 5, 0)), 0.05f);

    GetPuppet().Reset();
    // The reset puts the muscles back at the character and not where the body lay: its head
    // belongs 1.26 above the feet, and -5 + 1.26 = -3.74.
    EXPECT_LT(glm::distance(At("HeadMuscle"), Vector3(20, -3.74f, 0)), 0.01f);
    EXPECT_FALSE(world.Find<Rigidbody>("Foe").IsKinematic());
}

} // namespace
