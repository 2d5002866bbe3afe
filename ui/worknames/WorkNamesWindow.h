// SPDX-License-Identifier: MIT
#pragma once

#include "core/CombineNames.h"
#include "core/Result.h"

#include <QDialog>
#include <QString>
#include <functional>

class QListWidget;
class QPushButton;
class QRadioButton;
class QTableView;
class WorkNamesModel;

// 从作品取名: names of the surname and two characters that stand side by side in the lines of
// the works chosen, of the characters of the two panels' lists or of any of levels 1–2. The
// names go to the result box as the other combinations' do; the window's table shows each
// name's line.
class WorkNamesWindow : public QDialog {
public:
    // What the main window holds at the click: surname, the chosen lists' text, spaces.
    struct Query {
        QString surname;
        QString listCharacters;
        int spaces = 1;
    };

    WorkNamesWindow(QWidget *parent, std::function<Query()> query,
                    std::function<Outcome(const CombineResult &)> show);

private:
    Outcome makeNames();

    std::function<Query()> m_query;
    std::function<Outcome(const CombineResult &)> m_show;
    QListWidget *m_works;
    QRadioButton *m_fromLists;
    QRadioButton *m_fromLevels;
    QPushButton *m_make;
    WorkNamesModel *m_names;
    QTableView *m_table;
};
