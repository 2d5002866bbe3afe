// SPDX-License-Identifier: MIT
#pragma once

#include "core/GbkText.h"

#include <QPlainTextEdit>
#include <QTimer>
#include <memory>

class BlankLineBreaker;

// Multi-line text box: wraps for display, Enter inserts a line break, no length limit, Tab
// moves the focus on. Characters code page 936 cannot hold are kept out when typed, pasted,
// dropped or committed by an input method, with a brief notice, so what the box shows is
// exactly what is combined and stored; SetText shows its text as it is (U+FFFD included).
// Read the text with Text()/SelText() (or VisibleText()), not toPlainText(): a box that
// wraps at blanks only keeps its lines as blocks.
class TRzMemo : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit TRzMemo(QWidget *parent = nullptr);
    ~TRzMemo() override;

    GbkText Text() const; // line breaks as CR LF
    void SetText(const GbkText &text);
    GbkText SelText() const; // empty when nothing is selected; line breaks as CR LF
    void Clear();

    int FontSize() const; // points
    void SetFontSize(int points);

    // Wrap only at blanks, so a name is never split across lines (the result box).
    // Display only: Text(), SelText(), the clipboard and the cursor's steps see no breaks.
    void SetWrapAtBlanksOnly(bool on);
    bool WrapAtBlanksOnly() const;
    // Whether lines that a change pushed on are all laid out again (they are shortly after
    // any change; names are whole all the while).
    bool LinesSettled() const;

    // The text as the user sees it, line breaks as "\n".
    QString VisibleText() const;
    QString VisibleSelectedText() const;

Q_SIGNALS:
    // Characters just left out of the box, each once.
    void CharactersRefused(const QString &characters);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void insertFromMimeData(const QMimeData *source) override;
    QMimeData *createMimeDataFromSelection() const override;
    bool viewportEvent(QEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    // Text the user offers, without what code page 936 cannot hold (with a notice); when
    // wrapping at blanks, its line breaks become U+2028, since blocks are display lines.
    QString prepareInput(const QString &offered);
    void stepOverSoftBreak(const QKeyEvent *event);
    void showText(const QString &text); // replaces the text, keeping cursor and scroll
    qreal lineRoom() const; // the width a line's text may take
    void noteChange(int position, int removed, int added);
    void reflowChanged(); // lays out the lines the user's change touched
    void settle(); // goes on below where a reflow spent its budget
    void reflow(int from, int to);

    bool m_wrapAtBlanks = false;
    std::unique_ptr<BlankLineBreaker> m_breaker; // while wrapping at blanks
    bool m_rearranging = false; // the box itself is moving its soft breaks
    int m_changedFrom = -1; // the characters changed since the last reflow
    int m_changedTo = -1;
    QList<int> m_unsettled; // where reflows stopped with lines below still to lay out
    QTimer m_settleTimer;
};
