// SPDX-License-Identifier: MIT
// Counting and combining at the sizes the goals name, each beside a memcpy of as many bytes
// in the same run: counting 1 MiB of lists at 1 GB/s or more, and combining every
// double-byte character of code page 936 within three times the copy of its result.
// Build in Release: cmake -DCMAKE_BUILD_TYPE=Release -DVELQUOR_BENCH=ON, then run
// bench/NameBuildingBench. The ratios print after the table.
#include "core/CodePage936.h"
#include "core/CombineNames.h"
#include "core/CombinePairs.h"
#include "core/DoubleByteChars.h"

#include <benchmark/benchmark.h>
#include <cstring>
#include <iostream>
#include <map>

namespace {

constexpr std::size_t oneMiB = 1 << 20;

// Every lead and trail byte pair that the converter maps to one character.
const GbkText &everyDoubleByteCharacter()
{
    static const GbkText all = [] {
        GbkText text;
        for (int lead = 0x81; lead <= 0xFE; ++lead) {
            for (int trail = 0x40; trail <= 0xFE; ++trail) {
                const std::string pair { char(lead), char(trail) };
                const std::u16string unicode = gbk::decode(pair);
                if (unicode.size() == 1 && unicode[0] != u'\uFFFD')
                    text.appendBytes(pair);
            }
        }
        return text;
    }();
    return all;
}

// Lists as people keep them: runs of characters between blanks, line breaks, a few digits.
const GbkText &mixedMebibyte()
{
    static const GbkText text = [] {
        const GbkText &all = everyDoubleByteCharacter();
        const char *const between[] = { "  ", "\r\n", " ", "abc123 " };
        GbkText mixed;
        for (std::size_t i = 0; mixed.size() < oneMiB; ++i) {
            mixed.appendBytes(all.view().substr((i * 16) % (all.size() - 16), 16));
            mixed.appendBytes(between[i % 4]);
        }
        mixed.resize(oneMiB);
        return mixed;
    }();
    return text;
}

CombineRequest everyCharacterRequest()
{
    return { gbk::fromUtf16(u"欧阳"), gbk::fromUtf16(u"子"), everyDoubleByteCharacter(), 0, 2 };
}

// Nanoseconds of processor time per iteration of each benchmark, for the ratios.
std::map<std::string, double> &secondsPerRun()
{
    static std::map<std::string, double> seconds;
    return seconds;
}

void copyBytes(benchmark::State &state, std::size_t bytes)
{
    const std::string source(bytes, 'x');
    std::string target(bytes, '\0');
    for (auto _ : state) {
        std::memcpy(target.data(), source.data(), bytes);
        benchmark::DoNotOptimize(target.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(std::int64_t(state.iterations() * bytes));
}

void BM_CountDoubleByteChars(benchmark::State &state)
{
    const GbkText &text = mixedMebibyte();
    for (auto _ : state)
        benchmark::DoNotOptimize(CountDoubleByteChars(text.view()));
    state.SetBytesProcessed(std::int64_t(state.iterations() * text.size()));
    state.counters["chars"] = CountDoubleByteChars(text.view());
}

void BM_CopyCountedBytes(benchmark::State &state)
{
    copyBytes(state, mixedMebibyte().size());
}

void BM_CombineNames(benchmark::State &state)
{
    const CombineRequest request = everyCharacterRequest();
    std::size_t bytes = 0;
    for (auto _ : state) {
        const CombineResult result = CombineNames(request);
        bytes = result.text.size();
        benchmark::DoNotOptimize(result.text.data());
    }
    state.SetBytesProcessed(std::int64_t(state.iterations() * bytes));
    state.counters["names"] = CombineNames(request).count;
}

void BM_CopyCombinedBytes(benchmark::State &state)
{
    copyBytes(state, CombineNames(everyCharacterRequest()).text.size());
}

// Two element lists of 228 characters in both orders: 103,968 names of 两字组合.
void BM_CombinePairs(benchmark::State &state)
{
    const GbkText &all = everyDoubleByteCharacter();
    PairRequest request;
    request.surname = gbk::fromUtf16(u"李");
    request.first = GbkText(all.view().substr(0, 228 * 2));
    request.second = GbkText(all.view().substr(228 * 2, 228 * 2));
    request.bothOrders = true;
    request.spaces = 2;
    std::size_t bytes = 0;
    for (auto _ : state) {
        const CombineResult result = CombinePairs(request);
        bytes = result.text.size();
        benchmark::DoNotOptimize(result.text.data());
    }
    state.SetBytesProcessed(std::int64_t(state.iterations() * bytes));
    state.counters["names"] = CombinePairs(request).count;
}

void BM_CopyPairBytes(benchmark::State &state)
{
    copyBytes(state, 103968 * 8 - 2);
}

BENCHMARK(BM_CountDoubleByteChars);
BENCHMARK(BM_CopyCountedBytes);
BENCHMARK(BM_CombineNames);
BENCHMARK(BM_CopyCombinedBytes);
BENCHMARK(BM_CombinePairs);
BENCHMARK(BM_CopyPairBytes);

// Keeps each benchmark's processor time per iteration (the machine may be shared, so not
// the wall time) as well as printing the table.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    RatioReporter()
        : ConsoleReporter(OO_Tabular)
    {
    }

    void ReportRuns(const std::vector<Run> &runs) override
    {
        // With --benchmark_repetitions, the mean stands for the benchmark.
        for (const Run &run : runs) {
            if (run.run_type == Run::RT_Iteration || run.aggregate_name == "mean")
                secondsPerRun()[run.run_name.function_name] = run.GetAdjustedCPUTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }
};

} // namespace

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const auto &seconds = secondsPerRun();
    const auto ratio = [&](const char *work, const char *copy) {
        return seconds.count(work) && seconds.count(copy) ? seconds.at(work) / seconds.at(copy)
                                                          : 0.0;
    };
    const double countNs =
        seconds.count("BM_CountDoubleByteChars") ? seconds.at("BM_CountDoubleByteChars") : 0.0;
    std::cout << "counting: " << (countNs > 0 ? double(oneMiB) / countNs : 0.0)
              << " GB/s (goal 1), " << ratio("BM_CountDoubleByteChars", "BM_CopyCountedBytes")
              << "x the copy\n"
              << "combining: " << ratio("BM_CombineNames", "BM_CopyCombinedBytes")
              << "x the copy of its result (goal 3 or less)\n"
              << "两字组合: " << ratio("BM_CombinePairs", "BM_CopyPairBytes")
              << "x the copy of its result\n";
    benchmark::Shutdown();
}
