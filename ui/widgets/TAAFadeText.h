// SPDX-License-Identifier: MIT
#pragma once

#include <QStringList>
#include <QTimer>
#include <QWidget>

// Anti-aliased banner that shows one line at a time: every 3000 ms the next line replaces
// the current one by a 600 ms cross-fade drawn every 25 ms, looping without end. Every
// line is centred across and down; a "<Center>" tag (any letter case) is not shown, other
// text in angle brackets is. Empty lines show as nothing. Transparent background; the text
// takes the widget's font and its palette's WindowText colour. The first line fades in as
// soon as the banner exists, or as soon as its lines are set.
class TAAFadeText : public QWidget {
    Q_OBJECT
public:
    explicit TAAFadeText(QWidget *parent = nullptr);

    void SetLines(const QStringList &lines);
    QStringList Lines() const;

    int CurrentLine() const; // index of the line shown (or fading in); -1 without lines
    QString DisplayText(int line) const; // the line as drawn, tags removed

    // How far the current line has faded in, 0 to 1; the line before it shows at 1 - this.
    qreal FadeProgress() const;

    // The cycle's timings; the defaults are 3000, 600 and 25 ms.
    void SetTimings(int lineMilliseconds, int fadeMilliseconds, int stepMilliseconds);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void startLine(int line);
    void fadeStep();

    QStringList m_lines;
    int m_current = -1;
    int m_previous = -1;
    int m_fadeSteps = 24; // steps in one cross-fade
    int m_stepsDone = 0;
    QTimer m_lineTimer; // starts the next line
    QTimer m_fadeTimer; // draws the next step of the cross-fade
};
