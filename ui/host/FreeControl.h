// SPDX-License-Identifier: MIT
#pragma once

#include "ui/host/FormHost.h"

#include <QLatin1StringView>
#include <QWidget>

// A control made in a free place of the window: named, placed as the table gives the place,
// and without a Tab stop, so that the window's own tab order stays.
template<typename Control>
Control *makeInFreePlace(FormHost &host, FreePlace place, const QString &text, const char *name)
{
    auto *control = new Control(text, &host.takeFreePlace(place));
    control->setObjectName(QLatin1StringView(name));
    control->setGeometry(freePlace(place).geometry);
    control->setFocusPolicy(Qt::NoFocus);
    return control;
}
