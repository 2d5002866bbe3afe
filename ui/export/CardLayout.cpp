// SPDX-License-Identifier: MIT
#include "ui/export/CardLayout.h"

#include "ui/widgets/CjkFonts.h"

#include <QAbstractTextDocumentLayout>
#include <QPaintDevice>
#include <QThread>

namespace namecard {

namespace {

constexpr qreal bodyPoints = 11;

void prepare(QTextDocument &document, QPaintDevice *device, qreal width)
{
    document.documentLayout()->setPaintDevice(device);
    document.setDefaultFont(cardBodyFont());
    document.setDocumentMargin(0);
    document.setTextWidth(width);
}

// The metrics of a device, kept: text is laid out by them alone, and a printer's own may not
// be asked from two threads at once.
class DeviceMetrics final : public QPaintDevice {
public:
    explicit DeviceMetrics(const QPaintDevice &device)
    {
        for (const PaintDeviceMetric metric :
             { PdmWidth, PdmHeight, PdmWidthMM, PdmHeightMM, PdmNumColors, PdmDepth, PdmDpiX,
               PdmDpiY, PdmPhysicalDpiX, PdmPhysicalDpiY, PdmDevicePixelRatio,
               PdmDevicePixelRatioScaled })
            m_metrics[metric] = measured(device, metric);
    }

    QPaintEngine *paintEngine() const override { return nullptr; }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        return metric < metricCount ? m_metrics[metric] : QPaintDevice::metric(metric);
    }

private:
    static constexpr int metricCount = PdmDevicePixelRatioScaled + 1;

    static int measured(const QPaintDevice &device, PaintDeviceMetric metric)
    {
        switch (metric) {
        case PdmWidth:
            return device.width();
        case PdmHeight:
            return device.height();
        case PdmWidthMM:
            return device.widthMM();
        case PdmHeightMM:
            return device.heightMM();
        case PdmNumColors:
            return device.colorCount();
        case PdmDepth:
            return device.depth();
        case PdmDpiX:
            return device.logicalDpiX();
        case PdmDpiY:
            return device.logicalDpiY();
        case PdmPhysicalDpiX:
            return device.physicalDpiX();
        case PdmPhysicalDpiY:
            return device.physicalDpiY();
        case PdmDevicePixelRatio:
            return device.devicePixelRatio();
        default:
            return int(device.devicePixelRatioF() * devicePixelRatioFScale());
        }
    }

    int m_metrics[metricCount] = {};
};

} // namespace

QFont cardBodyFont()
{
    QFont font = layoutFont(QStringLiteral("宋体"), 1);
    font.setPointSizeF(bodyPoints);
    return font;
}

std::unique_ptr<QTextDocument> laidOut(const QString &html, QPaintDevice *device, qreal width)
{
    auto document = std::make_unique<QTextDocument>();
    prepare(*document, device, width);
    document->setHtml(html);
    return document;
}

CardLayout::CardLayout(QPaintDevice *device, qreal width)
{
    prepare(m_document, device, width);
}

QTextDocument &CardLayout::of(const QString &html)
{
    m_document.setHtml(html);
    return m_document;
}

std::vector<qreal> cardHeights(const QPaintDevice &device, qreal width, std::size_t count,
                               const std::function<QString(std::size_t card)> &html)
{
    // Each thread with its own documents and fonts, as Qt's are not shared between threads;
    // not more threads, as each holds its fonts' tables, some twenty megabytes.
    DeviceMetrics metrics(device);
    std::vector<qreal> heights(count);
    const auto layOut = [&](std::size_t from, std::size_t to) {
        CardLayout card(&metrics, width);
        for (std::size_t at = from; at < to; ++at)
            heights[at] = card.of(html(at)).size().height();
    };
    const std::size_t half = count / 2;
    const std::unique_ptr<QThread> other(QThread::create(layOut, half, count));
    other->start();
    layOut(0, half);
    other->wait();
    return heights;
}

} // namespace namecard
