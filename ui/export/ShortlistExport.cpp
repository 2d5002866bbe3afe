// SPDX-License-Identifier: MIT
#include "ui/export/ShortlistExport.h"

#include "settings/CheckedSave.h"
#include "settings/RefusedWrite.h"
#include "ui/export/PdfCharacterText.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageWriter>
#include <QPageLayout>
#include <QPdfWriter>
#include <algorithm>
#include <utility>

namespace namecard {

namespace {

constexpr int pdfDotsPerInch = 300;
constexpr qreal pageMarginMillimetres = 15;
// Qt's PNG effort of 0–100, zlib's level 3 of 0–9: a long picture is mostly white, which that
// level packs as small as zlib's default does, in three quarters of the time.
constexpr int pngCompression = 33;

} // namespace

QByteArray shortlistPdf(const ShortlistPages &pages, const ShortlistPages::GoOn &goOn)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setResolution(pdfDotsPerInch);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                         QMarginsF(pageMarginMillimetres, pageMarginMillimetres,
                                                   pageMarginMillimetres, pageMarginMillimetres),
                                         QPageLayout::Millimeter));
        writer.setCreator(QStringLiteral("Velquor辅助起名软件"));
        writer.setTitle(QStringLiteral("起名候选名单"));
        if (!pages.paint(writer, goOn))
            return {};
    }
    return withCharacterText(std::move(buffer.buffer()));
}

QByteArray pngOf(const QImage &picture)
{
    if (picture.isNull())
        return {};
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    writer.setCompression(pngCompression);
    writer.write(picture);
    return buffer.data();
}

namespace {

Failure tooLongForAPicture()
{
    return { "名单太长，做不成图片：请导出 PDF，或少选一些名字。" };
}

void removeAll(const std::vector<QString> &paths)
{
    for (const QString &path : paths)
        QFile::remove(path);
}

} // namespace

QByteArray shortlistPng(const ShortlistPages &pages)
{
    return pngOf(pages.longPicture(longPictureWidth));
}

Outcome writeShortlist(const ShortlistPages &pages, const QString &path)
{
    const bool picture = path.endsWith(QStringLiteral(".png"), Qt::CaseInsensitive);
    const QByteArray bytes = picture ? shortlistPng(pages) : shortlistPdf(pages);
    if (bytes.isEmpty())
        return tooLongForAPicture();
    return saveExport(path, bytes);
}

Outcome saveExport(const QString &path, const QByteArray &bytes)
{
    if (!settings::saveChecked(path, bytes))
        return refusedWrite(QDir(path).absolutePath());
    return Done {};
}

std::vector<QString> picturePaths(const QString &path, std::size_t cards)
{
    const QFileInfo file(path);
    std::vector<QString> paths;
    for (std::size_t from = 0, number = 1; from < cards; from += cardsPerPicture, ++number)
        paths.push_back(file.dir().filePath(QStringLiteral("%1-%2.%3")
                                                .arg(file.completeBaseName())
                                                .arg(number)
                                                .arg(file.suffix())));
    return paths;
}

Outcome writeShortlistPictures(const ShortlistPages &pages, const QString &path,
                               const ShortlistPages::GoOn &goOn)
{
    // Every picture made before any is written, so a picture too tall leaves the folder be.
    const std::vector<QString> paths = picturePaths(path, pages.cardCount());
    const int steps = 2 * int(paths.size()); // each picture made, then written
    const auto goesOn = [&](int done) {
        return !goOn || goOn(done, steps);
    };
    std::vector<QByteArray> pictures;
    for (std::size_t from = 0; from < pages.cardCount(); from += cardsPerPicture) {
        pictures.push_back(pngOf(pages.longPicture(
            longPictureWidth, from, std::min(from + cardsPerPicture, pages.cardCount()))));
        if (pictures.back().isEmpty())
            return tooLongForAPicture();
        if (!goesOn(int(pictures.size())))
            return Done {};
    }
    std::vector<QString> made; // files that were not there before
    for (std::size_t i = 0; i < paths.size(); ++i) {
        const bool existed = QFileInfo::exists(paths[i]);
        const Outcome saved = saveExport(paths[i], pictures[i]);
        if (!failureOf(saved) && !existed)
            made.push_back(paths[i]);
        if (failureOf(saved) || !goesOn(int(paths.size() + i) + 1)) {
            removeAll(made);
            return saved;
        }
    }
    return Done {};
}

} // namespace namecard
