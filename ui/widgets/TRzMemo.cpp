// SPDX-License-Identifier: MIT
#include "ui/widgets/TRzMemo.h"

#include "ui/widgets/BlankLineBreaker.h"
#include "ui/widgets/ControlText.h"
#include "ui/widgets/RefusedNotice.h"
#include "ui/widgets/SoftLineBreaks.h"

#include <QFontInfo>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>

namespace {

// Lines laid out at once below a change; more than a screenful of the result box.
constexpr int reflowLineBudget = 40;

QString withLineSeparators(QString text)
{
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    for (const QChar lineBreak : { QChar(u'\r'), QChar(u'\n'), QChar(QChar::ParagraphSeparator) })
        text.replace(lineBreak, QChar::LineSeparator);
    return text;
}

QString withNewlines(QString text)
{
    return text.replace(QChar::LineSeparator, QLatin1Char('\n'));
}

} // namespace

TRzMemo::TRzMemo(QWidget *parent)
    : QPlainTextEdit(parent)
{
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    setTabChangesFocus(true);
    connect(document(), &QTextDocument::contentsChange, this, &TRzMemo::noteChange);
    // Lines below a change that the change pushed on are laid out a budget at a time
    // between other events, so one key never waits for the whole box.
    m_settleTimer.setSingleShot(true);
    m_settleTimer.setInterval(0);
    connect(&m_settleTimer, &QTimer::timeout, this, [this] {
        settle();
        if (!m_unsettled.isEmpty())
            m_settleTimer.start();
    });
}

TRzMemo::~TRzMemo() = default;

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

void TRzMemo::SetWrapAtBlanksOnly(bool on)
{
    if (on == m_wrapAtBlanks)
        return;
    const QString shown = VisibleText();
    m_wrapAtBlanks = on;
    showText(shown);
}

bool TRzMemo::WrapAtBlanksOnly() const
{
    return m_wrapAtBlanks;
}

bool TRzMemo::LinesSettled() const
{
    return m_changedFrom < 0 && m_unsettled.isEmpty();
}

QString TRzMemo::VisibleText() const
{
    return m_wrapAtBlanks ? withNewlines(softbreaks::visibleText(*document())) : toPlainText();
}

QString TRzMemo::VisibleSelectedText() const
{
    QString selected = textCursor().selectedText();
    if (m_wrapAtBlanks)
        selected.remove(QChar::ParagraphSeparator);
    else
        selected.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    return withNewlines(std::move(selected));
}

