#pragma once

#include "Game/Tokens/TokensManager.h"

namespace Implementations::Arcade
{

/// An authored condition over the tokens that the player holds.
class ITokenRequirement
{
public:
    virtual ~ITokenRequirement() = default;

    virtual bool CheckRequirements(const TokensManager& tokensManager) const = 0;
};

/// Met when all are held, and so by an empty list.
class AndTokenRequirement : public Object, public ITokenRequirement
{
public:
    static void Describe(Type<AndTokenRequirement>& type)
    {
        type.Field("_requiredTokens", &AndTokenRequirement::_requiredTokens);
    }

    bool CheckRequirements(const TokensManager& tokensManager) const override
    {
        return tokensManager.CheckTokens(_requiredTokens);
    }

private:
    std::vector<const Token*> _requiredTokens;
};

/// Met when any is held, and so never by an empty list.
class OrTokenRequirement : public Object, public ITokenRequirement
{
public:
    static void Describe(Type<OrTokenRequirement>& type)
    {
        type.Field("_requiredTokens", &OrTokenRequirement::_requiredTokens);
    }

    bool CheckRequirements(const TokensManager& tokensManager) const override
    {
        return std::ranges::any_of(_requiredTokens,
                                   [&](const Token* token) { return tokensManager.CheckToken(token->ID()); });
    }

private:
    std::vector<const Token*> _requiredTokens;
};

} // namespace Implementations::Arcade
