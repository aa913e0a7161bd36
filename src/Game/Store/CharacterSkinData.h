#pragma once

#include "Game/Behaviours/IBehaviour.h"
#include "Inventory/ItemData.h"

namespace Implementations::Inventory
{

/// A hero.
class CharacterSkinData : public ItemData
{
public:
    static void Describe(Type<CharacterSkinData>& type)
    {
        type.Base<ItemData>()
            .Field("_animationIndex", &CharacterSkinData::_animationIndex)
            .Field("_behaviours", &CharacterSkinData::_behaviours);
    }

    /// Picks the idle that the hero's preview plays.
    float AnimationIndex() const { return _animationIndex; }
    /// Performed to put the skin on.
    const std::vector<std::shared_ptr<IBehaviour>>& Behaviours() const { return _behaviours; }

private:
    float _animationIndex = 0;
    std::vector<std::shared_ptr<IBehaviour>> _behaviours;
};

} // namespace Implementations::Inventory
