/*
 * Reads templates, catalogues and scenes from YAML and checks the objects built from them, their
 * copies and the errors reported. The fixture writes a Unit template that fills nearly every kind
 * of field Sample describes, and the tests load it with overrides, copy it or break one entry at a
 * time. References are the main concern: a path is resolved from the file it stands in, a copy
 * points to its own parts, and assets may refer to each other in a circle.
 */
#include "Support/TestWorld.h"

#include "Game/Units/Health/Health.h"

#include <gmock/gmock.h>

using testing::HasSubstr;
using testing::ThrowsMessage;

namespace
{

enum class Mood
{
    // Starting at 1 keeps values apart from positions: Angry has position 1 but value 2, so a
    // reader that mixed them up would yield Calm.
    Calm = 1,
    Angry
};

struct Stage : Asset
{
    static void Describe(Type<Stage>& type) { type.Field("next", &Stage::next).Field("number", &Stage::number); }
    const Stage* next = nullptr;
    int number = 0;
};

struct IEffect
{
    virtual ~IEffect() = default;
};

struct Hide : Object, IEffect
{
    static void Describe(Type<Hide>& type) { type.Field("object", &Hide::object, Required); }
    Ref<GameObject> object;
};

// Describes one field for each kind of value the reader must handle, along with an action callable
// from content and a check on the finished component.
struct Sample : Component
{
    static void Describe(Type<Sample>& type)
    {
        type.Field("health", &Sample::health, Required)
            .Field("speed", &Sample::speed)
            .Field("mood", &Sample::mood)
            .Field("color", &Sample::color)
            .Field("curve", &Sample::curve)
            .Field("points", &Sample::points)
            .Field("effect", &Sample::effect)
            .Field("stages", &Sample::stages)
            .Field("spawn", &Sample::spawn)
            .Field("onDone", &Sample::onDone)
            .Action("Say", &Sample::Say)
            .Check([](const Sample& sample) { return sample.speed >= 0; }, "speed is negative");
    }

    void Say(const std::string& text) { said = text; }

    Ref<IHealth> health;
    float speed = 1;
    Mood mood = Mood::Calm;
    Color color;
    Curve curve;
    std::vector<Ref<Transform>> points;
    std::shared_ptr<IEffect> effect;
    OrderedMap<const Stage*, int> stages;
    Template<Sample> spawn;
    ActionList<bool> onDone;
    std::string said;
};

class ContentFiles : public testing::Test
{
protected:
    ContentFiles()
    {
        world.Register<Stage, Hide, Sample>();
        // One and Two name each other, so neither can be complete before the other is begun. Two
        // takes its number from its base and replaces next.
        world.Content().Write("catalogues/Stages.yaml", "One: !Stage {number: 1, next: Stages/Two}\n"
                                                        "Two: !Stage {base: Stages/One, next: Stages/One}\n");
        world.Content().Write("templates/Unit.yaml", R"(
Health: {_max: 3}
Sample:
  health: .
  speed: 2
  mood: Angry
  color: white 0.5
  curve: [[0, 0], [2, 1]]
  points: [/Hand]
  effect: !Hide {object: /Hand}
  stages: {Stages/One: 1}
  onDone: [/Hand GameObject.SetActive, . Sample.Say two words]
children:
  - {name: Arm, children: [{name: Hand}]}
)");
        // A template that contains itself does no harm until it is loaded, which the error test
        // does on purpose.
        world.Content().Write("templates/Loop.yaml", "children: [{template: Loop}]");
    }

    TestWorld world;
};

} // namespace

TEST_F(ContentFiles, AnInstanceOverridesOnlyWhatDiffersAndEachPathStartsInItsOwnFile)
{
    world.Load(R"(
- template: Unit
  set:
    Sample: {points: [/Route, ./Hand], stages: {Stages/Two: 2}}
    ./Arm: {position: [0, 1, 0]}
- name: Route
)");
    const auto& sample = world.Find<Sample>("Unit");
    EXPECT_EQ(sample.health->MaxHealth(), 3);
    EXPECT_EQ(sample.speed, 2);
    EXPECT_EQ(sample.mood, Mood::Angry);
    EXPECT_EQ(sample.color, Color().WithAlpha(0.5f));
    // The curve runs straight from (0, 0) to (2, 1), so at 0.5 it gives 0.5 / 2 = 0.25.
    EXPECT_FLOAT_EQ(sample.curve.Evaluate(0.5f), 0.25f);
    EXPECT_EQ(sample.points.at(0), &world.Find("Route").GetTransform());
    // The hand has no offset of its own, so it shows the position set on its parent, the arm.
    EXPECT_EQ(sample.points.at(1)->Position(), Vector3(0, 1, 0));

    ASSERT_EQ(sample.stages.size(), 2U);
    const Stage* one = sample.stages.begin()->first;
    // Following next twice leads back to the same object, so the circle is made of shared assets
    // and not of copies.
    EXPECT_EQ(one->next->next, one);
    EXPECT_EQ(one->next->number, 1);
    EXPECT_EQ(one->next->AssetName(), "Two");
}

