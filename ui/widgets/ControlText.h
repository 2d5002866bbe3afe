// SPDX-License-Identifier: MIT
#pragma once

#include "chardata/Utf8.h"
#include "core/GbkText.h"

#include <QString>
#include <QStringView>
#include <string_view>

// The one place where control texts (QString) and GbkText meet. Qt's line breaks ("\n",
// "\r\n", and U+2029/U+2028 in selections) become CR LF, and CR LF (or a lone CR) becomes
// "\n" on the way back.
namespace ui {

GbkText toGbk(const QString &text);
QString fromGbk(const GbkText &text);

// Text as Qt holds it, and back, for the character data (which is UTF-8 and UTF-32).
std::u16string_view utf16(QStringView text);
QString fromUtf8(std::string_view text);
QString fromUtf8(const chardata::Utf8Text &text);
QString fromUtf32(std::u32string_view text);

// The characters of text that code page 936 cannot hold (䶮, 𠮷, emoji), each once, in the
// order they first occur; a surrogate pair counts as one character.
QString unrepresentableCharacters(const QString &text);

// Text offered to a box, split into what code page 936 holds and what it cannot. Characters
// in tolerated stay although code page 936 cannot hold them (U+FFFD that the file's broken
// bytes became, shown as read).
struct ScreenedText {
    QString kept; // the text without the refused characters
    QString refused; // as unrepresentableCharacters gives them
};
ScreenedText screenText(const QString &text, const QString &tolerated = {});

} // namespace ui
