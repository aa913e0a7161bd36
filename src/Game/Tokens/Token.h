#pragma once

#include "Engine/Engine.h"

/// A named achievement: won levels and discoveries grant them; the island, quests and buttons ask for them.
class Token : public Asset
{
public:
    static void Describe(Type<Token>& type) { type.Field("_id", &Token::_id, Required).Field("_name", &Token::_name); }

    const std::string& ID() const { return _id; }
    const std::string& Name() const { return _name; }

private:
    std::string _id;
    std::string _name;
};

/// Every token. One that is not listed here is forgotten at the next start.
class TokensConfig : public Asset
{
public:
    static void Describe(Type<TokensConfig>& type) { type.Field("_tokens", &TokensConfig::_tokens); }

    /// Null when no token has the id.
    const Token* GetTokenByID(std::string_view id) const
    {
        const auto token = std::ranges::find(_tokens, id, &Token::ID);
        return token != _tokens.end() ? *token : nullptr;
    }

private:
    std::vector<const Token*> _tokens;
};
