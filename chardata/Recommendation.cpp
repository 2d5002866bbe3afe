// SPDX-License-Identifier: MIT
#include "chardata/Recommendation.h"

#include <algorithm>
#include <array>

namespace chardata {

namespace {

using F = const NameFacts &;

bool hasSource(F f)
{
    return f.source.mark != SourceMark::None;
}

bool bookRankWithin(F f, int highest, int lowest)
{
    return hasSource(f) && f.sourceBookRank >= highest && f.sourceBookRank <= lowest;
}

template<Luck FigureFacts::*figure> bool figureIs(F f, Luck luck)
{
    return f.figures && (*f.figures).*figure == luck;
}

bool readingKnown(const SoundFacts &sound)
{
    return sound.tone != 0 && !sound.final.empty();
}

bool allRead(F f)
{
    return f.sounds.size() >= 2 && std::ranges::all_of(f.sounds, readingKnown);
}

bool tonesRiseAndFall(F f)
{
    return allRead(f)
        && std::ranges::adjacent_find(f.sounds, {}, &SoundFacts::tone) == f.sounds.end();
}

bool endsLevel(F f)
{
    return allRead(f) && f.sounds.back().tone <= 2;
}

// Where the surname meets the given name: its last character and the given name's first,
// both read.
bool meetingRead(F f)
{
    return f.surnameLength >= 1 && f.sounds.size() > f.surnameLength
        && readingKnown(f.sounds[f.surnameLength - 1]) && readingKnown(f.sounds[f.surnameLength]);
}

bool initialsDifferAtMeeting(F f)
{
    if (!meetingRead(f))
        return false;
    const std::string_view a = f.sounds[f.surnameLength - 1].initial;
    return a.empty() || a != f.sounds[f.surnameLength].initial;
}

bool finalsDifferAtMeeting(F f)
{
    return meetingRead(f) && f.sounds[f.surnameLength - 1].final != f.sounds[f.surnameLength].final;
}

template<std::string_view SoundFacts::*part> bool allShare(F f)
{
    const std::string_view first = f.sounds.front().*part;
    return !first.empty()
        && std::ranges::all_of(f.sounds, [&](const SoundFacts &s) { return s.*part == first; });
}

bool tongueTwister(F f)
{
    return f.sounds.size() >= 3 && allRead(f)
        && (allShare<&SoundFacts::initial>(f) || allShare<&SoundFacts::final>(f));
}

bool hasGivenName(F f)
{
    return f.rarestGivenLevel > 0;
}

// The best of each kind of part adds up to 100: the source 38 (its mark 28, its book 10),
// the figures 32, tones 10, initials and finals 10, the characters' level 10. 人格 and 总格
// weigh most, as the naming books read them for the person and the whole life; 外格 least.
constexpr auto table = std::to_array<RecommendPart>({
    { "出处成词", 28, "最好的出处里，名字两字相连，在句中本是一个词（青青子衿的“子衿”）",
      [](F f) {
          return f.source.mark == SourceMark::Word;
      } },
    { "出处相连", 20, "最好的出处里，名字两字相连，但不成词",
      [](F f) {
          return f.source.mark == SourceMark::Adjacent;
      } },
    { "出处同句", 12, "最好的出处里，名字两字在同一句中，不相连",
      [](F f) {
          return f.source.mark == SourceMark::Clause;
      } },
    { "经典出处", 10, "最好的出处出自诗经、楚辞或四书（论语、孟子、大学、中庸）",
      [](F f) {
          return bookRankWithin(f, 1, 3);
      } },
    { "名篇选本", 5, "最好的出处出自唐诗三百首、宋词三百首、千家诗、千字文或古文观止",
      [](F f) {
          return bookRankWithin(f, 4, 7);
      } },
    { "出处伤感", -16, "最好的出处是伤感的句子（离别、哀伤、死亡）",
      [](F f) {
          return hasSource(f) && f.source.sad;
      } },
    { "人格吉", 9, "人格是吉数",
      [](F f) {
          return figureIs<&FigureFacts::person>(f, Luck::Good);
      } },
    { "人格半吉", 4, "人格是半吉数",
      [](F f) {
          return figureIs<&FigureFacts::person>(f, Luck::Mixed);
      } },
    { "地格吉", 7, "地格是吉数",
      [](F f) {
          return figureIs<&FigureFacts::earth>(f, Luck::Good);
      } },
    { "地格半吉", 3, "地格是半吉数",
      [](F f) {
          return figureIs<&FigureFacts::earth>(f, Luck::Mixed);
      } },
    { "外格吉", 4, "外格是吉数",
      [](F f) {
          return figureIs<&FigureFacts::outer>(f, Luck::Good);
      } },
    { "外格半吉", 2, "外格是半吉数",
      [](F f) {
          return figureIs<&FigureFacts::outer>(f, Luck::Mixed);
      } },
    { "总格吉", 8, "总格是吉数",
      [](F f) {
          return figureIs<&FigureFacts::total>(f, Luck::Good);
      } },
    { "总格半吉", 4, "总格是半吉数",
      [](F f) {
          return figureIs<&FigureFacts::total>(f, Luck::Mixed);
      } },
    { "三才吉", 4, "三才是吉",
      [](F f) {
          return figureIs<&FigureFacts::talents>(f, Luck::Good);
      } },
    { "三才半吉", 2, "三才是半吉",
      [](F f) {
          return figureIs<&FigureFacts::talents>(f, Luck::Mixed);
      } },
    { "声调起伏", 6, "相邻两字声调都不同：没有三字同调，也没有两字同调相连", tonesRiseAndFall },
    { "末字平声", 4, "末字是平声（一声、二声），收音响亮", endsLevel },
    { "与姓不双声", 5, "名的第一字与姓的末字声母不同（张之 zhāng zhī 是双声）",
      initialsDifferAtMeeting },
    { "与姓不叠韵", 5, "名的第一字与姓的末字韵母不同（王光 wáng guāng 是叠韵）",
      finalsDifferAtMeeting },
    { "绕口", -8, "全名三字以上，字字同声母或同韵母（陈楚成 chén chǔ chéng）", tongueTwister },
    { "常用字", 10, "名字的字都是一级字（最常用的 3,500 字）",
      [](F f) {
          return f.rarestGivenLevel == 1;
      } },
    { "二级字", 5, "名字最生的字是二级字",
      [](F f) {
          return f.rarestGivenLevel == 2;
      } },
    { "生僻字", -10, "名字有三级字或表外字：难认，户籍、银行系统可能难以录入",
      [](F f) {
          return hasGivenName(f) && f.rarestGivenLevel >= 3;
      } },
    { "字义不宜", -12, "名字有字的字义含不宜取名的义项（疾病、死丧、辱骂等）",
      [](F f) {
          return f.unsuitableMeaning;
      } },
    { "热门", -4, "名字在公安部全国姓名报告的热门名单里，同名的人多",
      [](F f) {
          return f.popular;
      } },
});

std::string pointsText(int points)
{
    return (points < 0 ? "−" : "+") + std::to_string(std::abs(points));
}

int bounded(int sum, bool warned)
{
    const int score = std::clamp(sum, 0, 100);
    return warned ? std::min(score, homophoneCap) : score;
}

} // namespace

std::span<const RecommendPart> recommendParts()
{
    return table;
}

Recommendation recommend(const NameFacts &facts)
{
    Recommendation result;
    for (const RecommendPart &part : table) {
        if (part.applies(facts)) {
            result.parts.push_back(&part);
            result.sum += part.points;
        }
    }
    result.score = bounded(result.sum, facts.homophoneWarning);
    result.capped = facts.homophoneWarning && result.sum > homophoneCap;
    return result;
}

int recommendScore(const NameFacts &facts)
{
    int sum = 0;
    for (const RecommendPart &part : table) {
        if (part.applies(facts))
            sum += part.points;
    }
    return bounded(sum, facts.homophoneWarning);
}

std::string Recommendation::breakdownText() const
{
    std::string text = "推荐 " + std::to_string(score);
    if (capped)
        text += "（谐音提示，至多 " + std::to_string(homophoneCap) + "；各项合计 "
            + std::to_string(sum) + "）";
    else if (sum != score)
        text += "（各项合计 " + pointsText(sum) + "）";
    for (std::size_t i = 0; i < parts.size(); ++i)
        text +=
            (i ? "，" : "：") + std::string(parts[i]->name) + " " + pointsText(parts[i]->points);
    return text;
}

std::string recommendPartsText()
{
    std::string text = "推荐分是名字所得各项之和，在 0 到 100 之间；天格只由姓定，不计。\n";
    for (const RecommendPart &part : table)
        text += std::string(part.name) + " " + pointsText(part.points) + "："
            + std::string(part.test) + "\n";
    text += "有谐音提示的名字至多 " + std::to_string(homophoneCap) + " 分。";
    return text;
}

} // namespace chardata
