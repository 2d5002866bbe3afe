// SPDX-License-Identifier: MIT
#include "core/CombineNames.h"

#include "core/CodePage936.h"
#include "core/DoubleByteChars.h"
#include "core/DoubleByteScan.h"

#include <algorithm>
#include <cstring>

GbkText combineCaption(int count)
{
    static const GbkText prefix = gbk::fromUtf16(u"组合结果(");
    return GbkText(prefix).appendBytes(std::to_string(count)).appendBytes(")");
}

CombineResult CombineNames(const CombineRequest &request)
{
    CombineResult result;
    result.count = CountDoubleByteChars(request.list.view());
    result.caption = combineCaption(result.count);
    if (result.count == 0)
        return result;

    // Every name has the same bytes but for its candidate: lay the text out as copies of
    // one name and its separator (doubling, so it goes at the speed of a copy), then put
    // each candidate into its slot.
    const std::size_t separatorSize = request.spaces > 0 ? std::size_t(request.spaces) : 0;
    const bool fixedFirst = request.position == 0;
    const GbkText name = request.surname + (fixedFirst ? request.fixed : GbkText()) + GbkText("??")
        + (fixedFirst ? GbkText() : request.fixed);
    const std::size_t candidateAt =
        request.surname.size() + (fixedFirst ? request.fixed.size() : 0);
    const std::size_t stride = name.size() + separatorSize;
    const std::size_t total = std::size_t(result.count) * stride - separatorSize;

    result.text.resize(total);
    char *const out = result.text.data();
    std::memcpy(out, name.data(), name.size());
    std::memset(out + name.size(), ' ', std::min(separatorSize, total - name.size()));
    for (std::size_t filled = std::min(stride, total); filled < total;) {
        const std::size_t length = std::min(filled, total - filled);
        std::memcpy(out + filled, out, length);
        filled += length;
    }

    const std::string_view list = request.list.view();
    char *slot = out + candidateAt;
    gbk::forEachDoubleByteChar(list, [&slot, list, stride](std::size_t pos) {
        std::memcpy(slot, list.data() + pos, 2);
        slot += stride;
    });
    return result;
}
