// SPDX-License-Identifier: MIT
#pragma once

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QSettings>
#include <QStandardPaths>
#include <QTimer>

// The file dialog remembers the last folder it showed in Qt's own settings: keeps them apart
// from the user's, and empty, so every run starts where it says. For a test's initTestCase.
inline void forgetFileDialogFolders()
{
    QStandardPaths::setTestModeEnabled(true);
    QSettings(QSettings::UserScope, QStringLiteral("QtProject"))
        .remove(QStringLiteral("FileDialog"));
}

// Runs a command that asks for a file and answers its file dialog with the given path, typed
// into the dialog's file name box as a person does, again until the dialog takes it (it may
// still be reading its folder at first). The dialog starts in the working folder, made the
// given one here, so it reads no other folder's files.
template<typename Command>
void answerFileDialog(const QString &folder, const QString &path, Command &&command)
{
    const QString workingFolder = QDir::currentPath();
    QDir::setCurrent(folder);
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&] {
        if (auto *files = qobject_cast<QFileDialog *>(QApplication::activeModalWidget())) {
            files->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(path);
            static_cast<QDialog *>(files)->accept(); // as the dialog's own button does
        }
    });
    answer.start(50);
    command();
    QDir::setCurrent(workingFolder);
}
