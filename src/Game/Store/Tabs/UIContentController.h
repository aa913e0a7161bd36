#pragma once

#include "Engine/UI/RectTransform.h"
#include "Game/Store/Cells/UIContentCell.h"

namespace Implementations::UI
{

class UIContentController;

/// A section of a tab's content.
class IUIContentProvider
{
public:
    virtual ~IUIContentProvider() = default;

    virtual Vector2 ContentScale() const = 0;
    virtual void Initialize(UIContentController& controller) = 0;
    virtual void Revoke() = 0;

    Event<UIContentCell&> OnContentCellSelected;
};

/// The scrolling content of a tab. It is as tall as its sections, and has one selected cell at a time.
class UIContentController : public Component
{
public:
    static void Describe(Type<UIContentController>& type);
    void Construct(Container& container);

    virtual void Show() { _container->GetGameObject().SetActive(true); }
    virtual void Hide() { _container->GetGameObject().SetActive(false); }
    void CalculateSize() const;
    void HandleCellSelection(UIContentCell& cell);

    Event<UIContentCell&> OnCellSelected;

private:
    /// Authored as a tag with fields, or as the path of a component.
    struct Section
    {
        void Read(const ContentNode& node, Reader& reader);
        void CopyFrom(const Section& other, const Copier& copier);
        IUIContentProvider& Provider() const { return owned ? *owned : *component; }

        std::shared_ptr<IUIContentProvider> owned;
        Ref<IUIContentProvider> component;
    };

    static constexpr float Margin = 50;

    void Awake() override;
    void OnDestroy() override;

    Ref<RectTransform> _container;
    Ref<RectTransform> _content;
    float _additionalHeight = 0;
    std::vector<Section> _providers;
    Ref<UIContentCell> _selectedCell;
};

} // namespace Implementations::UI
