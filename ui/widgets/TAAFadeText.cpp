// SPDX-License-Identifier: MIT
#include "ui/widgets/TAAFadeText.h"

#include <QPainter>
#include <algorithm>

TAAFadeText::TAAFadeText(QWidget *parent, FadeTimings timings)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setAutoFillBackground(false);
    m_cycle.setLoopCount(-1);
    const int line = std::max(1, timings.lineMs);
    const int fade = std::clamp(timings.fadeMs, 1, line);
    m_cycle.setDuration(line);
    QVariantAnimation::KeyValues keys = { { 0.0, 0.0 }, { qreal(fade) / line, 1.0 } };
    if (fade < line)
        keys.append({ 1.0, 1.0 });
    m_cycle.setKeyValues(keys);
    // The value drops back to 0 as a loop begins, so this also paints each new line.
    connect(&m_cycle, &QVariantAnimation::valueChanged, this, qOverload<>(&QWidget::update));
}

void TAAFadeText::SetLines(const QStringList &lines)
{
    m_cycle.stop();
    m_lines = lines;
    if (!m_lines.isEmpty())
        m_cycle.start(); // from loop 0, the first line
    update();
}

QStringList TAAFadeText::Lines() const
{
    return m_lines;
}

int TAAFadeText::CurrentLine() const
{
    return m_lines.isEmpty() ? -1 : m_cycle.currentLoop() % int(m_lines.size());
}

QString TAAFadeText::DisplayText(int line) const
{
    if (line < 0 || line >= m_lines.size())
        return {};
    return QString(m_lines.at(line)).remove(QStringLiteral("<Center>"), Qt::CaseInsensitive);
}

qreal TAAFadeText::FadeProgress() const
{
    return m_lines.isEmpty() ? 0.0 : m_cycle.currentValue().toReal();
}

int TAAFadeText::previousLine() const
{
    const int loop = m_cycle.currentLoop();
    return loop > 0 ? (loop - 1) % int(m_lines.size()) : -1;
}

void TAAFadeText::paintEvent(QPaintEvent *)
{
    if (m_lines.isEmpty())
        return;
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    painter.setFont(font());
    painter.setPen(palette().color(QPalette::WindowText));
    const qreal progress = FadeProgress();
    if (previousLine() >= 0 && progress < 1.0) {
        painter.setOpacity(1.0 - progress);
        painter.drawText(rect(), Qt::AlignCenter, DisplayText(previousLine()));
    }
    painter.setOpacity(progress);
    painter.drawText(rect(), Qt::AlignCenter, DisplayText(CurrentLine()));
}
