#pragma once

#include "Engine/Assets/AssetReference.h"
#include "Engine/Engine.h"

namespace External
{

/// Something that an outside service shows over the game, which is held still until it is dismissed.
class Overlay : public Component
{
public:
    /// It belongs to no level, so it stays through a scene load.
    template <class T>
    static T& Open(const Template<T>& source)
    {
        return source.Instantiate(&GetSystem<SceneManager>().PersistentScene().Root().GetTransform());
    }

protected:
    void Dismiss()
    {
        GetGameObject().SetActive(false);
        GetGameObject().Destroy();
    }

private:
    void OnEnable() override { _hold.emplace(); }
    void OnDisable() override { _hold.reset(); }

    std::optional<TimeHold> _hold;
};

} // namespace External
