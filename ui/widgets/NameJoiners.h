// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

// Qt breaks lines between any two Chinese characters. A joiner between every two adjacent
// non-blank characters leaves the blanks as the only places a line can break, so a name is
// never split. The joiners are for display only and never leave the box.
namespace joiners {

// U+200D ZERO WIDTH JOINER: Qt 6.4 breaks no line after it, and it clusters with the
// character before it, so the cursor, Delete and selections step over it (U+2060 WORD
// JOINER stands alone and would take an extra key press to pass).
constexpr QChar joiner { 0x200D };

bool joins(QChar before, QChar after);

// text with a joiner between every two adjacent non-blank characters.
QString added(QStringView text);

// text without any joiner. A joiner has no code page 936 form, so none can be the user's.
QString removed(QString text);

} // namespace joiners
