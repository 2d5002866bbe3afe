// SPDX-License-Identifier: MIT
#pragma once

#include "core/GbkText.h"

#include <QPlainTextEdit>

// Multi-line text box: wraps for display, Enter inserts a line break, no length limit.
// Characters code page 936 cannot hold are kept out when typed or pasted, with a brief
// notice, so what the box shows is exactly what is combined and stored.
class TRzMemo : public QPlainTextEdit
{
    Q_OBJECT
public:
    explicit TRzMemo(QWidget *parent = nullptr);

    GbkText Text() const;           // line breaks as CR LF
    void SetText(const GbkText &text);
    GbkText SelText() const;        // empty when nothing is selected; line breaks as CR LF
    void Clear();

    int FontSize() const;           // points
    void SetFontSize(int points);

    // Wrap only at blanks, so a name is never split across lines (the result box).
    // Display only: Text(), SelText() and the clipboard hold no extra characters.
    void SetWrapAtBlanksOnly(bool on);
};
