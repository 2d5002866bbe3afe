// SPDX-License-Identifier: MIT
#pragma once

#include "ui/widgets/Application.h"

#include <QStringList>

// While it lives, the error boxes shown are kept as their texts instead of being shown; the
// real box is back once it goes.
class ErrorBoxTexts {
public:
    ErrorBoxTexts()
    {
        Application::SetErrorBoxHook(
            [this](const QString &, const QString &text) { m_texts.append(text); });
    }
    ~ErrorBoxTexts() { Application::SetErrorBoxHook({}); }
    ErrorBoxTexts(const ErrorBoxTexts &) = delete;
    ErrorBoxTexts &operator=(const ErrorBoxTexts &) = delete;

    const QStringList &texts() const { return m_texts; }

private:
    QStringList m_texts;
};
