// SPDX-License-Identifier: MIT
#include "core/CombineNames.h"

#include "core/CodePage936.h"
#include "core/DoubleByteChars.h"

namespace {

GbkText countCaption(int count)
{
    static const GbkText prefix = gbk::fromUtf16(u"组合结果(");
    return prefix + std::to_string(count) + ')';
}

} // namespace

CombineResult CombineNames(const CombineRequest &request)
{
    CombineResult result;
    result.count = CountDoubleByteChars(request.list);
    result.caption = countCaption(result.count);
    if (result.count == 0)
        return result;

    const std::string_view list = request.list;
    const std::size_t separatorSize = request.spaces > 0 ? std::size_t(request.spaces) : 0;
    const std::size_t nameSize = request.surname.size() + request.fixed.size() + 2;
    result.text.reserve(result.count * nameSize + (result.count - 1) * separatorSize);

    bool first = true;
    for (std::size_t pos = 0; pos < list.size();) {
        const std::size_t length = gbk::charLengthAt(list, pos);
        if (length == 2) {
            if (!first)
                result.text.append(separatorSize, ' ');
            first = false;
            const std::string_view candidate = list.substr(pos, 2);
            result.text += request.surname;
            if (request.position == 0) {
                result.text += request.fixed;
                result.text += candidate;
            } else {
                result.text += candidate;
                result.text += request.fixed;
            }
        }
        pos += length;
    }
    return result;
}
