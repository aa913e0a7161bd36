/*
 * Shows the active quest with its progress, then the reward, and starts the payout when the reward
 * is claimed. The controller's events switch between the two containers, and the quest's own
 * progress event redraws the bar and the text. ShowQuest must come first, since it sets the quest
 * that ShowProgress and ShowQuestTarget read.
 */
#include "ArcadeIdle/UI/ActiveQuestView.h"

#include "Inventory/ItemParameters.h"

namespace Implementations::Arcade::UI
{

void ActiveQuestView::Describe(Type<ActiveQuestView>& type)
{
    type.Field("OnQuestComplete", &ActiveQuestView::OnQuestComplete)
        .Field("OnRewardReceive", &ActiveQuestView::OnRewardReceive)
        .Field("_questContainer", &ActiveQuestView::_questContainer, Required)
        .Field("_rewardContainer", &ActiveQuestView::_rewardContainer, Required)
        .Field("_icon", &ActiveQuestView::_icon, Required)
        .Field("_progressBar", &ActiveQuestView::_progressBar, Required)
        .Field("_descriptionText", &ActiveQuestView::_descriptionText, Required)
        .Field("_claimFX", &ActiveQuestView::_claimFX, Required)
        .Field("_progressText", &ActiveQuestView::_progressText, Required)
        .Action("ShowQuestTarget", &ActiveQuestView::ShowQuestTarget)
        .Action("GetQuestReward", &ActiveQuestView::GetQuestReward);
}

void ActiveQuestView::Construct(QuestsController& questsController, Cameras::CameraController& cameraController,
                                DestinationsController& destinationsController, TargetPointer& targetPointer)
{
    _questsController = questsController;
    _cameraController = cameraController;
    _destinationsController = destinationsController;
    _targetPointer = targetPointer;

    questsController.OnQuestStarted.Subscribe(this, &ActiveQuestView::ShowQuest);
    questsController.OnQuestCompleted.Subscribe(this, &ActiveQuestView::ShowReward);
    // The quest may have started, or its reward come due, before this view subscribed, so both are
    // caught up on here. ShowQuest goes first because it hides the reward container that
    // ShowReward then turns on.
    if (questsController.ActiveQuest() != nullptr)
        ShowQuest();
    if (questsController.RewardRequired())
        ShowReward();
}

void ActiveQuestView::ShowQuestTarget() const
{
    if (Transform* destination = _destinationsController->GetDestination(_activeQuest->DestinationKey()))
    {
        _cameraController->SetLookAt(*destination);
        _targetPointer->SetTarget(destination);
    }
}

void ActiveQuestView::GetQuestReward()
{
    constexpr int Coins = 6;
    _rewardContainer->SetActive(false);
    // Left with the island, the reward stays pending and is offered again at the next visit.
    const auto pay = [quests = _questsController]
    {
        if (quests)
            quests->GetReward();
    };
    // Without the effect there is nothing to watch, and the reward waits for nothing.
    if (!_claimFX)
        pay();
    else
        _claimFX->SpawnMoneys(Coins, pay);
    // Raised without waiting for the effect to call pay.
    OnRewardReceive.Invoke();
}

void ActiveQuestView::ShowQuest()
{
    // Without this, progress of the replaced quest would still redraw the panel, and showing the
    // same quest again would subscribe twice.
    if (_activeQuest)
        _activeQuest->OnQuestProgressed.Unsubscribe(this);
    _activeQuest = _questsController->ActiveQuest();
    _activeQuest->OnQuestProgressed.Subscribe(this, &ActiveQuestView::ShowProgress);
    _questContainer->SetActive(true);
    _rewardContainer->SetActive(false);

    const auto* icon = _activeQuest->Data().GetParameter<Inventory::DefaultIconParameter>();
    const auto* description = _activeQuest->Data().GetParameter<Inventory::DescriptionParameter>();
    // A missing icon or description clears what the previous quest left.
    _icon->SetSprite(icon != nullptr ? icon->Icon() : nullptr);
    _descriptionText->SetText(description != nullptr ? description->Description() : "");
    ShowProgress();
}

void ActiveQuestView::ShowProgress() const
{
    const int current = _activeQuest->ProgressCurrent();
    const int max = _activeQuest->ProgressMax();
    _progressText->SetText(fmt::format("{0}/{1}", current, max));
    // The casts matter because 3 / 10 in integers is 0 instead of 0.3. A maximum of 0 shows an
    // empty bar.
    _progressBar->SetFillAmount(max != 0 ? static_cast<float>(current) / static_cast<float>(max) : 0);
}

void ActiveQuestView::ShowReward() const
{
    _questContainer->SetActive(false);
    _rewardContainer->SetActive(true);
    OnQuestComplete.Invoke();
}

} // namespace Implementations::Arcade::UI
