// SPDX-License-Identifier: MIT
#include "ui/widgets/TRzMemo.h"

#include "ui/widgets/ControlText.h"
#include "ui/widgets/NameJoiners.h"
#include "ui/widgets/RefusedNotice.h"

#include <QFontInfo>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <memory>

TRzMemo::TRzMemo(QWidget *parent)
    : QPlainTextEdit(parent)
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
    const QString shown = ui::fromGbk(text);
    setPlainText(m_wrapAtBlanks ? joiners::added(shown) : shown);
}

GbkText TRzMemo::SelText() const
{
    return ui::toGbk(VisibleSelectedText());
}

void TRzMemo::Clear()
{
    clear();
}

int TRzMemo::FontSize() const
{
    // A font given in pixels (as the layout gives them) has no point size of its own.
    return font().pointSize() > 0 ? font().pointSize() : QFontInfo(font()).pointSize();
}

void TRzMemo::SetFontSize(int points)
{
    QFont sized = font();
    sized.setPointSize(points);
    setFont(sized);
}

void TRzMemo::SetWrapAtBlanksOnly(bool on)
{
    if (on == m_wrapAtBlanks)
        return;
    const QString shown = VisibleText();
    m_wrapAtBlanks = on;
    if (!shown.isEmpty())
        setPlainText(on ? joiners::added(shown) : shown);
}

bool TRzMemo::WrapAtBlanksOnly() const
{
    return m_wrapAtBlanks;
}

QString TRzMemo::VisibleText() const
{
    return m_wrapAtBlanks ? joiners::removed(toPlainText()) : toPlainText();
}

QString TRzMemo::VisibleSelectedText() const
{
    QString selected = textCursor().selection().toPlainText();
    return m_wrapAtBlanks ? joiners::removed(std::move(selected)) : selected;
}

void TRzMemo::keyPressEvent(QKeyEvent *event)
{
    if (isReadOnly()) {
        QPlainTextEdit::keyPressEvent(event);
        return;
    }
    if (m_wrapAtBlanks && event->key() == Qt::Key_Backspace && event->modifiers() == Qt::NoModifier
        && deleteJoinedCharacterBeforeCursor()) {
        event->accept();
        return;
    }
    const QString typed = event->text();
    if (typed.isEmpty() || !typed.front().isPrint()) {
        QPlainTextEdit::keyPressEvent(event);
        return;
    }
    const QString prepared = prepareInput(typed);
    if (prepared.isEmpty()) {
        event->accept();
        return;
    }
    QKeyEvent screened(event->type(), event->key(), event->modifiers(), prepared,
                       event->isAutoRepeat(), event->count());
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
    screened.setCommitString(prepareInput(event->commitString()), event->replacementStart(),
                             event->replacementLength());
    QPlainTextEdit::inputMethodEvent(&screened);
    event->setAccepted(screened.isAccepted());
}

void TRzMemo::insertFromMimeData(const QMimeData *source)
{
    if (!source->hasText())
        return;
    QMimeData screened;
    screened.setText(prepareInput(source->text()));
    QPlainTextEdit::insertFromMimeData(&screened);
}

QMimeData *TRzMemo::createMimeDataFromSelection() const
{
    auto data = std::make_unique<QMimeData>();
    data->setText(VisibleSelectedText());
    return data.release();
}

QString TRzMemo::prepareInput(const QString &offered)
{
    const ui::ScreenedText screened = ui::screenText(offered);
    if (!screened.refused.isEmpty()) {
        showRefusedNotice(this, cursorRect(), screened.refused);
        Q_EMIT CharactersRefused(screened.refused);
    }
    if (!m_wrapAtBlanks || screened.kept.isEmpty())
        return screened.kept;
    const QTextCursor cursor = textCursor();
    const QChar before = document()->characterAt(cursor.selectionStart() - 1);
    const QChar after = document()->characterAt(cursor.selectionEnd());
    QString joined = joiners::added(screened.kept);
    if (joiners::joins(before, joined.front()))
        joined.prepend(joiners::joiner);
    if (joiners::joins(joined.back(), after))
        joined.append(joiners::joiner);
    return joined;
}

bool TRzMemo::deleteJoinedCharacterBeforeCursor()
{
    // Backspace alone would take only the invisible joiner; take its character with it.
    QTextCursor cursor = textCursor();
    if (cursor.hasSelection() || document()->characterAt(cursor.position() - 1) != joiners::joiner)
        return false;
    cursor.movePosition(QTextCursor::PreviousCharacter, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
    setTextCursor(cursor);
    return true;
}
