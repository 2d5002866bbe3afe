// SPDX-License-Identifier: MIT
#pragma once

#include "chardata/NameAnalysis.h"
#include "core/Result.h"

#include <QObject>
#include <QPointer>
#include <QProcess>
#include <QString>
#include <QStringList>

namespace namecard {

// What espeak-ng is given to read a name in Mandarin: its Mandarin voice that takes pinyin
// with tone numbers, and the readings the card shows (the surname's reading, the usual reading
// of a character with several), as "li3 zi3 jin1", after "--". Fed the characters instead,
// the voice would choose readings of its own.
QStringList voiceArguments(const chardata::NameAnalysis &name);

// The program that reads names aloud: espeak-ng, found on the PATH, unless set here (tests
// put a stand-in that records what it is given).
void setVoiceProgram(const QString &program);

// Reads names aloud through espeak-ng, run as a separate program (on Windows through the
// speech API with a Chinese voice, NameVoiceWindows.cpp). One name at a time: a new name stops
// the one still being read. Fails when espeak-ng (or a Chinese voice) is not installed; a
// reading that fails later says so in the error box itself.
class NameVoice : public QObject {
    Q_OBJECT
public:
    explicit NameVoice(QObject *parent = nullptr);
    ~NameVoice() override;

    Outcome read(const chardata::NameAnalysis &name);

private:
    void stop();

    // The name being read: espeak-ng's process, or on Windows the speech API's voice.
    QPointer<QObject> m_reading;
};

} // namespace namecard
