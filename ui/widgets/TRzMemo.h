// SPDX-License-Identifier: MIT
#pragma once

#include "core/GbkText.h"
#include "ui/widgets/KeepOut.h"

#include <QPlainTextEdit>
#include <optional>

// Multi-line text box: wraps for display, Enter inserts a line break, no length limit, Tab
// moves the focus on. Characters code page 936 cannot hold are kept out when typed, pasted,
// dropped or committed by an input method, with a brief notice, so what the box shows is
// exactly what is combined and stored; SetText shows its text as it is (U+FFFD included).
// Read the text with Text()/SelText() (or VisibleText()), not toPlainText(): a box may keep
// its lines on screen as blocks (BlankWrapMemo).
class TRzMemo : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit TRzMemo(QWidget *parent = nullptr);

    GbkText Text() const; // line breaks as CR LF
    void SetText(const GbkText &text);
    GbkText SelText() const; // empty when nothing is selected; line breaks as CR LF
    void Clear();
    // Adds text at the end as the box holds typed text, and shows the end.
    void AppendText(const QString &text);

    int FontSize() const; // points
    void SetFontSize(int points);

    // The text as the user sees it, line breaks as "\n".
    virtual QString VisibleText() const;
    virtual QString VisibleSelectedText() const;

    // The offset in VisibleText() of the character drawn under a point of the viewport;
    // none over empty room.
    std::optional<qsizetype> VisibleOffsetAt(QPoint viewportPoint) const;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void insertFromMimeData(const QMimeData *source) override;
    QMimeData *createMimeDataFromSelection() const override;

    // Text the user offers, without what code page 936 cannot hold (with a notice), as the
    // box holds text.
    virtual QString accepted(const QString &offered);
    // Replaces the text with what SetText gives.
    virtual void showText(const QString &text);
    // The offset in VisibleText() of a position in the document.
    virtual qsizetype visibleOffset(int position) const;

private:
    KeepOut m_keepOut;
};
