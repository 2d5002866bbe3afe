// SPDX-License-Identifier: MIT
#include "settings/ProfileLines.h"

#include "core/GbkText.h"

namespace profile {

std::vector<Line> splitLines(std::string_view file)
{
    std::vector<Line> lines;
    std::size_t pos = file.starts_with("\xEF\xBB\xBF") ? 3 : 0;
    while (pos < file.size()) {
        Line line;
        line.begin = pos;
        const std::size_t brk = file.find_first_of("\r\n", pos);
        if (brk == std::string_view::npos) {
            line.contentEnd = line.end = file.size();
        } else {
            line.contentEnd = brk;
            line.end = brk + 1;
            if (file[brk] == '\r' && brk + 1 < file.size() && file[brk + 1] == '\n')
                ++line.end;
        }
        lines.push_back(line);
        pos = line.end;
    }
    return lines;
}

std::string_view trimBlanks(std::string_view text)
{
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && isBlank(text[begin]))
        ++begin;
    while (end > begin && isBlank(text[end - 1]))
        --end;
    return text.substr(begin, end - begin);
}

namespace {

char foldAscii(char c)
{
    return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c;
}

} // namespace

bool equalNames(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t pos = 0; pos < a.size();) {
        const std::size_t length = gbk::charLengthAt(a, pos);
        if (length == 2) {
            if (a.substr(pos, 2) != b.substr(pos, 2))
                return false;
        } else if (foldAscii(a[pos]) != foldAscii(b[pos])) {
            return false;
        }
        pos += length;
    }
    return true;
}

} // namespace profile
