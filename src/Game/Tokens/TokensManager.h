#pragma once

#include "Engine/Injection/SignalBus.h"
#include "Game/Tokens/Token.h"
#include "Game/Tokens/TokenSignals.h"
#include "SaveSystem/GameManager.h"

/// The tokens that the player holds.
class TokensManager : public Object, public Game::SaveSystem::ISaveable
{
public:
    TokensManager(const TokensConfig& config, SignalBus& signals, Game::SaveSystem::GameManager& gameManager,
                  Game::SaveSystem::SaveManager& saveManager);

    /// Fires `TokenReceivedSignal` unless the token is held already. The caller saves.
    void AddToken(const Token& token);
    bool CheckToken(std::string_view tokenID) const;
    /// True when all are held.
    bool CheckTokens(std::span<const Token* const> tokens) const;

    void PopulateSaveData(Game::SaveSystem::SaveData& record) final;
    void LoadFromSaveData(const Game::SaveSystem::SaveData& record) final;

private:
    const TokensConfig& _config;
    SignalBus& _signals;
    std::vector<const Token*> _receivedTokens;
    bool _isDirty = false;
};

class TokensManagerInstaller : public Installer
{
public:
    static void Describe(Type<TokensManagerInstaller>& type);
    void InstallBindings() override;

private:
    TokensConfig* _config = nullptr;
};
