#pragma once

#include "Game/Levels/LevelManager.h"

namespace Implementations::UI
{

/// A guide that remembers being done, which it is once a level is won under it.
class UIGameGuidePanel : public Component
{
public:
    static void Describe(Type<UIGameGuidePanel>& type);
    void Construct(Game::Levels::LevelManager& levelManager);

    virtual void StartLevel() { _levelManager->StartLevel(); }
    bool GetStatus() const { return IsDone(_guideTag); }
    void SetStatus(bool isComplated) const;

    static bool IsDone(std::string_view guideTag);

protected:
    virtual void HandleLevelFinish(bool result);

private:
    std::string _guideTag; ///< The preference key of its flag.
    Ref<Game::Levels::LevelManager> _levelManager;
};

/// Shows its guide until that is done, and the ordinary start part from then on.
class UIDisposableGuide : public UIGameGuidePanel
{
public:
    static void Describe(Type<UIDisposableGuide>& type);

private:
    void Start() override;
    /// One that lies inactive in a shared scene has taught nothing.
    void HandleLevelFinish(bool result) override;

    Ref<GameObject> _startContainer;
    Ref<GameObject> _guideContainer;
    bool _hasStarted = false;
};

} // namespace Implementations::UI
