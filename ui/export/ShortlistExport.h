// SPDX-License-Identifier: MIT
#pragma once

#include "ui/export/ShortlistPages.h"

#include <QByteArray>
#include <QString>

class QWidget;

namespace namecard {

// A phone's width, for a picture sent in a chat.
constexpr int longPictureWidth = 1080;

// The pages as a PDF on A4, its text real text.
QByteArray shortlistPdf(const ShortlistPages &pages);

// The cards as one long PNG picture, longPictureWidth wide; empty when too tall to make.
QByteArray shortlistPng(const ShortlistPages &pages);

// Writes the cards to path, a PDF for a name ending ".pdf" and a picture for one ending ".png",
// whole or not at all; throws RefusedWrite when the system refuses the file. False, with
// nothing written, when the list is too long for one picture.
bool writeShortlist(const ShortlistPages &pages, const QString &path);

} // namespace namecard
