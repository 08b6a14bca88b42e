// Times a few runs of one piece of work: the fastest and the median, in milliseconds. The
// fastest is the steadiest on a shared machine; the median shows how much it drifts.
#pragma once

#include <algorithm>
#include <chrono>
#include <functional>
#include <vector>

class BenchRuns {
public:
    static constexpr int kRuns = 5;

    explicit BenchRuns(const std::function<void()>& run, int runs = kRuns)
    {
        for (int k = 0; k < runs; ++k) {
            const auto start = std::chrono::steady_clock::now();
            run();
            m_times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        }
        std::sort(m_times.begin(), m_times.end());
    }

    double Min() const { return m_times.front(); }
    double Median() const { return m_times[m_times.size() / 2]; }

private:
    std::vector<double> m_times;
};
