// SPDX-License-Identifier: MIT
// The real window on settings files and list texts that are valid but hostile: text that looks
// like the file's own syntax, huge lists and files, every line ending, a byte-order mark, and
// files that are not code page 936 at all. The window starts, shows what it can, builds names,
// and a save changes the lines of its own key and nothing else.
#include "ui/form/FormFixture.h"

#include <QRandomGenerator>

using namespace form_test;

namespace {

constexpr qsizetype oneMiB = 1 << 20;
constexpr qsizetype tenMiB = 10 << 20;

QByteArray gbkBytes(const QString &text)
{
    return QByteArray::fromStdString(gbkOf(text).bytes());
}

// The usual file's lines, joined with the given line break, in the given encoding.
QByteArray usualFile(const char *lineBreak, QByteArray (*encode)(const QString &) = gbkBytes)
{
    const QStringList lines = { QStringLiteral("[查询]"),       QStringLiteral("姓氏=王"),
                                QStringLiteral("指字=子"),      QStringLiteral("空格=1"),
                                QStringLiteral("; 自己的笔记"), QStringLiteral("[五行]"),
                                QStringLiteral("属金=涵轩"),    QStringLiteral("属木=林"),
                                QStringLiteral("[选中]"),       QStringLiteral("姓名=王子涵") };
    QByteArray bytes;
    for (const QString &line : lines)
        bytes += encode(line) + lineBreak;
    return bytes;
}

QByteArray mixedLineBreaks()
{
    QByteArray bytes = usualFile("\n");
    const char *const breaks[] = { "\r\n", "\r", "\n" };
    QByteArray mixed;
    int line = 0;
    for (const QByteArray &part : bytes.split('\n'))
        if (!part.isEmpty())
            mixed += part + breaks[line++ % 3];
    return mixed;
}

QByteArray randomBytes(qsizetype size)
{
    QRandomGenerator random(936);
    QByteArray bytes(size, '\0');
    for (char &byte : bytes)
        byte = char(random.bounded(256));
    return bytes;
}

// Ten MiB of other sections and keys before the usual file.
QByteArray hugeFile()
{
    QByteArray bytes;
    for (int i = 0; bytes.size() < tenMiB; ++i)
        bytes += "[other" + QByteArray::number(i) + "]\r\nkey=" + QByteArray(1000, 'v') + "\r\n";
    return bytes + usualFile("\r\n");
}

// A file's lines, each with its line break (CR LF, LF or CR).
QList<QByteArray> linesOf(const QByteArray &bytes)
{
    QList<QByteArray> lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (bytes[i] != '\r' && bytes[i] != '\n')
            continue;
        if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n')
            ++i;
        lines.append(bytes.mid(start, i + 1 - start));
        start = i + 1;
    }
    if (start < bytes.size())
        lines.append(bytes.mid(start));
    return lines;
}

bool isOwnLine(const QByteArray &line, const QList<QByteArray> &ownPrefixes)
{
    return std::any_of(ownPrefixes.begin(), ownPrefixes.end(),
                       [&line](const QByteArray &prefix) { return line.startsWith(prefix); });
}

// Fails unless the lines that differ between before and after all belong to the given keys
// (their lines, continuation lines and a new section header), apart from a line break added
// to a last line that had none.
void checkOnlyKeysChanged(const QByteArray &before, const QByteArray &after,
                          const QList<settings::Place> &keys)
{
    const QList<QByteArray> old = linesOf(before);
    const QList<QByteArray> now = linesOf(after);
    qsizetype head = 0;
    const auto sameLine = [&](qsizetype o, qsizetype n) {
        return old[o] == now[n]
            || (o == old.size() - 1 && !old[o].endsWith('\n') && !old[o].endsWith('\r')
                && now[n].startsWith(old[o]) && now[n].size() - old[o].size() <= 2
                && now[n].mid(old[o].size()).trimmed().isEmpty());
    };
    while (head < old.size() && head < now.size() && sameLine(head, head))
        ++head;
    qsizetype tail = 0;
    while (tail < old.size() - head && tail < now.size() - head
           && old[old.size() - 1 - tail] == now[now.size() - 1 - tail])
        ++tail;

    QList<QByteArray> ownPrefixes = { ";~" };
    for (const settings::Place &key : keys) {
        ownPrefixes.append(QByteArray::fromStdString(key.name + "="));
        ownPrefixes.append(QByteArray::fromStdString("[" + key.section + "]"));
    }
    for (qsizetype i = head; i < old.size() - tail; ++i)
        QVERIFY2(isOwnLine(old[i], ownPrefixes), "a line of another key went: " + old[i].left(80));
    for (qsizetype i = head; i < now.size() - tail; ++i)
        QVERIFY2(isOwnLine(now[i], ownPrefixes), "another line came: " + now[i].left(80));
}

