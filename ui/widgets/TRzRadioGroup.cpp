// SPDX-License-Identifier: MIT
#include "ui/widgets/TRzRadioGroup.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QRadioButton>
#include <algorithm>

namespace {

// An option button that leaves the decision to its group: a click (or an arrow key, which
// clicks the next button) asks the group instead of checking itself.
class ChoiceButton : public QRadioButton {
public:
    ChoiceButton(const QString &text, int index, TRzRadioGroup *group)
        : QRadioButton(text, group)
        , m_index(index)
        , m_owner(group)
    {
    }

protected:
    void nextCheckState() override
    {
        // The group unchecks the button chosen before through here as well.
        if (isChecked())
            QRadioButton::nextCheckState();
        else
            m_owner->SetItemIndex(m_index);
    }

private:
    int m_index;
    TRzRadioGroup *m_owner;
};

} // namespace

TRzRadioGroup::TRzRadioGroup(const QStringList &items, int columns, QWidget *parent)
    : QGroupBox(parent)
    , m_group(new QButtonGroup(this))
{
    m_group->setExclusive(true);
    auto *layout = new QGridLayout(this);
    layout->setContentsMargins(4, 2, 4, 2);
    layout->setSpacing(0);
    const int columnCount = std::max(columns, 1);
    const int rows = std::max<int>((int(items.size()) + columnCount - 1) / columnCount, 1);
    for (int i = 0; i < items.size(); ++i) {
        auto *button = new ChoiceButton(items.at(i), i, this);
        m_group->addButton(button, i);
        layout->addWidget(button, i % rows, i / rows);
    }
}

int TRzRadioGroup::ItemIndex() const
{
    return m_group->checkedId();
}

void TRzRadioGroup::SetItemIndex(int index)
{
    if (index >= 0 && index < m_group->buttons().size()) {
        if (index == ItemIndex())
            return;
        bool allowChange = true;
        Q_EMIT Changing(index, allowChange);
        if (allowChange)
            m_group->button(index)->setChecked(true);
        return;
    }
    // An exclusive group never unchecks its last button by itself.
    if (QAbstractButton *checked = m_group->checkedButton()) {
        m_group->setExclusive(false);
        checked->setChecked(false);
        m_group->setExclusive(true);
    }
}
