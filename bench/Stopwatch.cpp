#include "Stopwatch.h"

#include <algorithm>
#include <chrono>

namespace Stopwatch {

double nsPerCall(const std::function<void()> &work, int calls, const std::function<void()> &afterwards, int batches)
{
    using Clock = std::chrono::steady_clock;
    using Ns = std::chrono::duration<double, std::nano>;

    // The first call meets cold caches and lazy set-ups; it is not counted.
    work();
    if (afterwards)
        afterwards();

    std::vector<double> perCall;
    for (int batch = 0; batch < batches; ++batch) {
        Ns total{0};
        if (afterwards) {
            for (int i = 0; i < calls; ++i) {
                const auto start = Clock::now();
                work();
                total += Clock::now() - start;
                afterwards();
            }
        } else {
            const auto start = Clock::now();
            for (int i = 0; i < calls; ++i)
                work();
            total = Clock::now() - start;
        }
        perCall.push_back(total.count() / calls);
    }
    return median(perCall);
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

} // namespace Stopwatch
