// SPDX-License-Identifier: MIT
#include "ui/export/RecordedPages.h"

#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPrinter>

namespace namecard {

// Hands each call its painter makes on to a painter on the page's picture, with the same
// state: the picture keeps the calls, as the printer would have been given them.
class RecordedPages::Engine : public QPaintEngine {
public:
    explicit Engine(RecordedPages &pages)
        : QPaintEngine(AllFeatures)
        , m_pages(pages)
    {
    }

    bool begin(QPaintDevice *) override
    {
        startPage();
        return true;
    }
    bool end() override { return m_page.end(); }

    // A new picture, carrying on with the state of the painter that paints the pages.
    void startPage()
    {
        if (m_page.isActive())
            m_page.end();
        m_page.begin(&m_pages.m_pages.emplace_back());
        if (!state)
            return;
        apply(*state, DirtyFlags(AllDirty) & ~(DirtyClipPath | DirtyClipRegion | DirtyClipEnabled));
        if (QPainter *painter = state->painter(); painter && painter->hasClipping())
            m_page.setClipPath(painter->clipPath());
    }

    void updateState(const QPaintEngineState &changed) override { apply(changed, changed.state()); }

    void drawRects(const QRectF *rects, int count) override { m_page.drawRects(rects, count); }
    void drawLines(const QLineF *lines, int count) override { m_page.drawLines(lines, count); }
    void drawEllipse(const QRectF &rect) override { m_page.drawEllipse(rect); }
    void drawPath(const QPainterPath &path) override { m_page.drawPath(path); }
    void drawPoints(const QPointF *points, int count) override { m_page.drawPoints(points, count); }
    void drawPolygon(const QPointF *points, int count, PolygonDrawMode mode) override
    {
        if (mode == PolylineMode)
            m_page.drawPolyline(points, count);
        else
            m_page.drawPolygon(points, count,
                               mode == WindingMode ? Qt::WindingFill : Qt::OddEvenFill);
    }
    void drawPixmap(const QRectF &rect, const QPixmap &pixmap, const QRectF &source) override
    {
        m_page.drawPixmap(rect, pixmap, source);
    }
    void drawTiledPixmap(const QRectF &rect, const QPixmap &pixmap, const QPointF &at) override
    {
        m_page.drawTiledPixmap(rect, pixmap, at);
    }
    void drawImage(const QRectF &rect, const QImage &image, const QRectF &source,
                   Qt::ImageConversionFlags flags) override
    {
        m_page.drawImage(rect, image, source, flags);
    }
    void drawTextItem(const QPointF &at, const QTextItem &text) override
    {
        m_page.drawTextItem(at, text);
    }

    Type type() const override { return User; }

private:
    void apply(const QPaintEngineState &from, DirtyFlags flags)
    {
        if (flags & DirtyPen)
            m_page.setPen(from.pen());
        if (flags & DirtyBrush)
            m_page.setBrush(from.brush());
        if (flags & DirtyBrushOrigin)
            m_page.setBrushOrigin(from.brushOrigin());
        if (flags & DirtyFont)
            m_page.setFont(from.font());
        if (flags & DirtyBackground)
            m_page.setBackground(from.backgroundBrush());
        if (flags & DirtyBackgroundMode)
            m_page.setBackgroundMode(from.backgroundMode());
        // Before the clip, which is given in the coordinates of the transform it comes with.
        if (flags & DirtyTransform)
            m_page.setTransform(from.transform());
        if (flags & DirtyClipPath)
            m_page.setClipPath(from.clipPath(), from.clipOperation());
        if (flags & DirtyClipRegion)
            m_page.setClipRegion(from.clipRegion(), from.clipOperation());
        if (flags & DirtyClipEnabled)
            m_page.setClipping(from.isClipEnabled());
        if (flags & DirtyHints) {
            m_page.setRenderHints(m_page.renderHints(), false);
            m_page.setRenderHints(from.renderHints());
        }
        if (flags & DirtyCompositionMode)
            m_page.setCompositionMode(from.compositionMode());
        if (flags & DirtyOpacity)
            m_page.setOpacity(from.opacity());
    }

    RecordedPages &m_pages;
    QPainter m_page;
};

// The writer's own PDF engine is never begun: no file name, and nothing written.
RecordedPages::RecordedPages(const QPrinter &printer)
    : QPdfWriter(QString())
    , m_measures { { PdmWidth, printer.width() },
                   { PdmHeight, printer.height() },
                   { PdmWidthMM, printer.widthMM() },
                   { PdmHeightMM, printer.heightMM() },
                   { PdmDpiX, printer.logicalDpiX() },
                   { PdmDpiY, printer.logicalDpiY() },
                   { PdmPhysicalDpiX, printer.physicalDpiX() },
                   { PdmPhysicalDpiY, printer.physicalDpiY() },
                   { PdmDepth, printer.depth() },
                   { PdmDevicePixelRatio, printer.devicePixelRatio() },
                   { PdmDevicePixelRatioScaled,
                     int(printer.devicePixelRatioF() * devicePixelRatioFScale()) } }
    , m_engine(std::make_unique<Engine>(*this))
{
    setPageLayout(printer.pageLayout());
    setResolution(printer.resolution());
}

RecordedPages::~RecordedPages() = default;

bool RecordedPages::newPage()
{
    m_engine->startPage();
    return true;
}

bool RecordedPages::replay(QPrinter &printer) const
{
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    for (std::size_t page = 0; page < m_pages.size(); ++page) {
        if (page > 0 && !printer.newPage())
            return false;
        // A picture's play scales from its own resolution to the device's, while these are
        // painted in the printer's already.
        const QPicture &picture = m_pages[page];
        painter.resetTransform();
        painter.scale(qreal(picture.logicalDpiX()) / printer.logicalDpiX(),
                      qreal(picture.logicalDpiY()) / printer.logicalDpiY());
        painter.drawPicture(0, 0, picture);
    }
    return painter.end();
}

QPaintEngine *RecordedPages::paintEngine() const
{
    return m_engine.get();
}

int RecordedPages::metric(PaintDeviceMetric id) const
{
    const auto measure = m_measures.find(id);
    return measure == m_measures.end() ? QPdfWriter::metric(id) : measure->second;
}

} // namespace namecard
