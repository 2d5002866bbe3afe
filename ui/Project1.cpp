// SPDX-License-Identifier: MIT
#include "ui/FormTexts.h"
#include "ui/Unit1.h"
#include "ui/widgets/Application.h"

int main(int argc, char *argv[])
{
    Application application(argc, argv, texts::title());
    TForm1 Form1; // captioned with the same title
    Form1.show();
    return application.exec();
}
