/*
 * Declares an overlay that puts one question to the player and gives the answer as a task.
 */
#pragma once

#include "Engine/UI/Text.h"
#include "External/IConsentManagement.h"
#include "External/Local/Overlay.h"

namespace External
{

class ConsentDialog : public Overlay
{
public:
    static void Describe(Type<ConsentDialog>& type);

    /// True when the player accepts.
    Task<bool> Ask(const ConsentQuestion& question);

private:
    void Answer(bool accepted);

    Ref<Text> _title;
    Ref<Text> _body;
    Ref<Text> _acceptLabel;
    Ref<Text> _declineLabel;
    // The dialog is dismissed with its answer, so one source serves one question, and a new
    // question needs a new dialog.
    CompletionSource<bool> _answer;
};

} // namespace External
