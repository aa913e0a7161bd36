/*
 * Holds the received tokens as pointers to their assets and saves them as ids. The constructor
 * registers the manager for saving and loads at once, so held tokens can be checked as soon as it
 * exists. AddToken marks the list as changed, and PopulateSaveData writes it out only then.
 */
#include "Game/Tokens/TokensManager.h"

TokensManager::TokensManager(const TokensConfig& config, SignalBus& signals, Game::SaveSystem::GameManager& gameManager,
                             Game::SaveSystem::SaveManager& saveManager)
    : _config(config), _signals(signals)
{
    gameManager.AddSaveable(*this);
    LoadFromSaveData(*saveManager.ActualData());
}

void TokensManager::AddToken(const Token& token)
{
    if (CheckToken(token.ID()))
        return;
    _receivedTokens.push_back(&token);
    _isDirty = true; // before the signal, whose listeners may save
    _signals.Fire(TokenReceivedSignal{&token});
}

bool TokensManager::CheckToken(std::string_view tokenID) const
{
    // Compares ids and not pointers, so two assets with the same id count as one token.
    return std::ranges::find(_receivedTokens, tokenID, &Token::ID) != _receivedTokens.end();
}

bool TokensManager::CheckTokens(std::span<const Token* const> tokens) const
{
    // An empty list gives true, so a requirement without tokens is met.
    return std::ranges::all_of(tokens, [this](const Token* token) { return CheckToken(token->ID()); });
}

void TokensManager::PopulateSaveData(Game::SaveSystem::SaveData& record)
{
    // With no change the record is left alone, so it must already hold the tokens from before.
    if (!_isDirty)
        return;
    record.aviableTokens.clear();
    for (const Token* token : _receivedTokens)
        record.aviableTokens.push_back(token->ID());
    _isDirty = false;
}

void TokensManager::LoadFromSaveData(const Game::SaveSystem::SaveData& record)
{
    _receivedTokens.clear();
    for (const std::string& id : record.aviableTokens)
    {
        // An id that the config does not know is skipped. It stays in the record until the next
        // changed save rewrites the list.
        if (const Token* token = _config.GetTokenByID(id))
            _receivedTokens.push_back(token);
    }
}

void TokensManagerInstaller::Describe(Type<TokensManagerInstaller>& type)
{
    type.Base<Installer>().Field("_config", &TokensManagerInstaller::_config, Required);
}

void TokensManagerInstaller::InstallBindings()
{
    // The manager's constructor takes this config, so the container needs it to build the manager.
    GetContainer().BindInstance(*_config);
    GetContainer().Bind<TokensManager>().As<Game::SaveSystem::ISaveable>().NonLazy();
}
