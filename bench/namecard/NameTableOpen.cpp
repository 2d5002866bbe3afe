// SPDX-License-Identifier: MIT
// Times the name table of a result box against a bare table, in one process, for 2,000 and
// 20,000 names: opening it (analysing every name, building the model, showing the window,
// the first paint), sorting it, and every filter change, alone and with all the others on.
// The bare table is a QTableView over a QStandardItemModel of the same names, 7 cells a row,
// behind a QSortFilterProxyModel filtered by a regular expression. It prints each time, how
// it grows from 2,000 to 20,000 names (10 is in step with the names) and its ratio to the
// bare table's. Each time is the best of a few runs, as the machine may be busy.
#include "chardata/CharInfo.h"
#include "ui/namecard/NameCardText.h"
#include "ui/namecard/NameTableDialog.h"
#include "ui/namecard/NameTableModel.h"
#include "ui/namecard/NameTools.h"
#include "ui/widgets/BlankWrapMemo.h"
#include "ui/widgets/ControlText.h"
#include "ui/widgets/TRzEdit.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QRegularExpression>
#include <QSortFilterProxyModel>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QTableView>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

constexpr int runs = 5;

// Names as the combine command lays them out: surname, fixed character, one candidate.
QStringList names(int count)
{
    QString candidates;
    for (char32_t code = 0x4E00; candidates.size() < 3000; ++code) {
        if (chardata::lookup(code).known())
            candidates += QString::fromStdU32String({ code });
    }
    QStringList result;
    for (int i = 0; i < count; ++i)
        result << QStringLiteral("欧阳子") + candidates.at(i % candidates.size());
    return result;
}

// Everything a change brings about (layouts, paints) until the queue is empty, so none of
// it is left over for the next time measured.
void settle()
{
    QApplication::processEvents(QEventLoop::AllEvents, 1000);
}

double milliseconds(const std::function<void()> &work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    settle();
    return double(timer.nsecsElapsed()) / 1e6;
}

// The best of a few runs of work, each after an unmeasured setup.
double best(const std::function<void()> &setup, const std::function<void()> &work)
{
    double fastest = 1e300;
    for (int run = 0; run < runs; ++run) {
        setup();
        settle();
        fastest = std::min(fastest, milliseconds(work));
    }
    return fastest;
}

struct BareTimes {
    double open;
    double filter;
};

// The cells of the table as it was: 名字, 拼音, 声调, 笔画, 康熙笔画, 字级, 提示.
std::vector<QStringList> bareCells(const QStringList &names)
{
    std::vector<QStringList> rows;
    for (const auto &name : namecard::analyzeNames(names.join(u' '), { 2, 1 })) {
        rows.push_back(
            { ui::fromUtf32(name.name), QString::fromStdString(name.pinyin()),
              QString::fromStdString(name.toneNumbers()), QString::fromStdString(name.strokeList()),
              QString::fromStdString(name.kangxiStrokeList()),
              QString::fromStdString(name.levelText()), QString::fromStdString(name.notesText()) });
    }
    return rows;
}

BareTimes bareTable(const QStringList &names)
{
    const std::vector<QStringList> cells = bareCells(names);
    std::unique_ptr<QTableView> view;
    QStandardItemModel *model = nullptr;
    QSortFilterProxyModel *proxy = nullptr;
    const double open = best(
        [&] { view.reset(); },
        [&] {
            view = std::make_unique<QTableView>();
            model = new QStandardItemModel(int(names.size()), 7, view.get());
            for (int row = 0; row < names.size(); ++row) {
                for (int column = 0; column < 7; ++column)
                    model->setItem(row, column, new QStandardItem(cells[std::size_t(row)][column]));
            }
            proxy = new QSortFilterProxyModel(view.get());
            proxy->setSourceModel(model);
            view->setModel(proxy);
            view->setSortingEnabled(true);
            view->resize(1000, 480);
            view->show();
        });
    // Leaving out a few names, as 避用字 does: the page shown is painted again.
    const QRegularExpression someNames(QStringLiteral("^[^丁七万丈]*$"));
    const double filter = best([&] { proxy->setFilterRegularExpression(QString()); },
                               [&] { proxy->setFilterRegularExpression(someNames); });
    return { open, filter };
}

// One filter of the table: how to turn it on, and off again.
struct Filter {
    const char *what;
    std::function<void(NameTableDialog &)> on;
    std::function<void(NameTableDialog &)> off;
};

template<typename Widget> Widget *find(NameTableDialog &dialog, const char *name)
{
    return dialog.findChild<Widget *>(QLatin1String(name));
}

Filter textFilter(const char *what, const char *field, const QString &text)
{
    return { what, [=](NameTableDialog &d) { find<TRzEdit>(d, field)->setText(text); },
             [=](NameTableDialog &d) {
                 find<TRzEdit>(d, field)->clear();
             } };
}

