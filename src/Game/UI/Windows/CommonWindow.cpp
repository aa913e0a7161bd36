#include "Game/UI/Windows/CommonWindow.h"

namespace Implementations::UI
{

void CommonWindow::Describe(Type<CommonWindow>& type)
{
    type.Action("Open", &CommonWindow::Open)
        .Action("Close", &CommonWindow::Close)
        .Action("Release", &CommonWindow::Release);
}

void CommonWindow::Release()
{
    // The pool stops listening when it takes a window back, so an open one is not handed over twice.
    GetGameObject().SetActive(false);
    ReleaseInstance();
}

void CommonWindow::OnDisable()
{
    OnClosed.Invoke();
    ReleaseInstance();
}

} // namespace Implementations::UI
