// SPDX-License-Identifier: MIT
#pragma once

#include "chardata/NameAnalysis.h"
#include "core/Result.h"

#include <QString>
#include <vector>

class QWidget;

namespace namecard {

// 导出名单: asks for a file as the CSV export does and writes the cards of the names there, a
// PDF or a long picture by the name's ending (the chosen type's added to a name with neither),
// the 八字 line at the top when one is given. Fails when there is no name, when the system
// refuses the file (a refused write) and when the list is too long for the pictures.
[[nodiscard]] Outcome exportShortlist(QWidget *parent,
                                      const std::vector<chardata::NameAnalysis> &names,
                                      const QString &baziLine = {});

// 打印…: the same pages through the print dialog, given to the printer once all are made, so
// that 取消 prints nothing. Fails when there is no name, as a refused write when printing to a
// file that cannot be written, and when the printer refuses.
[[nodiscard]] Outcome printShortlist(QWidget *parent,
                                     const std::vector<chardata::NameAnalysis> &names,
                                     const QString &baziLine = {});

} // namespace namecard
