#pragma once

#include "Engine/Content/ActionList.h"
#include "Engine/UI/Control.h"
#include "Engine/UI/Text.h"

namespace Engine
{

/// One line of typed text. A tap gives it the keyboard; Enter or a touch elsewhere takes that away.
class InputField : public Control
{
public:
    static void Describe(Type<InputField>& type);

    const std::string& GetText() const { return _text; }
    void SetText(const std::string& text);

    void OnPointerClick() override;

    ActionList<> onSubmit;

private:
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;
    void SetFocused(bool focused);
    void Show() const;

    Ref<Text> _label;
    Ref<GameObject> _placeholder;
    std::string _text;
    int _characterLimit = 32;
    bool _focused = false;
};

} // namespace Engine
