// SPDX-License-Identifier: MIT
// Timings of the real window, run by hand under Xvfb (or QT_QPA_PLATFORM=offscreen):
//   FormTimings          runs every case in fresh processes and prints medians and ratios
//   FormTimings <case>   runs one case and prints its milliseconds
#include "core/CodePage936.h"
#include "core/CombineNames.h"
#include "ui/Application.h"
#include "ui/Unit1.h"
#include "ui/widgets/CjkFonts.h"
#include "ui/widgets/ControlText.h"
#include "ui/widgets/TRzBitBtn.h"
#include "ui/widgets/TRzMemo.h"

#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QWindow>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>

namespace {

// Start-up is timed from main on, so the application object's own start counts too.
QElapsedTimer sinceMain;

// Counts the finished frames of one window: a backing store sync (on expose or on an
// update request) in which something of the window was painted.
class TimingApplication : public Application {
public:
    using Application::Application;

    void watch(const QWidget *window) { m_window = window; }
    int frames() const { return m_frames; }

    bool notify(QObject *receiver, QEvent *event) override
    {
        const bool result = Application::notify(receiver, event);
        if (!m_window)
            return result;
        const auto *widget = qobject_cast<const QWidget *>(receiver);
        if (event->type() == QEvent::Paint && widget && widget->window() == m_window)
            m_painted = true;
        const bool sync = (event->type() == QEvent::UpdateRequest && receiver == m_window)
            || (event->type() == QEvent::Expose
                && receiver == static_cast<QObject *>(m_window->windowHandle()));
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
double timeToFrame(const std::function<void()> &action)
{
    QElapsedTimer timer;
    timer.start();
    action();
    waitForFrame();
    return double(timer.nsecsElapsed()) / 1e6;
}

// A candidate list of count different-looking characters, cycling through GB2312's hanzi.
GbkText candidateList(int count)
{
    GbkText list;
    list.reserve(std::size_t(count) * 2);
    for (int i = 0; i < count; ++i) {
        const int cell = i % (72 * 94);
        list += char(0xB0 + cell / 94);
        list += char(0xA1 + cell % 94);
    }
    return list;
}

// A settings file in a temporary folder with a realistic query and lists.
class SettingsFolder {
public:
    SettingsFolder()
    {
        const std::u16string text = u"[查询]\r\n姓氏=王\r\n指字=子\r\n空格=2\r\n[五行]\r\n"
                                    u"属金=鑫锦铭钧铎锐钰锋钊铮\r\n属木=林森楠桐梓\r\n"
                                    u"[选中]\r\n姓名=王子涵 王子铭\r\n";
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
    double slowestKey()
    {
        form.RzMemo1->setFocus();
        QTextCursor cursor = form.RzMemo1->textCursor();
        cursor.setPosition(form.RzMemo1->document()->characterCount() / 2);
        form.RzMemo1->setTextCursor(cursor);
        waitForFrame();
        double slowest = 0;
        for (const Qt::Key key :
             { Qt::Key_A, Qt::Key_B, Qt::Key_Space, Qt::Key_Backspace, Qt::Key_Backspace }) {
            slowest = std::max(slowest, timeToFrame([&] { typeKey(form.RzMemo1, key); }));
        }
        return slowest;
    }
};

double combineInForm(int names)
{
    LoadedForm loaded(names, false);
    const double ms = timeToFrame([&] { loaded.form.RzBitBtn1->click(); });
    if (loaded.form.RzMemo1->Text().empty())
        qFatal("the combination showed nothing");
    return ms;
}

double combineInBareBox(int names)
{
    const QString text = combinedText(names);
    BareTextBox window;
    showAndPaint(window);
    return timeToFrame([&] { window.edit().setPlainText(text); });
}

const std::map<QString, std::function<double()>> &cases()
{
    static const std::map<QString, std::function<double()>> all = {
        { QStringLiteral("start-form"),
          [] {
              SettingsFolder settings;
              TForm1 form(settings.path());
              showAndPaint(form);
              return double(sinceMain.nsecsElapsed()) / 1e6;
          } },
        { QStringLiteral("start-bare"),
          [] {
              BareWindow window;
              showAndPaint(window);
              return double(sinceMain.nsecsElapsed()) / 1e6;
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
        { QStringLiteral("key-100000"),
          [] {
              return LoadedForm(100000, true).slowestKey();
          } },
        { QStringLiteral("page-down-100000"),
          [] {
              LoadedForm loaded(100000, true);
              loaded.form.RzMemo1->setFocus();
              double slowest = 0;
              for (int i = 0; i < 5; ++i)
                  slowest = std::max(slowest, timeToFrame([&] {
                                         typeKey(loaded.form.RzMemo1, Qt::Key_PageDown);
                                     }));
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

double median(const QString &name, int runs)
{
    QList<double> times;
    for (int i = 0; i < runs; ++i) {
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QStringLiteral("/proc/self/exe"), { name });
        if (!child.waitForFinished(600000) || child.exitCode() != 0)
            qFatal("case %s failed", qPrintable(name));
        times.append(QString::fromLatin1(child.readAllStandardOutput()).trimmed().toDouble());
    }
    std::sort(times.begin(), times.end());
    return times.at(times.size() / 2);
}

int runAll()
{
    const auto row = [](const char *what, double ms) {
        std::printf("%-48s %9.1f ms\n", what, ms);
    };
    const auto ratio = [](const char *what, double value, double goal) {
        std::printf("%-48s %9.2f   (goal <= %.1f: %s)\n", what, value, goal,
                    value <= goal ? "met" : "MISSED");
    };

    const double startForm = median(QStringLiteral("start-form"), 7);
    const double startBare = median(QStringLiteral("start-bare"), 7);
    row("start-up to first frame, window", startForm);
    row("start-up to first frame, bare window", startBare);
    ratio("start-up ratio", startForm / startBare, 1.3);

    const double combineForm = median(QStringLiteral("combine-form-21000"), 5);
    const double combineBare = median(QStringLiteral("combine-bare-21000"), 5);
    row("combine 21,000 names to painted result", combineForm);
    row("same text into a bare text box", combineBare);
    ratio("combine ratio", combineForm / combineBare, 1.5);

    const double key = median(QStringLiteral("key-21000"), 5);
    std::printf("%-48s %9.1f ms (goal < 50 ms: %s)\n", "slowest key, result box of 21,000 names",
                key, key < 50 ? "met" : "MISSED");

    row("combine 100,000 names to painted result",
        median(QStringLiteral("combine-form-100000"), 3));
    row("same text into a bare text box", median(QStringLiteral("combine-bare-100000"), 3));
    row("slowest key, result box of 100,000 names", median(QStringLiteral("key-100000"), 3));
    row("slowest Page Down, 100,000 names", median(QStringLiteral("page-down-100000"), 3));
    row("select all, add 100,000 names to pick list", median(QStringLiteral("add-all-100000"), 3));
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    sinceMain.start();
    TimingApplication application(argc, argv);
    if (argc < 2)
        return runAll();
    const auto found = cases().find(QString::fromLocal8Bit(argv[1]));
    if (found == cases().end()) {
        std::fprintf(stderr, "unknown case %s\n", argv[1]);
        return 2;
    }
    std::printf("%.3f\n", found->second());
    return 0;
}
