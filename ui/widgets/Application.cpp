// SPDX-License-Identifier: MIT
#include "ui/widgets/Application.h"

#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <QTranslator>

namespace {

Application::ErrorBoxHook &errorBoxHook()
{
    static Application::ErrorBoxHook hook;
    return hook;
}

// Qt's texts in Chinese when Debian's translations are installed; in English otherwise.
void loadQtTranslations(QApplication *application)
{
    auto *translator = new QTranslator(application);
    if (translator->load(QLocale(QLocale::Chinese, QLocale::China), QStringLiteral("qtbase"),
                         QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}

} // namespace

Application::Application(int &argc, char **argv, const QString &title)
    : QApplication(argc, argv)
{
    setApplicationDisplayName(title);
    loadQtTranslations(this);
}

void Application::SetErrorBoxHook(ErrorBoxHook hook)
{
    errorBoxHook() = std::move(hook);
}

void Application::ShowError(const QString &text)
{
    const QString title = applicationDisplayName();
    if (errorBoxHook()) {
        errorBoxHook()(title, text);
        return;
    }
    QMessageBox box(QMessageBox::Critical, title, text, QMessageBox::Ok, activeWindow());
    box.exec();
}
