#pragma once

#include "Engine/Engine.h"

namespace Implementations::UI
{

enum class MessageBoxResult
{
    Accepted,
    Rejected
};

/// A question with two answers, which outlasts its scene.
class MessageBox : public Component
{
public:
    static void Describe(Type<MessageBox>& type);

    /// Yields the first answer, and leaves the hiding to the caller. A showing that is still open gets no answer.
    Task<MessageBoxResult> Show();
    void TriggerAccept() const { OnAccept.Invoke(); }
    void TriggerReject() const { OnReject.Invoke(); }

    Event<> OnAccept;
    Event<> OnReject;

private:
    void Awake() override { GetGameObject().KeepAcrossScenes(); }

    Ref<GameObject> _container;
};

} // namespace Implementations::UI
