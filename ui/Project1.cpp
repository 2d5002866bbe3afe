// SPDX-License-Identifier: MIT
#include "ui/FormTexts.h"
#include "ui/ScreenFit.h"
#include "ui/Unit1.h"
#include "ui/widgets/Application.h"

#include <QDir>
#include <QIcon>

int main(int argc, char *argv[])
{
    Application application(argc, argv, texts::title());
    // Every window shows the program's icon, at whichever size the desktop picks.
    const QDir pictures(QStringLiteral(":/icons"));
    QIcon icon;
    for (const QString &picture : pictures.entryList())
        icon.addFile(pictures.filePath(picture));
    application.setWindowIcon(icon);
    TForm1 Form1; // captioned with the same title
    new ScreenFit(&Form1); // scrolls the window's content on a screen too small for it
    Form1.show();
    return application.exec();
}
