// SPDX-License-Identifier: MIT
// Timings of the real window, run by hand under Xvfb (or QT_QPA_PLATFORM=offscreen):
//   FormTimings          runs every case in fresh processes and prints medians and ratios
//   FormTimings <case>   runs one case and prints its milliseconds
#include "PlainForm.h"
#include "core/CodePage936.h"
#include "core/CombineNames.h"
#include "core/CombinePairs.h"
#include "ui/FormTexts.h"
#include "ui/Unit1.h"
#include "ui/widgets/Application.h"
#include "ui/widgets/CjkFonts.h"
#include "ui/widgets/ControlText.h"
#include "ui/widgets/TAAFadeText.h"
#include "ui/widgets/TRzBitBtn.h"
#include "ui/widgets/TRzMemo.h"
#include "ui/widgets/TRzRadioGroup.h"

#include <QAbstractSpinBox>
#include <QDataStream>
#include <QElapsedTimer>
#include <QFile>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProcess>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QWindow>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <functional>
#include <map>
#include <optional>

namespace {

// Wall time, and the processor time of this process, which a busy shared machine disturbs
// less (the X server's share of the work is left out of it).
struct Timing {
    double wall = 0;
    double cpu = 0;
};

Timing slower(Timing a, Timing b)
{
    return { std::max(a.wall, b.wall), std::max(a.cpu, b.cpu) };
}

class Stopwatch {
public:
    Stopwatch()
        : m_cpuStart(std::clock())
    {
        m_wall.start();
    }
    Timing elapsed() const
    {
        return { double(m_wall.nsecsElapsed()) / 1e6,
                 double(std::clock() - m_cpuStart) * 1000.0 / CLOCKS_PER_SEC };
    }

private:
    QElapsedTimer m_wall;
    std::clock_t m_cpuStart;
};

// Start-up is timed from main on, so the application object's own start counts too.
std::optional<Stopwatch> sinceMain;

// Counts the finished frames of one window: a backing store sync (on expose or on an
// update request) in which something of the window was painted.
class TimingApplication : public Application {
public:
    using Application::Application;

    void watch(const QWidget *window) { m_window = window; }
    int frames() const { return m_frames; }

