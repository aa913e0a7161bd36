/*
 * Builds a tab's content out of sections, and looks after its height and its selected cell.
 * Construct injects the sections, Awake connects and initialises them in their listed order, and
 * OnDestroy revokes them. A selection travels from a section's event through HandleCellSelection
 * to OnCellSelected.
 */
#include "Game/Store/Tabs/UIContentController.h"

namespace Implementations::UI
{

void UIContentController::Section::Read(const ContentNode& node, Reader& reader)
{
    // A map is read into a section that is owned here, anything else into a reference to a
    // component. Provider() prefers the owned one and dereferences the other unchecked, so one of
    // them must be set.
    if (node.IsMap())
        ReadValue(owned, node, reader);
    else
        ReadValue(component, node, reader);
}

void UIContentController::Section::CopyFrom(const Section& other, const Copier& copier)
{
    CopyValue(other.owned, owned, copier);
    CopyValue(other.component, component, copier);
}

void UIContentController::Describe(Type<UIContentController>& type)
{
    type.Field("_container", &UIContentController::_container, Required)
        .Field("_content", &UIContentController::_content, Required)
        .Field("_additionalHeight", &UIContentController::_additionalHeight)
        .Field("_providers", &UIContentController::_providers);
}

void UIContentController::Construct(Container& container)
{
    for (const Section& section : _providers)
        container.Inject(section.Provider());
}

void UIContentController::Awake()
{
    for (const Section& section : _providers)
    {
        // Subscribed before Initialize, so that a cell selected during the section's setup is not
        // missed.
        section.Provider().OnContentCellSelected.Subscribe(this, &UIContentController::HandleCellSelection);
        section.Provider().Initialize(*this);
    }
    // Runs after the loop, so that sizes set in Initialize are counted.
    CalculateSize();
}

void UIContentController::OnDestroy()
{
    for (const Section& section : _providers)
        section.Provider().Revoke();
}

void UIContentController::CalculateSize() const
{
    // With an additional height of 20 and sections 300 and 200 high, the content becomes 50 + 20 +
    // 300 + 200 = 570.
    float height = Margin + _additionalHeight;
    for (const Section& section : _providers)
        height += section.Provider().ContentScale().y;
    _content->SetHeight(height);
}

void UIContentController::HandleCellSelection(UIContentCell& cell)
{
    // Selecting the current cell again does not deselect it, but OnCellSelected is still raised.
    if (_selectedCell && _selectedCell != &cell)
        _selectedCell->Deselect();
    _selectedCell = cell;
    OnCellSelected.Invoke(cell);
}

} // namespace Implementations::UI
