#pragma once

#include <algorithm>
#include <string>
#include <vector>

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

/// Of an odd count, the middle one; of an even count, the lower of the two in the middle.
double Median(std::vector<double> values);

/// A case held against another, each as the median of the pairs measured.
struct Comparison
{
    double measured = 0;
    double yardstick = 0;
    double ratio = 0; ///< The median of the pairs' own ratios, which load that comes and goes disturbs least.
};

/// Measures the two cases in turn, `pairs` times, so that a change in the load of the machine meets both alike. Every
/// other pair starts with the yardstick, so that neither case always runs on caches that the other has warmed.
template <class Measured, class Yardstick>
Comparison Compare(int pairs, const Measured& measured, const Yardstick& yardstick)
{
    std::vector<double> measures;
    std::vector<double> yardsticks;
    std::vector<double> ratios;
    for (int pair = 0; pair < pairs; ++pair)
    {
        double first = 0;
        double second = 0;
        if (pair % 2 == 0)
        {
            first = measured();
            second = yardstick();
        }
        else
        {
            second = yardstick();
            first = measured();
        }
        measures.push_back(first);
        yardsticks.push_back(second);
        ratios.push_back(first / second);
    }
    return {Median(measures), Median(yardsticks), Median(ratios)};
}

/// Frame by frame, the quickest of runs that do the same work each time, so that a disturbance spoils one frame of
/// one run and not the figure.
class QuickestFrames
{
public:
    void Add(const std::vector<double>& milliseconds);

    const std::vector<double>& Milliseconds() const { return _milliseconds; }
    double Total() const;

private:
    std::vector<double> _milliseconds;
};

/// The quickest of several runs, which is the one that other work on the machine disturbed least.
template <class Run>
double Quickest(int runs, const Run& run)
{
    double best = run();
    for (int index = 1; index < runs; ++index)
        best = std::min(best, run());
    return best;
}

} // namespace Budgets
