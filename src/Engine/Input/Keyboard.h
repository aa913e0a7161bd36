#pragma once

#include "Engine/Core/Object.h"

#include <string_view>

namespace Engine
{

/// Typed text, for a text field. Reach it with `GetSystem<Keyboard>()`.
class Keyboard : public Object
{
public:
    static constexpr char Backspace = '\b';
    static constexpr char Enter = '\n';

    Keyboard();

    /// What was typed since the last frame, in order: UTF-8, with `Backspace` and `Enter` for those keys.
    std::string_view Typed() const { return _typed; }

    /// Text arrives, and a phone shows its keyboard, only while it is open.
    void SetOpen(bool open) { _open = open; }
    bool IsOpen() const { return _open; }

    /// For the host.
    void Type(std::string_view text);

private:
    void BeginFrame();

    std::string _queued;
    std::string _typed;
    bool _open = false;
};

} // namespace Engine
