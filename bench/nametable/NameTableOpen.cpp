// SPDX-License-Identifier: MIT
// Times the name table of a result box against a bare table, in one process, for 20,000 and
// 103,968 names (两字组合 of two lists of 228 characters in both orders): opening it
// (analysing every name, building the model, showing the window, the first paint), sorting
// it by Kangxi strokes and by 推荐, and every filter change, alone and with all the others on.
// The bare table is a QTableView over a QStandardItemModel of the same rows and cells, behind
// a QSortFilterProxyModel filtered by a regular expression and sorted by the same columns,
// timed at both sizes too. First, the
// 推荐 score of the larger set from their analyses, against their analysis. It prints
// each time, how it grows from the smaller size to the larger (5.2 is in step with the
// names) and its ratio to the bare table's. Each time is the best of a few runs, as the
// machine may be busy. Then, each in a fresh process, the resident memory an open table of
// the larger size adds, ours against the bare one's.
//   NameTableOpen                      all of it
//   NameTableOpen memory ours|bare N   the kibibytes one table of N names adds
#include "bench/common/ResidentMemory.h"
#include "bench/common/SettledTime.h"
#include "chardata/CharInfo.h"
#include "chardata/Recommendation.h"
#include "ui/namecard/NameTools.h"
#include "ui/nametable/NameTableDialog.h"
#include "ui/nametable/NameTableModel.h"
#include "ui/nametable/NameTableRoom.h"
#include "ui/widgets/BlankWrapMemo.h"
#include "ui/widgets/ControlText.h"
#include "ui/widgets/TRzEdit.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QSortFilterProxyModel>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QTableView>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <vector>

