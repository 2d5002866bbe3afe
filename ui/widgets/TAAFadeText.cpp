// SPDX-License-Identifier: MIT
#include "ui/widgets/TAAFadeText.h"

#include <QPainter>
#include <algorithm>

TAAFadeText::TAAFadeText(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setAutoFillBackground(false);
    m_lineTimer.setInterval(3000);
    m_fadeTimer.setInterval(25);
    m_fadeTimer.setTimerType(Qt::PreciseTimer);
    connect(&m_lineTimer, &QTimer::timeout, this,
            [this] { startLine((m_current + 1) % int(m_lines.size())); });
    connect(&m_fadeTimer, &QTimer::timeout, this, &TAAFadeText::fadeStep);
}

void TAAFadeText::SetLines(const QStringList &lines)
{
    m_lines = lines;
    m_current = -1;
    m_lineTimer.stop();
    m_fadeTimer.stop();
    if (!m_lines.isEmpty()) {
        startLine(0);
        m_lineTimer.start();
    }
    update();
}

QStringList TAAFadeText::Lines() const
{
    return m_lines;
}

int TAAFadeText::CurrentLine() const
{
    return m_current;
}

QString TAAFadeText::DisplayText(int line) const
{
    if (line < 0 || line >= m_lines.size())
        return {};
    return QString(m_lines.at(line)).remove(QStringLiteral("<Center>"), Qt::CaseInsensitive);
}

qreal TAAFadeText::FadeProgress() const
{
    return m_current < 0 ? 0.0 : qreal(m_stepsDone) / m_fadeSteps;
}

void TAAFadeText::SetTimings(int lineMilliseconds, int fadeMilliseconds, int stepMilliseconds)
{
    m_lineTimer.setInterval(lineMilliseconds);
    m_fadeTimer.setInterval(stepMilliseconds);
    m_fadeSteps = std::max(1, fadeMilliseconds / std::max(1, stepMilliseconds));
    if (m_lineTimer.isActive())
        m_lineTimer.start();
}

void TAAFadeText::startLine(int line)
{
    m_previous = m_current;
    m_current = line;
    m_stepsDone = 0;
    m_fadeTimer.start();
    update();
}

void TAAFadeText::fadeStep()
{
    m_stepsDone = std::min(m_stepsDone + 1, m_fadeSteps);
    if (m_stepsDone == m_fadeSteps)
        m_fadeTimer.stop();
    update();
}

void TAAFadeText::paintEvent(QPaintEvent *)
{
    if (m_current < 0)
        return;
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    painter.setFont(font());
    painter.setPen(palette().color(QPalette::WindowText));
    const qreal progress = FadeProgress();
    if (m_previous >= 0 && progress < 1.0) {
        painter.setOpacity(1.0 - progress);
        painter.drawText(rect(), Qt::AlignCenter, DisplayText(m_previous));
    }
    painter.setOpacity(progress);
    painter.drawText(rect(), Qt::AlignCenter, DisplayText(m_current));
}
