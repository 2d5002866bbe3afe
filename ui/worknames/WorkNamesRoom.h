// SPDX-License-Identifier: MIT
#pragma once

#include "ui/host/FormHost.h"

// 从作品取名 (its button and Ctrl+D): its window, made at its first use, on the characters of
// the lists the two panels show, as 两字组合 pairs them; its names go to the result box.
void installWorkNames(FormHost &host);
