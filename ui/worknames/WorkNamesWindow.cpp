// SPDX-License-Identifier: MIT
#include "ui/worknames/WorkNamesWindow.h"

#include "chardata/CharInfo.h"
#include "chardata/WorkNames.h"
#include "ui/widgets/ControlText.h"
#include "ui/widgets/Guarded.h"
#include "ui/widgets/LongWork.h"
#include "ui/worknames/WorkNamesModel.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <algorithm>
#include <string>

namespace {

template<typename Widget> Widget *named(Widget *widget, const char *name)
{
    widget->setObjectName(QLatin1String(name));
    return widget;
}

std::u32string characters(const QString &text)
{
    std::u32string result;
    for (const char32_t c : text.toUcs4())
        result += c;
    return result;
}

// Steps told while the names are made into text.
constexpr std::size_t namesAStep = 20000;

// What one 取名 makes: the names for the result box, and those the table shows.
struct Made {
    CombineResult result;
    std::vector<chardata::WorkName> shown;
};

// On the work's thread: the names the books hold of the characters allowed, as text.
Made namesOfBooks(const std::vector<std::size_t> &books, const WorkNamesWindow::Query &query,
                  bool fromLists, WorkProgress &progress)
{
    const std::u32string listed = characters(query.listCharacters);
    auto names = chardata::namesFromWorks(books, [&](char32_t c) {
        if (fromLists)
            return listed.find(c) != std::u32string::npos;
        const int level = chardata::lookup(c).tableLevel;
        return level == 1 || level == 2;
    });
    const int steps = 1 + int((names.size() + namesAStep - 1) / namesAStep);
    progress.advance(1, steps);

    // Names as the result box holds them: code page 936, joined by the spaces asked for.
    const GbkText surname = ui::toGbk(query.surname);
    const std::string separator(std::size_t(std::max(query.spaces, 0)), ' ');
    Made made;
    made.shown.reserve(names.size());
    for (std::size_t i = 0; i < names.size() && !progress.cancelled(); ++i) {
        const QString given = ui::fromUtf32(names[i].given);
        if (ui::unrepresentableCharacters(given).isEmpty()) {
            if (made.result.count++ > 0)
                made.result.text.appendBytes(separator);
            made.result.text += surname + ui::toGbk(given);
            made.shown.push_back(std::move(names[i]));
        }
        if ((i + 1) % namesAStep == 0)
            progress.advance(1 + int((i + 1) / namesAStep), steps);
    }
    made.result.caption = combineCaption(made.result.count);
    return made;
}

} // namespace

WorkNamesWindow::WorkNamesWindow(QWidget *parent, std::function<Query()> query,
                                 std::function<Outcome(const CombineResult &)> show)
    : QDialog(parent)
    , m_query(std::move(query))
    , m_show(std::move(show))
    , m_works(named(new QListWidget(this), "WorkList"))
    , m_fromLists(named(new QRadioButton(QStringLiteral("两个面板所选五行的用字"), this),
                        "FromElementLists"))
    , m_fromLevels(named(new QRadioButton(QStringLiteral("一、二级字"), this), "FromLevels"))
    , m_make(named(new QPushButton(QStringLiteral("取名"), this), "MakeWorkNames"))
    , m_names(new WorkNamesModel(this))
    , m_table(named(new QTableView(this), "WorkNameTable"))
{
    setObjectName(QStringLiteral("WorkNamesWindow"));
    setWindowTitle(QStringLiteral("从作品取名"));
    for (const auto book : chardata::classicBookNames()) {
        auto *item = new QListWidgetItem(ui::fromUtf8(book), m_works);
        item->setCheckState(m_works->count() == 1 ? Qt::Checked : Qt::Unchecked);
    }
    m_fromLists->setChecked(true);
    m_table->setModel(m_names);
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);

    auto *layout = new QGridLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("作品（可选多部）："), this), 0, 0);
    layout->addWidget(m_works, 1, 0, 4, 1);
    layout->addWidget(new QLabel(QStringLiteral("用字："), this), 1, 1);
    layout->addWidget(m_fromLists, 2, 1);
    layout->addWidget(m_fromLevels, 3, 1);
    layout->addWidget(m_make, 4, 1);
    layout->addWidget(m_table, 5, 0, 1, 2);
    resize(720, 560);

    connectCommand(m_make, &QPushButton::clicked, this, [this] { return makeNames(); });
}

Outcome WorkNamesWindow::makeNames()
{
    std::vector<std::size_t> books;
    for (int row = 0; row < m_works->count(); ++row) {
        if (m_works->item(row)->checkState() == Qt::Checked)
            books.push_back(std::size_t(row));
    }
    if (books.empty()) {
        // Said, so that an earlier result is not taken for this one's.
        return Failure { "没有勾选作品：请至少勾选一部作品。" };
    }
    const Query query = m_query();
    const bool fromLists = m_fromLists->isChecked();
    // Off the window's thread: every work of levels 1–2 pairs half a million names. The
    // result box and the table change only once all are made.
    auto made =
        runLongWork<Made>(this, QStringLiteral("正在从作品取名…"), [&](WorkProgress &progress) {
            return namesOfBooks(books, query, fromLists, progress);
        });
    if (!made)
        return Done {};
    m_names->setNames(query.surname, std::move(made->shown));
    m_table->resizeColumnToContents(WorkNamesModel::Name);
    return m_show(made->result);
}
