#pragma once

#include "Engine/UI/RectTransform.h"
#include "Game/Levels/LevelManager.h"
#include "Game/Units/Player/Player.h"

namespace Game
{

/// The line that shows where, and how hard, the hero is about to throw.
class UIAimDrawer : public Component
{
public:
    static void Describe(Type<UIAimDrawer>& type);
    void Construct(Player& player, Levels::LevelManager& levelManager);

private:
    void OnEnable() override;
    void LateUpdate() override;
    void OnDisable() override;

    Task<> HandleAimStart();
    void HandleAimEnd() const { _container->SetActive(false); }

    Ref<GameObject> _container;
    Ref<RectTransform> _line; ///< Points up, from its pivot.
    float _minLength = 0;     // reference pixels
    float _maxLength = 0;
    Vector3 _offset;         ///< From the hero's position to the point that the line turns about.
    float _centerOffset = 0; ///< From that point to the line's start, in world units.
    Ref<Player> _player;
    Ref<PlayerController> _controller;
    Ref<Levels::LevelManager> _levelManager;
};

} // namespace Game
