// SPDX-License-Identifier: MIT
#include "ui/namecard/NameTableDialog.h"

#include "ui/namecard/NameTableCsv.h"
#include "ui/namecard/NameTableFilter.h"
#include "ui/namecard/NameTableModel.h"
#include "ui/widgets/Guarded.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// Column widths from typical contents: measuring 20,000 rows would take longer than
// building them. The notes column takes the rest.
const char16_t *const columnSamples[NameTableModel::ColumnCount - 1] = {
    u"欧阳子涵　",       u"ōu yáng zǐ hán　", u"1 2 3 2　", u"15+17+13+11=56　",
    u"15+17+13+11=56　", u"表外　",           u"出处数　",  u"诗经·国风·郑风·子衿　",
};

} // namespace

NameTableDialog::NameTableDialog(std::vector<chardata::NameAnalysis> names, QWidget *parent)
    : QDialog(parent)
    , m_model(new NameTableModel(std::move(names), this))
    , m_filter(new NameTableFilter(this))
    , m_table(new QTableView(this))
    , m_commonOnly(new QCheckBox(QStringLiteral("只显示常用字名字"), this))
    , m_export(new QPushButton(QStringLiteral("导出…"), this))
{
    setObjectName(QStringLiteral("NameTableDialog"));
    setModal(false);
    m_filter->setSourceModel(m_model);

    m_table->setObjectName(QStringLiteral("NameTable"));
    m_table->setModel(m_filter);
    m_table->setSortingEnabled(true);
    m_table->sortByColumn(-1, Qt::AscendingOrder); // the box's order until a header is clicked
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setWordWrap(false);
    m_table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_table->verticalHeader()->setDefaultSectionSize(m_table->fontMetrics().height() + 6);
    for (int column = 0; column < NameTableModel::ColumnCount - 1; ++column) {
        const QString sample = QString::fromUtf16(columnSamples[column]);
        m_table->setColumnWidth(column, m_table->fontMetrics().horizontalAdvance(sample));
    }
    m_table->horizontalHeader()->setStretchLastSection(true);

    m_commonOnly->setObjectName(QStringLiteral("CommonOnly"));
    m_export->setObjectName(QStringLiteral("Export"));
    connect(m_commonOnly, &QCheckBox::toggled, this, [this](bool on) {
        m_filter->setCommonOnly(on);
        updateTitle();
    });
    connect(m_export, &QPushButton::clicked, this, guarded(this, &NameTableDialog::exportTable));

    auto *controls = new QHBoxLayout;
    controls->addWidget(m_commonOnly);
    controls->addStretch();
    controls->addWidget(m_export);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_table);
    layout->addLayout(controls);
    resize(900, 560);
    updateTitle();
}

void NameTableDialog::exportTable()
{
    const QString path = QFileDialog::getSaveFileName(this, QStringLiteral("导出名字分析"),
                                                      QStringLiteral("名字分析.csv"),
                                                      QStringLiteral("CSV 文件 (*.csv)"));
    if (!path.isEmpty())
        namecard::writeTableCsv(*m_filter, path);
}

void NameTableDialog::updateTitle()
{
    setWindowTitle(
        QStringLiteral("名字分析（%1 / %2）").arg(m_filter->rowCount()).arg(m_model->rowCount()));
}
