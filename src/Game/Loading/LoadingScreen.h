#pragma once

#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Game/Loading/LoadingOperation.h"

namespace Game::Loading
{

/// Covers a change of scene. It runs on real time, because a level may be left paused or in slow motion.
class LoadingScreen : public Component
{
public:
    static void Describe(Type<LoadingScreen>& type);

    /// Shows each operation in turn, then hides.
    Task<> Load(std::vector<std::shared_ptr<ILoadingOperation>> operations);
    void OnProgress(float progress) { _targetProgress = _barScale * progress; }
    void ResetFill();

private:
    void Awake() override { GetGameObject().KeepAcrossScenes(); }
    void Update() override;
    Task<> WaitForBar();

    Ref<GameObject> _container;
    Ref<Image> _progressFill;
    Ref<Text> _loadingInfo;
    float _barSpeed = 1; ///< Fill gained per second.
    float _barScale = 1;
    float _targetProgress = 0;
};

} // namespace Game::Loading
