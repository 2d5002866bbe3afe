// SPDX-License-Identifier: MIT
#include "ui/nametable/FilterParts.h"

#include "chardata/ClassicSources.h"
#include "ui/widgets/ControlText.h"

#include <QStringList>
#include <algorithm>

namespace {

using chardata::FilterPart;
using settings::Setting;

QString tonesTip()
{
    return QStringLiteral("平：第1、2声；仄：第3、4声");
}

QString levelTip()
{
    return QStringLiteral("按《通用规范汉字表》（2013）：一级字3500个，最常用；"
                          "二级字3000个，次常用；三级字和表外字不常用");
}

QString figuresTip()
{
    return QStringLiteral("人格地格总格吉：人格、地格、总格都是吉数（半吉不算），天格、外格不看；"
                          "人格地格外格总格吉：外格也是吉数。三才另有一项");
}

// In the order of chardata::FigureChoice.
constexpr std::u16string_view figureItems[] = { u"不限", u"人格地格总格吉", u"人格地格外格总格吉" };

QString talentsTip()
{
    return QStringLiteral("天格、人格、地格的五行两两相生或相同，没有相克（半吉不算）");
}

QString sourceTip()
{
    return QStringLiteral("有出处：") + sourceBooks()
        + QStringLiteral("的同一句中依次有名字的两个字；有佳句：两字相连（成词或相连），"
                         "且不是伤感的句子");
}

// In the order of chardata::SourceChoice.
constexpr std::u16string_view sourceItems[] = { u"不限", u"有出处", u"有佳句" };

QString homophoneTip()
{
    return QStringLiteral("听起来不像不好的词");
}

QString genderTip()
{
    return QStringLiteral("按名字各字的性别倾向：男孩去掉偏女的名字，女孩去掉偏男的名字，"
                          "中性的名字都留下");
}

// In the order of chardata::GenderChoice.
constexpr std::u16string_view genderItems[] = { u"不限", u"男孩", u"女孩" };

const FilterPartRow rows[] = {
    { .part = FilterPart::Avoided,
      .name = u"避用字",
      .toolTip = nullptr,
      .control = FilterControl::Characters,
      .objectName = "AvoidedCharacters",
      .hint = u"名中不用的字",
      .keys = { &Setting::AvoidedCharacters } },
    { .part = FilterPart::Required,
      .name = u"必含字",
      .toolTip = nullptr,
      .control = FilterControl::Characters,
      .objectName = "RequiredCharacters",
      .hint = u"名中至少有其一",
      .keys = { &Setting::RequiredCharacters } },
    { .part = FilterPart::Tones,
      .name = u"声调",
      .toolTip = tonesTip,
      .control = FilterControl::TonePattern,
      .objectName = "TonePattern",
      .keys = { &Setting::TonePattern } },
    { .part = FilterPart::Strokes,
      .name = u"笔画",
      .toolTip = nullptr,
      .control = FilterControl::StrokeRange,
      .objectName = "StrokeCounting",
      .keys = { &Setting::StrokeCounting, &Setting::MinimumStrokes, &Setting::MaximumStrokes } },
    { .part = FilterPart::Level,
      .name = u"字级",
      .toolTip = levelTip,
      .control = FilterControl::Level,
      .objectName = "HighestLevel",
      .keys = { &Setting::HighestLevel } },
    { .part = FilterPart::GoodFigures,
      .name = u"五格",
      .toolTip = figuresTip,
      .control = FilterControl::Choice,
      .objectName = "FigureChoice",
      .keys = { &Setting::FigureChoice },
      .items = figureItems,
      .formerSwitch = &Setting::GoodFigures,
      .position = 1 },
    { .part = FilterPart::GoodTalents,
      .name = u"三才吉",
      .toolTip = talentsTip,
      .control = FilterControl::Switch,
      .objectName = "GoodTalents",
      .keys = { &Setting::GoodTalents },
      .position = 2 },
    { .part = FilterPart::WithSource,
      .name = u"出处",
      .toolTip = sourceTip,
      .control = FilterControl::Choice,
      .objectName = "SourceChoice",
      .keys = { &Setting::SourceChoice },
      .items = sourceItems,
      .formerSwitch = &Setting::WithSource,
      .position = 0 },
    { .part = FilterPart::NoHomophoneWarning,
      .name = u"无谐音提示",
      .toolTip = homophoneTip,
      .control = FilterControl::Switch,
      .objectName = "NoHomophoneWarning",
      .keys = { &Setting::NoHomophoneWarning },
      .position = 3 },
    { .part = FilterPart::Gender,
      .name = u"性别",
      .toolTip = genderTip,
      .control = FilterControl::Choice,
      .objectName = "GenderChoice",
      .keys = { &Setting::Gender },
      .items = genderItems,
      .position = 4 },
};

} // namespace

QString sourceBooks()
{
    QStringList books;
    for (const std::string_view book : chardata::classicBookNames())
        books << ui::fromUtf8(book);
    return books.join(u'、');
}

std::span<const FilterPartRow> filterParts()
{
    return rows;
}

const FilterPartRow &filterPart(chardata::FilterPart part)
{
    return *std::ranges::find(rows, part, &FilterPartRow::part);
}
