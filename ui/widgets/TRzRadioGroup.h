// SPDX-License-Identifier: MIT
#pragma once

#include <QGroupBox>
#include <QStringList>

class QButtonGroup;

// Choice group of option buttons in one or more columns, filled column by column in item
// order. Changing fires only when the chosen item really changes, by click, by arrow key or
// by SetItemIndex, before the change; a handler that clears allowChange keeps the old
// choice. SetItemIndex(-1) (or any index outside the items) clears the choice without
// firing Changing. The box shows no title unless one is set with setTitle.
class TRzRadioGroup : public QGroupBox {
    Q_OBJECT
public:
    TRzRadioGroup(const QStringList &items, int columns, QWidget *parent = nullptr);

    int ItemIndex() const; // -1 when nothing is chosen
    void SetItemIndex(int index);

Q_SIGNALS:
    void Changing(int newIndex, bool &allowChange);

private:
    QButtonGroup *m_group;
};
