// SPDX-License-Identifier: MIT
// Writes the pick list's exports of a sample list, for the README: shortlist_preview <folder>
// makes shortlist.pdf and shortlist.png there (no display needed: QT_QPA_PLATFORM=offscreen).
#include "ui/export/ShortlistExport.h"
#include "ui/namecard/NameTools.h"

#include <QApplication>
#include <QDir>
#include <cstdio>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QDir folder(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath());
    const namecard::ShortlistPages pages(
        namecard::analyzeNames(QStringLiteral("李子衿 李思齐 李乐瑶 李霓裳"), { 1, 1 }),
        QDate::currentDate());
    for (const char *file : { "shortlist.pdf", "shortlist.png" }) {
        const QString path = folder.filePath(QString::fromLatin1(file));
        if (failureOf(namecard::writeShortlist(pages, path))) {
            std::fprintf(stderr, "could not make %s\n", qPrintable(path));
            return 1;
        }
        std::printf("wrote %s\n", qPrintable(path));
    }
    return 0;
}
