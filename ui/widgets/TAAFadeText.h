// SPDX-License-Identifier: MIT
#pragma once

#include <QStringList>
#include <QWidget>

// Anti-aliased banner that shows one line at a time: every 3000 ms the next line replaces
// the current one by a 600 ms cross-fade drawn every 25 ms, looping without end. Every
// line is centred; a "<Center>" tag centres its line and is not shown. Transparent
// background. The first line fades in as soon as the banner exists.
class TAAFadeText : public QWidget
{
    Q_OBJECT
public:
    explicit TAAFadeText(QWidget *parent = nullptr);

    void SetLines(const QStringList &lines);
    QStringList Lines() const;

    int CurrentLine() const;     // index of the line shown (or fading in)
    QString DisplayText(int line) const; // the line as drawn, tags removed
};
