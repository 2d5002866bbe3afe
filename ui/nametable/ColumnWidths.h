// SPDX-License-Identifier: MIT
#pragma once

class QTableView;

// Sizes each column of the table to its texts in the first rows, at most widest pixels wide:
// the rows a screen holds at the top, measured as the view paints them, and of the others the
// few whose texts are longest. Measuring every one of those rows, as Qt's
// resizeColumnsToContents() does, takes several times as long for the same widths.
void fitColumnsToTexts(QTableView &table, int rows, int widest);
