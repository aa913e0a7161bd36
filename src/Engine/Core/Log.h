#pragma once

#include <fmt/core.h>

#include <exception>
#include <stdexcept>
#include <string_view>

namespace Engine
{

class Object;

enum class LogLevel
{
    Info,
    Warning,
    Error
};

namespace Log
{

void Write(LogLevel level, std::string_view message);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args)
{
    Write(LogLevel::Info, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args)
{
    Write(LogLevel::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args)
{
    Write(LogLevel::Error, fmt::vformat(format, fmt::make_format_args(args...)));
}

} // namespace Log

/// An error that the game cannot play on from, such as broken content. Reporting one ends the run.
class FatalError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

/// Logs and counts an exception that reached the engine. `source` may be null.
void ReportException(const std::exception_ptr& error, const Object* source);

/// Runs a callback into game code; an exception is reported and the frame goes on.
template <class Callback>
void Guarded(const Object* source, const Callback& callback)
{
    try
    {
        callback();
    }
    catch (...)
    {
        ReportException(std::current_exception(), source);
    }
}

} // namespace Engine
