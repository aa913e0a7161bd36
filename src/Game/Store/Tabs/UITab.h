/*
 * A tab, the group that makes tabs exclusive, and the visualizer for a tab's button. The tab holds
 * the state and announces changes; the other two refer to tabs and react, so a tab needs no
 * knowledge of its group or button.
 */
#pragma once

#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Game/Store/Tabs/UIContentController.h"

namespace Implementations::UI
{

class UITab : public Component
{
public:
    static void Describe(Type<UITab>& type);

    bool IsActive() const { return _isActive; }
    virtual void Open();
    virtual void Close();

    // Raised only on a real change: opening an open tab raises nothing.
    Event<UITab&> OnOpened;
    Event<UITab&> OnClosed;

private:
    void Start() override;

    Ref<UIContentController> _content;
    bool _isActiveAtStart = false;
    // Starts false without touching the content. Close returns early until the first Open, so the
    // content of a tab that starts closed should be authored hidden.
    bool _isActive = false;
    bool _wasSwitched = false;
};

/// Keeps one of its tabs open at a time.
class UITabGroup : public Component
{
public:
    static void Describe(Type<UITabGroup>& type) { type.Field("_tabs", &UITabGroup::_tabs); }

private:
    void Awake() override;
    void CloseOthers(const UITab& opened) const;

    std::vector<Ref<UITab>> _tabs;
};

/// Restyles a tab's button as the tab opens and closes.
class UIShopTabVisualizer : public Component
{
public:
    struct ImageVisual
    {
        static void Describe(Type<ImageVisual>& type);

        Ref<Image> image;
        const Sprite* activeSprite = nullptr;
        const Sprite* inactiveSprite = nullptr;
    };

    struct TextVisual
    {
        static void Describe(Type<TextVisual>& type);

        Ref<Text> text;
        Color activeColor;
        Color inactiveColor;
    };

    static void Describe(Type<UIShopTabVisualizer>& type);

    // Authored calls, separate from the tab's events of the same names. They run after the images
    // and texts have been restyled.
    ActionList<> OnOpened;
    ActionList<> OnClosed;

private:
    void Awake() override;
    void Restyle(const UITab& tab) const;

    Ref<UITab> _tab;
    std::vector<ImageVisual> _imageVisual;
    std::vector<TextVisual> _textVisual;
};

} // namespace Implementations::UI
