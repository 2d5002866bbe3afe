// SPDX-License-Identifier: MIT
#include "ui/export/ShortlistCommands.h"

#include "settings/RefusedWrite.h"
#include "ui/export/ShortlistExport.h"
#include "ui/widgets/Application.h"
#include "ui/widgets/LongWork.h"
#include "ui/widgets/SaveFileDialog.h"

#include <QFileInfo>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <algorithm>

namespace namecard {

namespace {

// Says so instead of making an empty document; true when there are names.
bool namesToShare(const std::vector<chardata::NameAnalysis> &names)
{
    if (names.empty())
        Application::ShowError(QStringLiteral("挑选列表中没有名字。"));
    return !names.empty();
}

} // namespace

void exportShortlist(QWidget *parent, const std::vector<chardata::NameAnalysis> &names,
                     const QString &baziLine)
{
    if (!namesToShare(names))
        return;
    const QString path = askSaveFileName(
        parent, QStringLiteral("导出名单"), QStringLiteral("起名候选名单.pdf"),
        { { QStringLiteral("PDF 文件 (*.pdf)"), QStringLiteral("pdf") },
          { QStringLiteral("长图 PNG，1080 像素宽 (*.png)"), QStringLiteral("png") } });
    if (path.isEmpty())
        return;
    const QString tooLong = QStringLiteral("名单太长，做不成图片：请导出 PDF，或少选一些名字。");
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
            saveExport(path, *bytes);
        return;
    }
    if (names.size() <= cardsPerPicture) {
        if (!writeShortlist(pages, path))
            Application::ShowError(tooLong);
        return;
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
        return;
    if (!writeShortlistPictures(pages, path))
        Application::ShowError(tooLong);
}

void printShortlist(QWidget *parent, const std::vector<chardata::NameAnalysis> &names,
                    const QString &baziLine)
{
    if (!namesToShare(names))
        return;
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(QStringLiteral("打印名单"));
    if (dialog.exec() != QDialog::Accepted)
        return;
    if (ShortlistPages(names, QDate::currentDate(), baziLine).paint(printer))
        return;
    if (!printer.outputFileName().isEmpty())
        throw RefusedWrite(QFileInfo(printer.outputFileName()).absoluteFilePath());
    Application::ShowError(QStringLiteral("无法打印：打印机没有接受这份名单。"));
}

} // namespace namecard
