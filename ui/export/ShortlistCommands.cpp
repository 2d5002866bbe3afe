// SPDX-License-Identifier: MIT
#include "ui/export/ShortlistCommands.h"

#include "settings/RefusedWrite.h"
#include "ui/export/RecordedPages.h"
#include "ui/export/ShortlistExport.h"
#include "ui/widgets/LongWork.h"
#include "ui/widgets/SaveFileDialog.h"

#include <QFileInfo>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QTemporaryFile>
#include <algorithm>
#include <optional>

namespace namecard {

namespace {

// Said instead of making an empty document.
Failure noNamesToShare()
{
    return { "挑选列表中没有名字。" };
}

// The pages made first and given to the printer only when all are done, as a job once begun
// cannot always be withdrawn and 取消 is to print nothing; once given, printed whole, a 取消
// then too late. None when 取消 stopped them, else whether the printer took them.
std::optional<bool> printWhenMade(QPrinter &printer, const ShortlistPages &pages,
                                  const WorkGoOn &goOn)
{
    RecordedPages recorded(printer);
    // Recorded pages take any painting: only 取消 stops it.
    if (!pages.paint(recorded, goOn))
        return std::nullopt;
    return recorded.replay(printer);
}

} // namespace

Outcome exportShortlist(QWidget *parent, const std::vector<chardata::NameAnalysis> &names,
                        const QString &baziLine)
{
    if (names.empty())
        return noNamesToShare();
    const QString path = askSaveFileName(
        parent, QStringLiteral("导出名单"), QStringLiteral("起名候选名单.pdf"),
        { { QStringLiteral("PDF 文件 (*.pdf)"), QStringLiteral("pdf") },
          { QStringLiteral("长图 PNG，1080 像素宽 (*.png)"), QStringLiteral("png") } });
    if (path.isEmpty())
        return Done {};
    // Each way made off the window's thread, a list of thousands taking seconds, and written
    // at the work's end.
    const QString label = QStringLiteral("正在导出名单…");
    const QDate today = QDate::currentDate();
    if (!path.endsWith(QStringLiteral(".png"), Qt::CaseInsensitive)) {
        return runLongCommand(parent, label, [&](const WorkGoOn &goOn) -> Outcome {
            const QByteArray bytes = shortlistPdf(ShortlistPages(names, today, baziLine), goOn);
            if (bytes.isEmpty())
                return Done {};
            return saveExport(path, bytes);
        });
    }
    if (names.size() <= cardsPerPicture) {
        return runLongCommand(parent, label, [&](const WorkGoOn &) {
            return writeShortlist(ShortlistPages(names, today, baziLine), path);
        });
    }
    // Asked before any picture is made: one picture holds only so many cards.
    const std::vector<QString> paths = picturePaths(path, names.size());
    const bool replaces = std::any_of(paths.begin(), paths.end(), [](const QString &picture) {
        return QFileInfo::exists(picture);
    });
    const QString question =
        QStringLiteral(
            "一张长图最多放 %1 个名字，这份名单有 %2 个。\n分成 %3 张图片（%4 … %5）吗？%6"
            "\n不分的话，请改为导出 PDF。")
            .arg(cardsPerPicture)
            .arg(names.size())
            .arg(paths.size())
            .arg(QFileInfo(paths.front()).fileName(), QFileInfo(paths.back()).fileName(),
                 replaces ? QStringLiteral("\n文件夹里已有的同名图片会被替换。") : QString());
    if (QMessageBox::question(parent, QStringLiteral("导出名单"), question) != QMessageBox::Yes)
        return Done {};
    return runLongCommand(parent, label, [&](const WorkGoOn &goOn) {
        return writeShortlistPictures(ShortlistPages(names, today, baziLine), path, goOn);
    });
}

Outcome printShortlist(QWidget *parent, const std::vector<chardata::NameAnalysis> &names,
                       const QString &baziLine)
{
    if (names.empty())
        return noNamesToShare();
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(QStringLiteral("打印名单"));
    if (dialog.exec() != QDialog::Accepted)
        return Done {};
    // Printing to a file goes to a temporary one first, copied over the chosen file when
    // whole: a print cancelled or failed midway leaves no file, and the one before as it was.
    const QString target = printer.outputFileName();
    QTemporaryFile spool;
    if (!target.isEmpty()) {
        if (!spool.open())
            return refusedWrite(QFileInfo(target).absoluteFilePath());
        spool.close();
        printer.setOutputFileName(spool.fileName());
    }
    const QDate today = QDate::currentDate();
    // Painted off the window's thread, as Qt allows on a picture and a printer, which the
    // window leaves alone meanwhile; the dialog was the window's.
    return runLongCommand(
        parent, QStringLiteral("正在打印名单…"), [&](const WorkGoOn &goOn) -> Outcome {
            const std::optional<bool> printed =
                printWhenMade(printer, ShortlistPages(names, today, baziLine), goOn);
            if (!printed)
                return Done {};
            if (!*printed && target.isEmpty())
                return Failure { "无法打印：打印机没有接受这份名单。" };
            if (!*printed || !spool.open())
                return refusedWrite(QFileInfo(target).absoluteFilePath());
            return saveExport(target, spool.readAll());
        });
}

} // namespace namecard
