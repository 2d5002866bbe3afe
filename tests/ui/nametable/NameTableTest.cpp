// SPDX-License-Identifier: MIT
#include "chardata/Recommendation.h"
#include "support/CancelLongWork.h"
#include "support/ErrorBoxTexts.h"
#include "support/FileDialogAnswer.h"
#include "support/SmallFileSystem.h"
#include "ui/namecard/NameCardText.h"
#include "ui/namecard/NameTools.h"
#include "ui/nametable/NameTableCsv.h"
#include "ui/nametable/NameTableDialog.h"
#include "ui/nametable/NameTableModel.h"
#include "ui/nametable/NameTableRoom.h"
#include "ui/widgets/ControlText.h"
#include "ui/widgets/TRzMemo.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>

namespace {

QStringList column(const QAbstractItemModel &model, int column)
{
    QStringList values;
    for (int row = 0; row < model.rowCount(); ++row)
        values << model.index(row, column).data().toString();
    return values;
}

// The table's controls and rows, as a person finds them.
QTableView *tableOf(const NameTableDialog &dialog)
{
    return dialog.findChild<QTableView *>(QStringLiteral("NameTable"));
}

const QAbstractItemModel &shownRows(const NameTableDialog &dialog)
{
    return *tableOf(dialog)->model();
}

QComboBox *levelChoice(const NameTableDialog &dialog)
{
    return dialog.findChild<QComboBox *>(QStringLiteral("HighestLevel"));
}

// Between no bound and levels 1 and 2 of the 2013 table.
void toggleCommonOnly(const NameTableDialog &dialog)
{
    levelChoice(dialog)->setCurrentIndex(levelChoice(dialog)->currentIndex() == 0 ? 2 : 0);
}

// Clicks 导出… and answers its file dialog with the given path.
void exportThroughTheDialog(const NameTableDialog &dialog, const QTemporaryDir &folder,
                            const QString &path)
{
    answerFileDialog(folder.path(), path,
                     [&] { dialog.findChild<QPushButton *>(QStringLiteral("Export"))->click(); });
}

// The table in the box's order, as the cases below read it; the order it opens in has a
// case of its own.
std::unique_ptr<NameTableDialog> dialogOf(const QString &text, NameContext context = { 1, 1 })
{
    auto dialog = std::make_unique<NameTableDialog>(namecard::analyzeNames(text, context));
    tableOf(*dialog)->sortByColumn(-1, Qt::AscendingOrder);
    return dialog;
}

} // namespace

class NameTableTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { forgetFileDialogFolders(); }

    void oneRowPerNameInTheBoxOrder()
    {
        const auto dialog = dialogOf(QStringLiteral(" 曾子涵  王䶮\r\n李雨晓\n\n陈乐 "));
        const auto &rows = shownRows(*dialog);
        QCOMPARE(column(rows, NameTableModel::Name),
                 QStringList({ QStringLiteral("曾子涵"), QStringLiteral("王䶮"),
                               QStringLiteral("李雨晓"), QStringLiteral("陈乐") }));
        QCOMPARE(column(rows, NameTableModel::Pinyin).front(), QStringLiteral("zēng zǐ hán"));
        // Both given characters' glosses; none for a character we have no gloss of.
        QCOMPARE(
            column(rows, NameTableModel::Meaning),
            QStringList({ QStringLiteral("子：儿子，孩子，尊称，种子，地支第一位；涵：包容，涵养"),
                          QString(), QStringLiteral("雨：雨，下雨；晓：天亮，知道，使人知道"),
                          QStringLiteral("乐：快乐，喜欢，音乐") }));
        QCOMPARE(column(rows, NameTableModel::Tones).front(), QStringLiteral("1 3 2"));
        QCOMPARE(column(rows, NameTableModel::Strokes).front(), QStringLiteral("12+3+11=26"));
        QCOMPARE(column(rows, NameTableModel::KangxiStrokes).front(), QStringLiteral("12+3+12=27"));
        QCOMPARE(column(rows, NameTableModel::Level),
                 QStringList({ QStringLiteral("一级"), QStringLiteral("三级"),
                               QStringLiteral("一级"), QStringLiteral("一级") }));
        QCOMPARE(column(rows, NameTableModel::Notes).last(),
                 QStringLiteral("多音字：乐（lè、yuè）"));
        QCOMPARE(rows.headerData(NameTableModel::KangxiStrokes, Qt::Horizontal).toString(),
                 QStringLiteral("康熙笔画"));
    }

    // The table opens best first; equal scores keep the box's order, and another header
    // still sorts by its own column.
    void opensSortedByRecommendationBestFirst()
    {
        const QString box = QStringLiteral("王䶮 陈乐 李子衿 曾子涵 陈乐 王子涵 史珍香 张伟");
        const auto dialog =
            std::make_unique<NameTableDialog>(namecard::analyzeNames(box, { 1, 1 }));
        const auto &rows = shownRows(*dialog);
        const QHeaderView *header = tableOf(*dialog)->horizontalHeader();
        QCOMPARE(header->sortIndicatorSection(), int(NameTableModel::Recommend));
        QCOMPARE(header->sortIndicatorOrder(), Qt::DescendingOrder);
        QCOMPARE(rows.headerData(NameTableModel::Recommend, Qt::Horizontal).toString(),
                 QStringLiteral("推荐"));
        QCOMPARE(rows.headerData(NameTableModel::Recommend, Qt::Horizontal, Qt::ToolTipRole),
                 QVariant(ui::fromUtf8(chardata::recommendPartsText())));

        // Each row's score is its name's own, and the rows are the box's, stably sorted.
        const auto analysed = namecard::analyzeNames(box, { 1, 1 });
        std::vector<std::pair<int, QString>> expected;
        for (const auto &name : analysed)
            expected.emplace_back(chardata::recommendScore(chardata::nameFacts(name)),
                                  ui::fromUtf32(name.name));
        std::ranges::stable_sort(expected, std::greater<>(), &std::pair<int, QString>::first);
        QStringList names;
        QStringList scores;
        for (const auto &[score, name] : expected) {
            names << name;
            scores << QString::number(score);
        }
        QCOMPARE(column(rows, NameTableModel::Name), names);
        QCOMPARE(column(rows, NameTableModel::Recommend), scores);
        QVERIFY(scores.front() != scores.back());
        QVERIFY(names != QStringList(box.split(u' ')));

        tableOf(*dialog)->sortByColumn(NameTableModel::Strokes, Qt::AscendingOrder);
        QCOMPARE(column(rows, NameTableModel::Name).front(), QStringLiteral("陈乐"));
        tableOf(*dialog)->sortByColumn(NameTableModel::Recommend, Qt::AscendingOrder);
        QCOMPARE(column(rows, NameTableModel::Recommend).front(), scores.back());
        // Sorted again as it opened, by the model itself this time.
        tableOf(*dialog)->sortByColumn(NameTableModel::Recommend, Qt::DescendingOrder);
        QCOMPARE(column(rows, NameTableModel::Name), names);
    }

    // Thousands of names are analysed on several threads: each in its place, as one would be.
    void manyNamesAreAnalysedInTheirOrder()
    {
        const QString given = QStringLiteral("涵轩铭锦乐鑫墨琪");
        QStringList names;
        for (int i = 0; i < 5000; ++i)
            names << QStringLiteral("王子") + given.at(i % given.size());
        const auto analysed = namecard::analyzeNames(names.join(u' '), { 1, 1 });
        QCOMPARE(analysed.size(), std::size_t(names.size()));
        for (std::size_t i = 0; i < analysed.size(); ++i) {
            const auto alone = chardata::analyzeName(names[qsizetype(i)].toStdU32String(), 1);
            QVERIFY(analysed[i].name == alone.name);
            QCOMPARE(analysed[i].pinyin(), alone.pinyin());
            QCOMPARE(analysed[i].notesText(), alone.notesText());
        }
    }

    void columnsSortByTheirValues()
    {
        // Simplified strokes 26, 13, 25 and 12: as numbers, not as texts ("26" < "4+9=13").
        const auto dialog = dialogOf(QStringLiteral("曾子涵 王䶮 李雨晓 陈乐"));
        QTableView *table = tableOf(*dialog);
        table->sortByColumn(NameTableModel::Strokes, Qt::AscendingOrder);
        QCOMPARE(column(shownRows(*dialog), NameTableModel::Name),
                 QStringList({ QStringLiteral("陈乐"), QStringLiteral("王䶮"),
                               QStringLiteral("李雨晓"), QStringLiteral("曾子涵") }));
        table->sortByColumn(NameTableModel::KangxiStrokes, Qt::DescendingOrder);
        QStringList totals;
        for (const QString &strokes : column(shownRows(*dialog), NameTableModel::KangxiStrokes))
            totals << strokes.section(QLatin1Char('='), 1);
        QCOMPARE(totals,
                 QStringList({ QStringLiteral("31"), QStringLiteral("31"), QStringLiteral("27"),
                               QStringLiteral("24") }));
        table->sortByColumn(NameTableModel::Level, Qt::DescendingOrder);
        QCOMPARE(column(shownRows(*dialog), NameTableModel::Name).front(), QStringLiteral("王䶮"));
    }

    void sourcesColumnsGiveTheNumberAndTheFirstLine()
    {
        const auto dialog = dialogOf(QStringLiteral("李子衿 陈乐 王依依 王明月 李衿子"));
        QCOMPARE(
            column(shownRows(*dialog), NameTableModel::Source),
            QStringList({ QStringLiteral("【成词】青青子衿，悠悠我心 — 诗经·国风·郑风·子衿"),
                          QString(),
                          QStringLiteral("【成词】昔我往矣，杨柳依依 — 诗经·小雅·鹿鸣之什·采薇"),
                          QStringLiteral("【成词】带长铗之陆离兮，冠切云之崔嵬，被明月兮佩宝璐 — "
                                         "楚辞·九章·涉江"),
                          QString() }));
        QCOMPARE(shownRows(*dialog).headerData(NameTableModel::SourceCount, Qt::Horizontal),
                 QStringLiteral("出处数"));
        // As numbers, not as text: the hundreds of 依依 sort below the more of 明月.
        QTableView *table = tableOf(*dialog);
        table->sortByColumn(NameTableModel::SourceCount, Qt::DescendingOrder);
        QCOMPARE(column(shownRows(*dialog), NameTableModel::Name).mid(0, 3),
                 QStringList({ QStringLiteral("王明月"), QStringLiteral("王依依"),
                               QStringLiteral("李子衿") }));
        QCOMPARE(column(shownRows(*dialog), NameTableModel::SourceCount).mid(1, 4),
                 QStringList({ QStringLiteral("236"), QStringLiteral("1"), QStringLiteral("0"),
                               QStringLiteral("0") }));
        QVERIFY(column(shownRows(*dialog), NameTableModel::SourceCount).front().toInt() > 236);
    }

    // The lines of the 九歌 end without a mark; each is a line of its own, not a part of
    // one long sentence.
    void sourceColumnAndCsvGiveTheLineWithItsWork()
    {
        // A line of tears, and a poem that 全唐诗 holds too, say so.
        const auto dialog = dialogOf(QStringLiteral("李宜修 李子衿 陈乐 李泪痕"));
        const QStringList lines = {
            QStringLiteral("【相连】美要眇兮宜修，沛吾乘兮桂舟 — 楚辞·九歌·湘君"),
            QStringLiteral("【成词】青青子衿，悠悠我心 — 诗经·国风·郑风·子衿"),
            QString(),
            QStringLiteral(
                "【成词·伤感】但见泪痕湿，不知心恨谁 — 唐诗三百首·李白《怨情》（又见全唐诗）"),
        };
        QCOMPARE(column(shownRows(*dialog), NameTableModel::Source), lines);
        QVERIFY(shownRows(*dialog)
                    .headerData(NameTableModel::Source, Qt::Horizontal, Qt::ToolTipRole)
                    .toString()
                    .contains(QStringLiteral("含名字两字的一句及其篇目")));
        const QStringList csv = QString::fromUtf8(namecard::tableCsv(shownRows(*dialog)))
                                    .split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        QCOMPARE(csv.size(), 5);
        for (int row = 0; row < lines.size(); ++row)
            QCOMPARE(csv[row + 1].split(QLatin1Char(','))[NameTableModel::Source], lines[row]);
    }

    // The gloss of a level-2 character, how each name reads and the national reports' top
    // lists, in the table's 字义, 性别 and 提示 columns and in its CSV.
    void genderAndPopularityShowInTheTableAndItsCsv()
    {
        const auto dialog = dialogOf(QStringLiteral("李浩然 王梦瑶 张浩婷 李子衿 陈"));
        const auto &rows = shownRows(*dialog);
        const QStringList genders = { QStringLiteral("偏男"), QStringLiteral("偏女"),
                                      QStringLiteral("中性"), QStringLiteral("中性"), QString() };
        QCOMPARE(column(rows, NameTableModel::Gender), genders);
        QCOMPARE(rows.headerData(NameTableModel::Gender, Qt::Horizontal).toString(),
                 QStringLiteral("性别"));
        const QStringList notes = column(rows, NameTableModel::Notes);
        QVERIFY2(notes[0].startsWith(QStringLiteral("热门：2021年男孩名第7、2020年男孩名第8")),
                 qPrintable(notes[0]));
        QVERIFY2(notes[1].startsWith(QStringLiteral("热门：2020年女孩名第10")),
                 qPrintable(notes[1]));
        QVERIFY2(notes[2].contains(QStringLiteral("“浩”偏男、“婷”偏女，合为中性")),
                 qPrintable(notes[2]));
        QVERIFY(!notes[2].contains(QStringLiteral("热门"))
                && !notes[3].contains(QStringLiteral("热门")));
        QVERIFY2(column(rows, NameTableModel::Meaning)[3].contains(QStringLiteral("衿：衣襟")),
                 qPrintable(column(rows, NameTableModel::Meaning)[3]));

        const QStringList csv = QString::fromUtf8(namecard::tableCsv(rows))
                                    .split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        QCOMPARE(csv.size(), 6);
        QCOMPARE(csv[0].split(QLatin1Char(','))[NameTableModel::Gender], QStringLiteral("性别"));
        for (int row = 0; row < genders.size(); ++row) {
            const QStringList fields = csv[row + 1].split(QLatin1Char(','));
            QCOMPARE(fields[NameTableModel::Gender], genders[row]);
            QCOMPARE(fields[NameTableModel::Notes], notes[row]);
            QCOMPARE(fields[NameTableModel::Meaning], column(rows, NameTableModel::Meaning)[row]);
        }
    }

    void fiveGridsColumnsShowFiguresAndSortByScore()
    {
        // Scores (吉 2, 半吉 1, 凶 0 over five figures): 李子衿 6, 张伟 0, 王A none.
        const auto dialog = dialogOf(QStringLiteral("张伟 李子衿 王A"));
        const auto &rows = shownRows(*dialog);
        QCOMPARE(
            column(rows, NameTableModel::FiveGrids),
            QStringList({ QStringLiteral("天12（凶） 人22（凶） 地12（凶） 外2（凶） 总22（凶）"),
                          QStringLiteral("天8（吉） 人10（凶） 地13（吉） 外11（吉） 总20（凶）"),
                          QString() }));
        QCOMPARE(column(rows, NameTableModel::ThreeTalents),
                 QStringList({ QStringLiteral("木木木（吉）"), QStringLiteral("金水火（半吉）"),
                               QString() }));
        QTableView *table = tableOf(*dialog);
        table->sortByColumn(NameTableModel::FiveGrids, Qt::DescendingOrder);
        QCOMPARE(column(rows, NameTableModel::Name),
                 QStringList(
                     { QStringLiteral("李子衿"), QStringLiteral("张伟"), QStringLiteral("王A") }));
        table->sortByColumn(NameTableModel::ThreeTalents, Qt::DescendingOrder);
        QCOMPARE(column(rows, NameTableModel::Name),
                 QStringList(
                     { QStringLiteral("张伟"), QStringLiteral("李子衿"), QStringLiteral("王A") }));
        QVERIFY(rows.headerData(NameTableModel::FiveGrids, Qt::Horizontal, Qt::ToolTipRole)
                    .toString()
                    .contains(QStringLiteral("吉2分")));
    }

    // 曾子涵 and 陈乐 level 1, 琪 level 2, 䶮 level 3, 後 outside the table.
    void levelChoiceKeepsNamesOfTheChosenLevels_data()
    {
        QTest::addColumn<int>("choice");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("any") << 0
                             << QStringList { QStringLiteral("曾子涵"), QStringLiteral("王琪"),
                                              QStringLiteral("王䶮"), QStringLiteral("王後"),
                                              QStringLiteral("陈乐") };
        QTest::newRow("level 1") << 1
                                 << QStringList { QStringLiteral("曾子涵"),
                                                  QStringLiteral("陈乐") };
        QTest::newRow("levels 1 and 2")
            << 2
            << QStringList { QStringLiteral("曾子涵"), QStringLiteral("王琪"),
                             QStringLiteral("陈乐") };
    }

    void levelChoiceKeepsNamesOfTheChosenLevels()
    {
        QFETCH(int, choice);
        QFETCH(QStringList, shown);
        const auto dialog = dialogOf(QStringLiteral("曾子涵 王琪 王䶮 王後 陈乐"));
        levelChoice(*dialog)->setCurrentIndex(choice);
        QCOMPARE(column(shownRows(*dialog), NameTableModel::Name), shown);
        QVERIFY(levelChoice(*dialog)->currentText().contains(choice == 1 ? QStringLiteral("3500")
                                                                 : choice == 2
                                                                 ? QStringLiteral("一、二级")
                                                                 : QStringLiteral("不限")));
    }

    // Kangxi 王4 子3 轩10 锦16 涵12 张11 欣8 文4. 王子轩 人7 地13 总17 外11, 三才 土金火 半吉;
    // 王子文 人7 地7 总11 外5, 土金金 吉; 李静怡 人23 地25 总32 吉, 外10 凶; the others fail one
    // figure each: 王轩子 人14, 王子锦 地19, 王子涵 总19, 张锦欣 人27 半吉 (三才 木金火 凶). 三才
    // 吉 alone removes 王子轩, 张锦欣 and 李静怡.
    void figureChoiceAndTalentsTellTheFiguresApartAndSayWhatTheyRemoved()
    {
        const auto dialog =
            dialogOf(QStringLiteral("王子轩 王轩子 王子锦 王子涵 张锦欣 王子文 李静怡"));
        auto *figures = dialog->findChild<QComboBox *>(QStringLiteral("FigureChoice"));
        const QStringList choices = { QStringLiteral("不限"), QStringLiteral("人格地格总格吉"),
                                      QStringLiteral("人格地格外格总格吉") };
        QCOMPARE(figures->count(), 3);
        for (int i = 0; i < figures->count(); ++i)
            QCOMPARE(figures->itemText(i), choices[i]);
        const auto count = [&] {
            return dialog->findChild<QLabel *>(QStringLiteral("ShownCount"))->text();
        };
        QCOMPARE(count(), QStringLiteral("显示 7 / 7"));
        figures->setCurrentIndex(1);
        QCOMPARE(column(shownRows(*dialog), NameTableModel::Name),
                 QStringList({ QStringLiteral("王子轩"), QStringLiteral("王子文"),
                               QStringLiteral("李静怡") }));
        QCOMPARE(count(), QStringLiteral("显示 3 / 7；人格地格总格吉 去掉 4"));
        figures->setCurrentIndex(2);
        QCOMPARE(column(shownRows(*dialog), NameTableModel::Name),
                 QStringList({ QStringLiteral("王子轩"), QStringLiteral("王子文") }));
        QCOMPARE(count(), QStringLiteral("显示 2 / 7；人格地格外格总格吉 去掉 5"));
        dialog->findChild<QCheckBox *>(QStringLiteral("GoodTalents"))->click();
        QCOMPARE(column(shownRows(*dialog), NameTableModel::Name),
                 QStringList(QStringLiteral("王子文")));
        QCOMPARE(count(), QStringLiteral("显示 1 / 7；人格地格外格总格吉 去掉 5，三才吉 去掉 3"));
        figures->setCurrentIndex(0);
        QCOMPARE(column(shownRows(*dialog), NameTableModel::Name),
                 QStringList({ QStringLiteral("王轩子"), QStringLiteral("王子锦"),
                               QStringLiteral("王子涵"), QStringLiteral("王子文") }));
        for (const QString &checked :
             { QStringLiteral("人格、地格、总格"), QStringLiteral("外格也是吉数") })
            QVERIFY(figures->toolTip().contains(checked));
    }

    // 李子衿: 青青子衿, side by side; 李俊杰: 俊杰在位; 王静姝: 静女其姝, apart; 李泪痕: only
    // lines of tears; 李衿子: no line.
    void sourceChoiceTellsAnyLineFromAFineOneAndSaysWhatItRemoved()
    {
        const auto dialog = dialogOf(QStringLiteral("李子衿 李俊杰 王静姝 李泪痕 李衿子"));
        auto *source = dialog->findChild<QComboBox *>(QStringLiteral("SourceChoice"));
        const QStringList choices = { QStringLiteral("不限"), QStringLiteral("有出处"),
                                      QStringLiteral("有佳句") };
        QCOMPARE(source->count(), 3);
        for (int i = 0; i < source->count(); ++i)
            QCOMPARE(source->itemText(i), choices[i]);
        const auto count = [&] {
            return dialog->findChild<QLabel *>(QStringLiteral("ShownCount"))->text();
        };
        source->setCurrentIndex(1);
        QCOMPARE(count(), QStringLiteral("显示 4 / 5；有出处 去掉 1"));
        source->setCurrentIndex(2);
        QCOMPARE(column(shownRows(*dialog), NameTableModel::Name),
                 QStringList({ QStringLiteral("李子衿"), QStringLiteral("李俊杰") }));
        QCOMPARE(count(), QStringLiteral("显示 2 / 5；有佳句 去掉 3"));
    }

    // 王浩然 reads as a boy's, 王婷婷 and 王思琪 as a girl's, 王浩婷 and 王子涵 as either.
    void genderChoiceLeavesOutTheOtherLeanAndSaysHowMany()
    {
        const auto dialog = dialogOf(QStringLiteral("王浩然 王婷婷 王浩婷 王子涵 王思琪"));
        auto *gender = dialog->findChild<QComboBox *>(QStringLiteral("GenderChoice"));
        QVERIFY(gender);
        QCOMPARE(gender->count(), 3);
        QCOMPARE(gender->currentText(), QStringLiteral("不限"));
        const auto count = [&] {
            return dialog->findChild<QLabel *>(QStringLiteral("ShownCount"))->text();
        };
        gender->setCurrentText(QStringLiteral("男孩"));
        QCOMPARE(column(shownRows(*dialog), NameTableModel::Name),
                 QStringList({ QStringLiteral("王浩然"), QStringLiteral("王浩婷"),
                               QStringLiteral("王子涵") }));
        QCOMPARE(count(), QStringLiteral("显示 3 / 5；男孩 去掉 2"));
        gender->setCurrentText(QStringLiteral("女孩"));
        QCOMPARE(column(shownRows(*dialog), NameTableModel::Name),
                 QStringList({ QStringLiteral("王婷婷"), QStringLiteral("王浩婷"),
                               QStringLiteral("王子涵"), QStringLiteral("王思琪") }));
        QCOMPARE(count(), QStringLiteral("显示 4 / 5；女孩 去掉 1"));
        gender->setCurrentText(QStringLiteral("不限"));
        QCOMPARE(shownRows(*dialog).rowCount(), 5);
    }

    // 李子衿: 青青子衿, 人格 10 凶. 王子衿: 人7 地13 总17. 范统: 饭桶. 李明: none of these.
    void switchesCombine()
    {
        const auto dialog = dialogOf(QStringLiteral("李子衿 王子衿 范统 李明"));
        const auto switchNamed = [&](const char *name) {
            return dialog->findChild<QCheckBox *>(QLatin1String(name));
        };
        switchNamed("NoHomophoneWarning")->click();
        QCOMPARE(column(shownRows(*dialog), NameTableModel::Name),
                 QStringList({ QStringLiteral("李子衿"), QStringLiteral("王子衿"),
                               QStringLiteral("李明") }));
        auto *source = dialog->findChild<QComboBox *>(QStringLiteral("SourceChoice"));
        source->setCurrentIndex(1);
        QCOMPARE(column(shownRows(*dialog), NameTableModel::Name),
                 QStringList({ QStringLiteral("李子衿"), QStringLiteral("王子衿") }));
        auto *figures = dialog->findChild<QComboBox *>(QStringLiteral("FigureChoice"));
        figures->setCurrentIndex(1);
        QCOMPARE(column(shownRows(*dialog), NameTableModel::Name),
                 QStringList(QStringLiteral("王子衿")));
        QCOMPARE(dialog->windowTitle(), QStringLiteral("名字分析（1 / 4）"));
        switchNamed("NoHomophoneWarning")->click();
        figures->setCurrentIndex(0);
        source->setCurrentIndex(0);
        QCOMPARE(shownRows(*dialog).rowCount(), 4);
    }

    // A parent picks names, narrows the table and widens it again: the picks stay picked,
    // except those the filter took away.
    void selectedNamesStaySelectedAcrossFilters()
    {
        const auto dialog = dialogOf(QStringLiteral("曾子涵 王䶮 王後 陈乐"));
        QTableView *table = tableOf(*dialog);
        const auto selectedNames = [&] {
            QStringList names;
            for (const QModelIndex &row :
                 table->selectionModel()->selectedRows(NameTableModel::Name))
                names << row.data().toString();
            names.sort();
            return names;
        };
        table->setSelectionMode(QAbstractItemView::MultiSelection);
        table->selectRow(1); // 王䶮, not common
        table->selectRow(3); // 陈乐
        toggleCommonOnly(*dialog);
        QCOMPARE(selectedNames(), QStringList(QStringLiteral("陈乐")));
        QCOMPARE(table->selectionModel()->selectedRows().front().row(), 1);
        toggleCommonOnly(*dialog);
        QCOMPARE(selectedNames(), QStringList(QStringLiteral("陈乐")));
        QCOMPARE(table->selectionModel()->selectedRows().front().row(), 3);
    }

    // Scrolled to its last columns, the table keeps the names at its left, in its order, and
    // a row picked there is picked in the table.
    void namesStayInViewWhenTheTableScrolls()
    {
        const auto dialog = dialogOf(QStringLiteral("李子衿 王依依 张伟"));
        dialog->resize(500, 300);
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
        QTableView *table = tableOf(*dialog);
        const auto *names = dialog->findChild<QTableView *>(QStringLiteral("NameColumn"));
        QVERIFY(names);
        const QString longestName = QStringLiteral("李子衿");
        QVERIFY(table->columnWidth(NameTableModel::Name)
                >= table->fontMetrics().horizontalAdvance(longestName));
        // The rows of both line up, at the height the table gives them.
        QCOMPARE(table->rowHeight(2), table->fontMetrics().height() + 6);
        QCOMPARE(names->rowHeight(2), table->rowHeight(2));
        table->sortByColumn(NameTableModel::Name, Qt::DescendingOrder);
        QScrollBar *across = table->horizontalScrollBar();
        across->setValue(across->maximum());
        QVERIFY(across->value() > 0);
        QVERIFY(table->visualRect(table->model()->index(0, NameTableModel::Name)).right() < 0);
        QVERIFY(names->isVisible());
        QCOMPARE(names->geometry().left(), table->verticalHeader()->width() + table->frameWidth());
        QCOMPARE(names->indexAt(QPoint(2, 2)).data().toString(),
                 column(shownRows(*dialog), NameTableModel::Name).front());
        QTest::mouseClick(names->viewport(), Qt::LeftButton, {},
                          names->visualRect(names->model()->index(1, 0)).center());
        QVERIFY(table->selectionModel()->isRowSelected(1));
    }

    // Each column is as wide as the widest of its first rows' cells, those below the first
    // screen too, or as its header; no wider than 34 characters, a longer text cut.
    void columnsFitTheTextsOfTheFirstRows()
    {
        const QString given = QStringLiteral("一双庄爽涵轩铭锦乐鑫墨琪衿䶮");
        QStringList names;
        for (int i = 0; i < 250; ++i)
            names << QStringLiteral("王") + given[i % given.size()]
                    + given[i / given.size() % given.size()];
        NameTableDialog dialog(namecard::analyzeNames(names.join(u' '), { 1, 1 }));
        const QTableView *table = tableOf(dialog);
        const QHeaderView *header = table->horizontalHeader();
        const int cut = table->fontMetrics().horizontalAdvance(QString(34, u'字'));
        const int screenRows =
            table->screen()->availableGeometry().height() / table->rowHeight(0) + 1;
        bool widestBelowTheScreen = false;
        for (int column = 0; column < NameTableModel::ColumnCount; ++column) {
            int widest = header->sectionSizeHint(column);
            int widestRow = -1;
            for (int row = 0; row < 200; ++row) {
                const int cell =
                    table->sizeHintForIndex(table->model()->index(row, column)).width() + 1;
                if (cell > widest) {
                    widest = cell;
                    widestRow = row;
                }
            }
            QCOMPARE(table->columnWidth(column), std::min(widest, cut));
            widestBelowTheScreen |= widestRow >= screenRows && widest < cut;
        }
        QVERIFY(widestBelowTheScreen);
    }

    void csvHoldsTheShownRowsInUtf8WithByteOrderMark()
    {
        const auto dialog = dialogOf(QStringLiteral("陈乐 王䶮 张,\"三\""));
        tableOf(*dialog)->sortByColumn(NameTableModel::Strokes, Qt::DescendingOrder);
        const QByteArray expected = QByteArray("\xEF\xBB\xBF")
            + QStringLiteral(
                  "名字,推荐,拼音,字义,性别,声调,笔画,康熙笔画,字级,五格,三才,出处数,出处,提示\r\n"
                  "王䶮,34,wáng yǎn,,中性,2 3,4+9=13,4+20=24,三级,天5（吉） 人24（吉） "
                  "地21（吉） 外2（凶） 总24（吉）,"
                  "土火木（吉）,0,,"
                  "“䶮”是三级字，可能难以在户籍、银行系统中录入\r\n"
                  "陈乐,50,chén lè,乐：快乐，喜欢，音乐,中性,2 4,7+5=12,16+15=31,一级,天17（吉） "
                  "人31（吉） "
                  "地16（吉） 外2（凶） 总31（吉）,"
                  "金木土（凶）,0,,多音字：乐（lè、yuè）\r\n"
                  "\"张,\"\"三\"\"\",0,zhāng ? ? sān ?,三：数目三，多次,中性,1 ? ? 1 "
                  "?,7+?+?+3+?=10,"
                  "11+?+?+3+?=14,表外,,,0,,"
                  "\"“,”不在《通用规范汉字表》中；“\"\"”不在《通用规范汉字表》中；"
                  "“\"\"”不在《通用规范汉字表》中\"\r\n")
                  .toUtf8();
        QCOMPARE(namecard::tableCsv(shownRows(*dialog)), expected);

        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("名字.csv"));
        QVERIFY(!failureOf(namecard::writeTableCsv(shownRows(*dialog), path)));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), expected);
    }

    void exportButtonWritesTheRowsShown()
    {
        const auto dialog = dialogOf(QStringLiteral("曾子涵 王䶮 李雨晓 陈乐"));
        toggleCommonOnly(*dialog);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("名字.csv"));

        exportThroughTheDialog(*dialog, dir, path);

        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        QVERIFY(bytes.startsWith("\xEF\xBB\xBF")); // UTF-8 with a byte-order mark
        const QStringList lines = QString::fromUtf8(bytes.mid(3)).split(QStringLiteral("\r\n"));
        QCOMPARE(lines.size(), 5); // the header, three names of common characters, the end
        QVERIFY(lines.at(0).startsWith(QStringLiteral("名字,推荐,拼音,")));
        QVERIFY(lines.at(1).startsWith(QStringLiteral("曾子涵,53,zēng zǐ hán,")));
        QVERIFY(lines.at(2).startsWith(QStringLiteral("李雨晓,")));
        QVERIFY(lines.at(3).startsWith(QStringLiteral("陈乐,")));
        QCOMPARE(lines.at(4), QString());
    }

    void refusedExportReachesTheErrorBox()
    {
        const ErrorBoxTexts boxes;
        const auto dialog = dialogOf(QStringLiteral("陈乐"));
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("missing/名字.csv"));

        exportThroughTheDialog(*dialog, dir, path);

        QCOMPARE(boxes.texts(),
                 QStringList(QStringLiteral("Unable to write to ") + QDir::toNativeSeparators(path)
                             + u'.'));
        QVERIFY(QDir(dir.path()).isEmpty());
    }

    // A long export runs off the window's thread; 取消 there leaves no file and says nothing.
    void cancelledExportLeavesNoFile()
    {
        const ErrorBoxTexts boxes;
        const QString given = QStringLiteral("子雨晓涵轩梓浩宇欣怡思睿嘉佳文博俊杰明瑶琪萱");
        QStringList names;
        for (int i = 0; i < 12000; ++i)
            names << QStringLiteral("李") + given[i % given.size()]
                    + given[i / given.size() % given.size()];
        const auto dialog = dialogOf(names.join(u' '));
        QTemporaryDir dir;
        {
            const CancelLongWork cancel(5000); // rows
            exportThroughTheDialog(*dialog, dir, dir.filePath(QStringLiteral("名字.csv")));
            QVERIFY(cancel.cancelledThere());
        }
        QVERIFY2(boxes.texts().isEmpty(), qPrintable(boxes.texts().join(u'\n')));
        QVERIFY(QDir(dir.path()).isEmpty());
    }

    // Cells a spreadsheet would run as a formula are written as text.
    void csvWritesFormulaLikeCellsAsText_data()
    {
        QTest::addColumn<QString>("cell");
        QTest::addColumn<QString>("field");
        QTest::newRow("equals") << QStringLiteral("=HYPERLINK(\"x\")")
                                << QStringLiteral("\"'=HYPERLINK(\"\"x\"\")\"");
        QTest::newRow("plus") << QStringLiteral("+1") << QStringLiteral("'+1");
        QTest::newRow("minus") << QStringLiteral("-2+3") << QStringLiteral("'-2+3");
        QTest::newRow("at") << QStringLiteral("@SUM(A1)") << QStringLiteral("'@SUM(A1)");
        QTest::newRow("tab") << QStringLiteral("\t=1") << QStringLiteral("'\t=1");
        QTest::newRow("carriage return") << QStringLiteral("\r=1") << QStringLiteral("\"'\r=1\"");
        QTest::newRow("inside is fine") << QStringLiteral("王=1") << QStringLiteral("王=1");
        QTest::newRow("empty") << QString() << QString();
    }
    void csvWritesFormulaLikeCellsAsText()
    {
        QFETCH(QString, cell);
        QFETCH(QString, field);
        QStandardItemModel model(1, 1);
        model.setHorizontalHeaderLabels({ QStringLiteral("名字") });
        model.setItem(0, 0, new QStandardItem(cell));
        QCOMPARE(namecard::tableCsv(model),
                 QByteArray("\xEF\xBB\xBF")
                     + (QStringLiteral("名字\r\n") + field + QStringLiteral("\r\n")).toUtf8());
    }

    void csvFromTheBoxNamesIsSafe()
    {
        const auto dialog = dialogOf(QStringLiteral("=1+1 王子涵"));
        const QString csv = QString::fromUtf8(namecard::tableCsv(shownRows(*dialog)));
        QVERIFY(csv.contains(QStringLiteral("\r\n'=1+1,")));
    }

    // A full disk: the export reports the failure and leaves no file, not a short one.
    void exportToAFullFileSystemLeavesNoFile()
    {
        QTemporaryDir dir;
        const SmallFileSystem fileSystem(dir.path());
        if (!fileSystem.mounted())
            QSKIP("mounting a small file system needs root");
        QStringList names;
        for (int i = 0; i < 200; ++i)
            names << QStringLiteral("欧阳子涵");
        const auto dialog = dialogOf(names.join(u' '), { 2, 1 });
        QVERIFY(namecard::tableCsv(shownRows(*dialog)).size() > 8192);
        fileSystem.fillAllButOnePage();
        const QString path = dir.filePath(QStringLiteral("名字.csv"));
        QVERIFY(failureOf(namecard::writeTableCsv(shownRows(*dialog), path)));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList(QStringLiteral("filler")));
    }

    void chosenRowsGoToThePickListInTheOrderShown()
    {
        QStringList sent;
        NameTableDialog dialog(
            namecard::analyzeNames(QStringLiteral("曾子涵 陈乐 王子轩"), { 1, 1 }),
            { [&](const QStringList &names) {
                 sent = names;
                 return Outcome(Done {});
             },
              {},
              {} });
        QTableView *table = tableOf(dialog);
        table->sortByColumn(NameTableModel::Name, Qt::DescendingOrder);
        table->selectAll();
        dialog.findChild<QPushButton *>(QStringLiteral("AddToPickList"))->click();
        QCOMPARE(sent, column(shownRows(dialog), NameTableModel::Name));

        // The context menu's entry sends the selection alone.
        sent.clear();
        table->selectRow(1);
        Q_EMIT table->customContextMenuRequested(QPoint(5, 5));
        auto *action = dialog.findChild<QAction *>(QStringLiteral("AddToPickListAction"));
        QVERIFY(action && action->isEnabled());
        QCOMPARE(action->text(), QStringLiteral("加入挑选列表"));
        action->trigger();
        QCOMPARE(sent,
                 QStringList(shownRows(dialog).index(1, NameTableModel::Name).data().toString()));

        // Without a pick list to send to, there is no such button.
        QVERIFY(!dialogOf(QStringLiteral("陈乐"))
                     ->findChild<QPushButton *>(QStringLiteral("AddToPickList")));
    }

    // Space adds the selected rows, or the current one, where the table stands, and a row
    // the pick list holds is checked.
    void spaceAddsRowsWhereTheTableStandsAndMarksThem()
    {
        QStringList names;
        for (int i = 0; i < 300; ++i)
            names << QStringLiteral("王子") + QChar(u'一' + i);
        QStringList pickList = { QStringLiteral("王子一") };
        NameTableDialog dialog(namecard::analyzeNames(names.join(u' '), { 1, 1 }),
                               { [&](const QStringList &added) {
                                    for (const QString &name : added)
                                        if (!pickList.contains(name))
                                            pickList << name;
                                    return Outcome(Done {});
                                },
                                 {},
                                 [&] {
                                     return pickList.join(u' ');
                                 } });
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QTableView *table = tableOf(dialog);
        table->sortByColumn(-1, Qt::AscendingOrder);
        const auto &rows = shownRows(dialog);
        const auto picked = [&](int row) {
            return rows.index(row, NameTableModel::Name).data(Qt::CheckStateRole)
                == QVariant(Qt::Checked);
        };
        QVERIFY(picked(0));
        QVERIFY(!picked(1));
        QVERIFY(!rows.index(0, NameTableModel::Pinyin).data(Qt::CheckStateRole).isValid());

        table->setFocus();
        table->scrollTo(rows.index(200, NameTableModel::Name), QAbstractItemView::PositionAtTop);
        table->selectionModel()->setCurrentIndex(rows.index(205, NameTableModel::Name),
                                                 QItemSelectionModel::NoUpdate);
        table->clearSelection();
        const int scrolled = table->verticalScrollBar()->value();
        QVERIFY(scrolled > 0);
        QTest::keyClick(table, Qt::Key_Space);
        const QString current = rows.index(205, NameTableModel::Name).data().toString();
        QCOMPARE(pickList, QStringList({ QStringLiteral("王子一"), current }));
        QVERIFY(picked(205));
        QCOMPARE(table->verticalScrollBar()->value(), scrolled);
        QCOMPARE(table->currentIndex().row(), 205);

        table->selectionModel()->select(rows.index(201, 0),
                                        QItemSelectionModel::Select | QItemSelectionModel::Rows);
        table->selectionModel()->select(rows.index(203, 0),
                                        QItemSelectionModel::Select | QItemSelectionModel::Rows);
        QTest::keyClick(table, Qt::Key_Space);
        QCOMPARE(pickList.mid(2),
                 QStringList({ rows.index(201, 0).data().toString(),
                               rows.index(203, 0).data().toString() }));
        QVERIFY(picked(201) && picked(203) && !picked(202));
        QCOMPARE(table->verticalScrollBar()->value(), scrolled);
    }

    void doubleClickShowsTheFullCardBesideTheTable()
    {
        const auto dialog = dialogOf(QStringLiteral("曾子涵 李子衿"));
        dialog->show();
        auto *card = dialog->findChild<QTextBrowser *>(QStringLiteral("NameCardPanel"));
        QVERIFY(card && !card->isVisible());
        QTableView *table = tableOf(*dialog);
        const QRect cell = table->visualRect(shownRows(*dialog).index(1, NameTableModel::Name));
        // A double click is a click and then a second press that the system calls a double one.
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cell.center());
        QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, cell.center());
        QVERIFY(card->isVisible());
        QCOMPARE(card->toHtml(), [] {
            QTextBrowser same;
            same.setHtml(namecard::cardHtml(chardata::analyzeName(U"李子衿", 1)));
            return same.toHtml();
        }());
        // The row's own breakdown, as the table scored it.
        const QString breakdown = ui::fromUtf8(
            chardata::recommend(chardata::nameFacts(chardata::analyzeName(U"李子衿", 1)))
                .breakdownText());
        QVERIFY(breakdown.startsWith(
            QStringLiteral("推荐 ")
            + shownRows(*dialog).index(1, NameTableModel::Recommend).data().toString()
            + QStringLiteral("：")));
        QVERIFY(card->toPlainText().contains(breakdown));
    }

    void refusedExportSaysWhere()
    {
        const auto dialog = dialogOf(QStringLiteral("陈乐"));
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("missing/名字.csv"));
        const Outcome written = namecard::writeTableCsv(shownRows(*dialog), path);
        const Failure *error = failureOf(written);
        if (!error)
            QFAIL("the export into a missing folder succeeded");
        QCOMPARE(QString::fromStdString(error->message),
                 QStringLiteral("Unable to write to ") + QDir::toNativeSeparators(path) + u'.');
    }

    void contextMenuOpensTheTableOfTheBoxWithoutBlocking()
    {
        QWidget window;
        auto *box = new TRzMemo(&window);
        box->SetText(ui::toGbk(QStringLiteral("王子涵 王子轩王子豪")));
        nametable::addNameAnalysis(box, [] { return NameContext { 1, 1 }; });
        window.show();
        Q_EMIT box->customContextMenuRequested(QPoint(5, 5));
        auto *action = box->findChild<QAction *>(QStringLiteral("NameAnalysisAction"));
        QVERIFY(action);
        QCOMPARE(action->text(), QStringLiteral("名字分析…"));
        QVERIFY(action->parent() && qobject_cast<QMenu *>(action->parent())
                && !qobject_cast<QMenu *>(action->parent())->actions().isEmpty());
        action->trigger();
        auto *dialog = window.findChild<NameTableDialog *>();
        QVERIFY(dialog);
        QVERIFY(!dialog->isModal());
        // Best first: 王子豪 83, 王子轩 68, 王子涵 54.
        QCOMPARE(column(shownRows(*dialog), NameTableModel::Name),
                 QStringList({ QStringLiteral("王子豪"), QStringLiteral("王子轩"),
                               QStringLiteral("王子涵") }));
    }
};

QTEST_MAIN(NameTableTest)
#include "NameTableTest.moc"
