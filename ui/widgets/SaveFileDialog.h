// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <vector>

class QWidget;

// A type of file a save dialog offers: its filter, "PDF 文件 (*.pdf)", and its suffix, "pdf".
struct SaveFileType {
    QString filter;
    QString suffix;
};

// Asks for a file to write, the first type chosen at first. A name that ends in none of the
// types' suffixes gets the chosen type's before the dialog looks for a file of that name, so
// that such a file is asked about like any other and never written over unasked. Empty when
// the user cancels.
QString askSaveFileName(QWidget *parent, const QString &title, const QString &name,
                        const std::vector<SaveFileType> &types);
