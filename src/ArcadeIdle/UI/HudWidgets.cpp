/*
 * Drives three separate HUD pieces: a first-fight hint, an enemy's level label and an exit button.
 * The hint passes from the target event to the death event and then records itself as done in the
 * preferences. The button either wakes during construction or waits for the signal of its token.
 */
#include "ArcadeIdle/UI/HudWidgets.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Core/Application.h"
#include "Engine/Storage/Preferences.h"
#include "Game/Tokens/TokenSignals.h"

namespace Implementations::Arcade::UI
{

void AttackGuide::Awake()
{
    if (GetSystem<Preferences>().GetInt(DoneKey) != 1)
        _playerBehaviour->OnTargetAppeared.Subscribe(this, &AttackGuide::HandleTarget);
}

void AttackGuide::HandleTarget()
{
    auto* unit = dynamic_cast<BaseUnitBehaviour*>(_playerBehaviour->Target());
    // A target that is not a unit leaves the subscription in place, so the hint waits for a later
    // one.
    if (unit == nullptr)
        return;
    _playerBehaviour->OnTargetAppeared.Unsubscribe(this);
    _container->SetActive(true);
    unit->OnDied.Subscribe(this, &AttackGuide::Finish);
}

void AttackGuide::Finish(BaseUnitBehaviour& unit)
{
    unit.OnDied.Unsubscribe(this);
    _container->SetActive(false);
    // Written only at the death, so a player who quits during that first fight gets the hint again
    // next time.
    GetSystem<Preferences>().SetInt(DoneKey, 1);
}

void CommonEnemyLevelView::Describe(Type<CommonEnemyLevelView>& type)
{
    type.Field("_enemy", &CommonEnemyLevelView::_enemy, Required)
        .Field("_levelText", &CommonEnemyLevelView::_levelText, Required);
}

void ExitButtonBehaviour::Describe(Type<ExitButtonBehaviour>& type)
{
    type.Field("_requiredToken", &ExitButtonBehaviour::_requiredToken, Required)
        .Field("_targetAnimator", &ExitButtonBehaviour::_targetAnimator, Required);
}

// Reads `_requiredToken`, which must be filled in beforehand. A token that is already held wakes
// the button here and needs no subscription.
void ExitButtonBehaviour::Construct(TokensManager& tokensManager, SignalBus& signalBus)
{
    if (tokensManager.CheckToken(_requiredToken->ID()))
    {
        Activate();
        return;
    }
    const auto activateIfRequired = [this](const TokenReceivedSignal& signal)
    {
        if (signal.token->ID() == _requiredToken->ID())
            Activate();
    };
    signalBus.On<TokenReceivedSignal>().Subscribe(this, activateIfRequired);
}

void ExitButtonBehaviour::Activate() const
{
    _targetAnimator->SetTrigger("Active");
}

} // namespace Implementations::Arcade::UI
