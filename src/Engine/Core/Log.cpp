/*
 * Sends a message to stderr behind its level's prefix and then, bare, to the application's
 * listeners, and turns a caught exception into one error message and a count. With no application
 * yet, messages still reach stderr.
 */
#include "Engine/Core/Log.h"

#include "Engine/Core/Application.h"

#include <cstdio>

namespace Engine
{

void Log::Write(LogLevel level, std::string_view message)
{
    const Application* application = Application::TryCurrent();
    if (application == nullptr || application->Settings().logToConsole)
    {
        static constexpr std::array<std::string_view, 3> Prefixes = {"", "warning: ", "error: "};
        const std::string line = fmt::format("{}{}\n", Prefixes.at(static_cast<size_t>(level)), message);
        std::fwrite(line.data(), 1, line.size(), stderr);
    }
    if (application != nullptr)
        application->OnLog.Invoke(level, message);
}

void ReportException(const std::exception_ptr& error, const Object* source)
{
    bool fatal = false;
    std::string message = "Unknown exception";
    try
    {
        std::rethrow_exception(error);
    }
    catch (const std::exception& exception)
    {
        // The cast also matches classes derived from `FatalError`; a thrown value that is no
        // `std::exception` keeps the default text and is not fatal.
        fatal = dynamic_cast<const FatalError*>(&exception) != nullptr;
        message = exception.what();
    }
    catch (...) // NOLINT(bugprone-empty-catch): reported below
    {
    }

    if (source != nullptr && !fatal)
        Log::Error("{} (in {})", message, source->DebugName());
    else
        Log::Error("{}", message);

    if (Application* application = Application::TryCurrent())
    {
        application->CountException();
        // Quitting comes last, so listeners have received the error and the count includes it.
        if (fatal)
            application->Quit(1);
    }
}

} // namespace Engine
