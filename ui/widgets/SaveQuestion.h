// SPDX-License-Identifier: MIT
#pragma once

#include "core/Result.h"

#include <QString>
#include <functional>

class QWidget;

enum class SaveAnswer { Save, Discard, Cancel };

// Asks whether to save edits before they would be thrown away, in a question box with the
// program's title and the buttons 保存 (the default), 不保存 and 取消 (also Esc).
SaveAnswer askToSave(QWidget *parent, const QString &question);

// Asks whether to save edits that would be lost, and saves on 保存. False on 取消; the save's
// failure when it gives one.
Result<bool> settleAsAnswered(QWidget *parent, const QString &question,
                              const std::function<Outcome()> &save);

// Answers instead of the modal box while set, so tests never wait for a click.
using SaveQuestionHook = std::function<SaveAnswer(const QString &title, const QString &text)>;
void setSaveQuestionHook(SaveQuestionHook hook);
