// SPDX-License-Identifier: MIT
#include "ui/export/ShortlistExport.h"

#include "settings/CheckedSave.h"
#include "settings/RefusedWrite.h"
#include "ui/export/PdfCharacterText.h"

#include <QBuffer>
#include <QDir>
#include <QPageLayout>
#include <QPdfWriter>

namespace namecard {

namespace {

constexpr int pdfDotsPerInch = 300;
constexpr qreal pageMarginMillimetres = 15;

} // namespace

QByteArray shortlistPdf(const ShortlistPages &pages)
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
        pages.paint(writer);
    }
    return withCharacterText(buffer.data());
}

QByteArray shortlistPng(const ShortlistPages &pages)
{
    const QImage picture = pages.longPicture(longPictureWidth);
    if (picture.isNull())
        return {};
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return buffer.data();
}

bool writeShortlist(const ShortlistPages &pages, const QString &path)
{
    const bool picture = path.endsWith(QStringLiteral(".png"), Qt::CaseInsensitive);
    const QByteArray bytes = picture ? shortlistPng(pages) : shortlistPdf(pages);
    if (bytes.isEmpty())
        return false;
    if (!settings::saveChecked(path, bytes))
        throw RefusedWrite(QDir(path).absolutePath());
    return true;
}

} // namespace namecard
