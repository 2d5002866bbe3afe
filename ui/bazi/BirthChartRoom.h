// SPDX-License-Identifier: MIT
#pragma once

#include "ui/host/FormHost.h"

// 生辰八字 (its button and Ctrl+B): its one window, raised again when open, whose suggested
// element goes to either panel as a click on the panel's element choice would put it.
void installBirthChart(FormHost &host);
