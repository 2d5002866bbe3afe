// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

class BlankLineBreaker;
class QTextDocument;

// A document whose every block is one line on screen: the block separators are soft line
// breaks placed by a BlankLineBreaker, not part of the text, while the text's own line
// breaks are U+2028 line separators inside blocks. Qt lays out a block again on every
// change to it, so short blocks keep a key press fast in a box holding 100,000 names.
namespace softbreaks {

// The document's text without the soft breaks; its own line breaks stay U+2028.
QString visibleText(const QTextDocument &document);

// Text for setPlainText: visible text with a "\n" at every soft break.
QString withBreaks(QStringView visible, const BlankLineBreaker &breaker);

// Text for setPlainText: visible text with a "\n" after the first blank once every length
// characters or more, so that Qt lays out only the blocks on screen of a text of millions
// of names, wrapping each block itself.
QString inChunks(QStringView visible, qsizetype length);

// Offsets in the visible text and positions in the document, both ways.
qsizetype visibleOffset(const QTextDocument &document, int position);
int documentPosition(const QTextDocument &document, qsizetype offset);

// Moves, adds and removes soft breaks after the characters from..to changed, from the line
// before the change on until the lines meet the old ones again, but for at most lineBudget
// lines past the change: then the last line ends where the next old line starts (it may be
// short) and the position of that line comes back, to go on from there later; -1 when the
// lines met. The edits join the last undo step, so undoing a change undoes its breaks too.
int reflow(QTextDocument &document, int from, int to, const BlankLineBreaker &breaker,
           int lineBudget);

} // namespace softbreaks
