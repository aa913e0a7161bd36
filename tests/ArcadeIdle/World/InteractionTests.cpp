/*
 * Checks the pieces that react to someone being near: zones that start after a stay, loot that
 * flies to its picker, and the lookup and marker for destinations. The zone test runs in a bare
 * world with kinematic bodies moved by hand, the others on the island with a few added objects.
 * They care mostly about interrupted or repeated calls, where a reward or an event could come
 * twice or not at all.
 */
#include "ArcadeIdle/Destinations/DestinationsController.h"
#include "ArcadeIdle/Destinations/TargetPointer.h"
#include "ArcadeIdle/Interaction/InteractionZone.h"
#include "ArcadeIdle/Items/CollectableItem.h"
#include "Support/IslandGame.h"
#include "Support/TestWorld.h"

#include <gtest/gtest.h>

using namespace Implementations::Arcade;

namespace
{

TEST(InteractionZone, StartsOnceForAnAllowedObjectThatStays)
{
    TestWorld world;
    // The stray overlaps the zone from the beginning but is on a layer outside its mask, so any
    // event it caused would spoil the recorded string.
    world.Load(R"(
- {name: Zone, SphereCollider: {radius: 1, isTrigger: true}, InteractionZone: {mask: [Player]}}
- {name: Stray, layer: Enemy, SphereCollider: {}, Rigidbody: {isKinematic: true}}
- {name: Hero, layer: Player, position: [9, 0, 0], SphereCollider: {}, Rigidbody: {isKinematic: true}}
)");
    auto& zone = world.Find<InteractionZone>("Zone");
    std::string events;
    zone.OnEntered.Subscribe(&world, [&] { events += "enter "; });
    zone.OnInteractionStarted.Subscribe(&world, [&] { events += "start "; });
    zone.OnInteractionStopped.Subscribe(&world, [&] { events += "stop "; });
    zone.OnLeaved.Subscribe(&world, [&] { events += "leave "; });

    // The first stay of 0.9 s reaches a progress of about 0.8 and is broken off; the second lasts
    // long enough to finish and then holds at 1. Progress is read before the hero is moved away.
    for (const float seconds : {0.9f, 2.5f})
    {
        world.Find("Hero").GetTransform().SetPosition({});
        world.RunSeconds(seconds);
        EXPECT_NEAR(zone.Progress(), seconds < 1 ? 0.8 : 1, 0.1);
        world.Find("Hero").GetTransform().SetPosition({9, 0, 0});
        world.RunSeconds(0.1f);
    }
    // Start and stop appear for the second visit only, and once, though it lasts well beyond
    // completion.
    EXPECT_EQ(events, "enter leave enter start stop leave ");
}

TEST(Loot, GrantsNothingOnceReleasedAndWaitsWhenItsPickerIsGone)
{
    IslandGame game({}, IslandGame::WithObjects(R"(
- {name: Loot, template: Island/Items/Coin, position: [40, 0, 0]}
- {name: Picker, position: [50, 0, 0]}
- {name: Passer, position: [40, 0, 9]}
)"));
    auto& loot = game.Find("Loot").RequireComponent<CollectableItem>();
    const Implementations::Rewards::ItemReward reward(
        &GetSystem<ContentLibrary>().Load<Implementations::Inventory::ItemData>("Items/Coins"), 7);

    loot.Initialize(reward);
    loot.SetTarget(game.Find("Picker").GetTransform());
    game.Wait(0.7f);
    // Released after 0.7 s, before anything was granted; the wait that follows would reveal a
    // flight that went on regardless.
    loot.Release();
    game.Wait(2);
    EXPECT_EQ(game.Coins(), 0);

    // No new target is set, so the reward can only reach the purse through the picker from the
    // first round.
    loot.Initialize(reward);
    game.Wait(2);
    EXPECT_EQ(game.Coins(), 7) << "it remembers its picker";

    // With its picker destroyed the loot must neither pay nor fail. It waits until another target
    // is set and Interact is called, which takes the purse from 7 to 14.
    game.Find("Picker").GetTransform().GetGameObject().Destroy();
    loot.Initialize(reward);
    game.Wait(2);
    EXPECT_EQ(game.Coins(), 7);
    loot.SetTarget(game.Find("Passer").GetTransform());
    loot.Interact();
    game.Wait(2);
    EXPECT_EQ(game.Coins(), 14);
}

TEST(Destinations, TheNearestIsAnsweredAndThePointerKeepsToItsFirstTarget)
{
    IslandGame game({}, IslandGame::WithObjects(R"(
- {name: FarWell, position: [40, 0, 0], DestinationTarget: {_destinationKey: well}}
- {name: NearWell, position: [20, 0, 0], DestinationTarget: {_destinationKey: well}}
)"));
    const auto& destinations = game.Service<DestinationsController>();
    Transform& far = game.Find("FarWell").GetTransform();
    Transform& near = game.Find("NearWell").GetTransform();

    // The second request comes while the first is being shown and must not move the marker, which
    // stays over NearWell at x 20 until it hides itself.
    game.Service<TargetPointer>().SetTarget(near);
    game.Service<TargetPointer>().SetTarget(far);
    game.Wait(1);
    const GameObject& marker = *game.Service<TargetPointer>().GetGameObject().FindDescendant("Marker");
    EXPECT_EQ(marker.GetTransform().Position().x, 20);
    EXPECT_TRUE(game.RunUntil([&] { return !marker.IsActiveSelf(); }));

    EXPECT_EQ(destinations.GetDestination("well"), &near);
    // Inactive targets are passed over, so the answer moves on to the farther well and becomes
    // null when both are off.
    near.GetGameObject().SetActive(false);
    EXPECT_EQ(destinations.GetDestination("well"), &far);
    far.GetGameObject().SetActive(false);
    EXPECT_EQ(destinations.GetDestination("well"), nullptr);
}

} // namespace
