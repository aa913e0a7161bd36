/*
 * Checks how the container makes, lists and injects objects, using small types that record what
 * they were given. Some dependencies arrive through a constructor and others through Construct,
 * and the tests read the records back after Resolve or after a scene is loaded. Failures are
 * judged by the chain of type names in the message.
 */
#include "Support/TestWorld.h"

#include "Engine/Injection/Installer.h"

#include <gmock/gmock.h>

using testing::HasSubstr;
using testing::ThrowsMessage;

namespace
{

struct IPart
{
    virtual ~IPart() = default;
    virtual int Size() const = 0;
};

template <int Value>
struct Part : Object, IPart
{
    int Size() const override { return Value; }
};

struct Machine : Object
{
    Machine(std::vector<IPart*> allParts, Part<1>& firstPart) : parts(std::move(allParts)), first(&firstPart) {}
    void Construct(Container& from) { container = &from; }

    std::vector<IPart*> parts;
    Part<1>* first;
    Container* container = nullptr;
};

struct Egg;

struct Hen : Object
{
    void Construct(Egg&) {}
};

struct Egg : Object
{
    explicit Egg(Hen&) {}
};

struct Supplier : ComponentInstaller
{
    void InstallBindings() override { GetContainer().BindInstance(*this); }
    void Construct(Part<1>& part) { size = part.Size(); }
    int size = 0;
};

struct Customer : Component
{
    // Adds instead of assigning, so a second injection would give 2, and a supplier that had not
    // yet received its part would give 0.
    void Construct(Supplier& supplier) { size += supplier.size; }
    int size = 0;
};

struct RegularCustomer : Customer
{
    static void Describe(Type<RegularCustomer>& type) { type.Base<Customer>(); }
};

} // namespace

TEST(Container, MakesSinglesOnceAndListsAParentsBindingsFirst)
{
    const TestWorld world;
    Container& root = world.Root();
    root.Bind<Part<1>>().As<IPart>();
    Container child(&root);
    // Machine is bound before Part<2>, yet its list must hold that part too.
    child.Bind<Machine>().NonLazy();
    child.Bind<Part<2>>().As<IPart>();
    child.Start();

    const auto& machine = child.Resolve<Machine>();
    ASSERT_EQ(machine.parts.size(), 2U);
    // The list entry and the direct reference must be one object, so addresses are compared.
    EXPECT_EQ(machine.parts[0], machine.first);
    EXPECT_EQ(machine.parts[1]->Size(), 2);
    EXPECT_EQ(machine.container, &child);
    EXPECT_EQ(root.TryResolve<Machine>(), nullptr);
}

TEST(Container, AnUnboundOrCircularDependencyNamesTheChain)
{
    const TestWorld world;
    Container& root = world.Root();
    root.Bind<Hen>();
    const auto resolve = [&] { root.Resolve<Hen>(); };
    EXPECT_THAT(resolve, ThrowsMessage<DependencyError>(testing::ContainsRegex("Egg is not bound: .*Hen -> .*Egg")));
    // Binding Egg after the failure turns the missing link into a circle.
    root.Bind<Egg>();
    EXPECT_THAT(resolve, ThrowsMessage<DependencyError>(testing::ContainsRegex("itself: .*Hen -> .*Egg -> .*Hen")));
}

TEST(Container, ABoundComponentIsInjectedBeforeThoseWhoReceiveItAndEachOnlyOnce)
{
    TestWorld world;
    world.Register<Supplier, RegularCustomer>();
    world.Root().Bind<Part<1>>();
    // The customer stands first in the scene, so scene order alone would inject it too early.
    world.Load("[{name: A, RegularCustomer: {}}, {name: B, Supplier: {}}]");
    EXPECT_EQ(world.Find<Customer>("A").size, 1);
}