Filter switchFilter(const char *what, const char *name)
{
    return { what, [=](NameTableDialog &d) { find<QCheckBox>(d, name)->setChecked(true); },
             [=](NameTableDialog &d) {
                 find<QCheckBox>(d, name)->setChecked(false);
             } };
}

const std::vector<Filter> &filters()
{
    static const std::vector<Filter> all = {
        textFilter("避用字", "AvoidedCharacters", QStringLiteral("丁七万丈")),
        textFilter("必含字", "RequiredCharacters", QStringLiteral("一丁七万")),
        { "声调（第一种）",
          [](NameTableDialog &d) { find<QComboBox>(d, "TonePattern")->setCurrentIndex(1); },
          [](NameTableDialog &d) {
              find<QComboBox>(d, "TonePattern")->setCurrentIndex(0);
          } },
        { "笔画 至多 12",
          [](NameTableDialog &d) { find<QSpinBox>(d, "MaximumStrokes")->setValue(12); },
          [](NameTableDialog &d) {
              find<QSpinBox>(d, "MaximumStrokes")->setValue(0);
          } },
        { "只用一、二级字",
          [](NameTableDialog &d) { find<QComboBox>(d, "HighestLevel")->setCurrentIndex(2); },
          [](NameTableDialog &d) {
              find<QComboBox>(d, "HighestLevel")->setCurrentIndex(0);
          } },
        switchFilter("有出处", "WithSource"),
        switchFilter("人格地格总格吉", "GoodFigures"),
        switchFilter("三才吉", "GoodTalents"),
        switchFilter("无谐音提示", "NoHomophoneWarning"),
    };
    return all;
}

struct TableTimes {
    double open;
    double sort;
    std::vector<double> filters; // each alone, then the last with all the others on
};

TableTimes nameTable(const QStringList &names)
{
    BlankWrapMemo box;
    box.resize(1097, 400);
    box.SetText(ui::toGbk(names.join(QStringLiteral("  "))));
    box.show();
    QApplication::processEvents();

    NameTableDialog *dialog = nullptr;
    TableTimes times;
    times.open = best(
        [&] {
            delete dialog;
            dialog = nullptr;
        },
        [&] {
            dialog = namecard::openNameTable(&box, { 2, 1 });
        });
    dialog->resize(1000, 480);
    auto *table = dialog->findChild<QTableView *>(QStringLiteral("NameTable"));
    if (table->model()->rowCount() != names.size())
        std::printf("wrong row count %d\n", table->model()->rowCount());
    times.sort =
        best([&] { table->sortByColumn(-1, Qt::AscendingOrder); },
             [&] { table->sortByColumn(NameTableModel::KangxiStrokes, Qt::DescendingOrder); });
    table->sortByColumn(-1, Qt::AscendingOrder);

    for (const Filter &filter : filters()) {
        times.filters.push_back(best([&] { filter.off(*dialog); }, [&] { filter.on(*dialog); }));
        filter.off(*dialog); // each alone
    }
    if (table->model()->rowCount() != names.size())
        std::printf("a filter stayed on: %d rows\n", table->model()->rowCount());
    const Filter &last = filters().back();
    for (const Filter &filter : filters())
        filter.on(*dialog);
    times.filters.push_back(best([&] { last.off(*dialog); }, [&] { last.on(*dialog); }));
    delete dialog;
    return times;
}

void line(const char *what, double small, double large, double bare)
{
    std::printf("%-28s %9.2fms %9.2fms %7.1f %9.2f\n", what, small, large, large / small,
                large / bare);
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QStringList small = names(2000);
    const QStringList large = names(20000);
    const double analysis = best([] {},
                                 [&] {
                                     namecard::analyzeNames(large.join(u' '), { 2, 1 });
                                 });
    std::printf("analysing 20,000 names alone: %.1f ms\n", analysis);
    const BareTimes bare = bareTable(large);
    const TableTimes smallTable = nameTable(small);
    const TableTimes largeTable = nameTable(large);

    std::printf("bare table, 20,000 names: open %.1f ms, regular-expression filter %.1f ms\n\n",
                bare.open, bare.filter);
    std::printf("%-28s %11s %11s %7s %9s\n", "name table", "2,000", "20,000", "growth", "vs bare");
    line("open", smallTable.open, largeTable.open, bare.open);
    line("sort by Kangxi strokes", smallTable.sort, largeTable.sort, bare.filter);
    for (std::size_t i = 0; i < filters().size(); ++i)
        line(filters()[i].what, smallTable.filters[i], largeTable.filters[i], bare.filter);
    line("all filters together", smallTable.filters.back(), largeTable.filters.back(), bare.filter);
    std::printf("\nvs bare: open against the bare open, the rest against the bare filter\n");
    return 0;
}
