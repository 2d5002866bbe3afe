// SPDX-License-Identifier: MIT
#include "ui/widgets/BlankWrapMemo.h"

#include "ui/widgets/BlankLineBreaker.h"
#include "ui/widgets/LongWork.h"
#include "ui/widgets/PlainDocument.h"
#include "ui/widgets/SoftLineBreaks.h"

#include <QKeyEvent>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QThread>
#include <algorithm>

namespace {

// Lines laid out at once below a change; more than a screenful of the result box.
constexpr int reflowLineBudget = 40;
// Characters of a block in chunks: a few screens of the pick list, laid out at once.
constexpr qsizetype chunkLength = 2048;
// Characters from which a text given the box is laid out off the window's thread: half a
// million names take the window's thread some 70 ms to break into lines and 30 ms to set.
// Not fewer: for a hundred thousand names, the work's own thread and the swap of documents
// cost more than laying them out where they are shown.
constexpr qsizetype offTheWindowFrom = 1'000'000;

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

QString withBreaks(const QString &text, const BlankLineBreaker &breaker)
{
    return softbreaks::withBreaks(withLineSeparators(text), breaker);
}

} // namespace

BlankWrapMemo::BlankWrapMemo(QWidget *parent, Blocks blocks)
    : TRzMemo(parent)
    , m_blocks(blocks)
{
    connect(document(), &QTextDocument::contentsChange, this, &BlankWrapMemo::noteChange);
    // Lines below a change that the change pushed on are laid out a budget at a time
    // between other events, so one key never waits for the whole box.
    m_settleTimer.setSingleShot(true);
    m_settleTimer.setInterval(0);
    connect(&m_settleTimer, &QTimer::timeout, this, [this] {
        settle();
        if (!m_unsettled.isEmpty())
            m_settleTimer.start();
    });
    layOut(QString());
}

BlankWrapMemo::~BlankWrapMemo() = default;

bool BlankWrapMemo::LinesSettled() const
{
    return m_changedFrom < 0 && m_unsettled.isEmpty();
}

QString BlankWrapMemo::VisibleText() const
{
    return withNewlines(softbreaks::visibleText(*document()));
}

QString BlankWrapMemo::VisibleSelectedText() const
{
    return withNewlines(textCursor().selectedText().remove(QChar::ParagraphSeparator));
}

void BlankWrapMemo::keyPressEvent(QKeyEvent *event)
{
    if (isReadOnly()) {
        TRzMemo::keyPressEvent(event);
        return;
    }
    if (event->matches(QKeySequence::InsertParagraphSeparator)) {
        // The text's own line break is a line separator here: blocks are display lines.
        // It is no character the user offers, so it needs no screening.
        QKeyEvent lineBreak(event->type(), Qt::Key_Return, Qt::ShiftModifier,
                            QString(QChar::LineSeparator));
        QPlainTextEdit::keyPressEvent(&lineBreak);
    } else {
        stepOverSoftBreak(event);
        TRzMemo::keyPressEvent(event);
    }
    reflowChanged();
}

void BlankWrapMemo::inputMethodEvent(QInputMethodEvent *event)
{
    TRzMemo::inputMethodEvent(event);
    reflowChanged();
}

void BlankWrapMemo::insertFromMimeData(const QMimeData *source)
{
    TRzMemo::insertFromMimeData(source);
    reflowChanged();
}

bool BlankWrapMemo::viewportEvent(QEvent *event)
{
    const bool handled = TRzMemo::viewportEvent(event);
    // The viewport narrows when a scroll bar appears, as well as when the box is resized.
    if (event->type() == QEvent::Resize && m_breaker && m_breaker->width() != lineRoom())
        layOut(VisibleText());
    return handled;
}

void BlankWrapMemo::changeEvent(QEvent *event)
{
    TRzMemo::changeEvent(event);
    if (event->type() == QEvent::FontChange && m_breaker)
        layOut(VisibleText());
}

QString BlankWrapMemo::accepted(const QString &offered)
{
    return withLineSeparators(TRzMemo::accepted(offered));
}

