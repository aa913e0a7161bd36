#pragma once

#include "Engine/UI/RectTransform.h"
#include "Game/InputService/InputManager.h"
#include "Game/Levels/LevelManager.h"

namespace Game::UI
{

/// Starts the level at the first touch that lands in its area and on no other UI.
class UILevelStarter : public Component
{
public:
    static void Describe(Type<UILevelStarter>& type);
    void Construct(InputManager& input, Levels::LevelManager& levelManager);

    void StartLevel() const;

    Event<> OnLevelStarted;

private:
    void Update() override;

    Ref<RectTransform> _targetRect;
    const InputManager* _input = nullptr;
    Ref<Levels::LevelManager> _levelManager;
};

} // namespace Game::UI
