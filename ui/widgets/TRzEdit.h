// SPDX-License-Identifier: MIT
#pragma once

#include "core/GbkText.h"
#include "ui/widgets/KeepOut.h"

#include <QLineEdit>

// One-line text box, with the same rule for characters code page 936 cannot hold as TRzMemo:
// whatever way they arrive (typed, pasted, dropped, an input method), they are left out
// with a brief notice. Text set by SetText is shown as it is.
class TRzEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit TRzEdit(QWidget *parent = nullptr);

    GbkText Text() const;
    void SetText(const GbkText &text);

private:
    KeepOut m_keepOut;
};
