// The console report of a benchmark that races our code against a reference ("Ours/<part>"
// against "<reference>/<part>"): it keeps each run's CPU time per iteration (steadier than wall
// time on a busy machine) and prints ours over the reference's per part at the end.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

class BenchRatioReporter : public benchmark::ConsoleReporter {
public:
    BenchRatioReporter(std::vector<std::string> parts, std::string reference, std::string referenceHeading,
                       int partWidth)
        : m_parts(std::move(parts)),
          m_reference(std::move(reference)),
          m_referenceHeading(std::move(referenceHeading)),
          m_partWidth(partWidth)
    {
    }

    // Text printed after a part's ratio, such as the target it is held to.
    void SetNote(const std::string& part, std::string note) { m_notes[part] = std::move(note); }

    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration && !run.error_occurred)
                m_times[run.run_name.function_name] = run.GetAdjustedCPUTime();
    }

    void PrintRatios() const
    {
        std::printf("\n%-*s %12s %12s %8s\n", m_partWidth, "part", "ours CPU ms", m_referenceHeading.c_str(), "ratio");
        for (const std::string& part : m_parts) {
            auto ours = m_times.find("Ours/" + part);
            auto reference = m_times.find(m_reference + "/" + part);
            if (ours == m_times.end() || reference == m_times.end())
                continue;
            auto note = m_notes.find(part);
            std::printf("%-*s %12.2f %12.2f %8.2f%s\n", m_partWidth, part.c_str(), ours->second, reference->second,
                        ours->second / reference->second, note != m_notes.end() ? note->second.c_str() : "");
        }
    }

private:
    std::vector<std::string> m_parts;
    std::string m_reference;
    std::string m_referenceHeading;
    int m_partWidth;
    std::map<std::string, std::string> m_notes;
    std::map<std::string, double> m_times;
};
