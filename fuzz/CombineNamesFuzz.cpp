// SPDX-License-Identifier: MIT
// Counting and combining on any bytes: no read out of bounds, at most one character per
// two bytes, and a result of exactly `count` names of the requested shape; 两字组合 gives names
// of its shape too.
#include "ExactText.h"
#include "FuzzCheck.h"
#include "core/CodePage936.h"
#include "core/CombineNames.h"
#include "core/CombinePairs.h"
#include "core/DoubleByteChars.h"

#include <charconv>
#include <fuzzer/FuzzedDataProvider.h>

namespace {

// Each name is surname, fixed character and candidate in the requested order, the
// candidate one double-byte character of the list, and the candidates in list order.
void checkNames(const CombineRequest &request, const CombineResult &result)
{
    const std::size_t separator = request.spaces > 0 ? std::size_t(request.spaces) : 0;
    const std::size_t nameSize = request.surname.size() + request.fixed.size() + 2;
    const std::size_t count = std::size_t(result.count);
    FUZZ_CHECK(result.text.size() == count * nameSize + (count - 1) * separator);

    const std::string_view text = result.text.view();
    const std::size_t candidateAt =
        request.surname.size() + (request.position == 0 ? request.fixed.size() : 0);
    const std::size_t fixedAt = request.surname.size() + (request.position == 0 ? 0 : 2);
    std::size_t listFrom = 0;
    for (std::size_t k = 0; k < count; ++k) {
        const std::string_view name = text.substr(k * (nameSize + separator), nameSize);
        FUZZ_CHECK(name.starts_with(request.surname.view()));
        FUZZ_CHECK(name.substr(fixedAt, request.fixed.size()) == request.fixed.view());
        const std::string_view candidate = name.substr(candidateAt, 2);
        FUZZ_CHECK(gbk::charLengthAt(candidate, 0) == 2);
        listFrom = request.list.view().find(candidate, listFrom);
        FUZZ_CHECK(listFrom != std::string::npos);
        listFrom += 2;
        if (k + 1 < count)
            FUZZ_CHECK(text.substr(k * (nameSize + separator) + nameSize, separator)
                       == std::string(separator, ' '));
    }
}

// The number in a caption of the form 组合结果(n), n in decimal without leading zeros, read
// back from its bytes; -1 when the caption has another form.
int captionCount(std::string_view caption)
{
    constexpr std::string_view prefix = "\xD7\xE9\xBA\xCF\xBD\xE1\xB9\xFB("; // 组合结果(
    if (!caption.starts_with(prefix) || !caption.ends_with(')'))
        return -1;
    const std::string_view digits =
        caption.substr(prefix.size(), caption.size() - prefix.size() - 1);
    if (digits.size() > 1 && digits.front() == '0')
        return -1;
    int number = -1;
    const char *end = digits.data() + digits.size();
    const auto parsed = std::from_chars(digits.data(), end, number);
    return parsed.ec == std::errc() && parsed.ptr == end ? number : -1;
}

// 两字组合 on the same input: the list's head as the first list, the fixed character's bytes
// as the second when the position asks for one, the options from the spaces' low bits. The
// head is short because the names grow with the square of the list. Each name is the surname
// and two double-byte characters of the lists, joined by the spaces asked for.
void checkPairs(const CombineRequest &request)
{
    constexpr std::size_t pairListBytes = 96;
    PairRequest pairs;
    pairs.surname = request.surname;
    pairs.first = GbkText(request.list.view().substr(0, pairListBytes));
    if (request.position != 0)
        pairs.second = request.fixed;
    pairs.bothOrders = (request.spaces & 1) != 0;
    pairs.doubled = (request.spaces & 2) != 0;
    pairs.spaces = request.spaces >> 2;
    const CombineResult result = CombinePairs(pairs);
    FUZZ_CHECK(captionCount(result.caption.view()) == result.count);

    const std::size_t separator = pairs.spaces > 0 ? std::size_t(pairs.spaces) : 0;
    const std::size_t nameSize = pairs.surname.size() + 4;
    const std::size_t count = std::size_t(result.count);
    FUZZ_CHECK(result.text.size() == (count == 0 ? 0 : count * nameSize + (count - 1) * separator));
    const std::string_view lists[] = { pairs.first.view(),
                                       pairs.second ? pairs.second->view() : pairs.first.view() };
    for (std::size_t k = 0; k < count; ++k) {
        const std::string_view name =
            result.text.view().substr(k * (nameSize + separator), nameSize);
        FUZZ_CHECK(name.starts_with(pairs.surname.view()));
        const std::string_view characters = name.substr(pairs.surname.size());
        for (std::size_t at = 0; at < 4; at += 2) {
            FUZZ_CHECK(gbk::charLengthAt(characters, at) == 2);
            const std::string_view character = characters.substr(at, 2);
            FUZZ_CHECK(lists[0].find(character) != std::string_view::npos
                       || lists[1].find(character) != std::string_view::npos);
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    CombineRequest request;
    request.position = input.ConsumeIntegralInRange(-1, 2);
    // The spin box holds 0 to 100; beyond that only the memory for the spaces grows.
    request.spaces = input.ConsumeIntegralInRange(-8, 120);
    request.surname = GbkText(input.ConsumeRandomLengthString(16));
    request.fixed = GbkText(input.ConsumeRandomLengthString(16));
    const ExactText list(input.ConsumeRemainingBytesAsString());
    request.list = GbkText(list.view());

    const int count = CountDoubleByteChars(list.view());
    FUZZ_CHECK(count >= 0 && std::size_t(count) * 2 <= list.view().size());

    const CombineResult result = CombineNames(request);
    FUZZ_CHECK(result.count == count);
    FUZZ_CHECK(captionCount(result.caption.view()) == count);
    if (count == 0)
        FUZZ_CHECK(result.text.empty());
    else
        checkNames(request, result);
    checkPairs(request);
    return 0;
}
