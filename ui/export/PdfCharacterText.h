// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>

namespace namecard {

// Qt's PDF writer tells a reader which character each glyph stands for by the lowest code point
// the font draws with that glyph. The CJK fonts draw a Kangxi radical (⼦ U+2F26) with the glyph
// of its character (子 U+5B50), so text copied or searched in the PDF would hold radicals. This
// gives such glyphs their characters back in the PDF's character maps, found by the glyph the
// font draws both with, and moves the file's index of objects to match. The file is edited in
// place: Qt writes the character maps with the fonts at the file's end, so little of it moves.
QByteArray withCharacterText(QByteArray pdf);

} // namespace namecard
