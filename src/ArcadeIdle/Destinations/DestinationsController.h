#pragma once

#include "ArcadeIdle/Destinations/IDestination.h"
#include "Engine/Core/OrderedMap.h"

namespace Implementations::Arcade
{

class PlayerBehaviour;

/// Answers "go there" with the nearest destination of a key.
class DestinationsController : public Component
{
public:
    void Construct(PlayerBehaviour& player);

    /// One without a key is ignored.
    void RegisterDestination(IDestination& destination);
    void UnregisterDestination(IDestination& destination);
    /// Null when nothing is filed under the key. Of two equally near, the earlier registered.
    Transform* GetDestination(std::string_view key) const;

private:
    OrderedMap<std::string, std::vector<Ref<IDestination>>> _destinations;
    Ref<Transform> _player;
};

/// Makes its object a destination while it is enabled.
class DestinationTarget : public Component, public IDestination
{
public:
    static void Describe(Type<DestinationTarget>& type);
    void Construct(DestinationsController& controller) { _destinationsController = controller; }

    Transform& GetDestinationTarget() const override;
    const std::string& DestinationKey() const override { return _destinationKey; }

private:
    void OnEnable() override;
    void OnDisable() override;

    std::string _destinationKey;
    Ref<Transform> _destinationTarget;
    Ref<DestinationsController> _destinationsController;
};

/// The destination keys in use, as a reference for authors.
class DestinationsConfig : public Asset
{
public:
    static void Describe(Type<DestinationsConfig>& type) { type.Field("_keys", &DestinationsConfig::_keys); }

private:
    std::vector<std::string> _keys;
};

} // namespace Implementations::Arcade
