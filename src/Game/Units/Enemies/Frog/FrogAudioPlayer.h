/*
 * Declares the frog's sound player, which keeps one audio key for each of four enemy events and
 * one for the footsteps that the animation clips report.
 */
#pragma once

#include "Game/Audio/AudioPlayer.h"
#include "Game/Units/Enemies/Frog/FrogBegaviour.h"

namespace Implementations::Audio
{

class FrogAudioPlayer final : public SimpleAudioPlayer
{
public:
    static void Describe(Type<FrogAudioPlayer>& type);

private:
    void OnEnable() override;
    void OnDisable() override;
    void HandleAnimationEvent(const std::string& message) const;

    Ref<FrogBegaviour> _enemy;
    Ref<AnimatorEventsListener> _eventsListener;
    AudioKey _enemyDeathHandler;
    AudioKey _enemyExplousionHandler;
    AudioKey _enemyHitHandler;
    AudioKey _enemyPreparingHandler;
    AudioKey _footstepHandler;
};

} // namespace Implementations::Audio
