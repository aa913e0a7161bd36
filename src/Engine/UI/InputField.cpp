/*
 * Edits a line of text from the keyboard while focused. A click gives focus and opens the
 * keyboard; `Update` then applies the typed bytes until Enter or a new press ends it. Changes
 * reach the label and placeholder through `Show`.
 */
#include "Engine/UI/InputField.h"

#include "Engine/Content/Type.h"
#include "Engine/Core/Application.h"
#include "Engine/Input/Keyboard.h"
#include "Engine/Input/Pointer.h"

namespace Engine
{

namespace
{

bool StartsCharacter(char byte)
{
    // UTF-8 continuation bytes have 10 as their top bits; any other byte begins a character.
    return (static_cast<uint8_t>(byte) & 0xC0) != 0x80;
}

void EraseLastCharacter(std::string& text)
{
    // For a two-byte é this drops the second byte, and the code below the first.
    while (!text.empty() && !StartsCharacter(text.back()))
        text.pop_back();
    if (!text.empty())
        text.pop_back();
}

} // namespace

void InputField::Describe(Type<InputField>& type)
{
    type.Field("label", &InputField::_label, Required)
        .Field("placeholder", &InputField::_placeholder)
        .Field("text", &InputField::_text)
        .Field("characterLimit", &InputField::_characterLimit)
        .Field("onSubmit", &InputField::onSubmit);
}

void InputField::SetText(const std::string& text)
{
    _text = text;
    Show();
}

void InputField::OnPointerClick()
{
    SetFocused(true);
}

void InputField::OnEnable()
{
    Show();
}

void InputField::Update()
{
    if (!_focused)
        return;

    const std::string_view typed = GetSystem<Keyboard>().Typed();
    const size_t enter = typed.find(Keyboard::Enter);
    // Without Enter the position is `npos` and everything is taken; what follows an Enter is
    // dropped.
    for (const char byte : typed.substr(0, enter))
    {
        if (byte == Keyboard::Backspace)
            EraseLastCharacter(_text);
        else
            _text += byte;
    }
    // Counts characters, not bytes. Raising a negative limit to 0 lets the loop end once the text
    // is empty.
    while (std::ranges::count_if(_text, StartsCharacter) > std::max(_characterLimit, 0))
        EraseLastCharacter(_text);

    if (!typed.empty())
        Show();
    if (enter != std::string_view::npos || GetSystem<Pointer>().WentDown())
        SetFocused(false);
    // Comes last, so listeners find the final text and the focus already released.
    if (enter != std::string_view::npos)
        onSubmit.Invoke();
}

void InputField::OnDisable()
{
    SetFocused(false);
}

void InputField::SetFocused(bool focused)
{
    // A field without focus stops here, so disabling it does not close a keyboard that another
    // field has open.
    if (std::exchange(_focused, focused) == focused)
        return;
    GetSystem<Keyboard>().SetOpen(focused);
    Show();
}

void InputField::Show() const
{
    _label->SetText(_focused ? _text + "|" : _text);
    if (_placeholder)
        _placeholder->SetActive(_text.empty() && !_focused);
}

} // namespace Engine
