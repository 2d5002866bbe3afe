// SPDX-License-Identifier: MIT
#pragma once

#include <QStringList>
#include <QVariantAnimation>
#include <QWidget>

// From one line's fade-in to the next one's, and the fade. The fade takes 1 ms at least
// and a line at most.
struct FadeTimings {
    int lineMs = 3000;
    int fadeMs = 600;
};

// Anti-aliased banner that shows one line at a time: every 3000 ms the next line replaces
// the current one by a 600 ms cross-fade, looping without end. Every line is centred across
// and down; a "<Center>" tag (any letter case) is not shown, other text in angle brackets
// is. Empty lines show as nothing. Transparent background; the text takes the widget's font
// and its palette's WindowText colour. The first line fades in as soon as the lines are set.
class TAAFadeText : public QWidget {
    Q_OBJECT
public:
    explicit TAAFadeText(QWidget *parent = nullptr, FadeTimings timings = {});

    void SetLines(const QStringList &lines);
    QStringList Lines() const;

    int CurrentLine() const; // index of the line shown (or fading in); -1 without lines
    QString DisplayText(int line) const; // the line as drawn, tags removed

    // How far the current line has faded in, 0 to 1; the line before it shows at 1 - this.
    qreal FadeProgress() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int previousLine() const; // the line fading out; -1 before the first change

    QStringList m_lines;
    // Each loop shows the next line: its fade-in, then the line held until the loop ends.
    QVariantAnimation m_cycle;
};
