// SPDX-License-Identifier: MIT
// What hearing a name in the word tables costs beside the whole analysis of the name, over
// 20,000 three-character names as the name table gets them. Build in Release with
// -DVELQUOR_BENCH=ON, then run bench/SoundsLikeBench; per_name is the time for one name.
#include "chardata/CharInfo.h"
#include "chardata/Homophones.h"
#include "chardata/NameAnalysis.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int nameCount = 20000;

// A surname, a fixed character and every readable candidate in turn, as combining gives.
const std::vector<std::u32string> &names()
{
    static const std::vector<std::u32string> all = [] {
        std::u32string candidates;
        for (char32_t code = 0x4E00; candidates.size() < 3000; ++code) {
            if (chardata::lookup(code).known())
                candidates += code;
        }
        std::vector<std::u32string> result;
        for (int i = 0; i < nameCount; ++i)
            result.push_back(std::u32string(U"张子")
                             + candidates[std::size_t(i) % candidates.size()]);
        return result;
    }();
    return all;
}

void perName(benchmark::State &state)
{
    state.counters["per_name"] = benchmark::Counter(
        nameCount, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_AnalyzeNames(benchmark::State &state)
{
    for (auto _ : state) {
        for (const auto &name : names())
            benchmark::DoNotOptimize(chardata::analyzeName(name, 1));
    }
    perName(state);
}

void BM_SoundsLike(benchmark::State &state)
{
    std::vector<std::vector<chardata::CharAnalysis>> analysed;
    for (const auto &name : names())
        analysed.push_back(chardata::analyzeName(name, 1).characters);
    for (auto _ : state) {
        for (const auto &characters : analysed)
            benchmark::DoNotOptimize(chardata::soundsLike(characters, 1));
    }
    perName(state);
}

BENCHMARK(BM_AnalyzeNames)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SoundsLike)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
