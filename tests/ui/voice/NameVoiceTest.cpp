// SPDX-License-Identifier: MIT
#include "ui/voice/NameVoice.h"

#include "support/ErrorBoxTexts.h"
#include "ui/namecard/NameTools.h"
#include "ui/nametable/NameTableDialog.h"
#include "ui/voice/ReadAloud.h"
#include "ui/widgets/ControlText.h"
#include "ui/widgets/TRzMemo.h"

#include <QFile>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

namespace {

// A stand-in for espeak-ng that writes the arguments it is given, one a line, to a file.
class RecordingVoice {
public:
    RecordingVoice()
    {
        QFile script(m_dir.filePath(QStringLiteral("espeak-ng")));
        script.open(QIODevice::WriteOnly);
        script.write("#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$0.args.tmp\" && mv \"$0.args.tmp\" "
                     "\"$0.args\"\n");
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        namecard::setVoiceProgram(script.fileName());
    }
    ~RecordingVoice() { namecard::setVoiceProgram(QStringLiteral("espeak-ng")); }
    RecordingVoice(const RecordingVoice &) = delete;
    RecordingVoice &operator=(const RecordingVoice &) = delete;

    // The arguments of the last run, when it has run.
    QStringList arguments() const
    {
        QFile file(m_dir.filePath(QStringLiteral("espeak-ng.args")));
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
    }
    void forget() { QFile::remove(m_dir.filePath(QStringLiteral("espeak-ng.args"))); }

private:
    QTemporaryDir m_dir;
};

QStringList mandarin(const QString &pinyin)
{
    return { QStringLiteral("-v"), QStringLiteral("cmn-latn-pinyin"), QStringLiteral("--"),
             pinyin };
}

// The largest sample of a 16-bit PCM WAV file, and how many samples it holds.
std::pair<int, qsizetype> loudest(const QByteArray &wav)
{
    const qsizetype data = wav.indexOf("data");
    if (!wav.startsWith("RIFF") || data < 0)
        return { 0, 0 };
    int peak = 0;
    qsizetype samples = 0;
    for (qsizetype at = data + 8; at + 1 < wav.size(); at += 2, ++samples)
        peak = std::max(peak, std::abs(int(qFromLittleEndian<qint16>(wav.constData() + at))));
    return { peak, samples };
}

} // namespace

class NameVoiceTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // What the table's 朗读 hands the voice: the readings the card shows, with tone numbers.
    void theTableReadsTheCardsReadings_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("surnameLength");
        QTest::addColumn<QString>("pinyin");
        QTest::newRow("third tones")
            << QStringLiteral("李子衿") << 1 << QStringLiteral("li3 zi3 jin1");
        QTest::newRow("曾 a surname, 乐 given")
            << QStringLiteral("曾乐") << 1 << QStringLiteral("zeng1 le4");
        QTest::newRow("polyphonic surname")
            << QStringLiteral("单雨") << 1 << QStringLiteral("shan4 yu3");
        QTest::newRow("compound surname")
            << QStringLiteral("尉迟恭") << 2 << QStringLiteral("yu4 chi2 gong1");
        QTest::newRow("乐 a surname, 曾 given")
            << QStringLiteral("乐曾") << 1 << QStringLiteral("yue4 ceng2");
        QTest::newRow("ü") << QStringLiteral("吕女") << 1 << QStringLiteral("lv3 nv3");
        QTest::newRow("üe after l") << QStringLiteral("吕略") << 1 << QStringLiteral("lv3 lue4");
        QTest::newRow("neutral tone")
            << QStringLiteral("李霓裳") << 1 << QStringLiteral("li3 ni2 shang5");
        // A name's 儿 is a syllable of its own; the readings hold no 儿化 to join.
        QTest::newRow("儿") << QStringLiteral("王儿") << 1 << QStringLiteral("wang2 er2");
        // A character the table lacks goes as itself, for the voice's own reading.
        QTest::newRow("unknown") << QStringLiteral("王A") << 1 << QStringLiteral("wang2 A");
        QTest::newRow("a dash is no option")
            << QStringLiteral("-王") << 0 << QStringLiteral("- wang2");
    }

    void theTableReadsTheCardsReadings()
    {
        QFETCH(QString, name);
        QFETCH(int, surnameLength);
        QFETCH(QString, pinyin);
        RecordingVoice voice;
        NameTableDialog dialog(
            std::vector { chardata::analyzeName(name.toStdU32String(), surnameLength) });
        dialog.show();
        auto *table = dialog.findChild<QTableView *>(QStringLiteral("NameTable"));
        table->setCurrentIndex(table->model()->index(0, 0));
        dialog.findChild<QPushButton *>(QStringLiteral("ReadAloud"))->click();
        QTRY_COMPARE(voice.arguments(), mandarin(pinyin));
    }

    // Ctrl+R and the table's context menu read the row under the mouse.
    void shortcutAndContextMenuReadTheRow()
    {
        RecordingVoice voice;
        NameTableDialog dialog(namecard::analyzeNames(QStringLiteral("李子衿 曾乐"), { 1, 1 }));
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto *table = dialog.findChild<QTableView *>(QStringLiteral("NameTable"));
        table->setCurrentIndex(table->model()->index(1, 0));
        QTest::keyClick(table, Qt::Key_R, Qt::ControlModifier);
        QTRY_COMPARE(voice.arguments(), mandarin(QStringLiteral("zeng1 le4")));

        voice.forget();
        Q_EMIT table->customContextMenuRequested(
            table->visualRect(table->model()->index(0, 0)).center());
        auto *read = dialog.findChild<QAction *>(QStringLiteral("ReadAloudAction"));
        QVERIFY(read && read->isEnabled());
        QCOMPARE(read->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_R));
        read->trigger();
        QTRY_COMPARE(voice.arguments(), mandarin(QStringLiteral("li3 zi3 jin1")));
    }

    // The box's context menu reads the name whose card shows under the mouse.
    void theBoxReadsTheNameUnderTheMouse()
    {
        RecordingVoice voice;
        QWidget window;
        auto *box = new TRzMemo(&window);
        box->resize(300, 100);
        box->SetText(ui::toGbk(QStringLiteral("曾子涵 单于乐")));
        voice::addReadAloud(box, [] { return NameContext { 1, 1 }; });
        window.show();
        QTextCursor cursor(box->document());
        cursor.setPosition(5); // in 单于乐
        Q_EMIT box->customContextMenuRequested(box->cursorRect(cursor).center());
        auto *read = box->findChild<QAction *>(QStringLiteral("ReadAloudAction"));
        QVERIFY(read);
        QCOMPARE(read->text(), QStringLiteral("朗读“单于乐”"));
        read->trigger();
        QTRY_COMPARE(voice.arguments(), mandarin(QStringLiteral("shan4 yu2 le4")));
    }

    void aMissingVoiceIsSaid()
    {
        const ErrorBoxTexts boxes;
        QTemporaryDir dir;
        namecard::setVoiceProgram(dir.filePath(QStringLiteral("espeak-ng")));
        NameTableDialog dialog(namecard::analyzeNames(QStringLiteral("李子衿"), { 1, 1 }));
        auto *table = dialog.findChild<QTableView *>(QStringLiteral("NameTable"));
        table->setCurrentIndex(table->model()->index(0, 0));
        dialog.findChild<QPushButton *>(QStringLiteral("ReadAloud"))->click();
        namecard::setVoiceProgram(QStringLiteral("espeak-ng"));
        QCOMPARE(boxes.texts().size(), 1);
        QVERIFY2(boxes.texts().front().contains(QStringLiteral("espeak-ng"))
                     && boxes.texts().front().contains(QStringLiteral("apt-get install espeak-ng")),
                 qPrintable(boxes.texts().front()));
    }

    // The real voice, given these arguments, speaks: a WAV file that is not silence.
    void theRealVoiceSpeaksTheName()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("espeak-ng")).isEmpty())
            QFAIL("espeak-ng is not installed: run scripts/deps.sh");
        QTemporaryDir dir;
        const QString wav = dir.filePath(QStringLiteral("name.wav"));
        QProcess espeak;
        // An option of the caller's own goes before the name's, which end the options.
        espeak.start(QStringLiteral("espeak-ng"),
                     QStringList { QStringLiteral("-w"), wav }
                         + namecard::voiceArguments(chardata::analyzeName(U"李子衿", 1)));
        QVERIFY(espeak.waitForFinished());
        QCOMPARE(espeak.exitCode(), 0);
        QFile file(wav);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const auto [peak, samples] = loudest(file.readAll());
        QVERIFY2(peak > 3000, qPrintable(QString::number(peak)));
        // Three syllables take more than half a second at espeak-ng's 22,050 samples a second.
        QVERIFY2(samples > 11025, qPrintable(QString::number(samples)));

        // Without listening, by its phonemes: 子 in its third tone, and 李 before it changed to
        // the second tone by the voice (fed the characters, it reads 子 in the neutral tone).
        QProcess phonemes;
        phonemes.start(QStringLiteral("espeak-ng"),
                       QStringList { QStringLiteral("-q"), QStringLiteral("-x") }
                           + namecard::voiceArguments(chardata::analyzeName(U"李子衿", 1)));
        QVERIFY(phonemes.waitForFinished());
        const QString read = QString::fromUtf8(phonemes.readAllStandardOutput());
        QVERIFY2(read.contains(QStringLiteral("l'i35")) && read.contains(QStringLiteral("ts'i[21")),
                 qPrintable(read));
    }
};

QTEST_MAIN(NameVoiceTest)
#include "NameVoiceTest.moc"
