#pragma once

#include "Inventory/IItemParameter.h"
#include "Services/Purchases/PurchasesService.h"
#include "Services/Rewards/RewardsService.h"

namespace Implementations::Inventory
{

enum class OfferType
{
    Consumable,
    NonConsumable ///< Can be taken once.
};

/// A price paired with a reward.
class OfferData : public Asset, public ParameterOwner
{
public:
    static void Describe(Type<OfferData>& type);

    OfferType GetType() const { return _type; }
    const Services::Purchases::IPrice& Price() const { return *_price; }
    const Services::Rewards::IReward& Reward() const { return *_reward; }

private:
    OfferType _type = OfferType::Consumable;
    std::unique_ptr<Services::Purchases::IPrice> _price;
    std::unique_ptr<Services::Rewards::IReward> _reward;
};

/// The offer catalogue. A one-time offer counts as taken only if it is listed here.
class OffersConfig : public Asset
{
public:
    static void Describe(Type<OffersConfig>& type);

    /// Null when the catalogue lacks the id.
    const OfferData* GetItemByID(std::string_view id) const { return FindByID(_offers, id); }

    template <class T>
    std::vector<const T*> GetItemsOfType() const
    {
        return FindOfType<T>(_offers);
    }

private:
    std::vector<const OfferData*> _offers;
};

} // namespace Implementations::Inventory
