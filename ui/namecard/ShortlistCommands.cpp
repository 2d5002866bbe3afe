// SPDX-License-Identifier: MIT
#include "ui/namecard/ShortlistCommands.h"

#include "settings/RefusedWrite.h"
#include "ui/namecard/ShortlistExport.h"
#include "ui/widgets/Application.h"
#include "ui/widgets/SaveFileDialog.h"

#include <QFileInfo>
#include <QPrintDialog>
#include <QPrinter>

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
    if (!writeShortlist(ShortlistPages(names, QDate::currentDate(), baziLine), path))
        Application::ShowError(
            QStringLiteral("名单太长，做不成一张图片：请导出 PDF，或少选一些名字。"));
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
