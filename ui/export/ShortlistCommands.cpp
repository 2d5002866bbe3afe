// SPDX-License-Identifier: MIT
#include "ui/export/ShortlistCommands.h"

#include "settings/RefusedWrite.h"
#include "ui/export/ShortlistExport.h"
#include "ui/widgets/LongWork.h"
#include "ui/widgets/SaveFileDialog.h"

#include <QFileInfo>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <algorithm>

namespace namecard {

namespace {

// Said instead of making an empty document.
Failure noNamesToShare()
{
    return { "挑选列表中没有名字。" };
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
    const ShortlistPages pages(names, QDate::currentDate(), baziLine);
    if (!path.endsWith(QStringLiteral(".png"), Qt::CaseInsensitive)) {
        // Off the window's thread: a list of thousands takes seconds. Written only when done.
        const auto bytes = runLongWork<QByteArray>(
            parent, QStringLiteral("正在导出名单…"), [&](WorkProgress &progress) {
                return shortlistPdf(pages, [&](int done, int total) {
                    progress.advance(done, total);
                    return !progress.cancelled();
                });
            });
        if (bytes && !bytes->isEmpty())
            return saveExport(path, *bytes);
        return Done {};
    }
    if (names.size() <= cardsPerPicture)
        return writeShortlist(pages, path);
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
    return writeShortlistPictures(pages, path);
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
    if (ShortlistPages(names, QDate::currentDate(), baziLine).paint(printer))
        return Done {};
    if (!printer.outputFileName().isEmpty())
        return refusedWrite(QFileInfo(printer.outputFileName()).absoluteFilePath());
    return Failure { "无法打印：打印机没有接受这份名单。" };
}

} // namespace namecard
