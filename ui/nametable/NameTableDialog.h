// SPDX-License-Identifier: MIT
#pragma once

#include "chardata/NameAnalysis.h"
#include "settings/Settings.h"
#include "ui/nametable/NameTableModel.h"

#include <QDialog>
#include <functional>
#include <vector>

class NameFilterBar;
namespace namecard {
class NameVoice;
}
class QLabel;
class QPushButton;
class QTableView;
class QTextBrowser;

// The names of one box in a sortable table, with filters above it, an export to CSV, names
// sent to the pick list (with Space, where the table stands) and marked once there, a row's card in
// full on a double click, and the current row's name read aloud. It does not block the main window.
class NameTableDialog : public QDialog {
    Q_OBJECT
public:
    // Takes the chosen names into the pick list; a refused save's failure when it is refused.
    using PickListSink = std::function<Outcome(const QStringList &names)>;

    // The names the pick list holds, as it shows them.
    using PickListSource = std::function<QString()>;

    // What the table reaches outside itself. Without a sink there is no "加入挑选列表";
    // without a settings file the filters are not kept; without a source no row is marked
    // as picked.
    struct Links {
        PickListSink addToPickList;
        SettingsFile settings;
        PickListSource pickList;
    };

    explicit NameTableDialog(ScoredNames names, Links links = {}, QWidget *parent = nullptr);

private:
    // Asks for a file and writes the rows as shown; a refused write's failure (the
    // command shows it in the error box).
    Outcome exportTable();
    // The selected rows' names, in the order shown, or the current row's when none is
    // selected; the table stays where it is.
    Outcome addSelectedToPickList();
    // Marks the rows whose names the pick list holds now.
    void markPicked();
    void changeEvent(QEvent *event) override;
    void showCard(const QModelIndex &index);
    // 朗读: the current row's name, the one whose card is shown after a double click.
    Outcome readCurrentName();
    void showContextMenu(const QPoint &at);
    // The title and the line under the table: how many names are shown, and when few are,
    // which filters removed how many.
    void updateCount();

    NameTableModel *m_model = nullptr;
    NameFilterBar *m_filterBar = nullptr;
    QTableView *m_table = nullptr;
    QPushButton *m_export = nullptr;
    QLabel *m_count = nullptr;
    QTextBrowser *m_card = nullptr;
    QPushButton *m_readAloud = nullptr;
    namecard::NameVoice *m_voice = nullptr;
    PickListSink m_addToPickList;
    PickListSource m_pickList;
};