void TRzMemo::keyPressEvent(QKeyEvent *event)
{
    if (isReadOnly()) {
        QPlainTextEdit::keyPressEvent(event);
        return;
    }
    if (m_wrapAtBlanks && event->matches(QKeySequence::InsertParagraphSeparator)) {
        // The text's own line break is a line separator here: blocks are display lines.
        QKeyEvent lineBreak(event->type(), Qt::Key_Return, Qt::ShiftModifier,
                            QString(QChar::LineSeparator));
        QPlainTextEdit::keyPressEvent(&lineBreak);
        reflowChanged();
        return;
    }
    if (m_wrapAtBlanks)
        stepOverSoftBreak(event);
    const QString typed = event->text();
    if (typed.isEmpty() || !typed.front().isPrint()) {
        QPlainTextEdit::keyPressEvent(event);
        reflowChanged();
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
    reflowChanged();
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
    reflowChanged();
}

void TRzMemo::insertFromMimeData(const QMimeData *source)
{
    if (!source->hasText())
        return;
    QMimeData screened;
    screened.setText(prepareInput(source->text()));
    QPlainTextEdit::insertFromMimeData(&screened);
    reflowChanged();
}

QMimeData *TRzMemo::createMimeDataFromSelection() const
{
    auto data = std::make_unique<QMimeData>();
    data->setText(VisibleSelectedText());
    return data.release();
}

bool TRzMemo::viewportEvent(QEvent *event)
{
    const bool handled = QPlainTextEdit::viewportEvent(event);
    // The viewport narrows when a scroll bar appears, as well as when the box is resized.
    if (event->type() == QEvent::Resize && m_wrapAtBlanks && m_breaker
        && m_breaker->width() != lineRoom())
        showText(VisibleText());
    return handled;
}

void TRzMemo::changeEvent(QEvent *event)
{
    QPlainTextEdit::changeEvent(event);
    if (m_wrapAtBlanks && event->type() == QEvent::FontChange)
        showText(VisibleText());
}

QString TRzMemo::prepareInput(const QString &offered)
{
    const ui::ScreenedText screened = ui::screenText(offered);
    if (!screened.refused.isEmpty()) {
        showRefusedNotice(this, cursorRect(), screened.refused);
        Q_EMIT CharactersRefused(screened.refused);
    }
    return m_wrapAtBlanks ? withLineSeparators(screened.kept) : screened.kept;
}

void TRzMemo::stepOverSoftBreak(const QKeyEvent *event)
{
    // A soft break is not a character: a key that moves or deletes across it acts on the
    // character beyond it, as it would where Qt wraps by itself.
    const bool forward = event->matches(QKeySequence::MoveToNextChar)
        || event->matches(QKeySequence::SelectNextChar) || event->matches(QKeySequence::Delete)
        || event->matches(QKeySequence::MoveToNextWord)
        || event->matches(QKeySequence::SelectNextWord)
        || event->matches(QKeySequence::DeleteEndOfWord);
    const bool backward = event->matches(QKeySequence::MoveToPreviousChar)
        || event->matches(QKeySequence::SelectPreviousChar) || event->key() == Qt::Key_Backspace
        || event->matches(QKeySequence::MoveToPreviousWord)
        || event->matches(QKeySequence::SelectPreviousWord)
        || event->matches(QKeySequence::DeleteStartOfWord);
    QTextCursor cursor = textCursor();
    const bool deletes = event->matches(QKeySequence::Delete)
        || event->matches(QKeySequence::DeleteEndOfWord) || event->key() == Qt::Key_Backspace
        || event->matches(QKeySequence::DeleteStartOfWord);
    if (deletes && cursor.hasSelection())
        return;
    const bool selects = event->matches(QKeySequence::SelectNextChar)
        || event->matches(QKeySequence::SelectPreviousChar)
        || event->matches(QKeySequence::SelectNextWord)
        || event->matches(QKeySequence::SelectPreviousWord);
    const auto mode = selects ? QTextCursor::KeepAnchor : QTextCursor::MoveAnchor;
    if (forward && cursor.atBlockEnd() && cursor.block().next().isValid())
        cursor.setPosition(cursor.position() + 1, mode);
    else if (backward && cursor.atBlockStart() && cursor.block().previous().isValid())
        cursor.setPosition(cursor.position() - 1, mode);
    else
        return;
    setTextCursor(cursor);
}

void TRzMemo::showText(const QString &text)
{
    if (!m_wrapAtBlanks) {
        m_breaker.reset();
        setPlainText(text);
        return;
    }
    m_breaker = std::make_unique<BlankLineBreaker>(font(), lineRoom(), tabStopDistance());
    m_changedFrom = m_changedTo = -1;
    // Keep the cursor, the selection and the first line shown on the same characters.
    const QTextCursor old = textCursor();
    const qsizetype anchor = softbreaks::visibleOffset(*document(), old.anchor());
    const qsizetype position = softbreaks::visibleOffset(*document(), old.position());
    const qsizetype top = softbreaks::visibleOffset(*document(), firstVisibleBlock().position());
    m_rearranging = true;
    setPlainText(softbreaks::withBreaks(withLineSeparators(text), *m_breaker));
    m_rearranging = false;
    QTextCursor cursor(document());
    cursor.setPosition(softbreaks::documentPosition(*document(), anchor));
    cursor.setPosition(softbreaks::documentPosition(*document(), position),
                       QTextCursor::KeepAnchor);
    setTextCursor(cursor);
    verticalScrollBar()->setValue(
        document()->findBlock(softbreaks::documentPosition(*document(), top)).blockNumber());
}

qreal TRzMemo::lineRoom() const
{
    // Qt gives a block's lines the viewport's width less the document margins.
    return std::max<qreal>(viewport()->width() - 2 * document()->documentMargin(), 1);
}

void TRzMemo::noteChange(int position, int removed, int added)
{
    if (!m_wrapAtBlanks)
        return;
    // Where lines wait to settle moves with the text before it, the box's own edits included.
    for (int &unsettled : m_unsettled) {
        if (position < unsettled)
            unsettled = std::max(position, unsettled + added - removed);
    }
    if (m_rearranging)
        return;
    if (m_changedFrom < 0) {
        m_changedFrom = position;
        m_changedTo = position + added;
        // Changes that do not come through this box's own handlers (undo from the context
        // menu, a drag that moves text) are laid out before the next paint.
        QMetaObject::invokeMethod(this, &TRzMemo::reflowChanged, Qt::QueuedConnection);
        return;
    }
    if (position <= m_changedTo)
        m_changedTo += added - removed;
    m_changedFrom = std::min(m_changedFrom, position);
    m_changedTo = std::max(m_changedTo, position + added);
}

void TRzMemo::reflowChanged()
{
    if (m_changedFrom < 0 || !m_breaker)
        return;
    const int from = m_changedFrom;
    const int to = m_changedTo;
    m_changedFrom = m_changedTo = -1;
    reflow(from, to);
}

void TRzMemo::settle()
{
    if (!m_unsettled.isEmpty() && m_breaker) {
        // The short line at from is the change: the lines meet only after it.
        const int from = m_unsettled.takeFirst();
        reflow(from, from + 1);
    }
}

void TRzMemo::reflow(int from, int to)
{
    m_rearranging = true;
    const int cut = softbreaks::reflow(*document(), from, to, *m_breaker, reflowLineBudget);
    m_rearranging = false;
    if (cut >= 0) {
        m_unsettled.append(cut);
        m_settleTimer.start();
    }
}
