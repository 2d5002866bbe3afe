// SPDX-License-Identifier: MIT
// Sources in the classics for the 20,000 names of a large name table, given names made of
// pairs of the starting lists' characters spread over all the lists: the goal is at most
// 20 ms for all of them. The index is made at build time; its first use, timed apart, only
// reads it. Every pair
// of the lists' characters is timed too, counting the pairs that have a source.
// Build in Release: cmake -DCMAKE_BUILD_TYPE=Release -DVELQUOR_BENCH=ON, then run
// bench/ClassicSourcesBench.
#include "chardata/ClassicSources.h"
#include "chardata/NameAnalysis.h"
#include "core/CodePage936.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdint>
#include <fstream>
#include <sstream>

namespace {

constexpr std::size_t tableSize = 20000;

// The characters of the starting element lists, in list order.
std::u32string startingCharacters()
{
    std::ifstream file(VELQUOR_DATA_DIR "/myini.ini", std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    std::u32string characters;
    std::istringstream lines(bytes.str());
    const std::string listKey = gbk::fromUtf16(u"属").bytes();
    for (std::string line; std::getline(lines, line);) {
        const auto equals = line.find('=');
        if (!line.starts_with(listKey) || equals == std::string::npos)
            continue;
        for (const char16_t character : gbk::decode(line.substr(equals + 1)))
            if (character >= u'\u3400')
                characters += char32_t(character);
    }
    return characters;
}

const std::u32string &listCharacters()
{
    static const std::u32string characters = startingCharacters();
    return characters;
}

// Two-character given names from the lists' characters, pairs numbered row by row (a doubled
// character too): every step-th pair, as many as asked for.
std::vector<std::u32string> pairsOfTheLists(std::size_t step, std::size_t count)
{
    const std::u32string &characters = listCharacters();
    const std::size_t side = characters.size();
    std::vector<std::u32string> result;
    for (std::size_t pair = 0; pair < side * side && result.size() < count; pair += step)
        result.push_back({ characters[pair / side], characters[pair % side] });
    return result;
}

const std::vector<std::u32string> &givenNames()
{
    // Spread evenly over all pairs, so the table's names reach every list.
    static const std::vector<std::u32string> names = [] {
        const std::size_t side = listCharacters().size();
        return pairsOfTheLists(std::max<std::size_t>(1, side * side / tableSize), tableSize);
    }();
    return names;
}

std::size_t countWithSource(const std::vector<std::u32string> &names)
{
    std::size_t withSource = 0;
    for (const auto &name : names)
        withSource += chardata::classicSources(name).empty() ? 0 : 1;
    return withSource;
}

void BM_FirstUse(benchmark::State &state)
{
    // The first iteration is the first lookup; one iteration is the figure.
    for (auto _ : state)
        benchmark::DoNotOptimize(chardata::classicSources(U"子衿").size());
}

void sourcesOf(benchmark::State &state, const std::vector<std::u32string> &names)
{
    std::size_t withSource = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(withSource = countWithSource(names));
    state.counters["names"] = double(names.size());
    state.counters["with_source"] = double(withSource);
}

void BM_SourcesOfTwentyThousandNames(benchmark::State &state)
{
    sourcesOf(state, givenNames());
}

void BM_SourcesOfEveryPairOfTheLists(benchmark::State &state)
{
    static const std::vector<std::u32string> everyPair = pairsOfTheLists(1, SIZE_MAX);
    sourcesOf(state, everyPair);
}

void BM_AnalysesOfTwentyThousandNames(benchmark::State &state)
{
    std::vector<std::u32string> names;
    for (const auto &given : givenNames())
        names.push_back(U"欧阳" + given);
    for (auto _ : state) {
        for (const auto &name : names)
            benchmark::DoNotOptimize(chardata::analyzeName(name, 2).sources.size());
    }
}

BENCHMARK(BM_FirstUse)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SourcesOfTwentyThousandNames)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AnalysesOfTwentyThousandNames)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SourcesOfEveryPairOfTheLists)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
