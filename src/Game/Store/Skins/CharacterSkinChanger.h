/*
 * Declares the component that dresses the hero and is itself the implementor on which skin
 * behaviours act. The skin id comes from the user parameters, once on Awake and again on each
 * change.
 */
#pragma once

#include "Engine/Engine.h"
#include "Game/Behaviours/IBehaviour.h"
#include "Game/UserParameters/UserParametersManager.h"

namespace Implementations::Effects
{

/// Keeps the hero in the skin that the player wears.
class CharacterSkinChanger : public Component, public IImplementor
{
public:
    static void Describe(Type<CharacterSkinChanger>& type) { type.Field("_objects", &CharacterSkinChanger::_objects); }
    void Construct(UserParametersManager& userParameters, Inventory::ItemsManager& itemsManager,
                   Container& diContainer);

    /// An id that names no hero changes nothing.
    void SetSkin(std::string_view id);
    // Goes through the id, so the skin has to be known to the items manager as well.
    void SetSkin(const Inventory::CharacterSkinData& data) { SetSkin(data.ID()); }

private:
    // The event reports later changes only, so the present skin is applied here; Construct must
    // have run by then.
    void Awake() override { HandleSkinChanges(); }
    const NamedObjects& Objects() const override { return _objects; }
    void HandleSkinChanges() { SetSkin(_userParameters->CharacterSkinID()); }

    // Where behaviours find their targets by key.
    NamedObjects _objects;
    const UserParametersManager* _userParameters = nullptr;
    const Inventory::ItemsManager* _itemsManager = nullptr;
    Container* _diContainer = nullptr;
    // Null until a first skin is applied; SetSkin interrupts this one before it changes.
    const Inventory::CharacterSkinData* _currentSkin = nullptr;
};

} // namespace Implementations::Effects
