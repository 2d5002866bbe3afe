// SPDX-License-Identifier: MIT
#pragma once

#include "chardata/NameAnalysis.h"

#include <QDialog>
#include <functional>
#include <vector>

class NameTableFilter;
class NameTableModel;
class QCheckBox;
class QPushButton;
class QTableView;
class QTextBrowser;

// The names of one box in a sortable table, with a switch for common characters only, an
// export to CSV, names sent to the pick list, and a row's card in full on a double click.
// It does not block the main window.
class NameTableDialog : public QDialog {
    Q_OBJECT
public:
    // Takes the chosen names into the pick list; may throw a refused write.
    using PickListSink = std::function<void(const QStringList &names)>;

    // Without a sink there is no "加入挑选列表".
    explicit NameTableDialog(std::vector<chardata::NameAnalysis> names,
                             PickListSink addToPickList = {}, QWidget *parent = nullptr);

private:
    // Asks for a file and writes the rows as shown; throws namecard::ExportError (the
    // export button shows it in the error box).
    void exportTable();
    // The selected rows' names, in the order shown.
    void addSelectedToPickList();
    void showCard(const QModelIndex &index);
    void updateTitle();

    NameTableModel *m_model = nullptr;
    NameTableFilter *m_filter = nullptr;
    QTableView *m_table = nullptr;
    QCheckBox *m_commonOnly = nullptr;
    QPushButton *m_export = nullptr;
    QTextBrowser *m_card = nullptr;
    PickListSink m_addToPickList;
};
