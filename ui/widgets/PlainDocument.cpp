// SPDX-License-Identifier: MIT
#include "ui/widgets/PlainDocument.h"

#include <QPlainTextDocumentLayout>
#include <QTextDocument>
#include <QThread>

namespace plaindocument {

Look lookOf(const QTextDocument &document)
{
    return { document.defaultFont(), document.defaultTextOption(), document.documentMargin(),
             document.isUndoRedoEnabled() };
}

std::unique_ptr<QTextDocument> made(const Look &look, const QString &text, QThread *owner)
{
    auto document = std::make_unique<QTextDocument>();
    // A QPlainTextEdit takes only this layout; set before the text, it sees the blocks once.
    document->setDocumentLayout(new QPlainTextDocumentLayout(document.get()));
    document->setDefaultFont(look.font);
    document->setDefaultTextOption(look.option);
    document->setDocumentMargin(look.margin);
    document->setUndoRedoEnabled(look.undoRedo);
    document->setPlainText(text); // leaves nothing to undo
    document->moveToThread(owner);
    return document;
}

} // namespace plaindocument
