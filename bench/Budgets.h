#pragma once

#include <string>

/// The figures that the benchmarks measure, printed as a table against their budgets when all have run.
namespace Budgets
{

/// A figure that should stay at or under its budget.
void AtMost(const std::string& figure, double value, double budget, const std::string& unit);
void AtLeast(const std::string& figure, double value, double budget, const std::string& unit);
/// A figure that others are measured against.
void Note(const std::string& figure, double value, const std::string& unit);

/// Milliseconds of this thread's processor time, which other work on the machine disturbs less than the wall clock.
double ThreadMilliseconds();

template <class Work>
double Milliseconds(const Work& work)
{
    const double start = ThreadMilliseconds();
    work();
    return ThreadMilliseconds() - start;
}

} // namespace Budgets
