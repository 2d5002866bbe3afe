// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QStringList>
#include <string_view>

// The window's fixed texts, in one place so the entry, the window and the tests agree.
namespace texts {

QString title(); // the application title and the window caption
QString usage(); // RzLabel5
QString statement(); // RzLabel1
QStringList bannerLines(); // AAFadeText1
QStringList elementItems(); // 金 木 水 火 土, in the order of Element
QStringList positionItems(); // RzRadioGroup1

// Count caption prefixes of the two element panels.
std::u16string_view referencePrefix(); // 参考用字(
std::u16string_view candidatePrefix(); // 指定用字(

// prefix, count in decimal, ")": the caption of a panel that shows count characters.
QString countCaption(std::u16string_view prefix, int count);

} // namespace texts
