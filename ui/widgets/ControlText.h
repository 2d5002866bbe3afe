// SPDX-License-Identifier: MIT
#pragma once

#include "core/GbkText.h"

#include <QString>

// The one place where control texts (QString) and GbkText meet. Qt's line breaks ("\n",
// and U+2029 in selections) become CR LF, and CR LF becomes "\n" on the way back.
namespace ui {

GbkText toGbk(const QString &text);
QString fromGbk(std::string_view text);

// The characters of text that code page 936 cannot hold (䶮, 𠮷, emoji), each once.
QString unrepresentableCharacters(const QString &text);

} // namespace ui