TEST_F(ContentFiles, ACopyPointsIntoItselfAndKeepsReferencesToTheOutside)
{
    world.Load("[{template: Unit, set: {Sample: {points: [/Route], spawn: Unit}}}, {name: Route}]");
    const auto& original = world.Find<Sample>("Unit");
    const auto& copy = Instantiate(original.GetGameObject()).RequireComponent<Sample>();
    const GameObject* hand = copy.GetGameObject().FindDescendant("Hand");
    // The health lies inside the copied object and is replaced by the copy's own, while the route
    // lies outside and stays the same.
    EXPECT_EQ(copy.health, copy.GetComponent<IHealth>());
    EXPECT_EQ(copy.points.at(0), original.points.at(0));
    EXPECT_EQ(dynamic_cast<Hide&>(*copy.effect).object.Get(), hand);

    // The value passed here goes to SetActive, which names no argument in the content; Say has its
    // text written there and receives that instead.
    copy.onDone.Invoke(false);
    EXPECT_FALSE(hand->IsActiveSelf());
    EXPECT_EQ(copy.said, "two words");
    EXPECT_EQ(original.said, "");
    // The new unit comes from the template file and not from the changed scene object, so its
    // first point is its own hand, which stands where the unit was placed.
    EXPECT_EQ(copy.spawn.Instantiate({1, 2, 3}, {}).points.at(0)->Position(), Vector3(1, 2, 3));
}

TEST_F(ContentFiles, AnErrorGivesFileLineAndName)
{
    const std::pair<std::string, std::string> cases[] = {
        {"Smaple: {}", "unknown class 'Smaple'"},
        {"Health: {_mix: 1}", "Health has no field '_mix'"},
        {"Health: {_max: many}", "expected a whole number for '_max', found 'many'"},
        {"postion: [0, 0, 0]", "an object has no 'postion'"},
        {"position: [0, 0]", "expected 3 numbers"},
        {"Sample: {}", "Sample needs 'health'"},
        {"Sample: {health: /Nobody}", "no object 'Nobody'"},
        {"Sample: {health: .}", "'.' has no IHealth"},
        {"template: Nothing", "cannot read 'content/templates/Nothing.yaml'"},
        {"template: Unit, set: {SceneObjectEvents: {}}", "'/Unit' has no SceneObjectEvents to set"},
        {"template: Unit, Sample: {speed: -1}", "Sample: speed is negative"},
        {"template: Unit, Sample: {mood: Glad}", "'Glad' is none of Calm, Angry"},
        {"template: Unit, Sample: {effect: !Hide {}}", "Hide needs 'object'"},
        {"template: Unit, Sample: {stages: {Stages/Ten: 1}}", "unknown asset 'catalogues/Stages/Ten'"},
        {"template: Unit, Sample: {onDone: [. Sample.Sing]}", "Sample has no action 'Sing'"},
        {"template: Unit, Sample: {onDone: [. Sample.Say]}", "'Sample.Say' takes 1 argument"},
        {"a: [}", "illegal flow end"},
    };
    for (const auto& [text, problem] : cases)
    {
        const auto load = [&] { world.Load("- {name: First}\n- {" + text + ", name: X}"); };
        std::string expected = ".yaml:2: " + problem;
        EXPECT_THAT(load, ThrowsMessage<ContentError>(HasSubstr(expected))) << text;
    }
    // The fault lies in the template, so the message names that file and its line instead of the
    // scene's.
    EXPECT_THAT([&] { world.Load("[{template: Loop}]"); },
                ThrowsMessage<ContentError>(HasSubstr("templates/Loop.yaml:1: the template 'Loop' contains itself")));
}

TEST_F(ContentFiles, BrokenContentMetWhilePlayingEndsTheRun)
{
    GetSystem<SceneManager>().LoadScene("Nowhere", LoadMode::Single);
    world.RunFrames(1);
    // Loading is asked for during play, so the error surfaces in the next frame, where it is
    // counted and turned into a failing exit code instead of being thrown at the caller.
    EXPECT_EQ(world.TakeExceptions(), 1);
    EXPECT_EQ(Application::Current().ExitCode(), 1);
}
