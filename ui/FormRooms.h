// SPDX-License-Identifier: MIT
#pragma once

class FormHost;

// Every feature the window has beyond its own controls, each installed by one line.
void installRooms(FormHost &host);
