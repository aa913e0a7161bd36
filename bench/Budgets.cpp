/*
 * Turns each reported figure into a row of text, and prints the rows once main has run the
 * benchmarks. A missed budget shows only as a word in its row: nothing throws and the exit status
 * stays 0. The rows are shared without a lock, so figures must be reported from one thread at a
 * time.
 */
#include "bench/Budgets.h"

#include "Engine/Core/OrderedMap.h"

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <algorithm>
#include <ctime>
#include <numeric>
#include <stdexcept>

namespace
{

/// By figure, so that a benchmark that runs several times leaves its last result.
Engine::OrderedMap<std::string, std::string> rows;

void AddRow(const std::string& figure, double value, const std::string& unit, const std::string& verdict)
{
    // The column widths must match those of the header that main prints.
    rows[figure] = fmt::format("{:<64} {:>10.3f} {:<7} {}", figure, value, unit, verdict);
}

} // namespace

void Budgets::AtMost(const std::string& figure, double value, double budget, const std::string& unit)
{
    // The verdict compares unrounded values, so 33.0004 against 33 prints as 33.000 but is MISSED.
    // Four significant digits show a budget of 60000 as 6e+04.
    AddRow(figure, value, unit, fmt::format("at most  {:<9.4g} {}", budget, value <= budget ? "ok" : "MISSED"));
}

void Budgets::AtLeast(const std::string& figure, double value, double budget, const std::string& unit)
{
    AddRow(figure, value, unit, fmt::format("at least {:<9.4g} {}", budget, value >= budget ? "ok" : "MISSED"));
}

void Budgets::Note(const std::string& figure, double value, const std::string& unit)
{
    AddRow(figure, value, unit, "");
}

double Budgets::ThreadMilliseconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

double Budgets::Median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    // Four values give index 1, the lower middle; five give index 2. The check above keeps the
    // unsigned size - 1 from wrapping.
    const auto middle = values.begin() + static_cast<std::ptrdiff_t>((values.size() - 1) / 2);
    std::ranges::nth_element(values, middle);
    return *middle;
}

void Budgets::QuickestFrames::Add(const std::vector<double>& milliseconds)
{
    // The first run is taken whole, so the loop below compares it with itself and changes nothing.
    if (_milliseconds.empty())
        _milliseconds = milliseconds;
    else if (milliseconds.size() != _milliseconds.size())
        throw std::runtime_error(fmt::format("A run of {} frames differs from one of {}: it is not the same work",
                                             milliseconds.size(), _milliseconds.size()));
    for (size_t frame = 0; frame < milliseconds.size(); ++frame)
        _milliseconds[frame] = std::min(_milliseconds[frame], milliseconds[frame]);
}

double Budgets::QuickestFrames::Total() const
{
    return std::reduce(_milliseconds.begin(), _milliseconds.end());
}

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 2;
    benchmark::RunSpecifiedBenchmarks();

    fmt::print("\n{:<64} {:>10} {:<7} {}\n", "figure", "measured", "", "budget");
    for (const auto& [figure, row] : rows)
        fmt::print("{}\n", row);
}
