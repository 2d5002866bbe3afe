// SPDX-License-Identifier: MIT
#include "ui/widgets/TRzEdit.h"

#include "ui/widgets/ControlText.h"

#include <QValidator>

namespace {

// Every change of a line edit's text passes its validator, whatever brought it, so this
// one place keeps out what code page 936 cannot hold.
class KeepOutValidator : public QValidator {
public:
    KeepOutValidator(const KeepOut &keepOut, QObject *parent)
        : QValidator(parent)
        , m_keepOut(keepOut)
    {
    }

    State validate(QString &input, int &pos) const override
    {
        input = m_keepOut.screen(input, &pos);
        return Acceptable;
    }

private:
    const KeepOut &m_keepOut;
};

} // namespace

TRzEdit::TRzEdit(QWidget *parent)
    : QLineEdit(parent)
    , m_keepOut(this, [this] { return cursorRect(); })
{
    setValidator(new KeepOutValidator(m_keepOut, this));
}

GbkText TRzEdit::Text() const
{
    return ui::toGbk(text());
}

void TRzEdit::SetText(const GbkText &text)
{
    const QString shown = ui::fromGbk(text);
    m_keepOut.setTolerated(ui::unrepresentableCharacters(shown));
    setText(shown);
}