QByteArray fileBytes(const TempSettingsFile &file)
{
    return QByteArray::fromStdString(file.read());
}

// Text that looks like the file's own syntax.
const QString iniLookalike = QStringLiteral(
    "[五行]\r\n属金=X\r\n;\r\n\"王子涵\"\r\n'李'\r\n[选中]\r\n姓名=假 \r\n;~w假\r\n[]=");

} // namespace

class HostileInputTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void hostileFileStartsCombinesAndKeepsOtherLines_data();
    void hostileFileStartsCombinesAndKeepsOtherLines();
    void hostileListTextSavesAsItsKeyOnly_data();
    void hostileListTextSavesAsItsKeyOnly();
};

void HostileInputTest::hostileFileStartsCombinesAndKeepsOtherLines_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("surname");
    QTest::addColumn<QString>("metal");
    QTest::addColumn<QString>("caption"); // of combining the metal list

    const QString usualSurname = QStringLiteral("王");
    const QString usualMetal = QStringLiteral("涵轩");
    const QString usualCaption = QStringLiteral("组合结果(2)");
    const QString none = QStringLiteral("无");
    const QString noneCaption = QStringLiteral("组合结果(1)");
    QTest::newRow("CR LF") << usualFile("\r\n") << usualSurname << usualMetal << usualCaption;
    QTest::newRow("LF") << usualFile("\n") << usualSurname << usualMetal << usualCaption;
    QTest::newRow("CR") << usualFile("\r") << usualSurname << usualMetal << usualCaption;
    QTest::newRow("mixed line breaks")
        << mixedLineBreaks() << usualSurname << usualMetal << usualCaption;
    QTest::newRow("no line break at the end")
        << usualFile("\r\n").chopped(2) << usualSurname << usualMetal << usualCaption;
    // The store passes over the mark (an editor's doing): the first section still counts,
    // and a save keeps the mark.
    QTest::newRow("UTF-8 byte-order mark")
        << "\xEF\xBB\xBF" + usualFile("\r\n") << usualSurname << usualMetal << usualCaption;
    QTest::newRow("UTF-8 throughout")
        << usualFile("\r\n", [](const QString &line) { return line.toUtf8(); }) << QString() << none
        << noneCaption;
    QTest::newRow("random bytes") << randomBytes(64 << 10) << QString() << none << noneCaption;
    QTest::newRow("10 MiB") << hugeFile() << usualSurname << usualMetal << usualCaption;
}

