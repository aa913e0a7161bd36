/*
 * Shows a question with two answers and turns the player's choice into the result of a task. Ask
 * writes the texts and hands out the task of `_answer`, which stays pending until Answer completes
 * it.
 */
#include "External/Local/ConsentDialog.h"

namespace External
{

void ConsentDialog::Describe(Type<ConsentDialog>& type)
{
    type.Field("_title", &ConsentDialog::_title, Required)
        .Field("_body", &ConsentDialog::_body, Required)
        .Field("_acceptLabel", &ConsentDialog::_acceptLabel, Required)
        .Field("_declineLabel", &ConsentDialog::_declineLabel, Required)
        .Action("Answer", &ConsentDialog::Answer);
}

Task<bool> ConsentDialog::Ask(const ConsentQuestion& question)
{
    _title->SetText(question.title);
    _body->SetText(question.body);
    _acceptLabel->SetText(question.accept);
    _declineLabel->SetText(question.decline);
    return _answer.GetTask();
}

void ConsentDialog::Answer(bool accepted)
{
    // Dismissed before the result is set, so the code that waits for the answer does not go on
    // ahead of this call.
    Dismiss();
    _answer.TrySetResult(accepted);
}

} // namespace External
