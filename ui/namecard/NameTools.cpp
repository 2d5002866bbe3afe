// SPDX-License-Identifier: MIT
#include "ui/namecard/NameTools.h"

#include "chardata/NameText.h"
#include "ui/namecard/NameCardHover.h"
#include "ui/widgets/ControlText.h"
#include "ui/widgets/TRzMemo.h"

#include <algorithm>
#include <thread>

namespace namecard {

using ui::utf16;

std::vector<chardata::NameAnalysis> analyzeNames(const QString &text, const NameContext &context)
{
    const auto spans = chardata::splitNames(utf16(text), context.nameLength());
    // Without surrogate pairs a UTF-16 offset is a character offset, and one conversion
    // serves every name.
    const bool oneUnitEach =
        std::none_of(text.begin(), text.end(), [](QChar unit) { return unit.isSurrogate(); });
    const std::u32string characters = oneUnitEach ? text.toStdU32String() : std::u32string();
    std::vector<chardata::NameAnalysis> names(spans.size());
    const auto analyzeRange = [&](std::size_t first, std::size_t last) {
        for (std::size_t i = first; i < last; ++i) {
            const auto [start, length] = spans[i];
            names[i] = chardata::analyzeName(
                oneUnitEach ? std::u32string_view(characters).substr(start, length)
                            : text.mid(qsizetype(start), qsizetype(length)).toStdU32String(),
                context.surnameLength);
        }
    };
    // The analysis of one name touches nothing shared but the tables it reads, so the
    // thousands of names of a table are shared out among the cores.
    constexpr std::size_t namesWorthAThread = 1000;
    const std::size_t threads = std::clamp<std::size_t>(
        spans.size() / namesWorthAThread, 1, std::max(1u, std::thread::hardware_concurrency()));
    const std::size_t share = (spans.size() + threads - 1) / threads;
    {
        std::vector<std::jthread> helpers;
        for (std::size_t first = share; first < spans.size(); first += share)
            helpers.emplace_back(analyzeRange, first, std::min(first + share, spans.size()));
        analyzeRange(0, std::min(share, spans.size()));
    }
    return names;
}

void showCardsOver(TRzMemo *box, ContextSource context)
{
    new NameCardHover(box, std::move(context));
}

std::optional<chardata::NameAnalysis> nameAtPoint(const TRzMemo &box, QPoint viewportPoint,
                                                  const NameContext &context)
{
    const auto offset = box.VisibleOffsetAt(viewportPoint);
    if (!offset)
        return std::nullopt;
    const QString text = box.VisibleText();
    const auto span = chardata::nameAt(utf16(text), std::size_t(*offset), context.nameLength());
    if (!span)
        return std::nullopt;
    const QString name = text.mid(qsizetype(span->start), qsizetype(span->length));
    return chardata::analyzeName(name.toStdU32String(), context.surnameLength);
}

} // namespace namecard
