// SPDX-License-Identifier: MIT
// Any text as a table's names and any filter: no crash, and every name the filter keeps
// passes each part of it, checked on the analysis apart from the filter's own code;
// every name's 推荐 score lies within 0 to 100, and under the cap when the name warns.
#include "FuzzCheck.h"
#include "FuzzedFilter.h"
#include "chardata/NameAnalysis.h"
#include "chardata/NameFilter.h"
#include "chardata/NameText.h"
#include "chardata/Recommendation.h"

#include <fuzzer/FuzzedDataProvider.h>
#include <string>

namespace {

using chardata::NameAnalysis;
using chardata::NameFilter;

// A box's text holds any UTF-16 units; a lone surrogate reads as U+FFFD, as Qt reads it.
std::u32string decode(std::u16string_view units)
{
    std::u32string text;
    for (std::size_t i = 0; i < units.size(); ++i) {
        const char16_t unit = units[i];
        if (unit >= 0xD800 && unit < 0xDC00 && i + 1 < units.size() && units[i + 1] >= 0xDC00
            && units[i + 1] < 0xE000) {
            text += char32_t(0x10000 + ((unit - 0xD800) << 10) + (units[i + 1] - 0xDC00));
            ++i;
        } else {
            text += unit >= 0xD800 && unit < 0xE000 ? U'\uFFFD' : char32_t(unit);
        }
    }
    return text;
}

// What the table and the card show of every name.
void showAll(const NameAnalysis &name)
{
    const std::u32string_view given = name.name.view().substr(name.surnameLength);
    std::size_t shown = name.pinyin().size() + name.toneNumbers().size() + name.strokeList().size()
        + name.kangxiStrokeList().size() + name.levelText().size() + name.notesText().size();
    if (name.grids)
        shown += name.grids->figuresText().size() + name.grids->talentsText().size();
    for (const auto &source : name.sources) {
        const std::u32string line = source.sentence();
        FUZZ_CHECK(source.first < source.second && source.second < line.size());
        FUZZ_CHECK(line[source.first] == given[0] && line[source.second] == given[1]);
        shown += source.citation().size();
    }
    FUZZ_CHECK(shown > 0);
    const chardata::Recommendation recommendation = chardata::recommend(chardata::nameFacts(name));
    FUZZ_CHECK(recommendation.score >= 0 && recommendation.score <= 100);
    FUZZ_CHECK(!name.hasHomophoneWarning() || recommendation.score <= chardata::homophoneCap);
    FUZZ_CHECK(!recommendation.breakdownText().empty());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    const std::size_t nameLength = input.ConsumeIntegralInRange<std::size_t>(0, 5);
    const std::size_t surnameLength = input.ConsumeIntegralInRange<std::size_t>(0, 3);
    const NameFilter filter = fuzzed::anyFilter(input, nameLength);
    const std::string bytes = input.ConsumeRemainingBytesAsString();
    std::u16string units(bytes.size() / 2, u'\0');
    for (std::size_t i = 0; i < units.size(); ++i)
        units[i] = char16_t(std::uint8_t(bytes[2 * i]) | std::uint8_t(bytes[2 * i + 1]) << 8);

    for (const auto &span : chardata::splitNames(units, nameLength)) {
        const NameAnalysis name = chardata::analyzeName(
            decode(std::u16string_view(units).substr(span.start, span.length)), surnameLength);
        showAll(name);
        if (filter.accepts(name)) {
            for (const chardata::FilterPart part : chardata::allFilterParts)
                FUZZ_CHECK(fuzzed::holds(part, filter, name));
        }
    }
    return 0;
}
