// SPDX-License-Identifier: MIT
#pragma once

#include <QFile>
#include <QString>
#include <stdexcept>
#ifndef _WIN32
#include <sys/mount.h>
#endif

// A file system of its own, 64 KiB small, mounted on an existing folder so that a test can
// fill it. Mounting needs root: mounted() says whether it worked. Windows has none to mount
// without a disk driver, so there it never is, and the tests that need one are Linux's.
class SmallFileSystem {
public:
    explicit SmallFileSystem(const QString &folder)
        : m_folder(folder)
#ifdef _WIN32
        , m_mounted(false) {}
#else
        , m_mounted(mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", 0, "size=64k")
                    == 0)
    {
    }

    ~SmallFileSystem()
    {
        if (m_mounted)
            umount2(QFile::encodeName(m_folder).constData(), MNT_DETACH);
    }
#endif

        SmallFileSystem(const SmallFileSystem &) = delete;
    SmallFileSystem &operator=(const SmallFileSystem &) = delete;

    bool mounted() const
    {
        return m_mounted;
    }
    QString filler() const
    {
        return m_folder + QStringLiteral("/filler");
    }

    // Fills it but for one page, so that a small file (a lock) still fits and a larger one
    // does not.
    void fillAllButOnePage() const
    {
        QFile filler(this->filler());
        if (!filler.open(QIODevice::WriteOnly))
            throw std::runtime_error("cannot make the filler file");
        const QByteArray block(4096, 'x');
        while (filler.write(block) == block.size() && filler.flush()) { }
        filler.close();
        filler.resize(filler.size() - block.size());
    }

private:
    QString m_folder;
    bool m_mounted;
};
