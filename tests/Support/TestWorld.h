#pragma once

#include "Engine/Content/ContentLibrary.h"
#include "Engine/Content/TypeRegistry.h"
#include "Engine/Engine.h"
#include "Engine/Scene/SceneManager.h"
#include "Support/TemporaryFolder.h"

/// An application with every class registered and the shipped content at hand, but no scene and no services.
/// A test fails if it leaves exceptions that it has not taken.
class TestWorld : public Object
{
public:
    TestWorld();
    ~TestWorld() override;

    /// Files written here lie over the shipped content.
    const TemporaryFolder& Content() const { return _content; }
    const TemporaryFolder& Data() const { return _data; }

    /// Ends the application and starts another on the same folders.
    void Restart();

    template <class... Classes>
    void Register()
    {
        GetSystem<TypeRegistry>().Add<Classes...>();
    }

    Container& Root() const { return GetSystem<SceneManager>().RootContainer(); }
    /// Loads a scene from its text, at once.
    Scene& Load(const std::string& yaml, LoadMode mode = LoadMode::Single);
    /// The nearest object of that name in any scene.
    GameObject& Find(std::string_view name) const;

    template <class T>
    T& Find(std::string_view name) const
    {
        return Find(name).RequireComponent<T>();
    }

    /// Frames last 1/60 s.
    void RunFrames(int count);
    void RunSeconds(float seconds);

    bool Logged(std::string_view text) const { return _log.find(text) != std::string::npos; }
    const std::string& LogText() const { return _log; }
    /// The number of exceptions reported since the last call.
    int TakeExceptions();

private:
    TemporaryFolder _content;
    TemporaryFolder _data;
    std::optional<Application> _application;
    std::string _log;
    int _scenesLoaded = 0;
    int _exceptionsTaken = 0;
};

/// The shipped content, which the build links beside the executables.
std::string ShippedContentFolder();
