#pragma once

#include <functional>
#include <string>
#include <vector>

/// Makes named pipes at these paths.
void MakePipes(const std::vector<std::string>& paths);

/// Runs `call` on a thread of its own. Opening a pipe waits for its other end: should the call still run after a few
/// seconds, the pipes are opened from both ends until it ends, so that a test fails instead of waiting for ever.
/// True when the call ended in time.
bool EndsWithoutWaitingOnPipes(const std::vector<std::string>& paths, const std::function<void()>& call);
