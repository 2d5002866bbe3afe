// SPDX-License-Identifier: MIT
#pragma once

#include <QFont>
#include <QString>
#include <QTextDocument>
#include <QtGlobal>
#include <functional>
#include <memory>
#include <vector>

class QPaintDevice;

namespace namecard {

// The cards' body text.
QFont cardBodyFont();

// Rich text laid out for a device, so that its point sizes are the device's.
std::unique_ptr<QTextDocument> laidOut(const QString &html, QPaintDevice *device, qreal width);

// One document that lays out one card after another: a list of thousands holds one card's
// layout at a time, and a document used again is made faster than a new one.
class CardLayout {
public:
    CardLayout(QPaintDevice *device, qreal width);

    QTextDocument &of(const QString &html);

private:
    QTextDocument m_document;
};

// The heights of the cards 0..count-1 of the given rich text laid out so, half of them in a
// thread of its own: laying the cards out for their heights takes as long as painting them.
// The device is only asked for its metrics, before the thread starts.
std::vector<qreal> cardHeights(const QPaintDevice &device, qreal width, std::size_t count,
                               const std::function<QString(std::size_t card)> &html);

} // namespace namecard
