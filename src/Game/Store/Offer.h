#pragma once

#include "Inventory/SavedRecord.h"

namespace Implementations::Inventory
{

/// The saved record of an offer that has been taken.
class Offer : public SavedRecord
{
public:
    Offer(std::string id, bool isExecuted) : SavedRecord(std::move(id))
    {
        _parameters.push_back(std::make_unique<OfferExecutionParameter>(isExecuted));
    }

    Offer(std::string id, const Json& entry) : SavedRecord(std::move(id), entry)
    {
        RequireParameter<OfferExecutionParameter>();
    }

    /// Every offer has one.
    OfferExecutionParameter& Execution() const { return *GetParameter<OfferExecutionParameter>(); }
};

} // namespace Implementations::Inventory
