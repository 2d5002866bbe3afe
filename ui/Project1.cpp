// SPDX-License-Identifier: MIT
#include "ui/FormTexts.h"
#include "ui/ScreenFit.h"
#include "ui/Unit1.h"
#include "ui/widgets/Application.h"

int main(int argc, char *argv[])
{
    Application application(argc, argv, texts::title());
    TForm1 Form1; // captioned with the same title
    new ScreenFit(&Form1); // scrolls the window's content on a screen too small for it
    Form1.show();
    return application.exec();
}
