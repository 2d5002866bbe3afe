// SPDX-License-Identifier: MIT
#include "ui/export/CardLayout.h"

#include "ui/export/CardSheet.h"

#include <QPaintDevice>
#include <QThread>
#include <memory>

namespace namecard {

namespace {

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

std::vector<qreal> cardHeights(const QPaintDevice &device, qreal width, std::size_t count,
                               const std::function<CardText(std::size_t card)> &card)
{
    // Each thread with its own setter and fonts, as Qt's are not shared between threads; not
    // more threads, as each holds its fonts' tables, some twenty megabytes.
    DeviceMetrics metrics(device);
    std::vector<qreal> heights(count);
    const auto layOut = [&](std::size_t from, std::size_t to) {
        const CardSetter setter(metrics, width);
        for (std::size_t at = from; at < to; ++at)
            heights[at] = setter.laidOut(card(at)).height();
    };
    const std::size_t half = count / 2;
    const std::unique_ptr<QThread> other(QThread::create(layOut, half, count));
    other->start();
    layOut(0, half);
    other->wait();
    return heights;
}

} // namespace namecard
