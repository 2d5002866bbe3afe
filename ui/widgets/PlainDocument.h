// SPDX-License-Identifier: MIT
#pragma once

#include <QFont>
#include <QTextOption>
#include <memory>

class QString;
class QTextDocument;
class QThread;

// A plain text box's document made on another thread, so that a long text costs the window's
// thread only the swap (QTextDocument is reentrant; no widget sees this one until it is
// handed over).
namespace plaindocument {

// What a box's document carries besides its text, taken from the box's own.
struct Look {
    QFont font;
    QTextOption option; // tab stops and wrapping
    qreal margin = 0;
    bool undoRedo = true;
};
Look lookOf(const QTextDocument &document);

// On any thread: a document of that look holding text with a plain text layout, nothing to
// undo, belonging to owner's thread once it returns.
std::unique_ptr<QTextDocument> made(const Look &look, const QString &text, QThread *owner);

} // namespace plaindocument
