// SPDX-License-Identifier: MIT
#include "ui/nametable/NameTableDialog.h"

#include "ui/namecard/NameCardText.h"
#include "ui/nametable/ColumnWidths.h"
#include "ui/nametable/FrozenNameColumn.h"
#include "ui/nametable/NameCellDelegate.h"
#include "ui/nametable/NameFilterBar.h"
#include "ui/nametable/NameTableCsv.h"
#include "ui/nametable/NameTableModel.h"
#include "ui/nametable/RowNumberHeader.h"
#include "ui/voice/NameVoice.h"
#include "ui/widgets/Guarded.h"
#include "ui/widgets/LongWork.h"
#include "ui/widgets/SaveFileDialog.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QShortcut>
#include <QSplitter>
#include <QTableView>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// Columns are sized to what they hold in this many rows: measuring 20,000 rows would take
// longer than building them.
constexpr int rowsMeasured = 200;
// A column wider than this many characters is cut, its full text in the cell's tooltip.
constexpr int widestColumn = 34;

} // namespace

NameTableDialog::NameTableDialog(ScoredNames names, Links links, QWidget *parent)
    : QDialog(parent)
    , m_filterBar(new NameFilterBar(names.names.empty() ? 3 : names.names.front().characters.size(),
                                    links.settings, this))
    , m_table(new QTableView(this))
    , m_export(new QPushButton(QStringLiteral("导出…"), this))
    , m_count(new QLabel(this))
    , m_card(new QTextBrowser(this))
    , m_readAloud(new QPushButton(QStringLiteral("朗读"), this))
    , m_voice(new namecard::NameVoice(this))
    , m_addToPickList(std::move(links.addToPickList))
    , m_pickList(std::move(links.pickList))
{
    setObjectName(QStringLiteral("NameTableDialog"));
    setModal(false);
    m_model = new NameTableModel(std::move(names), this);
    m_model->setFilter(m_filterBar->filter()); // as kept from the last time

    m_table->setObjectName(QStringLiteral("NameTable"));
    m_table->setItemDelegate(new NameCellDelegate(m_table));
    m_table->setVerticalHeader(new RowNumberHeader(m_model->totalCount(), m_table));
    // Before the rows come: set after, the height is told to each row in turn.
    m_table->verticalHeader()->setDefaultSectionSize(m_table->fontMetrics().height() + 6);
    m_table->setModel(m_model);
    // Best first until a header is clicked: the names come in that order, equal scores in the
    // box's, and turning sorting on by the header's indicator leaves it as it is.
    m_table->horizontalHeader()->setSortIndicator(NameTableModel::Recommend, Qt::DescendingOrder);
    m_table->setSortingEnabled(true);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setWordWrap(false);
    // Also as many as a double click on a header's edge measures.
    m_table->horizontalHeader()->setResizeContentsPrecision(rowsMeasured);
    fitColumnsToTexts(*m_table, rowsMeasured,
                      m_table->fontMetrics().horizontalAdvance(QString(widestColumn, u'字')));
    m_table->horizontalHeader()->setStretchLastSection(true);
    // By pixels, so that no column stays hidden under the names kept in view at the left.
    m_table->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);

    m_export->setObjectName(QStringLiteral("Export"));
    // Enter ends a filter field; in a dialog it would also press the first button.
    m_export->setAutoDefault(false);
    connect(m_filterBar, &NameFilterBar::changed, this, [this] {
        m_model->setFilter(m_filterBar->filter());
        updateCount();
    });
    connectCommand(m_export, &QPushButton::clicked, this, [this] { return exportTable(); });

    m_card->setObjectName(QStringLiteral("NameCardPanel"));
    m_card->hide(); // until a row is double-clicked
    connect(m_table, &QTableView::doubleClicked, this, &NameTableDialog::showCard);
    auto *splitter = new QSplitter(this);
    splitter->addWidget(m_table);
    splitter->addWidget(m_card);
    splitter->setStretchFactor(0, 3);
    splitter->setStretchFactor(1, 1);

    m_count->setObjectName(QStringLiteral("ShownCount"));
    m_count->setWordWrap(true);
    auto *controls = new QHBoxLayout;
    controls->addWidget(m_count, 1);
    if (m_addToPickList) {
        auto *add = new QPushButton(QStringLiteral("加入挑选列表"), this);
        add->setObjectName(QStringLiteral("AddToPickList"));
        add->setAutoDefault(false);
        connectCommand(add, &QPushButton::clicked, this,
                       [this] { return addSelectedToPickList(); });
        controls->addWidget(add);
        add->setToolTip(QStringLiteral("选中的行（或当前行）加入挑选列表（空格）"));
        auto *space = new QShortcut(QKeySequence(Qt::Key_Space), m_table, nullptr, nullptr,
                                    Qt::WidgetWithChildrenShortcut);
        connectCommand(space, &QShortcut::activated, this,
                       [this] { return addSelectedToPickList(); });
    }
    m_table->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_table, &QTableView::customContextMenuRequested, this,
            &NameTableDialog::showContextMenu);
    m_readAloud->setObjectName(QStringLiteral("ReadAloud"));
    m_readAloud->setAutoDefault(false);
    m_readAloud->setToolTip(QStringLiteral("用普通话读出当前行的名字（Ctrl+R）"));
    connectCommand(m_readAloud, &QPushButton::clicked, this, [this] { return readCurrentName(); });
    connectCommand(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_R), this), &QShortcut::activated,
                   this, [this] { return readCurrentName(); });
    controls->addWidget(m_readAloud);
    controls->addWidget(m_export);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_filterBar);
    layout->addWidget(splitter, 1);
    layout->addLayout(controls);
    new FrozenNameColumn(m_table); // once the table is set up
    resize(900, 560);
    updateCount();
    markPicked();
}

