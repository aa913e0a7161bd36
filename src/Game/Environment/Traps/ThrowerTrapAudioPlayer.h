/*
 * Declares an audio player that refers to one thrower trap and holds three sound keys, for its
 * attack, its preparation and its death.
 */
#pragma once

#include "Game/Audio/AudioPlayer.h"
#include "Game/Environment/Traps/ThrowerTrapBehaviour.h"

namespace Implementations::Audio
{

class ThrowerTrapAudioPlayer : public SimpleAudioPlayer
{
public:
    static void Describe(Type<ThrowerTrapAudioPlayer>& type);

private:
    void Awake() override;

    Ref<ThrowerTrapBehaviour> _trap;
    AudioKey _attackKeyProvider;
    AudioKey _preparingKeyProvider;
    AudioKey _deathKeyProvider;
};

} // namespace Implementations::Audio
