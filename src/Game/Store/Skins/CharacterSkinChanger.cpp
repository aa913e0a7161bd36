/*
 * Swaps the behaviours that make up a hero skin. Construct stores the services and subscribes to
 * skin changes; SetSkin then looks the id up, interrupts the behaviours of the current skin and
 * performs those of the new one.
 */
#include "Game/Store/Skins/CharacterSkinChanger.h"

namespace Implementations::Effects
{

void CharacterSkinChanger::Construct(UserParametersManager& userParameters, Inventory::ItemsManager& itemsManager,
                                     Container& diContainer)
{
    _userParameters = &userParameters;
    _itemsManager = &itemsManager;
    _diContainer = &diContainer;
    userParameters.OnCharacterSkinChanged.Subscribe(this, &CharacterSkinChanger::HandleSkinChanges);
}

void CharacterSkinChanger::SetSkin(std::string_view id)
{
    const auto* skin = dynamic_cast<const Inventory::CharacterSkinData*>(_itemsManager->GetItemByID(id));
    if (skin == nullptr)
        return;

    // The old skin is interrupted before the new one is performed: the other way round,
    // HeroDeathSoundChanger would clear the key that the new skin had just set.
    if (_currentSkin != nullptr)
    {
        for (const std::shared_ptr<IBehaviour>& behaviour : _currentSkin->Behaviours())
            behaviour->Interrupt(*this);
    }
    for (const std::shared_ptr<IBehaviour>& behaviour : skin->Behaviours())
    {
        // Injected before Perform, because particle behaviours load through the assets manager
        // they receive this way.
        _diContainer->Inject(*behaviour);
        behaviour->Perform(*this);
    }
    _currentSkin = skin;
}

} // namespace Implementations::Effects
