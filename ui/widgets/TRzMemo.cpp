// SPDX-License-Identifier: MIT
#include "ui/widgets/TRzMemo.h"

#include "ui/widgets/ControlText.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QScrollBar>
#include <QTextCursor>
#include <QTextDocument>

TRzMemo::TRzMemo(QWidget *parent)
    : QPlainTextEdit(parent)
    , m_keepOut(this, [this] { return cursorRect(); })
{
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    setTabChangesFocus(true);
}

GbkText TRzMemo::Text() const
{
    return ui::toGbk(VisibleText());
}

void TRzMemo::SetText(const GbkText &text)
{
    showText(ui::fromGbk(text));
}

GbkText TRzMemo::SelText() const
{
    return ui::toGbk(VisibleSelectedText());
}

void TRzMemo::Clear()
{
    clear();
}

void TRzMemo::AppendText(const QString &text)
{
    QTextCursor end = textCursor();
    end.movePosition(QTextCursor::End);
    end.insertText(accepted(text));
    setTextCursor(end);
    verticalScrollBar()->setValue(verticalScrollBar()->maximum());
}

int TRzMemo::FontSize() const
{
    // A font given in pixels (as the window sets them) has no point size of its own.
    return font().pointSize() > 0 ? font().pointSize() : QFontInfo(font()).pointSize();
}

void TRzMemo::SetFontSize(int points)
{
    QFont sized = font();
    sized.setPointSize(points);
    setFont(sized);
}

QString TRzMemo::VisibleText() const
{
    return toPlainText();
}

QString TRzMemo::VisibleSelectedText() const
{
    QString selected = textCursor().selectedText();
    for (const QChar lineBreak : { QChar(QChar::ParagraphSeparator), QChar(QChar::LineSeparator) })
        selected.replace(lineBreak, QLatin1Char('\n'));
    return selected;
}

std::optional<qsizetype> TRzMemo::VisibleOffsetAt(QPoint viewportPoint) const
{
    // The nearest cursor position lies before or after the character under the point; the
    // character's own box decides, so room right of a line's end holds none.
    const int nearest = cursorForPosition(viewportPoint).position();
    const QFontMetrics metrics(font());
    for (const int position : { nearest - 1, nearest }) {
        if (position < 0 || position >= document()->characterCount() - 1)
            continue;
        const QChar character = document()->characterAt(position);
        if (character == QChar::ParagraphSeparator)
            continue;
        QTextCursor cursor(document());
        cursor.setPosition(position);
        const QRect start = cursorRect(cursor);
        const QRect drawn(start.left(), start.top(), metrics.horizontalAdvance(character),
                          start.height());
        if (drawn.contains(viewportPoint))
            return visibleOffset(position);
    }
    return std::nullopt;
}

void TRzMemo::keyPressEvent(QKeyEvent *event)
{
    const QString typed = event->text();
    if (isReadOnly() || typed.isEmpty() || !typed.front().isPrint()) {
        QPlainTextEdit::keyPressEvent(event);
        return;
    }
    const QString kept = accepted(typed);
    if (kept.isEmpty()) {
        event->accept();
        return;
    }
    QKeyEvent screened(event->type(), event->key(), event->modifiers(), kept, event->isAutoRepeat(),
                       event->count());
    QPlainTextEdit::keyPressEvent(&screened);
    event->setAccepted(screened.isAccepted());
}

void TRzMemo::inputMethodEvent(QInputMethodEvent *event)
{
    if (event->commitString().isEmpty() || isReadOnly()) {
        QPlainTextEdit::inputMethodEvent(event);
        return;
    }
    QInputMethodEvent screened(event->preeditString(), event->attributes());
    screened.setCommitString(accepted(event->commitString()), event->replacementStart(),
                             event->replacementLength());
    QPlainTextEdit::inputMethodEvent(&screened);
    event->setAccepted(screened.isAccepted());
}

void TRzMemo::insertFromMimeData(const QMimeData *source)
{
    if (!source->hasText())
        return;
    QMimeData screened;
    screened.setText(accepted(source->text()));
    QPlainTextEdit::insertFromMimeData(&screened);
}

QMimeData *TRzMemo::createMimeDataFromSelection() const
{
    auto data = std::make_unique<QMimeData>();
    data->setText(VisibleSelectedText());
    return data.release();
}

QString TRzMemo::accepted(const QString &offered)
{
    return m_keepOut.screen(offered);
}

void TRzMemo::showText(const QString &text)
{
    setPlainText(text);
}

qsizetype TRzMemo::visibleOffset(int position) const
{
    return position;
}
