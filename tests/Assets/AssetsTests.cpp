/*
 * Exercises requests for pooled, copied, plain and loaded assets in a small world whose templates
 * and catalogue the fixture writes itself. Each test takes contracts from the spawners First and
 * Second, sends them through the AssetsManager, and checks what comes back and what remains after
 * a release, a revoke or a change of level. Get runs one frame before it reads the answer, so a
 * test that expects an answer within the same frame calls GetAsset directly.
 */
#include "Assets/AssetsManager.h"
#include "Assets/Installers.h"
#include "Assets/Providers.h"
#include "Support/TestWorld.h"

#include <gtest/gtest.h>

namespace
{

using namespace Implementations::Assets;

struct Spark : AssetInstance<>
{
};

struct Tuning : Asset
{
};

struct Spawner : Component
{
    static void Describe(Type<Spawner>& type)
    {
        type.Field("pooled", &Spawner::pooled)
            .Field("plain", &Spawner::plain)
            .Field("copied", &Spawner::copied)
            .Field("tuning", &Spawner::tuning);
    }

    // The coroutine belongs to this spawner while the contract comes from the one passed in, so a
    // test can let the requester die and the contract's owner live on.
    Task<> Ask(AssetsManager* assets, const Spawner* through) { co_await assets->GetAsset(through->plain); }

    AddressableInstantiateContract<Spark> pooled;
    AddressableInstantiateContract<> plain;
    ObjectInstantiateContract<Spark> copied;
    AddressableLoadContract<Tuning> tuning;
};

class AssetsTest : public testing::Test
{
protected:
    AssetsTest()
    {
        // Types and files must be in place before LoadLevel builds the spawners from them, and the
        // bindings before the manager is resolved.
        world.Register<Spark, Spawner, Tuning>();
        world.Content().Write("templates/TestSpark.yaml", "Spark: {}");
        world.Content().Write("catalogues/TestTuning.yaml", "!Tuning {}");
        world.Content().Write("templates/TestSpawner.yaml", R"(
Spawner:
  pooled: {_assetReference: TestSpark, _assetContainer: .}
  plain: TestSpark
  copied: TestSpark
  tuning: TestTuning
)");
        AssetsServiceInstaller installer;
        installer.Construct(world.Root());
        installer.InstallBindings();
        world.Root().Bind<AssetsManager>();
        assets = &world.Root().Resolve<AssetsManager>();
        LoadLevel();
    }

    void LoadLevel()
    {
        world.Load("[{name: First, template: TestSpawner}, {name: Second, template: TestSpawner}]");
        // These are plain pointers into the level just loaded, so they are looked up again after
        // each load.
        first = &world.Find<Spawner>("First");
        second = &world.Find<Spawner>("Second");
    }

    template <class Contract>
    auto Get(const Contract& contract)
    {
        const auto request = assets->GetAsset(contract);
        world.RunFrames(1);
        return request.Result();
    }

    TestWorld world;
    AssetsManager* assets = nullptr;
    Spawner* first = nullptr;
    Spawner* second = nullptr;
};

TEST_F(AssetsTest, AnInstanceHandedBackTwiceIsPooledOnceAndServesAnyContractOfItsAsset)
{
    const Ref<Spark> spark = Get(first->pooled);
    EXPECT_EQ(spark->GetTransform().Parent(), &first->GetTransform());
    spark->ReleaseInstance();
    // A second release must not pool the spark twice, or the last request of this test would
    // receive it again while it is in use.
    spark->ReleaseInstance();
    EXPECT_FALSE(spark->GetGameObject().IsActiveSelf());

    // No frame runs before Result here: an idle instance is handed over at once, even to the
    // contract of another spawner.
    EXPECT_EQ(assets->GetAsset(second->pooled).Result(), spark);
    EXPECT_TRUE(spark->GetGameObject().IsActiveSelf());
    EXPECT_EQ(spark->GetTransform().Parent(), &second->GetTransform());
    EXPECT_NE(Get(second->pooled), spark);
}

TEST_F(AssetsTest, RevokingReleasesTheIdleAtOnceAndTheRestAsTheyComeBack)
{
    const std::array sparks{Get(first->copied), Get(first->copied), Get(first->copied)};
    sparks[0]->ReleaseInstance();
    assets->RevokeAsset(first->copied);
    world.RunFrames(1);
    EXPECT_FALSE(sparks[0]);
    // One of the three sparks was idle and is destroyed by the revoke, so 3 - 1 = 2 stay counted
    // until they are released.
    EXPECT_EQ(first->copied.ObjectsCount(), 2);

    sparks[1]->ReleaseInstance();
    sparks[2]->ReleaseInstance();
    world.RunFrames(1);
    EXPECT_FALSE(sparks[1] || sparks[2]);
    EXPECT_EQ(first->copied.ObjectsCount(), 0);
}

TEST_F(AssetsTest, RevokingDestroysUnpooledObjectsAndReportsThoseAlreadyGone)
{
    const Ref<GameObject> kept = Get(first->plain);
    Get(first->plain)->Destroy();
    world.RunFrames(1);
    assets->RevokeAsset(first->plain);
    world.RunFrames(1);
    EXPECT_FALSE(kept);
    EXPECT_TRUE(world.Logged("Asset is Null. Memory leak."));
    EXPECT_FALSE(world.Logged("Release asset failed."));
}

TEST_F(AssetsTest, WhatDiedWithItsSceneIsNeitherHandedOutNorRemembered)
{
    for (int level = 0; level < 5; ++level)
    {
        LoadLevel();
        ASSERT_TRUE(Get(first->pooled));
        assets->RevokeAsset(first->pooled);
        Get(first->plain);
        Get(second->pooled)->ReleaseInstance();
    }
    // Five levels with three requests each would leave 15 records if those of dead scenes were
    // kept; the last level alone accounts for 3.
    EXPECT_EQ(world.Root().Resolve<AddressableInstantiateProvider>().Pool().RecordCount(), 3);
}

TEST_F(AssetsTest, AnInstanceWhoseRequesterHasDiedIsNotLeftBehind)
{
    first->Ask(assets, first);
    first->Ask(assets, second);
    world.RunFrames(1);
    ASSERT_EQ(FindComponents<Spark>().size(), 2);

    // The same requests, made in the frame in which their owner is destroyed.
    Object listener;
    Application::Current()
        .On(Phase::LateUpdate)
        .Subscribe(&listener,
                   [&]
                   {
                       // The handler must run just once, because it uses first, which it destroys.
                       Application::Current().On(Phase::LateUpdate).Unsubscribe(&listener);
                       first->Ask(assets, first);
                       first->Ask(assets, second);
                       first->GetGameObject().Destroy();
                   });
    world.RunFrames(3);
    EXPECT_EQ(FindComponents<Spark>().size(), 2);
}

TEST_F(AssetsTest, LoadContractsShareTheirAssetAndAnUnknownContractYieldsNothing)
{
    ASSERT_TRUE(Get(first->tuning));
    EXPECT_EQ(Get(first->tuning), Get(second->tuning));

    struct Unknown : Object, IAssetsContract, ITypedAssetsContract<Spark>
    {
    };
    EXPECT_FALSE(Get(Unknown()));
}

} // namespace
