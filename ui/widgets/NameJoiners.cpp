// SPDX-License-Identifier: MIT
#include "ui/widgets/NameJoiners.h"

namespace joiners {

bool joins(QChar before, QChar after)
{
    // No joiner inside a surrogate pair, and none next to one that is already there.
    return !before.isSpace() && !after.isSpace() && before != joiner && after != joiner
        && !after.isLowSurrogate() && !before.isNull() && !after.isNull();
}

QString added(QStringView text)
{
    QString result;
    result.reserve(text.size() * 2);
    for (qsizetype i = 0; i < text.size(); ++i) {
        result += text[i];
        if (i + 1 < text.size() && joins(text[i], text[i + 1]))
            result += joiner;
    }
    return result;
}

QString removed(QString text)
{
    return text.remove(joiner);
}

} // namespace joiners
