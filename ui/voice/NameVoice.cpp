// SPDX-License-Identifier: MIT
#include "ui/voice/NameVoice.h"

#include "ui/widgets/Application.h"
#include "ui/widgets/ControlText.h"

#include <QStandardPaths>

namespace namecard {

namespace {

QString &voiceProgram()
{
    static QString program = QStringLiteral("espeak-ng");
    return program;
}

QString notInstalledText()
{
    return QStringLiteral("朗读需要 espeak-ng，但没有找到它（%1）。请安装 Debian 的 espeak-ng "
                          "软件包（sudo apt-get install espeak-ng）后再试。")
        .arg(voiceProgram());
}

} // namespace

QStringList voiceArguments(const chardata::NameAnalysis &name)
{
    // After "--" the name is text even where a character the table lacks is a "-".
    return { QStringLiteral("-v"), QStringLiteral("cmn-latn-pinyin"), QStringLiteral("--"),
             ui::fromUtf8(name.numberedPinyin()) };
}

void setVoiceProgram(const QString &program)
{
    voiceProgram() = program;
}

NameVoice::NameVoice(QObject *parent)
    : QObject(parent)
{
}

NameVoice::~NameVoice()
{
    stop();
}

Outcome NameVoice::read(const chardata::NameAnalysis &name)
{
    stop();
    const QString program = QStandardPaths::findExecutable(voiceProgram());
    if (program.isEmpty())
        return Failure { notInstalledText().toStdString() };
    auto *reading = new QProcess(this);
    m_reading = reading;
    reading->setProgram(program);
    reading->setArguments(voiceArguments(name));
    reading->setProcessChannelMode(QProcess::ForwardedOutputChannel); // its errors, kept below
    connect(reading, &QProcess::errorOccurred, this, [reading](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart) {
            Application::ShowError(notInstalledText());
            reading->deleteLater();
        }
    });
    connect(
        reading, &QProcess::finished, this, [reading](int exitCode, QProcess::ExitStatus status) {
            // A reading stopped for the next name is no failure.
            if (status == QProcess::NormalExit && exitCode != 0)
                Application::ShowError(
                    QStringLiteral("espeak-ng 没能朗读这个名字：%1")
                        .arg(QString::fromLocal8Bit(reading->readAllStandardError()).trimmed()));
            reading->deleteLater();
        });
    reading->start(QIODevice::ReadOnly);
    return Done {};
}

void NameVoice::stop()
{
    if (!m_reading)
        return;
    auto *reading = static_cast<QProcess *>(m_reading.data());
    m_reading.clear();
    reading->disconnect(this);
    reading->kill();
    reading->waitForFinished();
    delete reading;
}

} // namespace namecard
