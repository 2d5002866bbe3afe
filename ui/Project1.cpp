// SPDX-License-Identifier: MIT
#include "ui/Application.h"
#include "ui/Unit1.h"

int main(int argc, char *argv[])
{
    Application application(argc, argv); // titled with the program's title
    TForm1 Form1; // captioned with the same title
    Form1.show();
    return application.exec();
}
