// SPDX-License-Identifier: MIT
#include "ui/widgets/TRzEdit.h"

#include "ui/widgets/ControlText.h"
#include "ui/widgets/RefusedNotice.h"

#include <QValidator>

// Every change of a line edit's text passes its validator, whatever brought it, so this
// one place keeps out what code page 936 cannot hold.
class KeepOutValidator : public QValidator {
public:
    explicit KeepOutValidator(TRzEdit *edit)
        : QValidator(edit)
        , m_edit(edit)
    {
    }

    State validate(QString &input, int &pos) const override
    {
        const QString &tolerated = m_edit->m_tolerated;
        const ui::ScreenedText screened = ui::screenText(input, tolerated);
        if (screened.refused.isEmpty())
            return Acceptable;
        // The cursor stays after the same kept characters.
        pos = int(ui::screenText(input.left(pos), tolerated).kept.size());
        input = screened.kept;
        m_edit->refused(screened.refused);
        return Acceptable;
    }

private:
    TRzEdit *m_edit;
};

TRzEdit::TRzEdit(QWidget *parent)
    : QLineEdit(parent)
{
    setValidator(new KeepOutValidator(this));
}

GbkText TRzEdit::Text() const
{
    return ui::toGbk(text());
}

void TRzEdit::SetText(const GbkText &text)
{
    const QString shown = ui::fromGbk(text);
    m_tolerated = ui::unrepresentableCharacters(shown);
    setText(shown);
}

void TRzEdit::refused(const QString &characters)
{
    showRefusedNotice(this, cursorRect(), characters);
    Q_EMIT CharactersRefused(characters);
}
