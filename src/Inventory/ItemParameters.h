/*
 * Holds the icon, name, description, rarity and price text that can be attached to an item or
 * offer. Each class binds one authored field through Describe and offers it read-only. Callers
 * reach them through ParameterOwner::GetParameter, which compares exact classes and returns the
 * first match, so a derived class is not found under its base and a second parameter of the same
 * class stays hidden.
 */
#pragma once

#include "Engine/Rendering/Sprite.h"
#include "Inventory/IItemParameter.h"

// The authored parameters that describe items and offers to the player.
namespace Implementations::Inventory
{

// The values run from 0 to 2, so a new one in the middle would shift those after it.
enum class Rarity
{
    Common,
    Rare,
    Epic
};

class DefaultIconParameter : public Object, public IItemParameter
{
public:
    static void Describe(Type<DefaultIconParameter>& type)
    {
        type.Field("_icon", &DefaultIconParameter::_icon, Required);
    }

    std::string_view Name() const override { return "DefaultIcon"; }
    const Sprite* Icon() const { return _icon; }

private:
    const Sprite* _icon = nullptr;
};

class DefaultNameParameter : public Object, public IItemParameter
{
public:
    static void Describe(Type<DefaultNameParameter>& type)
    {
        type.Field("_name", &DefaultNameParameter::_name, Required);
    }

    // Names the kind of parameter and is the same for every instance; the authored text comes from
    // DefaultName.
    std::string_view Name() const override { return "DefaultName"; }
    const std::string& DefaultName() const { return _name; }

private:
    std::string _name;
};

class DescriptionParameter : public Object, public IItemParameter
{
public:
    static void Describe(Type<DescriptionParameter>& type)
    {
        type.Field("_description", &DescriptionParameter::_description, Required);
    }

    std::string_view Name() const override { return "Description"; }
    const std::string& Description() const { return _description; }

private:
    std::string _description;
};

class RarityParameter : public Object, public IItemParameter
{
public:
    // Not Required, unlike the other fields here: without a value the rarity stays Common.
    static void Describe(Type<RarityParameter>& type) { type.Field("_rarity", &RarityParameter::_rarity); }

    std::string_view Name() const override { return "Rarity"; }
    Rarity GetRarity() const { return _rarity; }

private:
    Rarity _rarity = Rarity::Common;
};

/// A price shown as fixed text.
class PriceTextParameter : public Object, public IItemParameter
{
public:
    static void Describe(Type<PriceTextParameter>& type)
    {
        type.Field("_price", &PriceTextParameter::_price, Required);
    }

    std::string_view Name() const override { return "PriceText"; }
    const std::string& Price() const { return _price; }

private:
    std::string _price;
};

} // namespace Implementations::Inventory
