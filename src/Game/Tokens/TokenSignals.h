#pragma once

class Token;

/// A token that was not held before has been received.
struct TokenReceivedSignal
{
    const Token* token = nullptr;
};

/// A quest wants the region that the token opens shown ahead of time.
struct PreviewIslandShowSignal
{
    const Token* targetToken = nullptr;
};

struct PreviewIslandHideSignal
{
    const Token* targetToken = nullptr;
};
