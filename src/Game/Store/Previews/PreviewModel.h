/*
 * Holds what an item needs to be previewed as a model: the component its prefab carries, a hero's
 * version that sets its own idle, and the item parameter that names the prefab.
 */
#pragma once

#include "Assets/Contracts.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Engine.h"
#include "Game/Store/CharacterSkinData.h"

namespace Implementations
{

/// Marks the model that the store shows of an item.
class PreviewModel : public Component
{
};

class HeroSkinPreview : public PreviewModel
{
public:
    static void Describe(Type<HeroSkinPreview>& type)
    {
        type.Field("_skinData", &HeroSkinPreview::_skinData, Required)
            .Field("_animator", &HeroSkinPreview::_animator, Required);
    }

private:
    // The model sets its idle itself, so whoever instantiates it needs to know nothing about
    // heroes.
    void Awake() override { _animator->SetFloat("IdleNum", _skinData->AnimationIndex()); }

    const Inventory::CharacterSkinData* _skinData = nullptr;
    Ref<Animator> _animator;
};

namespace Inventory
{

// An item without this parameter can still be selected, but the preview window then shows no model
// for it.
class PreviewModelParameter : public Object, public IItemParameter
{
public:
    using Contract = Assets::AddressableInstantiateContract<PreviewModel>;

    static void Describe(Type<PreviewModelParameter>& type)
    {
        type.Field("_modelPrefab", &PreviewModelParameter::_modelPrefab, Required);
    }

    std::string_view Name() const override { return "PreviewModel"; }
    // Returned by reference because the preview window keeps its address until it revokes the
    // model.
    const Contract& ModelPrefab() const { return _modelPrefab; }

private:
    Contract _modelPrefab;
};

} // namespace Inventory

} // namespace Implementations