namespace {

constexpr int runs = 5;

constexpr int smallCount = 20000;
constexpr int largeCount = 228 * 228 * 2;

// Names as 两字组合 lays them out for two lists of 228 characters in both orders, the
// first count of them.
QStringList names(int count)
{
    QString lists;
    for (char32_t code = 0x4E00; lists.size() < 2 * 228; ++code) {
        if (chardata::lookup(code).known())
            lists += QString::fromStdU32String({ code });
    }
    const QStringView first = QStringView(lists).first(228);
    const QStringView second = QStringView(lists).sliced(228);
    QStringList result;
    for (const auto &[a, b] : { std::pair { first, second }, std::pair { second, first } }) {
        for (const QChar x : a) {
            for (const QChar y : b)
                result << QStringLiteral("李") + x + y;
        }
    }
    result.resize(count);
    return result;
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
    // Of the columns the name table's sorts are timed on, by their cells' text.
    double sortByStrokes;
    double sortByScore;
};

// The cells of the name table, as its model shows them.
std::vector<QStringList> tableCells(const QStringList &names)
{
    const NameTableModel model(namecard::analyzeNames(names.join(u' '), { 1, 1 }));
    std::vector<QStringList> rows(std::size_t(model.rowCount()));
    for (int row = 0; row < model.rowCount(); ++row) {
        for (int column = 0; column < NameTableModel::ColumnCount; ++column)
            rows[std::size_t(row)] << model.index(row, column).data().toString();
    }
    return rows;
}

// A bare table of the cells, each item holding a copy of its own text as it would when
// filled from anywhere else.
std::unique_ptr<QTableView> bareView(const std::vector<QStringList> &cells,
                                     QSortFilterProxyModel **proxy)
{
    auto view = std::make_unique<QTableView>();
    auto *model =
        new QStandardItemModel(int(cells.size()), NameTableModel::ColumnCount, view.get());
    for (int row = 0; row < model->rowCount(); ++row) {
        for (int column = 0; column < NameTableModel::ColumnCount; ++column) {
            const QString &cell = cells[std::size_t(row)][column];
            model->setItem(row, column, new QStandardItem(QString(cell.constData(), cell.size())));
        }
    }
    *proxy = new QSortFilterProxyModel(view.get());
    (*proxy)->setSourceModel(model);
    view->setModel(*proxy);
    view->setSortingEnabled(true);
    view->resize(1000, 480);
    view->show();
    return view;
}

BareTimes bareTable(const QStringList &names)
{
    const std::vector<QStringList> cells = tableCells(names);
    std::unique_ptr<QTableView> view;
    QSortFilterProxyModel *proxy = nullptr;
    const double open = best([&] { view.reset(); }, [&] { view = bareView(cells, &proxy); });
    // Leaving out a few names, as 避用字 does: the page shown is painted again.
    const QRegularExpression someNames(QStringLiteral("^[^丁七万丈]*$"));
    const double filter = best([&] { proxy->setFilterRegularExpression(QString()); },
                               [&] { proxy->setFilterRegularExpression(someNames); });
    proxy->setFilterRegularExpression(QString());
    const auto sortBy = [&](int column) {
        return best([&] { view->sortByColumn(-1, Qt::AscendingOrder); },
                    [&] { view->sortByColumn(column, Qt::DescendingOrder); });
    };
    return { open, filter, sortBy(NameTableModel::KangxiStrokes),
             sortBy(NameTableModel::Recommend) };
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

Filter choiceFilter(const char *what, const char *name, int item)
{
    return { what, [=](NameTableDialog &d) { find<QComboBox>(d, name)->setCurrentIndex(item); },
             [=](NameTableDialog &d) {
                 find<QComboBox>(d, name)->setCurrentIndex(0);
             } };
}

const std::vector<Filter> &filters()
{
    static const std::vector<Filter> all = {
        textFilter("避用字", "AvoidedCharacters", QStringLiteral("丁七万丈")),
        textFilter("必含字", "RequiredCharacters", QStringLiteral("一丁七万")),
        choiceFilter("声调（第一种）", "TonePattern", 1),
        { "笔画 至多 12",
          [](NameTableDialog &d) { find<QSpinBox>(d, "MaximumStrokes")->setValue(12); },
          [](NameTableDialog &d) {
              find<QSpinBox>(d, "MaximumStrokes")->setValue(0);
          } },
        choiceFilter("只用一、二级字", "HighestLevel", 2),
        choiceFilter("有出处", "SourceChoice", 1),
        choiceFilter("有佳句", "SourceChoice", 2),
        choiceFilter("人格地格总格吉", "FigureChoice", 1),
        choiceFilter("人格地格外格总格吉", "FigureChoice", 2),
        switchFilter("三才吉", "GoodTalents"),
        switchFilter("无谐音提示", "NoHomophoneWarning"),
        choiceFilter("女孩", "GenderChoice", 2),
    };
    return all;
}

struct TableTimes {
    double open;
    double sort;
    double sortByScore; // 推荐, best first, as the table opens
    std::vector<double> filters; // each alone, then the last with all the others on
};

// A result box holding the names, as the table is opened from.
std::unique_ptr<BlankWrapMemo> resultBox(const QStringList &names)
{
    auto box = std::make_unique<BlankWrapMemo>();
    box->resize(1097, 400);
    box->SetText(ui::toGbk(names.join(QStringLiteral("  "))));
    box->show();
    settle();
    return box;
}

TableTimes nameTable(const QStringList &names)
{
    const auto box = resultBox(names);

    NameTableDialog *dialog = nullptr;
    TableTimes times;
    times.open = best(
        [&] {
            delete dialog;
            dialog = nullptr;
        },
        [&] {
            dialog = nametable::openNameTable(box.get(), { 1, 1 });
        });
    dialog->resize(1000, 480);
    auto *table = dialog->findChild<QTableView *>(QStringLiteral("NameTable"));
    if (table->model()->rowCount() != names.size())
        std::printf("wrong row count %d\n", table->model()->rowCount());
    times.sort =
        best([&] { table->sortByColumn(-1, Qt::AscendingOrder); },
             [&] { table->sortByColumn(NameTableModel::KangxiStrokes, Qt::DescendingOrder); });
    times.sortByScore =
        best([&] { table->sortByColumn(-1, Qt::AscendingOrder); },
             [&] { table->sortByColumn(NameTableModel::Recommend, Qt::DescendingOrder); });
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

void line(const char *what, double small, double large, double bareSmall, double bareLarge)
{
    std::printf("%-28s %9.2fms %9.2fms %7.1f %9.2f %9.2f\n", what, small, large, large / small,
                small / bareSmall, large / bareLarge);
}

// The kibibytes one open table of count names adds: ours from a result box holding them,
// the bare one from their cells.
long tableMemory(bool ours, int count)
{
    const QStringList shown = names(count);
    if (ours) {
        const auto box = resultBox(shown);
        const long before = residentKiB();
        NameTableDialog *dialog = nametable::openNameTable(box.get(), { 1, 1 });
        settle();
        const long after = residentKiB();
        delete dialog;
        return after - before;
    }
    const std::vector<QStringList> cells = tableCells(shown);
    const long before = residentKiB();
    QSortFilterProxyModel *proxy = nullptr;
    const auto view = bareView(cells, &proxy);
    settle();
    return residentKiB() - before;
}

// The memory case in a fresh process, so that neither table finds the other's freed memory.
long memoryInChild(const char *which, int count)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QStringLiteral("/proc/self/exe"),
                { QStringLiteral("memory"), QLatin1String(which), QString::number(count) });
    if (!child.waitForFinished(600000) || child.exitCode() != 0)
        qFatal("the memory case %s failed", which);
    return child.readAllStandardOutput().trimmed().toLong();
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    if (argc == 4 && qstrcmp(argv[1], "memory") == 0) {
        std::printf("%ld\n", tableMemory(qstrcmp(argv[2], "ours") == 0, std::atoi(argv[3])));
        return 0;
    }
    const QStringList small = names(smallCount);
    const QStringList large = names(largeCount);
    const double analysis = best([] {},
                                 [&] {
                                     namecard::analyzeNames(large.join(u' '), { 1, 1 });
                                 });
    std::printf("analysing %lld names alone: %.1f ms\n", qlonglong(large.size()), analysis);
    // The score against the analysis name by name, both on one core: the table's analysis
    // shares its names out among the cores, and the score would go with it.
    std::vector<std::u32string> each;
    for (const QString &name : large)
        each.push_back(name.toStdU32String());
    std::vector<chardata::NameAnalysis> analyses(each.size());
    const double oneCore = best([] {},
                                [&] {
                                    for (std::size_t i = 0; i < each.size(); ++i)
                                        analyses[i] = chardata::analyzeName(each[i], 1);
                                });
    long scores = 0; // kept, so that the work is not left out
    const double scoring = best([] {},
                                [&] {
                                    for (const auto &name : analyses)
                                        scores +=
                                            chardata::recommendScore(chardata::nameFacts(name));
                                });
    std::printf("on one core: analysing them %.1f ms, their 推荐 from the analyses %.1f ms, "
                "ratio %.3f (sum %ld)\n",
                oneCore, scoring, scoring / oneCore, scores);
    const BareTimes bareSmall = bareTable(small);
    const BareTimes bareLarge = bareTable(large);
    const TableTimes smallTable = nameTable(small);
    const TableTimes largeTable = nameTable(large);

    std::printf("bare table: open %.1f ms and %.1f ms, regular-expression filter %.1f ms and "
                "%.1f ms, sort by Kangxi strokes %.1f ms and %.1f ms, by 推荐 %.1f ms and "
                "%.1f ms\n\n",
                bareSmall.open, bareLarge.open, bareSmall.filter, bareLarge.filter,
                bareSmall.sortByStrokes, bareLarge.sortByStrokes, bareSmall.sortByScore,
                bareLarge.sortByScore);
    std::printf("%-28s %11s %11s %7s %9s %9s\n", "name table", "20,000", "103,968", "growth",
                "vs bare", "vs bare");
    line("open", smallTable.open, largeTable.open, bareSmall.open, bareLarge.open);
    line("sort by Kangxi strokes", smallTable.sort, largeTable.sort, bareSmall.sortByStrokes,
         bareLarge.sortByStrokes);
    line("sort by 推荐", smallTable.sortByScore, largeTable.sortByScore, bareSmall.sortByScore,
         bareLarge.sortByScore);
    for (std::size_t i = 0; i < filters().size(); ++i)
        line(filters()[i].what, smallTable.filters[i], largeTable.filters[i], bareSmall.filter,
             bareLarge.filter);
    line("all filters together", smallTable.filters.back(), largeTable.filters.back(),
         bareSmall.filter, bareLarge.filter);
    std::printf("\nvs bare: open against the bare open, a sort against the bare table's sort "
                "of the same column, a filter against the bare filter; goals 0.35, growth 5.2 "
                "or less\n");

    const long oursKiB = memoryInChild("ours", largeCount);
    const long bareKiB = memoryInChild("bare", largeCount);
    std::printf("\nresident memory an open table of 103,968 names adds: %.1f MiB, the bare "
                "table's %.1f MiB, ratio %.2f (goal 0.5)\n",
                double(oursKiB) / 1024, double(bareKiB) / 1024, double(oursKiB) / double(bareKiB));
    return 0;
}
