// SPDX-License-Identifier: MIT
#pragma once

#include "ui/widgets/TRzMemo.h"

#include <QTimer>
#include <functional>
#include <memory>

class BlankLineBreaker;

// The result box (and, in chunks, the pick list): a TRzMemo that wraps only at blanks, so a name is
// never split across lines. Display only: Text(), SelText(), the clipboard and the cursor's steps
// see no breaks. Each line on screen is a block of its own (SoftLineBreaks.h), so a key stays fast
// in a box of 100,000 names; the text's own line breaks are U+2028 inside the blocks.
class BlankWrapMemo : public TRzMemo {
    Q_OBJECT
public:
    // Where the soft breaks go: at the blank that ends each line on screen, or, for a list
    // that may run to millions of names, at a blank every few thousand characters, Qt
    // wrapping the lines between them (a name then stays whole only where it fits a line).
    enum class Blocks { Lines, Chunks };

    explicit BlankWrapMemo(QWidget *parent = nullptr, Blocks blocks = Blocks::Lines);
    ~BlankWrapMemo() override;

    // Whether lines that a change pushed on are all laid out again (they are shortly after
    // any change; names are whole all the while).
    bool LinesSettled() const;

    QString VisibleText() const override;
    QString VisibleSelectedText() const override;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void insertFromMimeData(const QMimeData *source) override;
    bool viewportEvent(QEvent *event) override;
    void changeEvent(QEvent *event) override;
    QString accepted(const QString &offered) override;
    // Keeps cursor and scroll; a long text is laid out off the window's thread.
    void showText(const QString &text) override;
    qsizetype visibleOffset(int position) const override;

private:
    void layOut(const QString &text); // as showText, on the window's thread
    // Replaces the text by replace, keeping the cursor, the selection and the first line shown.
    void rearrange(std::unique_ptr<BlankLineBreaker> breaker, const std::function<void()> &replace);
    void stepOverSoftBreak(const QKeyEvent *event);
    qreal lineRoom() const; // the width a line's text may take
    void noteChange(int position, int removed, int added);
    void reflowChanged(); // lays out the lines the user's change touched
    void settle(); // goes on below where a reflow spent its budget
    void reflow(int from, int to);

    Blocks m_blocks;
    std::unique_ptr<BlankLineBreaker> m_breaker; // none in chunks
    bool m_rearranging = false; // the box itself is moving its soft breaks
    int m_changedFrom = -1; // the characters changed since the last reflow
    int m_changedTo = -1;
    QList<int> m_unsettled; // where reflows stopped with lines below still to lay out
    QTimer m_settleTimer;
};
