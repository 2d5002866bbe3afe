// SPDX-License-Identifier: MIT
// Shows a name card and a name table as the program shows them and saves pictures of
// both, for the README: namecard_preview <folder> (under a display, e.g. Xvfb).
#include "ui/namecard/NameCardText.h"
#include "ui/namecard/NameTools.h"
#include "ui/nametable/NameTableDialog.h"
#include "ui/nametable/NameTableRoom.h"
#include "ui/widgets/BlankWrapMemo.h"
#include "ui/widgets/ControlText.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QHelpEvent>
#include <QLineEdit>
#include <QScrollBar>
#include <QTableView>
#include <QTextCursor>
#include <QTimer>
#include <QToolTip>
#include <cstdio>

namespace {

const NameContext context { 1, 1 };

QString sampleNames()
{
    return QStringLiteral("李子衿  李子涵  李子轩  李子乐  李子鑫  李子佩  李子墨  李子晓  李子铭  "
                          "李子瑶  李子琪  李子睿  李子萱  李子航  李子恒  李子琛  李子安  李子宁");
}

bool saveTooltip(const QString &path)
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->inherits("QTipLabel") && widget->isVisible())
            return widget->grab().save(path);
    }
    return false;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QDir folder(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath());

    BlankWrapMemo box;
    box.resize(560, 220);
    box.SetFontSize(12);
    box.SetText(ui::toGbk(sampleNames()));
    namecard::showCardsOver(&box, [] { return context; });
    box.show();

    int failures = 0;
    QTimer::singleShot(300, [&] {
        QTextCursor cursor(box.document());
        cursor.setPosition(1); // over 子 of 李子衿
        const QPoint point = box.cursorRect(cursor).center() + QPoint(4, 0);
        QHelpEvent help(QEvent::ToolTip, point, box.viewport()->mapToGlobal(point));
        QApplication::sendEvent(box.viewport(), &help);
    });
    QTimer::singleShot(900, [&] {
        failures += saveTooltip(folder.filePath(QStringLiteral("namecard.png"))) ? 0 : 1;
        QToolTip::hideText();
        NameTableDialog *dialog = nametable::openNameTable(&box, context);
        dialog->resize(1180, 520);
        // Filtered as a parent might: no 乐 or 鑫, no name that sounds like something else.
        dialog->findChild<QLineEdit *>(QStringLiteral("AvoidedCharacters"))
            ->setText(QStringLiteral("乐鑫"));
        dialog->findChild<QCheckBox *>(QStringLiteral("NoHomophoneWarning"))->setChecked(true);
        // The first row's card beside the table, as a double click shows it.
        auto *table = dialog->findChild<QTableView *>(QStringLiteral("NameTable"));
        Q_EMIT table->doubleClicked(table->model()->index(0, 0));
        // Scrolled to the lines of the classics, the names staying in view.
        table->horizontalScrollBar()->setValue(table->horizontalScrollBar()->maximum());
        QTimer::singleShot(500, [&, dialog] {
            failures +=
                dialog->grab().save(folder.filePath(QStringLiteral("nametable.png"))) ? 0 : 1;
            std::printf("saved namecard.png and nametable.png in %s (%d failed)\n",
                        qPrintable(folder.absolutePath()), failures);
            QApplication::exit(failures);
        });
    });
    return QApplication::exec();
}
