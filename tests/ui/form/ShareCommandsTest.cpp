// SPDX-License-Identifier: MIT
#include "FormFixture.h"
#include "support/FileDialogAnswer.h"
#include "support/PdfText.h"

#include <QImage>
#include <QMenu>
#include <QPrintDialog>
#include <QTemporaryDir>
#include <QTimer>

using namespace form_test;

namespace {

// The pick list's context menu, opened as a right click opens it.
QMenu *pickListMenu(TForm1 &form)
{
    Q_EMIT form.RzMemo3->customContextMenuRequested(QPoint(5, 5));
    const auto menus = form.RzMemo3->findChildren<QMenu *>();
    return menus.isEmpty() ? nullptr : menus.last();
}

// The window on a pick list of three names of 李 and 子, and a birth kept when asked, active,
// so its shortcuts reach it.
std::unique_ptr<TForm1> openActiveForm(const TempSettingsFile &file, bool withBirth = false)
{
    if (withBirth)
        file.writeLines({ u"[查询]", u"姓氏=李", u"指字=子", u"空格=1", u"[选中]",
                          u"姓名=李子衿 李子涵  李子墨", u"[八字]", u"出生时间=2000-01-07 12:00" });
    else
        file.writeLines({ u"[查询]", u"姓氏=李", u"指字=子", u"空格=1", u"[选中]",
                          u"姓名=李子衿 李子涵  李子墨" });
    auto form = openForm(file.path());
    form->activateWindow();
    if (!QTest::qWaitForWindowActive(form.get()))
        qFatal("the window did not become active");
    return form;
}

} // namespace

class ShareCommandsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { forgetFileDialogFolders(); }

    // Ctrl+P writes the pick list's names, in its order, as cards in a PDF.
    void ctrlPExportsThePickListAsAPdf()
    {
        SKIP_WITHOUT_PDF_READER();
        const TempSettingsFile file;
        const auto form = openActiveForm(file);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("名单.pdf"));
        answerFileDialog(dir.path(), path,
                         [&] { QTest::keyClick(form.get(), Qt::Key_P, Qt::ControlModifier); });
        const QString text = pdfText(path);
        QVERIFY2(text.contains(QStringLiteral("李家宝宝起名候选名单")), qPrintable(text));
        const qsizetype first = text.indexOf(QStringLiteral("1.李子衿"));
        const qsizetype second = text.indexOf(QStringLiteral("2.李子涵"));
        const qsizetype third = text.indexOf(QStringLiteral("3.李子墨"));
        QVERIFY(first >= 0 && first < second && second < third);
        QVERIFY(!text.contains(QStringLiteral("生辰八字")));
    }

    // With a birth kept, its 八字 heads the first page.
    void theKeptBirthHeadsTheFirstPage()
    {
        SKIP_WITHOUT_PDF_READER();
        const TempSettingsFile file;
        const auto form = openActiveForm(file, true);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("名单.pdf"));
        answerFileDialog(dir.path(), path,
                         [&] { QTest::keyClick(form.get(), Qt::Key_P, Qt::ControlModifier); });
        const QString text = pdfText(path).remove(u' ');
        // 2000-01-07 12:00: 己卯年 丁丑月 甲子日 庚午时.
        const qsizetype bazi = text.indexOf(QStringLiteral("生辰八字：己卯丁丑甲子庚午"));
        QVERIFY2(bazi >= 0, qPrintable(text));
        QVERIFY(bazi < text.indexOf(QStringLiteral("1.李子衿")));
    }

    // The pick list's context menu holds both commands, with their shortcuts; a name not
    // ending in .pdf or .png is a PDF, one ending in .png a long picture.
    void theContextMenuExportsAPicture()
    {
        SKIP_WITHOUT_PDF_READER();
        const TempSettingsFile file;
        const auto form = openActiveForm(file);
        QMenu *menu = pickListMenu(*form);
        QVERIFY(menu);
        auto *exportEntry = field<QAction>(*form, "ExportPickList");
        auto *printEntry = field<QAction>(*form, "PrintPickList");
        QVERIFY(menu->actions().contains(exportEntry) && menu->actions().contains(printEntry));
        QCOMPARE(exportEntry->text(), QStringLiteral("导出名单…"));
        QCOMPARE(exportEntry->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_P));
        QCOMPARE(printEntry->text(), QStringLiteral("打印…"));
        QCOMPARE(printEntry->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P));
        menu->close();

        QTemporaryDir dir;
        answerFileDialog(dir.path(), dir.filePath(QStringLiteral("名单.png")),
                         [&] { exportEntry->trigger(); });
        const QImage picture(dir.filePath(QStringLiteral("名单.png")));
        QCOMPARE(picture.width(), 1080);
        answerFileDialog(dir.path(), dir.filePath(QStringLiteral("名单")),
                         [&] { exportEntry->trigger(); });
        QVERIFY(pdfText(dir.filePath(QStringLiteral("名单.pdf"))).contains(u"3.李子墨"));
    }

    void aRefusedExportShowsTheErrorBox()
    {
        const TempSettingsFile file;
        const auto form = openActiveForm(file);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("missing/名单.pdf"));
        const ErrorBoxRecorder boxes;
        answerFileDialog(dir.path(), path,
                         [&] { field<QAction>(*form, "ExportPickList")->trigger(); });
        QCOMPARE(boxes.boxes().size(), 1);
        QCOMPARE(boxes.boxes().front().text,
                 QStringLiteral("Unable to write to ") + QDir::toNativeSeparators(path) + u'.');
        QVERIFY(QDir(dir.path()).isEmpty());
    }

    // Ctrl+Shift+P opens the print dialog; cancelled, nothing is printed or said.
    void ctrlShiftPOpensThePrintDialog()
    {
#ifdef _WIN32
        QSKIP("the print dialog is Windows' own there, no Qt widget a test can answer");
#endif
        const TempSettingsFile file;
        const auto form = openActiveForm(file);
        bool asked = false;
        QTimer answer;
        QObject::connect(&answer, &QTimer::timeout, [&] {
            if (auto *dialog = qobject_cast<QPrintDialog *>(QApplication::activeModalWidget())) {
                asked = true;
                dialog->reject();
            }
        });
        answer.start(50);
        QTest::keyClick(form.get(), Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(asked);
    }
};

VELQUOR_FORM_TEST_MAIN(ShareCommandsTest)
#include "ShareCommandsTest.moc"
