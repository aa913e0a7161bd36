#pragma once

#include "Engine/Scene/Transform.h"

namespace Engine
{

/// Lets a scarf, cape or tail stream behind: this bone and the line of first children below it lag behind the body's
/// motion, droop and flutter. It owns their rotations, so clips leave them alone.
class TrailingChain : public Component
{
public:
    static void Describe(Type<TrailingChain>& type);

private:
    struct Link
    {
        Ref<Transform> bone;
        Quaternion rest;
        Vector3 localTip;
        Vector3 tip;
    };

    void Awake() override;
    void OnEnable() override;
    void LateUpdate() override;

    float _stiffness = 14; ///< How fast a link returns to its place, per second.
    float _droop = 0.3f;   ///< The pull downwards on a link, against 1 for the pull to its rest.
    float _flutter = 0.3f; ///< The height of the wave, on the same scale.
    float _frequency = 1;  ///< Waves per second.
    float _waveLag = 80;   ///< Degrees of the wave from one link to the next.

    std::vector<Link> _links;
    bool _isPlaced = false;
};

} // namespace Engine
