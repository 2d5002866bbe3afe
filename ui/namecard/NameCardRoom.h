// SPDX-License-Identifier: MIT
#pragma once

#include "ui/host/FormHost.h"
#include "ui/namecard/NameTools.h"

// What the names of the window's boxes are built from, asked at each use.
namecard::ContextSource nameContextOf(const FormHost &host);

// The name card over the names of the result box and the pick list.
void installNameCards(FormHost &host);
