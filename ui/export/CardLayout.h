// SPDX-License-Identifier: MIT
#pragma once

#include "ui/export/CardText.h"

#include <QtGlobal>
#include <functional>
#include <vector>

class QPaintDevice;

namespace namecard {

// The heights of the cards 0..count-1 laid out at the width for the device, half of them in a
// thread of its own. The device is only asked for its metrics, before the thread starts.
std::vector<qreal> cardHeights(const QPaintDevice &device, qreal width, std::size_t count,
                               const std::function<CardText(std::size_t card)> &card);

} // namespace namecard