Outcome NameTableDialog::exportTable()
{
    const QString path =
        askSaveFileName(this, QStringLiteral("导出名字分析"), QStringLiteral("名字分析.csv"),
                        { { QStringLiteral("CSV 文件 (*.csv)"), QStringLiteral("csv") } });
    if (path.isEmpty())
        return Done {};
    // Off the window's thread: a hundred thousand rows take a second or more. The work only
    // reads the model, which nothing changes meanwhile, the window taking no input.
    return runLongCommand(this, QStringLiteral("正在导出名字分析…"), [&](const WorkGoOn &goOn) {
        return namecard::writeTableCsv(*m_model, path, goOn);
    });
}

Outcome NameTableDialog::addSelectedToPickList()
{
    QModelIndexList rows = m_table->selectionModel()->selectedRows(NameTableModel::Name);
    if (rows.isEmpty() && m_table->currentIndex().isValid())
        rows << m_table->currentIndex().siblingAtColumn(NameTableModel::Name);
    std::sort(rows.begin(), rows.end(),
              [](const QModelIndex &a, const QModelIndex &b) { return a.row() < b.row(); });
    QStringList names;
    for (const QModelIndex &row : rows)
        names << row.data().toString();
    if (names.isEmpty())
        return Done {};
    const Outcome added = m_addToPickList(names);
    markPicked();
    return added;
}

void NameTableDialog::markPicked()
{
    if (m_pickList)
        m_model->setPicked(
            m_pickList().split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts));
}

void NameTableDialog::changeEvent(QEvent *event)
{
    // The pick list may have changed in the window meanwhile.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        markPicked();
    QDialog::changeEvent(event);
}

void NameTableDialog::showCard(const QModelIndex &index)
{
    m_card->setHtml(namecard::cardHtml(m_model->analysis(index.row())));
    m_card->show();
}

Outcome NameTableDialog::readCurrentName()
{
    const QModelIndex current = m_table->currentIndex();
    if (!current.isValid())
        return Done {};
    return m_voice->read(m_model->analysis(current.row()));
}

void NameTableDialog::showContextMenu(const QPoint &at)
{
    // The row under the mouse is the one read.
    if (const QModelIndex row = m_table->indexAt(at); row.isValid())
        m_table->selectionModel()->setCurrentIndex(row, QItemSelectionModel::NoUpdate);
    auto *menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    QAction *read = menu->addAction(QStringLiteral("朗读"));
    read->setObjectName(QStringLiteral("ReadAloudAction"));
    read->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
    read->setEnabled(m_table->currentIndex().isValid());
    connectCommand(read, &QAction::triggered, this, [this] { return readCurrentName(); });
    if (m_addToPickList) {
        QAction *add = menu->addAction(QStringLiteral("加入挑选列表"));
        add->setObjectName(QStringLiteral("AddToPickListAction"));
        add->setEnabled(m_table->selectionModel()->hasSelection());
        connectCommand(add, &QAction::triggered, this, [this] { return addSelectedToPickList(); });
    }
    menu->popup(m_table->viewport()->mapToGlobal(at));
}

void NameTableDialog::updateCount()
{
    const int shown = m_model->rowCount();
    const int total = m_model->totalCount();
    setWindowTitle(QStringLiteral("名字分析（%1 / %2）").arg(shown).arg(total));
    QString text = QStringLiteral("显示 %1 / %2").arg(shown).arg(total);
    if (shown < NameTableModel::fewShown && shown < total) {
        QStringList removed;
        for (const auto &[part, count] : m_model->removedByPart()) {
            if (count > 0)
                removed
                    << QStringLiteral("%1 去掉 %2").arg(m_filterBar->removedName(part)).arg(count);
        }
        text += QStringLiteral("；") + removed.join(QStringLiteral("，"));
    }
    m_count->setText(text);
}
