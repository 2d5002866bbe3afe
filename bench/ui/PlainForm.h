// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QWidget>

// What Qt itself needs to show the window: the window's own controls as plain Qt widgets,
// with their places, fonts, colours and texts as a shown window has them, but no data, no
// settings file and no widget class of the program's.
namespace plain_form {

// Keeps the controls of a shown window in the file.
void writeLayout(const QWidget &window, const QString &file);

// A window of plain Qt widgets made from the file writeLayout wrote.
class PlainForm : public QWidget {
public:
    explicit PlainForm(const QString &layoutFile);
};

} // namespace plain_form
