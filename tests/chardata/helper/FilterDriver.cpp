// SPDX-License-Identifier: MIT
// A program the end-to-end tests run to check names the window let through, by the same
// analysis the name table uses:
//
//   FilterDriver <surname length> <name>...   one line a name: the name, then "source",
//                                             "figures" and "sound", each preceded by
//                                             "no-" when the name fails that part
//   FilterDriver suggest <yyyy-MM-dd> <HH:mm>  the elements the 八字 of that birth (clock time
//                                             in China, 晚子时 次日) suggests: "木 水"
//   FilterDriver best <gender> <surname> <characters> <name>...
//       the table of the surname and every ordered pair of two different characters (each
//       once, blanks dropped), those the gender (0 不限, 1 男孩, 2 女孩) keeps: a line
//       "table <names> <kept> <tenth highest 推荐 of those kept>", then one line a name:
//       "<name> score=<推荐> source=<成词|相连|同句|无> sad=<yes|no> homophone=<yes|no>", of the
//       name's first source
#include "chardata/BaziReading.h"
#include "chardata/NameFacts.h"
#include "chardata/NameFilter.h"
#include "chardata/Recommendation.h"

#include <QList>
#include <QString>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <iostream>
#include <string>
#include <vector>

namespace {

std::u32string text32(const char *utf8)
{
    const QList<uint> codePoints = QString::fromUtf8(utf8).toUcs4();
    return std::u32string(codePoints.begin(), codePoints.end());
}

int verdicts(int argc, char **argv)
{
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
        const chardata::NameAnalysis name = chardata::analyzeName(text32(argv[i]), surnameLength);
        std::cout << argv[i];
        for (const auto &[part, word] : parts)
            std::cout << ' ' << (filter.passes(part, name) ? "" : "no-") << word;
        std::cout << '\n';
    }
    return 0;
}

int suggest(const char *date, const char *time)
{
    int year = 0, month = 0, day = 0, hour = 0, minute = 0;
    if (std::sscanf(date, "%d-%d-%d", &year, &month, &day) != 3
        || std::sscanf(time, "%d:%d", &hour, &minute) != 2) {
        std::cerr << "suggest: a date yyyy-MM-dd and a time HH:mm\n";
        return 2;
    }
    const auto birth =
        chardata::birthTimeOfClock(year, month, day, chardata::ClockTime { hour, minute });
    if (failureOf(birth)) {
        std::cerr << "suggest: no such birth\n";
        return 2;
    }
    const auto chart = chardata::baziChart(std::get<chardata::BirthTime>(birth));
    if (failureOf(chart)) {
        std::cerr << "suggest: no chart for that birth\n";
        return 2;
    }
    const chardata::BaziReading reading = chardata::readBazi(std::get<chardata::BaziChart>(chart));
    for (std::size_t i = 0; i < reading.suggested.size(); ++i)
        std::cout << (i ? " " : "") << elementName(reading.suggested[i]);
    std::cout << '\n';
    return 0;
}

const char *markWord(chardata::SourceMark mark)
{
    switch (mark) {
    case chardata::SourceMark::Word:
        return "成词";
    case chardata::SourceMark::Adjacent:
        return "相连";
    case chardata::SourceMark::Clause:
        return "同句";
    case chardata::SourceMark::None:
        break;
    }
    return "无";
}

int best(int argc, char **argv)
{
    chardata::NameFilter filter;
    filter.gender = chardata::GenderChoice(std::stoi(argv[2]));
    const std::u32string surname = text32(argv[3]);
    std::u32string characters;
    for (const char32_t character : text32(argv[4])) {
        const bool blank = character <= U' ' || character == U'\u3000';
        if (!blank && characters.find(character) == std::u32string::npos)
            characters += character;
    }
    std::size_t names = 0;
    std::vector<int> scores;
    for (const char32_t first : characters) {
        for (const char32_t second : characters) {
            if (first == second)
                continue;
            ++names;
            const auto name = chardata::analyzeName(surname + first + second, surname.size());
            if (filter.passes(chardata::FilterPart::Gender, name))
                scores.push_back(chardata::recommendScore(chardata::nameFacts(name)));
        }
    }
    std::ranges::sort(scores, std::greater());
    std::cout << "table " << names << ' ' << scores.size() << ' '
              << (scores.size() >= 10 ? scores[9] : -1) << '\n';
    for (int i = 5; i < argc; ++i) {
        const auto name = chardata::analyzeName(text32(argv[i]), surname.size());
        const chardata::SourceFacts source = name.sources.empty()
            ? chardata::SourceFacts {}
            : chardata::sourceFacts(name.sources.front());
        std::cout << argv[i] << " score=" << chardata::recommendScore(chardata::nameFacts(name))
                  << " source=" << markWord(source.mark) << " sad=" << (source.sad ? "yes" : "no")
                  << " homophone=" << (name.hasHomophoneWarning() ? "yes" : "no") << '\n';
    }
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "suggest" && argc == 4)
        return suggest(argv[2], argv[3]);
    if (mode == "best" && argc >= 5)
        return best(argc, argv);
    if (argc >= 2 && mode != "suggest" && mode != "best")
        return verdicts(argc, argv);
    std::cerr << "usage: FilterDriver <surname length> <name>...\n"
                 "       FilterDriver suggest <yyyy-MM-dd> <HH:mm>\n"
                 "       FilterDriver best <gender> <surname> <characters> <name>...\n";
    return 2;
}