    bool notify(QObject *receiver, QEvent *event) override
    {
        if (!m_window)
            return QApplication::notify(receiver, event);
        // Looked at before the event is delivered: a deferred delete frees its receiver.
        const QEvent::Type type = event->type();
        const auto *widget =
            type == QEvent::Paint ? qobject_cast<const QWidget *>(receiver) : nullptr;
        const bool ofTheWindow = widget && widget->window() == m_window;
        const bool sync = (type == QEvent::UpdateRequest && receiver == m_window)
            || (type == QEvent::Expose
                && receiver == static_cast<QObject *>(m_window->windowHandle()));
        const bool result = QApplication::notify(receiver, event);
        if (ofTheWindow)
            m_painted = true;
        if (sync && m_painted) {
            ++m_frames;
            m_painted = false;
        }
        return result;
    }

private:
    const QWidget *m_window = nullptr;
    int m_frames = 0;
    bool m_painted = false;
};

TimingApplication &app()
{
    return *static_cast<TimingApplication *>(QCoreApplication::instance());
}

// A key press and release delivered as the window system delivers them.
void typeKey(QWidget *control, Qt::Key key)
{
    const QString text = key == Qt::Key_Space  ? QStringLiteral(" ")
        : key >= Qt::Key_A && key <= Qt::Key_Z ? QString(QChar(u'a' + (key - Qt::Key_A)))
                                               : QString();
    for (const QEvent::Type type : { QEvent::KeyPress, QEvent::KeyRelease }) {
        QKeyEvent event(type, key, Qt::NoModifier, text);
        QApplication::sendEvent(control, &event);
    }
}

void waitForFrame()
{
    const int before = app().frames();
    while (app().frames() == before)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

void showAndPaint(QWidget &window)
{
    app().watch(&window);
    window.show();
    waitForFrame();
}

// Milliseconds from the action's start to the frame that shows its outcome.
Timing timeToFrame(const std::function<void()> &action)
{
    const Stopwatch stopwatch;
    action();
    waitForFrame();
    return stopwatch.elapsed();
}

// A candidate list of count different-looking characters, cycling through GB2312's hanzi.
GbkText candidateList(int count)
{
    GbkText list;
    list.reserve(std::size_t(count) * 2);
    for (int i = 0; i < count; ++i) {
        const int cell = i % (72 * 94);
        list += GbkText(std::string { char(0xB0 + cell / 94), char(0xA1 + cell % 94) });
    }
    return list;
}

// A settings file in a temporary folder with a realistic query and lists, or the text given.
class SettingsFolder {
public:
    SettingsFolder()
        : SettingsFolder(u"[查询]\r\n姓氏=王\r\n指字=子\r\n空格=2\r\n[五行]\r\n"
                         u"属金=鑫锦铭钧铎锐钰锋钊铮\r\n属木=林森楠桐梓\r\n"
                         u"[选中]\r\n姓名=王子涵 王子铭\r\n")
    {
    }
    explicit SettingsFolder(const std::u16string &text)
    {
        const GbkText bytes = gbk::fromUtf16(text);
        QFile file(path());
        if (!file.open(QIODevice::WriteOnly))
            qFatal("cannot write the settings file");
        file.write(bytes.data(), qint64(bytes.size()));
    }
    QString path() const { return m_dir.filePath(QStringLiteral("myini.ini")); }

private:
    QTemporaryDir m_dir;
};

// The window's three faces, drawn by a window with nothing else in it.
class BareWindow : public QWidget {
public:
    BareWindow()
    {
        setFixedSize(1243, 806);
        setFont(layoutFont(QStringLiteral("宋体"), 12));
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        const QString sample = QStringLiteral("参考用字 指定用字 组合结果 挑选列表 王子涵");
        int y = 20;
        for (const auto &[face, pixels] : { std::pair { QStringLiteral("宋体"), 12 },
                                            { QStringLiteral("MS Sans Serif"), 19 },
                                            { QStringLiteral("黑体"), 14 } }) {
            painter.setFont(layoutFont(face, pixels));
            painter.drawText(10, y, sample);
            y += 30;
        }
    }
};

// A text the window shows: its face, where it stands in the window, how it wraps.
struct ShownText {
    QFont font;
    QRect rect;
    int flags = 0;
    QString text;
};

QDataStream &operator<<(QDataStream &stream, const ShownText &shown)
{
    return stream << shown.font << shown.rect << shown.flags << shown.text;
}

QDataStream &operator>>(QDataStream &stream, ShownText &shown)
{
    return stream >> shown.font >> shown.rect >> shown.flags >> shown.text;
}

// The texts of a shown window's controls, as the window draws them (the banner's line only).
QList<ShownText> shownTexts(const QWidget &window)
{
    QList<ShownText> shown;
    for (const QWidget *control : window.findChildren<QWidget *>()) {
        if (!control->isVisible())
            continue;
        int flags = Qt::AlignLeft | Qt::AlignTop;
        QString text;
        if (const auto *label = qobject_cast<const QLabel *>(control))
            text = label->text();
        else if (const auto *button = qobject_cast<const QAbstractButton *>(control))
            text = button->text();
        else if (const auto *box = qobject_cast<const QGroupBox *>(control))
            text = box->title();
        else if (const auto *edit = qobject_cast<const QLineEdit *>(control))
            text = edit->text();
        else if (const auto *spin = qobject_cast<const QAbstractSpinBox *>(control))
            text = spin->text();
        else if (const auto *banner = qobject_cast<const TAAFadeText *>(control))
            text = banner->DisplayText(std::max(0, banner->CurrentLine()));
        else if (const auto *memo = qobject_cast<const QPlainTextEdit *>(control)) {
            text = memo->toPlainText();
            flags |= Qt::TextWrapAnywhere;
        }
        if (!text.isEmpty())
            shown.append({ control->font(),
                           QRect(control->mapTo(&window, QPoint()), control->size()), flags,
                           text });
    }
    return shown;
}

// The starting lists the program is installed with.
std::u16string startingLists()
{
    QFile starting(QStringLiteral(VELQUOR_DATA_DIR "/myini.ini"));
    if (!starting.open(QIODevice::ReadOnly))
        qFatal("no starting lists");
    const QByteArray bytes = starting.readAll();
    return gbk::decode({ bytes.constData(), std::size_t(bytes.size()) });
}

// Where the parent tells the cases to keep the controls of the window on the starting lists.
QString layoutFile()
{
    return qEnvironmentVariable("VELQUOR_LAYOUT");
}

// Where the parent tells the cases to keep the window's texts.
QString shownTextsFile()
{
    return qEnvironmentVariable("VELQUOR_SHOWN_TEXTS");
}

// The bare window drawing, in one paint, the texts the real window shows: what the
// window's glyphs cost by themselves, read from the file a "texts" case wrote.
class BareWindowWithTexts : public QWidget {
public:
    explicit BareWindowWithTexts(const QString &textsFile)
    {
        setFixedSize(1243, 806);
        setFont(layoutFont(QStringLiteral("宋体"), 12));
        QFile file(textsFile);
        if (!file.open(QIODevice::ReadOnly))
            qFatal("no texts in %s", qPrintable(textsFile));
        QDataStream stream(&file);
        stream >> m_texts;
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        for (const ShownText &shown : m_texts) {
            painter.setFont(shown.font);
            painter.drawText(shown.rect, shown.flags, shown.text);
        }
    }

private:
    QList<ShownText> m_texts;
};

// The result box's stand-in: a plain text box of its size, font and colour.
class BareTextBox : public QWidget {
public:
    BareTextBox()
        : m_edit(new QPlainTextEdit(this))
    {
        setFixedSize(1243, 806);
        m_edit->setGeometry(16, 310, 1097, 400);
        QFont font = layoutFont(QStringLiteral("MS Sans Serif"), 19);
        font.setPointSize(12);
        m_edit->setFont(font);
        m_edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    }
    QPlainTextEdit &edit() { return *m_edit; }

private:
    QPlainTextEdit *m_edit;
};

QString combinedText(int names)
{
    CombineRequest request;
    request.surname = gbk::fromUtf16(u"王");
    request.fixed = gbk::fromUtf16(u"子");
    request.list = candidateList(names);
    request.spaces = 2;
    return ui::fromGbk(CombineNames(request).text);
}

// The window with a list of names candidates shown, combined when combine is set.
struct LoadedForm {
    SettingsFolder settings;
    TForm1 form { settings.path() };

    LoadedForm(int names, bool combine)
    {
        showAndPaint(form);
        form.RzMemo2->SetText(candidateList(names));
        waitForFrame();
        if (combine) {
            form.RzBitBtn1->click();
            waitForFrame();
        }
    }

    // The slowest of five keys typed in the middle of the result box.
    Timing slowestKey()
    {
        form.RzMemo1->setFocus();
        QTextCursor cursor = form.RzMemo1->textCursor();
        cursor.setPosition(form.RzMemo1->document()->characterCount() / 2);
        form.RzMemo1->setTextCursor(cursor);
        waitForFrame();
        Timing slowest;
        for (const Qt::Key key :
             { Qt::Key_A, Qt::Key_B, Qt::Key_Space, Qt::Key_Backspace, Qt::Key_Backspace }) {
            slowest = slower(slowest, timeToFrame([&] { typeKey(form.RzMemo1, key); }));
        }
        return slowest;
    }
};

Timing combineInForm(int names)
{
    LoadedForm loaded(names, false);
    const Timing timing = timeToFrame([&] { loaded.form.RzBitBtn1->click(); });
    if (loaded.form.RzMemo1->Text().empty())
        qFatal("the combination showed nothing");
    return timing;
}

Timing combineInBareBox(int names)
{
    const QString text = combinedText(names);
    BareTextBox window;
    showAndPaint(window);
    return timeToFrame([&] { window.edit().setPlainText(text); });
}

// Two full element lists of 228 characters, in both orders: 103,968 names of 两字组合.
constexpr int pairListLength = 228;
constexpr int pairNames = pairListLength * pairListLength * 2;

PairRequest pairRequest()
{
    const GbkText both = candidateList(pairListLength * 2);
    const std::size_t half = both.size() / 2;
    PairRequest request;
    request.surname = gbk::fromUtf16(u"王");
    request.first = GbkText(both.view().substr(0, half));
    request.second = GbkText(both.view().substr(half));
    request.bothOrders = true;
    request.spaces = 2;
    return request;
}

Timing pairsInForm()
{
    const PairRequest request = pairRequest();
    const std::u16string settings = u"[查询]\r\n姓氏=王\r\n空格=2\r\n[五行]\r\n属金="
        + gbk::decode(request.first.view()) + u"\r\n属水=" + gbk::decode(request.second->view())
        + u"\r\n[两字组合]\r\n两种顺序=1\r\n";
    SettingsFolder folder(settings);
    TForm1 form(folder.path());
    showAndPaint(form);
    // The reference panel takes 水; the candidate panel starts on 金.
    form.RzRadioGroup3->findChildren<QRadioButton *>().at(2)->click();
    waitForFrame();
    auto *button = form.findChild<QAbstractButton *>(QStringLiteral("CombinePairs"));
    const Timing timing = timeToFrame([&] { button->click(); });
    if (form.GroupBox3->title() != QStringLiteral("组合结果(%1)").arg(pairNames))
        qFatal("两字组合 showed %s", qPrintable(form.GroupBox3->title()));
    return timing;
}

Timing pairsInBareBox()
{
    const QString text = ui::fromGbk(CombinePairs(pairRequest()).text);
    BareTextBox window;
    showAndPaint(window);
    return timeToFrame([&] { window.edit().setPlainText(text); });
}

const std::map<QString, std::function<Timing()>> &cases()
{
    static const std::map<QString, std::function<Timing()>> all = {
        { QStringLiteral("start-form"),
          [] {
              SettingsFolder settings;
              TForm1 form(settings.path());
              showAndPaint(form);
              return sinceMain->elapsed();
          } },
        { QStringLiteral("start-bare"),
          [] {
              BareWindow window;
              showAndPaint(window);
              return sinceMain->elapsed();
          } },
        { QStringLiteral("start-starting-lists"),
          [] {
              SettingsFolder settings(startingLists());
              TForm1 form(settings.path());
              showAndPaint(form);
              return sinceMain->elapsed();
          } },
        { QStringLiteral("write-layout"),
          [] {
              SettingsFolder settings(startingLists());
              TForm1 form(settings.path());
              showAndPaint(form);
              plain_form::writeLayout(form, layoutFile());
              return sinceMain->elapsed();
          } },
        { QStringLiteral("start-plain"),
          [] {
              plain_form::PlainForm window(layoutFile());
              showAndPaint(window);
              return sinceMain->elapsed();
          } },
        { QStringLiteral("write-texts"),
          [] {
              SettingsFolder settings;
              TForm1 form(settings.path());
              showAndPaint(form);
              QFile file(shownTextsFile());
              if (!file.open(QIODevice::WriteOnly))
                  qFatal("cannot write %s", qPrintable(file.fileName()));
              QDataStream stream(&file);
              stream << shownTexts(form);
              return sinceMain->elapsed();
          } },
        { QStringLiteral("start-bare-texts"),
          [] {
              BareWindowWithTexts window(shownTextsFile());
              showAndPaint(window);
              return sinceMain->elapsed();
          } },
        { QStringLiteral("combine-form-21000"),
          [] {
              return combineInForm(21000);
          } },
        { QStringLiteral("combine-bare-21000"),
          [] {
              return combineInBareBox(21000);
          } },
        { QStringLiteral("key-21000"),
          [] {
              return LoadedForm(21000, true).slowestKey();
          } },
        { QStringLiteral("combine-form-100000"),
          [] {
              return combineInForm(100000);
          } },
        { QStringLiteral("combine-bare-100000"),
          [] {
              return combineInBareBox(100000);
          } },
        { QStringLiteral("pairs-form-103968"), pairsInForm },
        { QStringLiteral("pairs-bare-103968"), pairsInBareBox },
        { QStringLiteral("key-100000"),
          [] {
              return LoadedForm(100000, true).slowestKey();
          } },
        { QStringLiteral("page-down-100000"),
          [] {
              LoadedForm loaded(100000, true);
              loaded.form.RzMemo1->setFocus();
              Timing slowest;
              for (int i = 0; i < 5; ++i)
                  slowest =
                      slower(slowest,
                             timeToFrame([&] { typeKey(loaded.form.RzMemo1, Qt::Key_PageDown); }));
              return slowest;
          } },
        { QStringLiteral("add-all-100000"),
          [] {
              LoadedForm loaded(100000, true);
              loaded.form.RzMemo1->selectAll();
              return timeToFrame([&] { loaded.form.RzBitBtn8->click(); });
          } },
    };
    return all;
}

// A case's medians: from main, and from the launch of its process (dynamic loading and
// static set-up included, as a person starting the program waits for them too).
struct CaseTimes {
    Timing sinceMain;
    Timing sinceLaunch;
};

double medianOf(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}

// The times of a case's runs, each in a fresh process.
struct CaseSamples {
    QList<double> wall;
    QList<double> cpu;
    QList<double> launchWall;
    QList<double> launchCpu;

    void run(const QString &name)
    {
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        const auto launched = std::chrono::steady_clock::now();
        child.start(QStringLiteral("/proc/self/exe"), { name });
        if (!child.waitForFinished(600000) || child.exitCode() != 0)
            qFatal("case %s failed", qPrintable(name));
        const QStringList fields =
            QString::fromLatin1(child.readAllStandardOutput()).split(u' ', Qt::SkipEmptyParts);
        wall.append(fields.value(0).toDouble());
        cpu.append(fields.value(1).toDouble());
        const std::chrono::nanoseconds ended(fields.value(2).toLongLong());
        launchWall.append(double((ended - launched.time_since_epoch()).count()) / 1e6);
        launchCpu.append(fields.value(3).toDouble());
    }

    CaseTimes medians() const
    {
        return { { medianOf(wall), medianOf(cpu) }, { medianOf(launchWall), medianOf(launchCpu) } };
    }
};

CaseTimes medians(const QString &name, int runs)
{
    CaseSamples samples;
    for (int i = 0; i < runs; ++i)
        samples.run(name);
    return samples.medians();
}

// Start-up cases compared with each other: on this kind of machine a process starts
// faster or slower after another kind of process, and the machine drifts over a minute.
// So the cases take turns, in rounds of a few runs each, and the first run of each turn,
// which follows another case, is not counted.
std::map<QString, CaseTimes> startMedians(const QStringList &names)
{
    constexpr int rounds = 4;
    constexpr int counted = 3;
    std::map<QString, CaseSamples> samples;
    CaseSamples uncounted;
    for (int round = 0; round < rounds; ++round) {
        for (const QString &name : names) {
            uncounted.run(name);
            for (int i = 0; i < counted; ++i)
                samples[name].run(name);
        }
    }
    std::map<QString, CaseTimes> result;
    for (const auto &[name, caseSamples] : samples)
        result[name] = caseSamples.medians();
    return result;
}

Timing median(const QString &name, int runs)
{
    return medians(name, runs).sinceMain;
}

void printRow(const char *what, Timing timing)
{
    std::printf("%-44s %9.1f ms %9.1f ms\n", what, timing.wall, timing.cpu);
}

void printRatio(const char *what, Timing window, Timing bare, double goal)
{
    const double wall = window.wall / bare.wall;
    const double cpu = window.cpu / bare.cpu;
    std::printf("%-44s %9.2f    %9.2f      goal <= %.2f: %s\n", what, wall, cpu, goal,
                wall <= goal ? "met" : "MISSED");
}

// A command's result painted in the window against its text put into a bare text box: the
// cases named by caseName with "form" and "bare".
void compareWithBareBox(const char *what, const QString &caseName, int runs, double goal)
{
    const Timing form = median(caseName.arg(QStringLiteral("form")), runs);
    const Timing bare = median(caseName.arg(QStringLiteral("bare")), runs);
    printRow(qPrintable(QStringLiteral("%1 to painted result").arg(QString::fromUtf8(what))), form);
    printRow("same text into a bare text box", bare);
    printRatio(qPrintable(QStringLiteral("%1, ratio").arg(QString::fromUtf8(what))), form, bare,
               goal);
}

int runAll()
{
    std::printf("%-44s %12s %12s   (medians of fresh processes)\n", "", "wall", "processor");
    // The window's texts, drawn by a bare window, tell what they cost by themselves; the
    // rest of the window's start is its controls.
    const QTemporaryDir textsFolder;
    qputenv("VELQUOR_SHOWN_TEXTS", textsFolder.filePath(QStringLiteral("texts")).toLocal8Bit());
    qputenv("VELQUOR_LAYOUT", textsFolder.filePath(QStringLiteral("layout")).toLocal8Bit());
    median(QStringLiteral("write-texts"), 1);
    median(QStringLiteral("write-layout"), 1);
    auto starts =
        startMedians({ QStringLiteral("start-form"), QStringLiteral("start-bare"),
                       QStringLiteral("start-bare-texts"), QStringLiteral("start-starting-lists"),
                       QStringLiteral("start-plain") });
    const CaseTimes startForm = starts[QStringLiteral("start-form")];
    const CaseTimes startBare = starts[QStringLiteral("start-bare")];
    const CaseTimes startTexts = starts[QStringLiteral("start-bare-texts")];
    const CaseTimes startLists = starts[QStringLiteral("start-starting-lists")];
    printRow("start-up to first frame, window", startForm.sinceLaunch);
    printRow("start-up to first frame, bare window", startBare.sinceLaunch);
    printRatio("start-up ratio", startForm.sinceLaunch, startBare.sinceLaunch, 1.25);
    printRow("the same from main, window", startForm.sinceMain);
    printRow("the same from main, bare window", startBare.sinceMain);
    printRatio("start-up ratio from main", startForm.sinceMain, startBare.sinceMain, 1.25);
    printRow("bare window drawing the window's texts", startTexts.sinceLaunch);
    printRatio("  its ratio to the bare window", startTexts.sinceLaunch, startBare.sinceLaunch,
               1.25);
    printRatio("  the window's ratio to it", startForm.sinceLaunch, startTexts.sinceLaunch, 1.25);
    printRow("first start on the starting lists", startLists.sinceLaunch);
    printRatio("  its ratio to the bare window", startLists.sinceLaunch, startBare.sinceLaunch,
               1.25);
    // What Qt itself needs for the window's controls: the baseline the window is held to.
    const CaseTimes startPlain = starts[QStringLiteral("start-plain")];
    printRow("plain Qt form, the same controls and list", startPlain.sinceLaunch);
    std::printf("%-44s %9.2f    %9.2f      (for information)\n", "  its ratio to the bare window",
                startPlain.sinceLaunch.wall / startBare.sinceLaunch.wall,
                startPlain.sinceLaunch.cpu / startBare.sinceLaunch.cpu);
    printRatio("  the window's ratio to it (baseline)", startLists.sinceLaunch,
               startPlain.sinceLaunch, 1.10);

    compareWithBareBox("combine 21,000 names", QStringLiteral("combine-%1-21000"), 5, 1.5);

    const Timing key = median(QStringLiteral("key-21000"), 5);
    printRow("slowest key, result box of 21,000 names", key);
    std::printf("%-44s goal < 50 ms: %s\n", "", key.wall < 50 ? "met" : "MISSED");

    compareWithBareBox("combine 100,000 names", QStringLiteral("combine-%1-100000"), 3, 0.25);
    compareWithBareBox("两字组合 103,968 names", QStringLiteral("pairs-%1-103968"), 3, 0.25);
    printRow("slowest key, result box of 100,000 names", median(QStringLiteral("key-100000"), 3));
    printRow("slowest Page Down, 100,000 names", median(QStringLiteral("page-down-100000"), 3));
    printRow("select all, add 100,000 names to pick list",
             median(QStringLiteral("add-all-100000"), 3));
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    sinceMain.emplace();
    TimingApplication application(argc, argv, texts::title());
    if (argc < 2)
        return runAll();
    const auto found = cases().find(QString::fromLocal8Bit(argv[1]));
    if (found == cases().end()) {
        std::fprintf(stderr, "unknown case %s\n", argv[1]);
        return 2;
    }
    const Timing timing = found->second();
    // The moment it ended on the clock the launching process reads too, and the processor
    // time of the whole process.
    std::printf("%.3f %.3f %lld %.3f\n", timing.wall, timing.cpu,
                qlonglong(std::chrono::steady_clock::now().time_since_epoch().count()),
                double(std::clock()) * 1000.0 / CLOCKS_PER_SEC);
    return 0;
}
