/*
 * Plays a sound when destroyables break, either for one of them or for a whole list. The listening
 * starts and ends with the component's enabled state.
 */
#pragma once

#include "Game/Audio/AudioPlayer.h"
#include "Game/Units/Health/IDestroyable.h"

namespace Implementations::Audio
{

class DestroyableAudioPlayer : public SimpleAudioPlayer
{
public:
    static void Describe(Type<DestroyableAudioPlayer>& type);

protected:
    // Being virtual, it lets a subclass answer the break differently while the subscription stays
    // private.
    virtual void HandleDestroying() { PlayKey(_keyProvider); }

private:
    void OnEnable() override;
    void OnDisable() override;

    Ref<IDestroyable> _destroyable;
};

/// One sound for several things that break together.
class MultiDestroyableAudioPlayer : public RapidAudioPlayer
{
public:
    static void Describe(Type<MultiDestroyableAudioPlayer>& type);

private:
    void OnEnable() override;
    void OnDisable() override;

    std::vector<Ref<IDestroyable>> _destroyable;
};

} // namespace Implementations::Audio
