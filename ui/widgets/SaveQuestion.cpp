// SPDX-License-Identifier: MIT
#include "ui/widgets/SaveQuestion.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace {

SaveQuestionHook &questionHook()
{
    static SaveQuestionHook hook;
    return hook;
}

} // namespace

void setSaveQuestionHook(SaveQuestionHook hook)
{
    questionHook() = std::move(hook);
}

SaveAnswer askToSave(QWidget *parent, const QString &question)
{
    const QString title = QApplication::applicationDisplayName();
    if (questionHook())
        return questionHook()(title, question);

    QMessageBox box(QMessageBox::Question, title, question, QMessageBox::NoButton, parent);
    QPushButton *save = box.addButton(QStringLiteral("保存"), QMessageBox::AcceptRole);
    QPushButton *discard = box.addButton(QStringLiteral("不保存"), QMessageBox::DestructiveRole);
    QPushButton *cancel = box.addButton(QStringLiteral("取消"), QMessageBox::RejectRole);
    box.setDefaultButton(save);
    box.setEscapeButton(cancel);
    box.exec();
    if (box.clickedButton() == save)
        return SaveAnswer::Save;
    if (box.clickedButton() == discard)
        return SaveAnswer::Discard;
    return SaveAnswer::Cancel;
}

Result<bool> settleAsAnswered(QWidget *parent, const QString &question,
                              const std::function<Outcome()> &save)
{
    const SaveAnswer answer = askToSave(parent, question);
    if (answer == SaveAnswer::Save) {
        const Outcome saved = save();
        if (const Failure *failure = failureOf(saved))
            return *failure;
    }
    return answer != SaveAnswer::Cancel;
}