void BlankWrapMemo::showText(const QString &text)
{
    if (m_blocks == Blocks::Chunks || text.size() < offTheWindowFrom) {
        layOut(text);
        return;
    }
    auto breaker = std::make_unique<BlankLineBreaker>(font(), lineRoom(), tabStopDistance());
    const plaindocument::Look look = plaindocument::lookOf(*document());
    QThread *const windowThread = thread();
    // The text is the box's already: laying it out cannot be cancelled, so its result stands.
    auto laidOut = std::move(*runLongWork<std::unique_ptr<QTextDocument>>(
        this, QStringLiteral("正在排列名字…"), [&](WorkProgress &progress) {
            progress.endCancelling();
            return plaindocument::made(look, withBreaks(text, *breaker), windowThread);
        }));
    // The box may have been resized meanwhile: then its lines are found again at its width.
    if (breaker->width() != lineRoom()) {
        layOut(text);
        return;
    }
    rearrange(std::move(breaker), [&] {
        // Owned as the box's first document is, so that the next swap frees this one.
        laidOut->setParent(document()->parent());
        setDocument(laidOut.release());
        connect(document(), &QTextDocument::contentsChange, this, &BlankWrapMemo::noteChange);
        m_unsettled.clear(); // every line is laid out
    });
}

void BlankWrapMemo::layOut(const QString &text)
{
    if (m_blocks == Blocks::Chunks) {
        setPlainText(softbreaks::inChunks(withLineSeparators(text), chunkLength));
        return;
    }
    auto breaker = std::make_unique<BlankLineBreaker>(font(), lineRoom(), tabStopDistance());
    const QString broken = withBreaks(text, *breaker);
    rearrange(std::move(breaker), [&] { setPlainText(broken); });
}

void BlankWrapMemo::rearrange(std::unique_ptr<BlankLineBreaker> breaker,
                              const std::function<void()> &replace)
{
    m_breaker = std::move(breaker);
    m_changedFrom = m_changedTo = -1;
    // Keep the cursor, the selection and the first line shown on the same characters.
    const QTextCursor old = textCursor();
    const qsizetype anchor = softbreaks::visibleOffset(*document(), old.anchor());
    const qsizetype position = softbreaks::visibleOffset(*document(), old.position());
    const qsizetype top = softbreaks::visibleOffset(*document(), firstVisibleBlock().position());
    m_rearranging = true;
    replace();
    m_rearranging = false;
    QTextCursor cursor(document());
    cursor.setPosition(softbreaks::documentPosition(*document(), anchor));
    cursor.setPosition(softbreaks::documentPosition(*document(), position),
                       QTextCursor::KeepAnchor);
    setTextCursor(cursor);
    verticalScrollBar()->setValue(
        document()->findBlock(softbreaks::documentPosition(*document(), top)).blockNumber());
}

qsizetype BlankWrapMemo::visibleOffset(int position) const
{
    return softbreaks::visibleOffset(*document(), position);
}

void BlankWrapMemo::stepOverSoftBreak(const QKeyEvent *event)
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

qreal BlankWrapMemo::lineRoom() const
{
    // Qt gives a block's lines the viewport's width less the document margins.
    return std::max<qreal>(viewport()->width() - 2 * document()->documentMargin(), 1);
}

void BlankWrapMemo::noteChange(int position, int removed, int added)
{
    // Where lines wait to settle moves with the text before it, the box's own edits included.
    for (int &unsettled : m_unsettled) {
        if (position < unsettled)
            unsettled = std::max(position, unsettled + added - removed);
    }
    if (m_rearranging || !m_breaker)
        return;
    if (m_changedFrom < 0) {
        m_changedFrom = position;
        m_changedTo = position + added;
        // Changes that do not come through this box's own handlers (undo from the context
        // menu, a drag that moves text) are laid out before the next paint.
        QMetaObject::invokeMethod(this, &BlankWrapMemo::reflowChanged, Qt::QueuedConnection);
        return;
    }
    if (position <= m_changedTo)
        m_changedTo += added - removed;
    m_changedFrom = std::min(m_changedFrom, position);
    m_changedTo = std::max(m_changedTo, position + added);
}

void BlankWrapMemo::reflowChanged()
{
    if (m_changedFrom < 0 || !m_breaker)
        return;
    const int from = m_changedFrom;
    const int to = m_changedTo;
    m_changedFrom = m_changedTo = -1;
    reflow(from, to);
}

void BlankWrapMemo::settle()
{
    if (!m_unsettled.isEmpty() && m_breaker) {
        // The short line at from is the change: the lines meet only after it.
        const int from = m_unsettled.takeFirst();
        reflow(from, from + 1);
    }
}

void BlankWrapMemo::reflow(int from, int to)
{
    m_rearranging = true;
    const int cut = softbreaks::reflow(*document(), from, to, *m_breaker, reflowLineBudget);
    m_rearranging = false;
    if (cut >= 0) {
        m_unsettled.append(cut);
        m_settleTimer.start();
    }
}
