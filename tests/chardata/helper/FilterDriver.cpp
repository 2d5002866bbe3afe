// SPDX-License-Identifier: MIT
// A program the end-to-end tests run to check names the window let through, by the same
// analysis the name table uses:
//
//   FilterDriver <surname length> <name>...   one line a name: the name, then "source",
//                                             "figures" and "sound", each preceded by
//                                             "no-" when the name fails that part
#include "chardata/NameFilter.h"

#include <QList>
#include <QString>
#include <iostream>
#include <string>

int main(int argc, char **argv)
{
    if (argc < 2) {
        std::cerr << "usage: FilterDriver <surname length> <name>...\n";
        return 2;
    }
    const auto surnameLength = static_cast<std::size_t>(std::stoul(argv[1]));
    chardata::NameFilter filter;
    filter.source = chardata::SourceChoice::WithSource;
    filter.figures = chardata::FigureChoice::Good;
    filter.noHomophoneWarning = true;
    const std::pair<chardata::FilterPart, const char *> parts[] = {
        { chardata::FilterPart::WithSource, "source" },
        { chardata::FilterPart::GoodFigures, "figures" },
        { chardata::FilterPart::NoHomophoneWarning, "sound" },
    };
    for (int i = 2; i < argc; ++i) {
        const QList<uint> codePoints = QString::fromUtf8(argv[i]).toUcs4();
        const std::u32string text(codePoints.begin(), codePoints.end());
        const chardata::NameAnalysis name = chardata::analyzeName(text, surnameLength);
        std::cout << argv[i];
        for (const auto &[part, word] : parts)
            std::cout << ' ' << (filter.passes(part, name) ? "" : "no-") << word;
        std::cout << '\n';
    }
}
