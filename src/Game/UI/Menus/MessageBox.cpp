/*
 * Turns the two button actions of a question into one task that completes with the answer.
 */
#include "Game/UI/Menus/MessageBox.h"

namespace Implementations::UI
{

void MessageBox::Describe(Type<MessageBox>& type)
{
    type.Field("_container", &MessageBox::_container, Required)
        .Action("TriggerAccept", &MessageBox::TriggerAccept)
        .Action("TriggerReject", &MessageBox::TriggerReject);
}

Task<MessageBoxResult> MessageBox::Show()
{
    _container->SetActive(true);
    const CompletionSource<MessageBoxResult> answer;
    // Fresh events drop the subscriptions of an earlier showing, so a press answers only the
    // latest one.
    OnAccept = {};
    OnReject = {};
    OnAccept.Subscribe(this, [answer] { answer.TrySetResult(MessageBoxResult::Accepted); });
    OnReject.Subscribe(this, [answer] { answer.TrySetResult(MessageBoxResult::Rejected); });
    return answer.GetTask();
}

} // namespace Implementations::UI
