#pragma once

#include "Engine/Engine.h"

/// The tuning of the level-mode hero.
class PlayerData : public Asset
{
public:
    static void Describe(Type<PlayerData>& type)
    {
        type.Field("MinThrowTensionLength", &PlayerData::MinThrowTensionLength)
            .Field("MaxThrowTensionLength", &PlayerData::MaxThrowTensionLength)
            .Field("ForceMultiplier", &PlayerData::ForceMultiplier)
            .Field("PushBackAfterThrowForce", &PlayerData::PushBackAfterThrowForce)
            .Field("InertiaAfterTeleport", &PlayerData::InertiaAfterTeleport)
            .Field("RotationSpeed", &PlayerData::RotationSpeed);
    }

    float MinThrowTensionLength = 0.5f; ///< A shorter pull throws nothing.
    float MaxThrowTensionLength = 5;    ///< The length of a full pull.
    float ForceMultiplier = 0.5f;       ///< The weakest throw, as a share of the strongest.
    float PushBackAfterThrowForce = 1;
    float InertiaAfterTeleport = 1; ///< The share of the blade's velocity that the hero takes over.
    float RotationSpeed = 1440;     ///< Degrees a real second.
};
