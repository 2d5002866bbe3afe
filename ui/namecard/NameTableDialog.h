// SPDX-License-Identifier: MIT
#pragma once

#include "chardata/NameAnalysis.h"

#include <QDialog>
#include <vector>

class NameTableFilter;
class NameTableModel;
class QCheckBox;
class QPushButton;
class QTableView;

// The names of one box in a sortable table, with a switch for common characters only and
// an export to CSV. It does not block the main window.
class NameTableDialog : public QDialog {
    Q_OBJECT
public:
    explicit NameTableDialog(std::vector<chardata::NameAnalysis> names, QWidget *parent = nullptr);

private:
    // Asks for a file and writes the rows as shown; throws namecard::ExportError (the
    // export button shows it in the error box).
    void exportTable();
    void updateTitle();

    NameTableModel *m_model = nullptr;
    NameTableFilter *m_filter = nullptr;
    QTableView *m_table = nullptr;
    QCheckBox *m_commonOnly = nullptr;
    QPushButton *m_export = nullptr;
};
