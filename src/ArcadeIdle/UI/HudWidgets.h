#pragma once

#include "ArcadeIdle/Units/Enemies/CommonEnemyBehaviour.h"
#include "ArcadeIdle/Units/Player/PlayerBehaviour.h"
#include "Engine/Injection/SignalBus.h"
#include "Engine/UI/Text.h"
#include "Game/Tokens/TokensManager.h"

namespace Implementations::Arcade::UI
{

/// Shows a hint from the first enemy that the player ever targets until that enemy dies.
class AttackGuide : public Component
{
public:
    static void Describe(Type<AttackGuide>& type) { type.Field("_container", &AttackGuide::_container, Required); }
    void Construct(PlayerBehaviour& playerBehaviour) { _playerBehaviour = playerBehaviour; }

private:
    static constexpr const char* DoneKey = "ArcadeIdleAttackGuide";

    void Awake() override;

    void HandleTarget();
    void Finish(BaseUnitBehaviour& unit);

    Ref<GameObject> _container;
    Ref<PlayerBehaviour> _playerBehaviour;
};

/// Players count levels from 1.
class CommonEnemyLevelView : public Component
{
public:
    static void Describe(Type<CommonEnemyLevelView>& type);

private:
    void Awake() override { _levelText->SetText(std::to_string(_enemy->Level() + 1)); }

    Ref<CommonEnemyBehaviour> _enemy;
    Ref<Text> _levelText;
};

/// Wakes the exit button once a token is held.
class ExitButtonBehaviour : public Component
{
public:
    static void Describe(Type<ExitButtonBehaviour>& type);
    void Construct(TokensManager& tokensManager, SignalBus& signalBus);

private:
    void Activate() const;

    const Token* _requiredToken = nullptr;
    Ref<Animator> _targetAnimator;
};

} // namespace Implementations::Arcade::UI
