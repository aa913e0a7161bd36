/*
 * Loads a component that implements IImplementor from a scene, then runs its behaviours forwards
 * and backwards and looks up its named objects. Performer supplies only the data; the behaviours
 * receive it as the owner they act for.
 */
#include "Game/Behaviours/IBehaviour.h"
#include "Support/TestWorld.h"

#include <gtest/gtest.h>

namespace
{

struct Performer : Component, Implementations::IImplementor
{
    // The field names given here are the keys that the scene text uses under Performer.
    static void Describe(Type<Performer>& type)
    {
        type.Field("objects", &Performer::objects).Field("behaviours", &Performer::behaviours);
    }

    const NamedObjects& Objects() const override { return objects; }

    NamedObjects objects;
    std::vector<std::unique_ptr<Implementations::IBehaviour>> behaviours;
};

} // namespace

TEST(Behaviours, SwitchObjectsBothWaysAndFindThemByNameAndType)
{
    TestWorld world;
    // The type has to be registered before a scene that mentions it is loaded.
    world.Register<Performer>();
    world.Load(R"(
- name: Owner
  Performer:
    objects: {Hat: /Hat, Seat: /Hat@Transform}
    behaviours: [!EnableBehaviour {_objectsToEnable: [/Hat]}, !DisableBehaviour {_objectsToDisable: [/Hair]}]
- name: Hat
- name: Hair
)");
    auto& owner = world.Find<Performer>("Owner");
    // Hat comes first and Hair second, both read afresh at each call.
    const auto shown = [&] { return std::pair(world.Find("Hat").IsActiveSelf(), world.Find("Hair").IsActiveSelf()); };

    for (const auto& behaviour : owner.behaviours)
        behaviour->Perform(owner);
    EXPECT_EQ(shown(), std::pair(true, false));
    for (const auto& behaviour : owner.behaviours)
        behaviour->Interrupt(owner);
    // Interrupt applies the opposite switch and does not bring back the earlier state: Hat was
    // active at the start, yet ends inactive.
    EXPECT_EQ(shown(), std::pair(false, true));

    EXPECT_EQ(owner.Get<GameObject>("Hat"), &world.Find("Hat"));
    EXPECT_EQ(owner.Get<Transform>("Seat"), &world.Find("Hat").GetTransform());
    // A known name with the wrong type and an unknown name both give null, so callers must check
    // the result.
    EXPECT_EQ(owner.Get<Performer>("Hat"), nullptr);
    EXPECT_EQ(owner.Get<GameObject>("Coat"), nullptr);
}
