/*
 * Describes the fields of an offer and of the catalogue; price and reward are required because
 * OfferData's getters dereference them.
 */
#include "Game/Store/OfferData.h"

namespace Implementations::Inventory
{

void OfferData::Describe(Type<OfferData>& type)
{
    type.Field("_id", &OfferData::_id, Required)
        .Field("_type", &OfferData::_type)
        .Field("_price", &OfferData::_price, Required)
        .Field("_reward", &OfferData::_reward, Required)
        .Field("_parameters", &OfferData::_parameters);
}

void OffersConfig::Describe(Type<OffersConfig>& type)
{
    type.Field("_offers", &OffersConfig::_offers);
}

} // namespace Implementations::Inventory
