// SPDX-License-Identifier: MIT
#include "ui/export/ShortlistExport.h"

#include "chardata/Recommendation.h"
#include "support/CancelLongWork.h"
#include "support/ErrorBoxTexts.h"
#include "support/FileDialogAnswer.h"
#include "support/PdfText.h"
#include "support/SmallFileSystem.h"
#include "ui/export/ShortlistCard.h"
#include "ui/export/ShortlistCommands.h"
#include "ui/export/ShortlistPages.h"
#include "ui/namecard/NameTools.h"
#include "ui/widgets/Application.h"
#include "ui/widgets/ControlText.h"
#include "ui/widgets/Guarded.h"

#include <QImage>
#include <QLineEdit>
#include <QMessageBox>
#include <QOperatingSystemVersion>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

const QDate day(2026, 12, 16);

std::vector<chardata::NameAnalysis> namesOf(const QString &text, NameContext context = { 1, 1 })
{
    return namecard::analyzeNames(text, context);
}

// Many names of one surname, each different: the list a parent might send.
QString manyNames(int count)
{
    const QString given = QStringLiteral("子雨晓涵轩梓浩宇欣怡思睿嘉佳文博俊杰明");
    QStringList names;
    for (int i = 0; i < count; ++i)
        names << QStringLiteral("李") + given[i % given.size()]
                + given[(i / given.size() + i + 1) % given.size()];
    return names.join(u' ');
}

int pdfPages(const QString &path)
{
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), { path });
    info.waitForFinished();
    const auto match = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)"))
                           .match(QString::fromUtf8(info.readAllStandardOutput()));
    return match.hasMatch() ? match.captured(1).toInt() : 0;
}

// Whether the PDF's index of objects (its cross-reference table and startxref) points at each
// object: readers such as pdftotext mend a wrong one silently, others refuse the file.
bool indexPointsAtObjects(const QByteArray &pdf)
{
    const qsizetype table = pdf.lastIndexOf("\nxref\n") + 1;
    const qsizetype start = pdf.lastIndexOf("startxref\n");
    if (table <= 0 || start < 0
        || pdf.mid(start + 10).split('\n').value(0).trimmed().toLongLong() != table)
        return false;
    const QList<QByteArray> lines = pdf.mid(table).split('\n');
    const QList<QByteArray> header = lines.value(1).split(' ');
    const int first = header.value(0).toInt();
    const int count = header.value(1).toInt();
    for (int i = 0; i < count; ++i) {
        const QByteArray &entry = lines.value(2 + i);
        if (entry.size() >= 18 && entry.at(17) == 'n'
            && !pdf.mid(entry.left(10).toLongLong())
                    .startsWith(QByteArray::number(first + i) + " 0 obj"))
            return false;
    }
    return count > 0;
}

// A text's characters without blanks, sorted: the same for a page however a reader of the PDF
// orders its lines and cells.
QString charactersOf(QString text)
{
    text.removeIf([](QChar c) { return c.isSpace(); });
    std::sort(text.begin(), text.end());
    return text;
}

// What a card or the title says, as the PDF's reader reads it: the font draws two dashes as one
// glyph, read as ⸺.
QString plainText(const namecard::CardText &text)
{
    QString all;
    for (const namecard::CardBlock &block : text) {
        if (const auto *paragraph = std::get_if<namecard::CardParagraph>(&block)) {
            for (const namecard::TextRun &run : paragraph->runs)
                all += run.text;
            continue;
        }
        for (const namecard::CharacterRow &row : std::get<namecard::CardTable>(block))
            all += row.label + row.cells.join(QString()) + row.total;
    }
    return all.replace(QStringLiteral("——"), QStringLiteral("⸺"));
}

