// SPDX-License-Identifier: MIT
#pragma once

#include "core/GbkText.h"

#include <QPlainTextEdit>

// Multi-line text box: wraps for display, Enter inserts a line break, no length limit, Tab
// moves the focus on. Characters code page 936 cannot hold are kept out when typed, pasted,
// dropped or committed by an input method, with a brief notice, so what the box shows is
// exactly what is combined and stored; SetText shows its text as it is (U+FFFD included).
// Use Text()/SelText() rather than toPlainText(), which may hold display-only joiners.
class TRzMemo : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit TRzMemo(QWidget *parent = nullptr);

    GbkText Text() const; // line breaks as CR LF
    void SetText(const GbkText &text);
    GbkText SelText() const; // empty when nothing is selected; line breaks as CR LF
    void Clear();

    int FontSize() const; // points
    void SetFontSize(int points);

    // Wrap only at blanks, so a name is never split across lines (the result box).
    // Display only: Text(), SelText() and the clipboard hold no extra characters.
    void SetWrapAtBlanksOnly(bool on);
    bool WrapAtBlanksOnly() const;

    // The text as the user sees it, without display-only joiners.
    QString VisibleText() const;
    QString VisibleSelectedText() const; // line breaks as "\n"

Q_SIGNALS:
    // Characters just left out of the box, each once.
    void CharactersRefused(const QString &characters);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void insertFromMimeData(const QMimeData *source) override;
    QMimeData *createMimeDataFromSelection() const override;

private:
    // Text the user offers at the cursor, without what code page 936 cannot hold (with a
    // notice) and, when wrapping at blanks, joined within itself and to its neighbours.
    QString prepareInput(const QString &offered);
    bool deleteJoinedCharacterBeforeCursor();

    bool m_wrapAtBlanks = false;
};
