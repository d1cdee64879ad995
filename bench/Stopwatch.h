#pragma once

#include <functional>
#include <vector>

// In-process timing for the benchmarks: the median, over several batches, of
// the time one call of work takes.
namespace Stopwatch {

// Nanoseconds per call of work: each batch makes the given number of calls
// and the median batch counts. When afterwards is given, it runs after every
// call outside the timing (for what the event loop would do next), and each
// call is timed alone.
double nsPerCall(const std::function<void()> &work, int calls, const std::function<void()> &afterwards = {},
                 int batches = 9);

// The median of the values.
double median(std::vector<double> values);

} // namespace Stopwatch