// Runs a command that prints, answering its print dialog with a printer to a PDF file at path.
template<typename Command> void answerPrintDialog(const QString &path, Command &&command)
{
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&] {
        if (auto *dialog = qobject_cast<QPrintDialog *>(QApplication::activeModalWidget())) {
            answer.stop();
            dialog->printer()->setOutputFileName(path);
            dialog->printer()->setOutputFormat(QPrinter::PdfFormat);
            dialog->done(QDialog::Accepted);
        }
    });
    answer.start(50);
    command();
}

// Windows's own print dialog takes no printer to a PDF file.
bool printsToAFile()
{
    return QOperatingSystemVersion::currentType() != QOperatingSystemVersion::Windows;
}

// 打印… or 导出名单 of the names, its dialog answered with path (the file dialog starting in
// folder), run as a command: its failure shown in the error box.
void share(bool print, QWidget &window, const std::vector<chardata::NameAnalysis> &names,
           const QString &folder, const QString &path)
{
    if (print) {
        answerPrintDialog(
            path, [&] { runGuarded([&] { return namecard::printShortlist(&window, names); }); });
    } else {
        answerFileDialog(folder, path, [&] {
            runGuarded([&] { return namecard::exportShortlist(&window, names); });
        });
    }
}

} // namespace

class ShortlistExportTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { forgetFileDialogFolders(); }

    void pdfHoldsEachCardAsText()
    {
        SKIP_WITHOUT_PDF_READER();
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("名单.pdf"));
        QVERIFY(!failureOf(namecard::writeShortlist(
            namecard::ShortlistPages(namesOf(QStringLiteral("李子衿 李乐瑶 李霓裳")), day), path)));

        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly) && indexPointsAtObjects(file.readAll()));
        const QString text = pdfText(path);
        for (const char16_t *expected :
             { u"李家宝宝起名候选名单", u"共3个名字", u"2026年12月16日", u"1.李子衿", u"lǐzǐjīn",
               u"儿子，孩子", // the name, its pinyin, a 字义
               u"笔画73919", u"康熙笔画731020", // simplified and Kangxi strokes, and their sums
               u"天8（吉）", u"三才", // 五格 with its luck, and the 三才
               u"青青子衿，悠悠我心", u"诗经·国风·郑风·子衿", // the line and its work
               u"2.李乐瑶", u"多音字：乐", // a sound note
               u"3.李霓裳", u"shang" })
            QVERIFY2(text.contains(QString::fromUtf16(expected)),
                     qPrintable(QString::fromUtf16(expected)));
        // Each card's 推荐 score and its first part.
        for (const auto &name : namesOf(QStringLiteral("李子衿 李乐瑶 李霓裳"))) {
            const auto recommendation = chardata::recommend(chardata::nameFacts(name));
            QVERIFY(!recommendation.parts.empty());
            const QString start = QStringLiteral("推荐%1：%2")
                                      .arg(recommendation.score)
                                      .arg(ui::fromUtf8(recommendation.parts.front()->name));
            QVERIFY2(text.contains(start), qPrintable(start));
        }
        // Not the radicals Qt's writer would name for glyphs they share with characters.
        QVERIFY(std::none_of(text.begin(), text.end(), [](QChar c) {
            return c.unicode() >= 0x2E80 && c.unicode() <= 0x2FDF;
        }));
        // In the list's order.
        QVERIFY(text.indexOf(u"1.李子衿") < text.indexOf(u"2.李乐瑶"));
        QVERIFY(text.indexOf(u"2.李乐瑶") < text.indexOf(u"3.李霓裳"));
    }

    // Every page after the first begins with a card, and each card's text ends on the page
    // where it begins: each page holds the text of its cards whole, and nothing else.
    void pagesBreakBetweenCards()
    {
        SKIP_WITHOUT_PDF_READER();
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("名单.pdf"));
        const auto names = namesOf(manyNames(40));
        QVERIFY(!failureOf(namecard::writeShortlist(namecard::ShortlistPages(names, day), path)));
        const int pages = pdfPages(path);
        QVERIFY2(pages > 3, qPrintable(QString::number(pages)));

        int nextCard = 1;
        for (int page = 1; page <= pages; ++page) {
            const QString text = pdfText(path, page);
            const QString foot = QStringLiteral("第%1/%2页").arg(page).arg(pages);
            QVERIFY(text.endsWith(foot));
            // Each card's heading in turn: a number alone could follow one ending the card
            // before, "…2018年女孩名第3" "10.李怡思".
            QList<qsizetype> starts;
            for (qsizetype at = 0; nextCard <= int(names.size()); ++nextCard) {
                at = text.indexOf(QStringLiteral("%1.李").arg(nextCard), at);
                if (at < 0)
                    break;
                starts << at;
            }
            QVERIFY(!starts.isEmpty());
            if (page > 1)
                QCOMPARE(starts.front(), 0);
            starts << text.size() - foot.size();
            QString expected =
                page == 1 ? plainText(namecard::shortlistTitle(names, day)) : QString();
            for (int i = 0; i + 1 < starts.size(); ++i) {
                const QString card = text.mid(starts[i], starts[i + 1] - starts[i]);
                const int number = nextCard - int(starts.size()) + i + 1;
                const auto &name = names[std::size_t(number - 1)];
                QVERIFY2(card.contains(ui::fromUtf8(name.grids->figuresText()).remove(u' ')),
                         qPrintable(card));
                expected += plainText(namecard::shortlistCard(name, number));
            }
            QCOMPARE(charactersOf(text), charactersOf(expected + foot));
        }
        QCOMPARE(nextCard, int(names.size()) + 1);
    }

    void pageStartsKeepCardsWhole_data()
    {
        QTest::addColumn<std::vector<qreal>>("heights");
        QTest::addColumn<qreal>("title");
        QTest::addColumn<std::vector<int>>("starts");
        QTest::newRow("all on one page")
            << std::vector<qreal> { 30, 30, 30 } << qreal(10) << std::vector<int> { 0 };
        QTest::newRow("exactly full")
            << std::vector<qreal> { 45, 45, 50 } << qreal(10) << std::vector<int> { 0, 2 };
        QTest::newRow("title takes room")
            << std::vector<qreal> { 60, 60, 60 } << qreal(50) << std::vector<int> { 0, 1, 2 };
        QTest::newRow("a card taller than a page stays alone")
            << std::vector<qreal> { 20, 150, 20 } << qreal(0) << std::vector<int> { 0, 1, 2 };
        QTest::newRow("first card too tall for under the title")
            << std::vector<qreal> { 95, 10 } << qreal(10) << std::vector<int> { 0, 1 };
    }

    void pageStartsKeepCardsWhole()
    {
        QFETCH(std::vector<qreal>, heights);
        QFETCH(qreal, title);
        QFETCH(std::vector<int>, starts);
        QCOMPARE(namecard::ShortlistPages::pageStarts(heights, title, 100), starts);
    }

    void longPictureIsAPhoneWideAndGrowsWithTheList()
    {
        QTemporaryDir dir;
        QList<QImage> pictures;
        for (int count : { 2, 6 }) {
            const QString path = dir.filePath(QStringLiteral("名单%1.png").arg(count));
            QVERIFY(!failureOf(namecard::writeShortlist(
                namecard::ShortlistPages(namesOf(manyNames(count)), day), path)));
            pictures << QImage(path);
            QCOMPARE(pictures.back().width(), 1080);
        }
        // A card is taller than a few lines and shorter than a screenful or three.
        const int perCard = (pictures[1].height() - pictures[0].height()) / 4;
        QVERIFY2(perCard > 400 && perCard < 3000, qPrintable(QString::number(perCard)));
        // Not a blank picture: dark text and the red of the marked characters.
        const QImage &picture = pictures[0];
        int dark = 0;
        for (int y = 0; y < picture.height(); y += 2)
            for (int x = 0; x < picture.width(); x += 2)
                dark += qGray(picture.pixel(x, y)) < 100 ? 1 : 0;
        QVERIFY(dark > 1000);
    }

    // The picture's file is packed losslessly, whatever its effort: read back, it is the
    // picture drawn, pixel for pixel, at the same resolution.
    void pictureFileHoldsThePictureDrawn()
    {
        const namecard::ShortlistPages pages(namesOf(manyNames(3)), day);
        const QImage drawn = pages.longPicture(namecard::longPictureWidth);
        const QImage read = QImage::fromData(namecard::pngOf(drawn), "PNG");
        QCOMPARE(read.size(), drawn.size());
        QCOMPARE(read.convertToFormat(drawn.format()), drawn);
        QCOMPARE(read.dotsPerMeterX(), drawn.dotsPerMeterX());
    }

    // Through the command's file dialog, as from the pick list: the same box as every
    // refused write, and nothing left behind.
    void refusedExportShowsTheBoxAndLeavesNoFile_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("print");
        QTest::newRow("pdf") << QStringLiteral("missing/名单.pdf") << false;
        QTest::newRow("png") << QStringLiteral("missing/名单.png") << false;
        QTest::newRow("printed to a file") << QStringLiteral("missing/名单.pdf") << true;
    }

    void refusedExportShowsTheBoxAndLeavesNoFile()
    {
        QFETCH(QString, file);
        QFETCH(bool, print);
        if (print && !printsToAFile())
            QSKIP("Windows's own print dialog takes no printer to a PDF file");
        const ErrorBoxTexts boxes;
        QTemporaryDir dir;
        const QString path = dir.filePath(file);
        QWidget window;
        const auto names = namesOf(QStringLiteral("李子衿 李乐瑶"));
        share(print, window, names, dir.path(), path);
        QCOMPARE(boxes.texts(),
                 QStringList(QStringLiteral("Unable to write to ") + QDir::toNativeSeparators(path)
                             + u'.'));
        QVERIFY(QDir(dir.path()).isEmpty());
    }

    // A name typed without its suffix is the file of the chosen type: one there already is
    // asked about, and written over only when the user says so.
    void aNameWithoutItsSuffixIsAskedAboutBeforeWritingOver_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("replace");
        QTest::newRow("pdf, kept") << QString() << QStringLiteral("起名 名单.pdf") << false;
        QTest::newRow("pdf, replaced") << QString() << QStringLiteral("起名 名单.pdf") << true;
        QTest::newRow("png, kept") << QStringLiteral("长图 PNG，1080 像素宽 (*.png)")
                                   << QStringLiteral("起名 名单.png") << false;
    }

    void aNameWithoutItsSuffixIsAskedAboutBeforeWritingOver()
    {
        QFETCH(QString, type);
        QFETCH(QString, file);
        QFETCH(bool, replace);
        QTemporaryDir dir;
        const QString path = dir.filePath(file);
        QFile before(path);
        QVERIFY(before.open(QIODevice::WriteOnly) && before.write("before") == 6);
        before.close();

        QStringList questions;
        QTimer answer;
        QObject::connect(&answer, &QTimer::timeout, [&] {
            QWidget *modal = QApplication::activeModalWidget();
            if (auto *question = qobject_cast<QMessageBox *>(modal)) {
                questions << question->text();
                question->button(replace ? QMessageBox::Yes : QMessageBox::No)->click();
            } else if (auto *files = qobject_cast<QFileDialog *>(modal)) {
                if (!questions.isEmpty()) {
                    files->reject(); // the user gives up
                    return;
                }
                if (!type.isEmpty())
                    files->selectNameFilter(type);
                files->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))
                    ->setText(dir.filePath(QStringLiteral("起名 名单")));
                // As its own button does, after this answer: the question it may ask runs a
                // loop of its own, in which this timer would not fire again.
                QMetaObject::invokeMethod(files, "accept", Qt::QueuedConnection);
            }
        });
        answer.start(50);
        QWidget window;
        QVERIFY(!failureOf(
            namecard::exportShortlist(&window, namesOf(QStringLiteral("李子衿 李乐瑶")))));
        answer.stop();

        QCOMPARE(questions.size(), 1);
        QVERIFY2(questions.front().contains(file), qPrintable(questions.front()));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList(file));
        QVERIFY(before.open(QIODevice::ReadOnly));
        const QByteArray bytes = before.readAll();
        if (replace)
            QVERIFY(bytes.startsWith("%PDF"));
        else
            QCOMPARE(bytes, QByteArray("before"));
    }

    // A long export or print shows its progress after half a second, off the window's
    // thread; 取消 there ends it with nothing left and nothing said: no file, no picture of
    // those written so far, and a file there before as it was.
    void cancellingLeavesNothing_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("step");
        QTest::addColumn<bool>("print");
        QTest::newRow("pdf") << QStringLiteral("名单.pdf") << 60 << 2 << false;
        // 120 names: five pictures made, then written.
        QTest::newRow("pictures, while made") << QStringLiteral("名单.png") << 120 << 2 << false;
        QTest::newRow("pictures, while written") << QStringLiteral("名单.png") << 120 << 7 << false;
        QTest::newRow("printed to a file") << QStringLiteral("名单.pdf") << 60 << 2 << true;
    }

    void cancellingLeavesNothing()
    {
        QFETCH(QString, file);
        QFETCH(int, count);
        QFETCH(int, step);
        QFETCH(bool, print);
        if (print && !printsToAFile())
            QSKIP("Windows's own print dialog takes no printer to a PDF file");
        const ErrorBoxTexts boxes;
        QTemporaryDir dir;
        const QString path = dir.filePath(file);
        const bool fileBefore = file.endsWith(QStringLiteral(".pdf"));
        QFile before(path);
        if (fileBefore)
            QVERIFY(before.open(QIODevice::WriteOnly) && before.write("before") == 6);
        before.close();
        QTimer answer;
        QObject::connect(&answer, &QTimer::timeout, [&] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget()))
                box->button(QMessageBox::Yes)->click(); // cut into pictures
        });
        answer.start(50);
        QWidget window;
        const auto names = namesOf(manyNames(count));
        const CancelLongWork cancel(step);
        share(print, window, names, dir.path(), path);
        answer.stop();
        QVERIFY(cancel.cancelledThere());
        QVERIFY2(boxes.texts().isEmpty(), qPrintable(boxes.texts().join(u'\n')));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
                 fileBefore ? QStringList(file) : QStringList());
        if (fileBefore) {
            QVERIFY(before.open(QIODevice::ReadOnly));
            QCOMPARE(before.readAll(), QByteArray("before"));
        }
    }

    // 取消 while the pages are made: nothing has reached the printer, which is never begun.
    // Qt's CUPS engine sends at its end whatever was painted on it, and cannot withdraw it.
    void cancelledPrintingNeverBeginsThePrinter()
    {
        if (!printsToAFile())
            QSKIP("Windows's own print dialog takes no printer to a PDF file");
        QTemporaryDir dir;
        QPrinter *printer = nullptr;
        bool begun = false;
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, [&] {
            if (auto *dialog = qobject_cast<QPrintDialog *>(QApplication::activeModalWidget()))
                printer = dialog->printer();
            begun = begun || (printer && printer->printerState() != QPrinter::Idle);
        });
        watch.start(10);
        QWidget window;
        const CancelLongWork cancel(2);
        answerPrintDialog(dir.filePath(QStringLiteral("名单.pdf")), [&] {
            runGuarded([&] { return namecard::printShortlist(&window, namesOf(manyNames(60))); });
        });
        watch.stop();
        QVERIFY(cancel.cancelledThere());
        QVERIFY(printer);
        QVERIFY(!begun);
    }

    // A full disk midway: the file there before stays as it was, and nothing is left beside it.
    void aFullDiskKeepsTheFileBefore()
    {
        QTemporaryDir dir;
        const SmallFileSystem fileSystem(dir.path());
        if (!fileSystem.mounted())
            QSKIP("mounting a small file system needs root");
        const QString path = dir.filePath(QStringLiteral("名单.pdf"));
        QFile before(path);
        QVERIFY(before.open(QIODevice::WriteOnly) && before.write("before") == 6);
        before.close();
        fileSystem.fillAllButOnePage();
        const namecard::ShortlistPages pages(namesOf(manyNames(4)), day);
        QVERIFY(namecard::shortlistPdf(pages).size() > 8192);
        const Outcome written = namecard::writeShortlist(pages, path);
        QVERIFY(failureOf(written));
        QCOMPARE(QString::fromStdString(failureOf(written)->message),
                 QStringLiteral("Unable to write to ") + QDir::toNativeSeparators(path) + u'.');
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList({ QStringLiteral("filler"), QStringLiteral("名单.pdf") }));
        QVERIFY(before.open(QIODevice::ReadOnly));
        QCOMPARE(before.readAll(), QByteArray("before"));
    }

    // 打印… paints the same pages, here on the print dialog's printer to a file.
    void printingPaintsTheSamePages()
    {
        SKIP_WITHOUT_PDF_READER();
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("printed.pdf"));
        QWidget window;
        answerPrintDialog(path, [&] {
            QVERIFY(!failureOf(
                namecard::printShortlist(&window, namesOf(QStringLiteral("李子衿 李乐瑶")))));
        });
        // Straight from Qt's printer, the text gives radicals for some characters (⼦ for 子):
        // no matter on paper.
        const QString text = pdfText(path).normalized(QString::NormalizationForm_KC);
        QVERIFY2(text.contains(u"1.李子衿") && text.contains(u"2.李乐瑶"), qPrintable(text));
    }

    // A list longer than one picture holds is asked about before any picture is made: cut
    // into pictures of 25 cards, 名单-1.png and on, that open anywhere, or nothing made.
    void aListTooLongForAPictureIsAskedAboutFirst_data()
    {
        QTest::addColumn<bool>("cut");
        QTest::addColumn<QStringList>("files");
        QTest::newRow("not cut") << false << QStringList();
        QStringList pictures;
        for (int number = 1; number <= 5; ++number)
            pictures << QStringLiteral("名单-%1.png").arg(number);
        QTest::newRow("cut") << true << pictures;
    }

    void aListTooLongForAPictureIsAskedAboutFirst()
    {
        QFETCH(bool, cut);
        QFETCH(QStringList, files);
        QStringList questions;
        QTimer answer;
        QObject::connect(&answer, &QTimer::timeout, [&] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                questions << box->text();
                box->button(cut ? QMessageBox::Yes : QMessageBox::No)->click();
            }
        });
        answer.start(50);
        QTemporaryDir dir;
        QWidget window;
        answerFileDialog(dir.path(), dir.filePath(QStringLiteral("名单.png")), [&] {
            QVERIFY(!failureOf(namecard::exportShortlist(&window, namesOf(manyNames(120)))));
        });
        answer.stop();
        QCOMPARE(questions.size(), 1);
        QVERIFY2(questions.front().contains(QStringLiteral("PDF"))
                     && questions.front().contains(QStringLiteral("名单-5.png")),
                 qPrintable(questions.front()));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), files);
        for (const QString &file : files) {
            const QImage picture(dir.filePath(file));
            QCOMPARE(picture.width(), namecard::longPictureWidth);
        }
    }

    void anEmptyListIsSaidNotExported()
    {
        const ErrorBoxTexts boxes;
        QWidget window;
        runGuarded([&] { return namecard::exportShortlist(&window, {}); });
        QCOMPARE(boxes.texts(), QStringList(QStringLiteral("挑选列表中没有名字。")));
    }
};

QTEST_MAIN(ShortlistExportTest)
#include "ShortlistExportTest.moc"
