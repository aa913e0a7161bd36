/*
 * Text typed between frames waits in one buffer, and the input phase swaps it in for one frame's
 * reading.
 */
#include "Engine/Input/Keyboard.h"

#include "Engine/Core/Application.h"

namespace Engine
{

Keyboard::Keyboard()
{
    Application::Current().On(Phase::Input).Subscribe(this, &Keyboard::BeginFrame);
}

void Keyboard::Type(std::string_view text)
{
    if (_open)
        _queued += text;
}

void Keyboard::BeginFrame()
{
    _typed.swap(_queued);
    _queued.clear();
}

} // namespace Engine
