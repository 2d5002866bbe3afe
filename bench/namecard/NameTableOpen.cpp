// SPDX-License-Identifier: MIT
// Times opening the name table of a result box (analysing every name, building the model,
// showing the window) and sorting it, for 2,000 and 20,000 names, and prints the ratio:
// about 10 means the work grows in step with the names.
#include "chardata/CharInfo.h"
#include "ui/namecard/NameTableDialog.h"
#include "ui/namecard/NameTableModel.h"
#include "ui/namecard/NameTools.h"
#include "ui/widgets/BlankWrapMemo.h"
#include "ui/widgets/ControlText.h"

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QTableView>
#include <cstdio>

namespace {

// Names as the combine command lays them out: surname, fixed character, one candidate.
QString resultText(int count)
{
    QString candidates;
    for (char32_t code = 0x4E00; candidates.size() < 3000; ++code) {
        if (chardata::lookup(code).known())
            candidates += QString::fromStdU32String({ code });
    }
    QStringList names;
    for (int i = 0; i < count; ++i)
        names << QStringLiteral("欧阳子") + candidates.at(i % candidates.size());
    return names.join(QStringLiteral("  "));
}

struct Timing {
    double open;
    double sort;
    double filter;
};

Timing measure(int count)
{
    BlankWrapMemo box;
    box.resize(1097, 400);
    box.SetText(ui::toGbk(resultText(count)));
    box.show();
    QApplication::processEvents();

    QElapsedTimer timer;
    timer.start();
    NameTableDialog *dialog = namecard::openNameTable(&box, { 2, 1 });
    QApplication::processEvents(); // the first paint
    const double open = double(timer.nsecsElapsed()) / 1e6;
    auto *table = dialog->findChild<QTableView *>(QStringLiteral("NameTable"));
    if (table->model()->rowCount() != count)
        std::printf("wrong row count %d\n", table->model()->rowCount());

    timer.restart();
    table->sortByColumn(NameTableModel::KangxiStrokes, Qt::DescendingOrder);
    QApplication::processEvents();
    const double sort = double(timer.nsecsElapsed()) / 1e6;

    timer.restart();
    dialog->findChild<QCheckBox *>(QStringLiteral("CommonOnly"))->click();
    QApplication::processEvents();
    const double filter = double(timer.nsecsElapsed()) / 1e6;
    dialog->close();
    return { open, sort, filter };
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const Timing small = measure(2000);
    const Timing large = measure(20000);
    std::printf("%-24s %10s %10s %7s\n", "", "2,000", "20,000", "ratio");
    const auto line = [](const char *what, double a, double b) {
        std::printf("%-24s %8.1fms %8.1fms %7.1f\n", what, a, b, b / a);
    };
    line("open the table", small.open, large.open);
    line("sort by Kangxi strokes", small.sort, large.sort);
    line("common names only", small.filter, large.filter);
    return 0;
}
