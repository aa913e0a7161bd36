/*
 * Turns a record's parameters into JSON and back, with "$type" telling which class an entry holds.
 * WriteParameter and ReadParameter must agree on the type texts and field names, or saved entries
 * stop loading.
 */
#include "Inventory/SavedRecord.h"

namespace Implementations::Inventory
{

namespace
{

// Players' files hold these texts; they stay as they are whatever the classes are called.
constexpr std::string_view AmountType = "Implementations.Inventory.ItemAmountParameter, Throwblade";
constexpr std::string_view ExecutionType = "Implementations.Inventory.OfferExecutionParameter, Throwblade";

Json WriteParameter(const IItemParameter& parameter)
{
    if (const auto* amount = dynamic_cast<const ItemAmountParameter*>(&parameter))
        return Json::Object({{"$type", AmountType}, {"_amount", amount->Amount()}, {"_amountLimit", amount->Limit()}});
    // A reference cast throws std::bad_cast for a third class, so a new saved parameter needs a
    // branch here and in ReadParameter.
    const auto& execution = dynamic_cast<const OfferExecutionParameter&>(parameter);
    return Json::Object({{"$type", ExecutionType}, {"_executed", execution.Executed()}});
}

std::unique_ptr<IItemParameter> ReadParameter(const Json& json)
{
    const std::string type = json["$type"].AsText();
    // A saved amount of -3 is read as 0, while one above the limit is kept. The constructor turns
    // a negative limit into none.
    if (type == AmountType)
        return std::make_unique<ItemAmountParameter>(std::max(json["_amount"].AsInt(), 0),
                                                     json["_amountLimit"].AsInt());
    if (type == ExecutionType)
        return std::make_unique<OfferExecutionParameter>(json["_executed"].AsBool());
    // Fails the whole record instead of dropping the entry, which the next save would lose.
    throw JsonError("a parameter has an unknown $type");
}

} // namespace

SavedRecord::SavedRecord(std::string id, const Json& entry) : SavedRecord(std::move(id))
{
    for (const Json& parameter : entry["_parameters"].Items())
        _parameters.push_back(ReadParameter(parameter));
}

Json SavedRecord::ToJson() const
{
    Json parameters = Json::Array();
    for (const std::unique_ptr<IItemParameter>& parameter : _parameters)
        parameters.Add(WriteParameter(*parameter));
    return Json::Object({{"_parameters", parameters}, {"_id", _id}});
}

} // namespace Implementations::Inventory
