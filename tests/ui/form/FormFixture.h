// SPDX-License-Identifier: MIT
#pragma once

#include "core/CodePage936.h"
#include "settings/SettingsStore.h"
#include "settings/SettingsTable.h"
#include "support/GbkLiteral.h"
#include "support/InputMethod.h"
#include "support/TempSettingsFile.h"
#include "ui/ElementPanel.h"
#include "ui/FormTexts.h"
#include "ui/Unit1.h"
#include "ui/nametable/NameTableDialog.h"
#include "ui/widgets/Application.h"
#include "ui/widgets/SaveQuestion.h"
#include "ui/widgets/TRzBitBtn.h"
#include "ui/widgets/TRzEdit.h"
#include "ui/widgets/TRzMemo.h"
#include "ui/widgets/TRzRadioGroup.h"
#include "ui/widgets/TRzSpinEdit.h"

#include <QGroupBox>
#include <QInputMethodEvent>
#include <QRadioButton>
#include <QTableView>
#include <QTest>
#include <memory>

// Helpers for tests that drive the real main window on a settings file in a temporary folder.
namespace form_test {

// The window on the given settings file, shown, so its start-up has run.
inline std::unique_ptr<TForm1> openForm(const QString &settingsPath)
{
    auto form = std::make_unique<TForm1>(settingsPath);
    form->show();
    return form;
}

// The window's element panel of that number (TForm1::CandidatePanel, TForm1::ReferencePanel).
inline const ElementPanel &elementPanel(const TForm1 &form, int number)
{
    return form.panelNamed(number);
}

// A control of the window or of one of its dialogs, by its object name; null when none.
template<typename Widget> Widget *field(const QObject &parent, const char *name)
{
    return parent.findChild<Widget *>(QLatin1StringView(name));
}

// Where a control added to the window stands: inside its group box and clear of the box's
// other controls. The object name of the box when it sticks out, or of the first control it
// overlaps; empty when it stands in free room.
inline QString freeRoomClash(const QWidget &box, const QWidget &control)
{
    if (!box.rect().contains(control.geometry()))
        return box.objectName();
    for (const QWidget *other :
         box.findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (other != &control && other->geometry().intersects(control.geometry()))
            return other->objectName();
    }
    return {};
}

inline void click(QAbstractButton *button)
{
    QTest::mouseClick(button, Qt::LeftButton);
}

// Opens the name table of a box through its context menu's "名字分析…", every row selected.
inline NameTableDialog *openNameTableWithAllRows(TRzMemo *box)
{
    Q_EMIT box->customContextMenuRequested(QPoint(5, 5));
    box->findChild<QAction *>(QStringLiteral("NameAnalysisAction"))->trigger();
    const auto dialogs = box->window()->findChildren<NameTableDialog *>();
    NameTableDialog *dialog = dialogs.isEmpty() ? nullptr : dialogs.last(); // the newest
    if (dialog)
        dialog->findChild<QTableView *>(QStringLiteral("NameTable"))->selectAll();
    return dialog;
}

inline QAbstractButton *addToPickListButton(const NameTableDialog &dialog)
{
    return dialog.findChild<QAbstractButton *>(QStringLiteral("AddToPickList"));
}

inline void choose(TRzRadioGroup *group, int item)
{
    click(group->findChildren<QRadioButton *>().at(item));
}

inline void choose(TRzRadioGroup *group, Element element)
{
    choose(group, int(element));
}

// The stored value, or nothing when the key is missing.
inline std::optional<GbkText> stored(const QString &settingsPath, const settings::Location &setting)
{
    static const std::string missing = "\x01missing";
    const settings::Place key = settings::placeOf(setting);
    std::string value = SettingsStore(settingsPath).ReadString(key.section, key.name, missing);
    if (value == missing)
        return std::nullopt;
    return GbkText(std::move(value));
}

// Answers every error box by recording it while it lives; outside one, an error box is a
// test failure that ends the program instead of waiting for a click that never comes.
class ErrorBoxRecorder {
public:
    struct Box {
        QString title;
        QString text;
    };

    ErrorBoxRecorder()
    {
        Application::SetErrorBoxHook([this](const QString &title, const QString &text) {
            m_boxes.append({ title, text });
        });
    }
    ~ErrorBoxRecorder() { failOnErrorBox(); }
    ErrorBoxRecorder(const ErrorBoxRecorder &) = delete;
    ErrorBoxRecorder &operator=(const ErrorBoxRecorder &) = delete;

    const QList<Box> &boxes() const { return m_boxes; }

    static void failOnErrorBox()
    {
        Application::SetErrorBoxHook([](const QString &title, const QString &text) {
            qFatal("unexpected error box \"%s\": %s", qPrintable(title), qPrintable(text));
        });
    }

private:
    QList<Box> m_boxes;
};

// Outside a test that answers it, a save question is a failure, never a wait for a click.
inline void failOnSaveQuestion()
{
    setSaveQuestionHook([](const QString &, const QString &text) -> SaveAnswer {
        qFatal("unexpected save question: %s", qPrintable(text));
    });
}

// Answers every save question with the given answers in turn, recording the questions.
class SaveQuestionAnswerer {
public:
    explicit SaveQuestionAnswerer(QList<SaveAnswer> answers)
        : m_answers(std::move(answers))
    {
        setSaveQuestionHook([this](const QString &title, const QString &text) {
            m_questions.append({ title, text });
            if (m_answers.isEmpty())
                qFatal("one save question too many: %s", qPrintable(text));
            return m_answers.takeFirst();
        });
    }
    ~SaveQuestionAnswerer() { failOnSaveQuestion(); }
    SaveQuestionAnswerer(const SaveQuestionAnswerer &) = delete;
    SaveQuestionAnswerer &operator=(const SaveQuestionAnswerer &) = delete;

    struct Question {
        QString title;
        QString text;
    };
    const QList<Question> &questions() const { return m_questions; }

private:
    QList<SaveAnswer> m_answers;
    QList<Question> m_questions;
};

} // namespace form_test

// A Qt Test main on the program's own application object, so errors reach its display.
#define VELQUOR_FORM_TEST_MAIN(TestObject)                                                         \
    int main(int argc, char *argv[])                                                               \
    {                                                                                              \
        Application application(argc, argv, texts::title());                                       \
        form_test::ErrorBoxRecorder::failOnErrorBox();                                             \
        form_test::failOnSaveQuestion();                                                           \
        TestObject test;                                                                           \
        return QTest::qExec(&test, argc, argv);                                                    \
    }
