#pragma once

#include "App/Playtest/Driver.h"
#include "Support/TemporaryFolder.h"

/// A base of `Playthrough`, so that the folders outlive the game, which writes as it ends.
struct PlaythroughFolders
{
    TemporaryFolder dataFolder;
    TemporaryFolder contentFolder;
};

/// The whole game, played in this process by touches: see `Driver`. A test fails if it leaves exceptions that it has
/// not taken. What it hands out is for looking at, not for changing. One that takes a shot holds an
/// `IgnoredLeaks`.
///
///     Playthrough game;
///     game.Until("Level 1");
///     game.Tap({0.5f, 0.6f});
///     ASSERT_TRUE(game.RunUntil([&] { return game.CanClick("Restart"); }));
class Playthrough : private PlaythroughFolders, public Driver
{
public:
    using Files = std::vector<std::pair<std::string, std::string>>;

    /// `saves` are put in the data folder before the first start, and `content` over the shipped content.
    explicit Playthrough(DriverSettings settings = {}, const Files& saves = {}, const Files& content = {});
    ~Playthrough() override;

    /// The game's data folder.
    const TemporaryFolder& Data() const { return dataFolder; }

    /// The nearest object of that name in any scene.
    const GameObject& Find(std::string_view name) const;

    /// Every such component, in hierarchy order.
    template <class T>
    std::vector<T*> All(Inactive inactive = Inactive::Skip) const
    {
        return FindComponents<T>(inactive);
    }

    /// The first such component on an active object.
    template <class T>
    T& First() const
    {
        const std::vector<T*> all = All<T>();
        if (all.empty())
            throw DriverError(fmt::format("there is no active {}", TypeName<T>));
        return *all.front();
    }

    /// A service of the active scene or of the root.
    template <class T>
    T& Service() const
    {
        return GetSystem<SceneManager>().ActiveScene().GetContainer().Resolve<T>();
    }

    bool Logged(std::string_view text) const { return LogText().find(text) != std::string::npos; }
    /// The lines of the analytics file that contain the text, oldest first.
    std::vector<std::string> AnalyticsLines(std::string_view text = {}) const;
    /// How often a sound file has been started, by its name without folder and ending.
    int TimesHeard(std::string_view clip) const;
    /// The number of exceptions reported since the last call.
    int TakeExceptions();

private:
    void OnStarting() override;
    void OnRestarting() override;

    std::vector<std::string> _heard;
    int _exceptionsTaken = 0;
};
