// SPDX-License-Identifier: MIT
#pragma once

#include "core/Result.h"
#include "ui/export/ShortlistPages.h"

#include <QByteArray>
#include <QString>
#include <vector>

class QImage;
class QWidget;

namespace namecard {

// A phone's width, for a picture sent in a chat.
constexpr int longPictureWidth = 1080;
// The most cards in one long picture, about 23,000 pixels tall: a taller one may not open on
// a phone, nor in Qt within its default memory for a picture.
constexpr std::size_t cardsPerPicture = 25;

// The pages as a PDF on A4, its text real text; empty when goOn says to stop.
QByteArray shortlistPdf(const ShortlistPages &pages, const ShortlistPages::GoOn &goOn = {});

// A picture as PNG bytes, packed for speed rather than the last byte; empty for a null one.
QByteArray pngOf(const QImage &picture);

// The cards as one long PNG picture, longPictureWidth wide; empty when too tall to make.
QByteArray shortlistPng(const ShortlistPages &pages);

// Writes the cards to path, a PDF for a name ending ".pdf" and a picture for one ending ".png",
// whole or not at all. Fails as a refused write when the system refuses the file, or, with
// nothing written, when the list is too long for one picture.
[[nodiscard]] Outcome writeShortlist(const ShortlistPages &pages, const QString &path);

// Writes an export's bytes to path, whole or not at all, or fails as a refused write.
[[nodiscard]] Outcome saveExport(const QString &path, const QByteArray &bytes);

// The files of the pictures a list of that many cards is cut into for a picture at path,
// cardsPerPicture cards each: 名单-1.png, 名单-2.png …
std::vector<QString> picturePaths(const QString &path, std::size_t cards);

// Writes the cards as the pictures of picturePaths; fails as writeShortlist does, a refused
// write leaving none of the files it made and a picture too tall leaving nothing written.
// goOn is told after each picture made and then after each written; when it says to stop,
// nothing is written, or the files written so far that were not there before are removed.
[[nodiscard]] Outcome writeShortlistPictures(const ShortlistPages &pages, const QString &path,
                                             const ShortlistPages::GoOn &goOn = {});

} // namespace namecard
