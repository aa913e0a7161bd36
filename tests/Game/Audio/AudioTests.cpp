/*
 * Plays sounds by catalogue key through AudioManager, once with the dummy SDL driver and once with
 * none, and expects the same results from both. The fixture opens the device, writes a small
 * catalogue and a Services scene that names it, then keeps the manager resolved from that scene.
 * Tests advance the world's time and compare the started and ended counters with the sources and
 * providers found in the scenes.
 */
#include "Game/Audio/AudioPlayer.h"
#include "Support/TestWorld.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace
{

using namespace Implementations::Audio;

/// The parameter is the sound driver. Everything must go the same with a device and without.
class AudioTest : public testing::TestWithParam<const char*>
{
protected:
    AudioTest()
    {
        // The driver name must be in the environment before OpenDevice, and both content files
        // must be written before LoadRoot reads them.
        setenv("SDL_AUDIODRIVER", GetParam(), 1);
        GetSystem<AudioSystem>().OpenDevice();
        GetSystem<AudioSystem>().OnClipStarted.Subscribe(&world, [this] { ++started; });
        world.Content().Write("catalogues/Test.yaml", R"(!AudioConfig
_audioDatas:
  Once: {_audioClipContract: rolling, _audioProviderContract: Audio/Source, _reusable: false}
  Loop: {_audioClipContract: rolling, _audioProviderContract: Audio/Source, _loop: true}
  Fade: {_audioClipContract: rolling, _audioProviderContract: Audio/FadingSource, _loop: true, _volume: 0.8}
)");
        world.Content().Write("scenes/Services.yaml", R"(
- name: Services
  AssetsManagerInstaller: {}
  GameRootInstaller: {_gameInstaller: .}
  GameInstaller:
    _baseInstallers: [!AssetsServiceInstaller {}, !AudioManagerInstaller {_audioConfig: Test}]
)");
        GetSystem<SceneManager>().LoadRoot("Services");
        audio = &world.Root().Resolve<AudioManager>();
    }

    void Play(const std::string& key)
    {
        audio->Play(key, [this] { ++ended; });
        world.RunFrames(1);
    }

    static size_t Sounding() { return std::ranges::count_if(FindComponents<AudioSource>(), &AudioSource::IsPlaying); }
    // Providers waiting in the pool are inactive, so this default search passes over them.
    static size_t Busy() { return FindComponents<AudioProvider>().size(); }

    TestWorld world;
    AudioManager* audio;
    int started = 0;
    int ended = 0;
};

INSTANTIATE_TEST_SUITE_P(Device, AudioTest, testing::Values("dummy", "none"));

TEST_P(AudioTest, ASoundLastsItsLengthInRealTimeThoughItsClipIsReleasedAndItsSceneLeft)
{
    EXPECT_EQ(world.Logged("No sound device"), GetParam() == std::string("none"));
    const float length = GetSystem<ContentLibrary>().Load<AudioClip>("rolling").Length();
    ASSERT_NEAR(length, 0.55f, 0.02f);
    // With time stopped, a sound timed by the game clock would never end.
    Time::SetScale(0);
    Play("Unknown");
    Play("Once");
    world.RunSeconds(0.3f);
    Play("Once");
    world.Load("[]");
    // The first sound is now about 0.65 s old, past its 0.55 s, while the second is only 0.35 s
    // old and has outlived its scene.
    world.RunSeconds(0.35f);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(Sounding(), 1);
    world.RunSeconds(0.3f);
    EXPECT_EQ(ended, 2);
    EXPECT_EQ(Busy(), 0);

    Play("Once");
    // Three, because the unknown key started nothing.
    EXPECT_EQ(started, 3);
    // The third play took a provider from the pool: one is busy, one idle, and no third was made.
    EXPECT_EQ(FindComponents<AudioProvider>(Inactive::Include).size(), 2);
    EXPECT_FALSE(world.Logged("Cannot decode"));
}

TEST_P(AudioTest, StoppedSoundsReturnToThePoolWithoutTheirCallback)
{
    for (int play = 0; play < 3; ++play)
        Play("Loop");
    world.RunSeconds(2);
    audio->Stop("Loop");
    EXPECT_EQ(Sounding(), 2);
    audio->StopAll("Loop");
    world.RunFrames(1);
    EXPECT_EQ(Busy(), 0);
    EXPECT_EQ(ended, 0);
}

TEST_P(AudioTest, APausedSoundGoesOnWhereItWas)
{
    Play("Once");
    world.RunSeconds(0.4f);
    audio->Pause("Once");
    world.RunSeconds(2);
    EXPECT_EQ(ended, 0);
    audio->Resume("Once");
    // 0.4 s before the pause and 0.25 s after it exceed 0.55 s; a sound begun afresh would still
    // be playing.
    world.RunSeconds(0.25f);
    EXPECT_EQ(ended, 1);
}

TEST_P(AudioTest, AFadingSoundRisesAndStopsOnlyOnceItHasFadedOut)
{
    Play("Fade");
    const AudioSource& source = *FindComponents<AudioSource>().at(0);
    EXPECT_LT(source.Volume(), 0.4f);
    world.RunSeconds(0.3f);
    EXPECT_FLOAT_EQ(source.Volume(), 0.8f);

    audio->Stop("Fade");
    // The stopped source still plays here, below half its volume of 0.8, and must be gone 0.3 s
    // later.
    world.RunSeconds(0.15f);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_LT(source.Volume(), 0.4f);
    world.RunSeconds(0.3f);
    EXPECT_EQ(Busy(), 0);
    EXPECT_EQ(ended, 0);
}

TEST_P(AudioTest, PlayersKeepToTheirRateAndTheirObjectsLife)
{
    world.Load(R"(
- {name: Wheel, RapidAudioPlayer: {_keyProvider: !RandomizedAudioKeyProvider {_keys: [Once, Loop]}, _playRate: 0.24}}
- {name: Fire, active: false, AutoAudioPlayer: {_keyProvider: !ConstantAudioKeyProvider {_key: Loop}}}
)");
    auto& wheel = world.Find<RapidAudioPlayer>("Wheel");
    // Play is called on every frame, but the play rate lets only three sounds start.
    for (int frame = 0; frame < 55; ++frame)
    {
        wheel.Play();
        world.RunFrames(1);
    }
    EXPECT_EQ(started, 3);
    EXPECT_EQ(Sounding(), 1);
    wheel.Stop();

    world.Find("Fire").SetActive(true);
    world.RunSeconds(1);
    EXPECT_EQ(Sounding(), 1);
    // Fire's loop ends with its object, unlike a sound played directly through the manager.
    world.Load("[]");
    EXPECT_EQ(Sounding(), 0);
}

TEST(AudioContent, AKeyGivenTwiceAndAFileThatIsNoSoundAreErrors)
{
    const TestWorld world;
    world.Content().Write("catalogues/Twice.yaml", "!AudioConfig {_includes: [Audio/All, Audio/UI]}");
    // These four bytes open every Ogg page, so the file begins like a sound but holds none.
    world.Content().Write("sounds/cut.ogg", "OggS");
    EXPECT_THROW(GetSystem<ContentLibrary>().Load<AudioConfig>("Twice"), ContentError);
    EXPECT_THROW(GetSystem<ContentLibrary>().Load<AudioClip>("cut"), ContentError);
}

} // namespace
