/*
 * Declares a panel that switches between a quest container and a reward container as the quest
 * controller reports. Construct supplies the controllers and subscribes, ShowQuestTarget and
 * GetQuestReward are offered to content as actions, and the private methods redraw.
 */
#pragma once

#include "ArcadeIdle/Cameras/CameraController.h"
#include "ArcadeIdle/Destinations/DestinationsController.h"
#include "ArcadeIdle/Destinations/TargetPointer.h"
#include "ArcadeIdle/Quests/QuestsController.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Game/UI/Money/MoneyClaimFX.h"

namespace Implementations::Arcade::UI
{

/// The quest panel: what to do and how far along it is, then the reward to claim.
class ActiveQuestView : public Component
{
public:
    static void Describe(Type<ActiveQuestView>& type);
    void Construct(QuestsController& questsController, Cameras::CameraController& cameraController,
                   DestinationsController& destinationsController, TargetPointer& targetPointer);

    void ShowQuestTarget() const;
    void GetQuestReward();

    // Also raised from Construct when a reward is already pending, not just at the moment of
    // completion.
    ActionList<> OnQuestComplete;
    ActionList<> OnRewardReceive;

private:
    void ShowQuest();
    void ShowProgress() const;
    void ShowReward() const;

    // Once a quest or a reward has been shown, at most one of these two is on; claiming the reward
    // leaves both off.
    Ref<GameObject> _questContainer;
    Ref<GameObject> _rewardContainer;
    Ref<Image> _icon;
    Ref<Image> _progressBar;
    Ref<Text> _descriptionText;
    Ref<::Game::Effects::MoneyClaimFX> _claimFX;
    Ref<Text> _progressText;

    // Empty until the first ShowQuest, then the one quest whose progress this view listens to.
    Ref<QuestInstance> _activeQuest;
    Ref<QuestsController> _questsController;
    Ref<Cameras::CameraController> _cameraController;
    Ref<DestinationsController> _destinationsController;
    Ref<TargetPointer> _targetPointer;
};

} // namespace Implementations::Arcade::UI
