// SPDX-License-Identifier: MIT
#include "settings/CheckedSave.h"

#include <QSaveFile>

namespace settings {

bool saveChecked(const QString &path, QByteArrayView bytes)
{
    // QSaveFile keeps the target's permissions and refuses a target that is not writable.
    // commit() flushes the last buffered bytes itself, but ignores a failed flush and
    // renames the short file over the target (a full disk left it empty): flush first.
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes.data(), bytes.size()) == bytes.size()
        && file.flush() && file.commit();
}

} // namespace settings
