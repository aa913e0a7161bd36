/*
 * Switches tabs, keeps a group to one open tab, and restyles the tab buttons. Open and Close
 * switch the content, then the flag, then raise an event. A group answers OnOpened by closing its
 * other tabs, and a visualizer answers both events by restyling. Both subscribe in Awake, while a
 * tab opens itself in Start, so that first opening reaches them too.
 */
#include "Game/Store/Tabs/UITab.h"

#include "Engine/Rendering/Sprite.h"

namespace Implementations::UI
{

void UITab::Describe(Type<UITab>& type)
{
    type.Field("_content", &UITab::_content, Required)
        .Field("_isActiveAtStart", &UITab::_isActiveAtStart)
        .Action("Open", &UITab::Open)
        .Action("Close", &UITab::Close);
}

void UITab::Start()
{
    // Whoever opens the window may have chosen a tab already.
    if (_isActiveAtStart && !_wasSwitched)
        Open();
}

void UITab::Open()
{
    _wasSwitched = true;
    if (_isActive)
        return;
    _content->Show();
    // Set before the event, because Restyle reads IsActive() while it handles it.
    _isActive = true;
    OnOpened.Invoke(*this);
}

void UITab::Close()
{
    // Set ahead of the early return on purpose: when a group closes its other tabs, one that is
    // already closed and has not started yet must also give up opening itself.
    _wasSwitched = true;
    if (!_isActive)
        return;
    _content->Hide();
    _isActive = false;
    OnClosed.Invoke(*this);
}

void UITabGroup::Awake()
{
    for (const Ref<UITab>& tab : _tabs)
        tab->OnOpened.Subscribe(this, &UITabGroup::CloseOthers);
}

void UITabGroup::CloseOthers(const UITab& opened) const
{
    for (const Ref<UITab>& tab : _tabs)
    {
        // With A open out of A, B and C, opening C closes A, and B returns early. Close raises
        // OnClosed and not OnOpened, so this does not call itself again.
        if (tab != &opened)
            tab->Close();
    }
}

void UIShopTabVisualizer::ImageVisual::Describe(Type<ImageVisual>& type)
{
    type.Field("image", &ImageVisual::image, Required)
        .Field("activeSprite", &ImageVisual::activeSprite)
        .Field("inactiveSprite", &ImageVisual::inactiveSprite);
}

void UIShopTabVisualizer::TextVisual::Describe(Type<TextVisual>& type)
{
    type.Field("text", &TextVisual::text, Required)
        .Field("activeColor", &TextVisual::activeColor)
        .Field("inactiveColor", &TextVisual::inactiveColor);
}

void UIShopTabVisualizer::Describe(Type<UIShopTabVisualizer>& type)
{
    type.Field("OnOpened", &UIShopTabVisualizer::OnOpened)
        .Field("OnClosed", &UIShopTabVisualizer::OnClosed)
        .Field("_tab", &UIShopTabVisualizer::_tab, Required)
        .Field("_imageVisual", &UIShopTabVisualizer::_imageVisual)
        .Field("_textVisual", &UIShopTabVisualizer::_textVisual);
}

void UIShopTabVisualizer::Awake()
{
    _tab->OnOpened.Subscribe(this, &UIShopTabVisualizer::Restyle);
    _tab->OnClosed.Subscribe(this, &UIShopTabVisualizer::Restyle);
}

void UIShopTabVisualizer::Restyle(const UITab& tab) const
{
    // One handler serves both events, so the state is taken from the tab and not from the event
    // that was raised.
    const bool open = tab.IsActive();
    for (const ImageVisual& visual : _imageVisual)
        visual.image->SetSprite(open ? visual.activeSprite : visual.inactiveSprite);
    for (const TextVisual& visual : _textVisual)
        visual.text->SetColor(open ? visual.activeColor : visual.inactiveColor);
    (open ? OnOpened : OnClosed).Invoke();
}

} // namespace Implementations::UI