void HostileInputTest::hostileFileStartsCombinesAndKeepsOtherLines()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, surname);
    QFETCH(QString, metal);
    QFETCH(QString, caption);
    const TempSettingsFile file;
    file.write(bytes.toStdString());

    auto form = openForm(file.path());
    QCOMPARE(form->RzEdit1->Text(), gbkOf(surname.toStdU16String()));
    QCOMPARE(form->RzMemo2->Text(), gbkOf(metal.toStdU16String()));

    // A pick list that looks like the file's syntax takes only its own key's lines.
    form->RzMemo3->SetText(gbkOf(iniLookalike.toStdU16String()));
    click(form->RzBitBtn9);
    const QByteArray afterPickSave = fileBytes(file);
    checkOnlyKeysChanged(bytes, afterPickSave, { settings::placeOf(settings::Setting::PickList) });

    form->RzEdit1->SetText(gbkOf(u"李"));
    click(form->RzBitBtn1);
    QCOMPARE(form->GroupBox3->title(), caption);
    QVERIFY(!form->RzMemo1->Text().empty());
    checkOnlyKeysChanged(afterPickSave, fileBytes(file),
                         { settings::placeOf(settings::Setting::Surname),
                           settings::placeOf(settings::Setting::FixedCharacter),
                           settings::placeOf(settings::Setting::Spaces) });

    // What was saved comes back on the next start.
    const GbkText fixed = form->RzEdit2->Text();
    form = openForm(file.path());
    QCOMPARE(form->RzMemo3->Text(), gbkOf(iniLookalike.toStdU16String()));
    QCOMPARE(form->RzEdit1->Text(), gbkOf(u"李"));
    QCOMPARE(form->RzEdit2->Text(), fixed);
    QCOMPARE(form->RzMemo2->Text(), gbkOf(metal.toStdU16String()));
}

void HostileInputTest::hostileListTextSavesAsItsKeyOnly_data()
{
    QTest::addColumn<int>("box"); // 0 pick list, 1 candidate list (metal), 2 reference (wood)
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("characters"); // the double-byte characters of the text

    const struct {
        QString text;
        int characters;
    } lines[] = {
        { QStringLiteral("[五行]"), 2 },
        { QStringLiteral("属金=X"), 2 },
        { QStringLiteral(";"), 0 },
        { QStringLiteral("\"金\""), 1 },
        { QStringLiteral("'金'"), 1 },
        { QStringLiteral("\"金"), 1 },
        { QStringLiteral("  金  "), 1 },
        { QStringLiteral("\r\n[五行]\r\n"), 2 },
        { iniLookalike, 14 },
    };
    const char *const boxes[] = { "pick list", "candidates", "reference" };
    for (int box = 0; box < 3; ++box)
        for (const auto &line : lines)
            QTest::addRow("%s: %s", boxes[box],
                          qPrintable(QString(line.text).replace(u'\r', u'r').replace(u'\n', u'n')))
                << box << line.text << line.characters;

    // A 1 MiB list (74,899 lines of five characters): the names it builds come from all of
    // it, the file keeps its other keys.
    QString huge;
    while (huge.size() < oneMiB / 2)
        huge += QStringLiteral("金木水火土\r\n");
    for (int box = 0; box < 3; ++box)
        QTest::addRow("%s: 1 MiB", boxes[box]) << box << huge << 374495;
}

void HostileInputTest::hostileListTextSavesAsItsKeyOnly()
{
    QFETCH(int, box);
    QFETCH(QString, text);
    QFETCH(int, characters);
    const TempSettingsFile file;
    const QByteArray before = usualFile("\r\n");
    file.write(before.toStdString());
    const auto form = openForm(file.path());
    choose(form->RzRadioGroup3, 1);

    struct Box {
        TRzMemo *memo;
        TRzBitBtn *save;
        settings::TextSetting key;
    };
    const Box boxes[] = { { form->RzMemo3, form->RzBitBtn9, settings::Setting::PickList },
                          { form->RzMemo2, form->RzBitBtn4, settings::Setting::MetalList },
                          { form->RzMemo4, form->RzBitBtn3, settings::Setting::WoodList } };
    const Box &target = boxes[box];
    target.memo->clear();
    commit(target.memo, text);
    const GbkText shown = target.memo->Text();
    QCOMPARE(shown, gbkOf(text.toStdU16String()));

    click(target.save);
    const QByteArray after = fileBytes(file);
    checkOnlyKeysChanged(before, after, { settings::placeOf(target.key) });
    QCOMPARE(stored(file.path(), target.key), shown);

    // Combining the candidates: the list saved here, or the usual 涵轩 of the file.
    click(form->RzBitBtn1);
    QCOMPARE(form->GroupBox3->title(),
             QStringLiteral("组合结果(%1)").arg(box == 1 ? characters : 2));
    QCOMPARE(fileBytes(file), after);
}

VELQUOR_FORM_TEST_MAIN(HostileInputTest)

#include "HostileInputTest.moc"
