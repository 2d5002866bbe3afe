// SPDX-License-Identifier: MIT
#pragma once

#include "chardata/NameAnalysis.h"
#include "ui/export/CardText.h"

#include <QDate>
#include <QString>
#include <vector>

namespace namecard {

// The title of the pick list as the family receives it: the surname, how many names and the
// date, the child's 八字 in a line when one is given, with how 五格 is worked out said once.
CardText shortlistTitle(const std::vector<chardata::NameAnalysis> &names, QDate date,
                        const QString &baziLine = {});

// One name of the pick list as a card to print or send: its number in the list, the name
// large with its pinyin, its 推荐 breakdown, the table of its characters, 五格 with each figure's
// 吉凶 and the 三才, the first line of the classics that holds it, and the notes on its sound.
CardText shortlistCard(const chardata::NameAnalysis &name, int number);

} // namespace namecard
