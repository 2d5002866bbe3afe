// SPDX-License-Identifier: MIT
#include "ui/nametable/FilterParts.h"

#include "chardata/FilterNumbers.h"
#include "chardata/NameAnalysis.h"
#include "fuzz/FuzzedFilter.h"
#include "support/TempSettingsFile.h"
#include "ui/nametable/NameFilterBar.h"
#include "ui/widgets/TRzEdit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QSet>
#include <QSpinBox>
#include <QTest>

namespace {

template<typename Control> Control *control(const NameFilterBar &bar, const char *name)
{
    auto *found = bar.findChild<Control *>(QLatin1String(name));
    if (!found)
        qFatal("no control %s in the filter bar", name);
    return found;
}

// Sets the part's control to a value that narrows the table, as a user would.
void narrow(const NameFilterBar &bar, const FilterPartRow &row)
{
    switch (row.control) {
    case FilterControl::Characters: {
        auto *field = control<TRzEdit>(bar, row.objectName);
        field->setText(QStringLiteral("子"));
        Q_EMIT field->editingFinished();
        break;
    }
    case FilterControl::TonePattern:
    case FilterControl::Level:
        control<QComboBox>(bar, row.objectName)->setCurrentIndex(1);
        break;
    case FilterControl::StrokeRange:
        control<QSpinBox>(bar, "MinimumStrokes")->setValue(8);
        break;
    case FilterControl::Switch:
        control<QCheckBox>(bar, row.objectName)->setChecked(true);
        break;
    case FilterControl::Choice: {
        // The last item, which narrows the most, so that coming back as another fails.
        auto *box = control<QComboBox>(bar, row.objectName);
        box->setCurrentIndex(box->count() - 1);
        break;
    }
    }
}

// The item a choice holds; -1 for a part of another control.
int chosenItem(const NameFilterBar &bar, const FilterPartRow &row)
{
    return row.control == FilterControl::Choice
        ? control<QComboBox>(bar, row.objectName)->currentIndex()
        : -1;
}

// Input for the fuzz target's filters that gives the highest of every value.
struct HighestInput {
    bool ConsumeBool() { return true; }
    template<typename T> T ConsumeIntegralInRange(T, T highest) { return highest; }
};

// Names of every kind: common and rare characters, few and many strokes, a line of the
// classics, good and bad figures, a sound to avoid, a boy's.
const char32_t *const sampleNames[] = {
    U"王子涵", U"李乐", U"曾子衿", U"陈鑫", U"张一一", U"史珍香", U"龘龘", U"刘思齐", U"王子豪",
};

} // namespace

class FilterPartsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void everyPartHasANameAndAControlOfItsOwn()
    {
        QSet<QString> names;
        QSet<QString> objectNames;
        const auto parts = filterParts();
        QCOMPARE(parts.size(), std::size(chardata::allFilterParts));
        for (std::size_t i = 0; i < parts.size(); ++i) {
            QCOMPARE(parts[i].part, chardata::allFilterParts[i]);
            const QString name = NameFilterBar::partName(parts[i].part);
            QVERIFY(!name.isEmpty());
            names.insert(name);
            objectNames.insert(QLatin1String(parts[i].objectName));
            // A switch and a choice set the filter by their number, through chardata's rows.
            const chardata::NumberPart *number = chardata::numberPart(parts[i].part);
            QVERIFY(parts[i].control != FilterControl::Switch || (number && number->values == 2));
            QVERIFY(parts[i].control != FilterControl::Choice
                    || (number && parts[i].items.size() > 1
                        && number->values == int(parts[i].items.size())));
        }
        QCOMPARE(names.size(), qsizetype(parts.size()));
        QCOMPARE(objectNames.size(), qsizetype(parts.size()));
    }

    void everyKeptPartSurvivesARestart()
    {
        for (const FilterPartRow &row : filterParts()) {
            const TempSettingsFile file;
            int chosen = -1;
            {
                const NameFilterBar bar(3, SettingsFile(file.path()));
                QVERIFY(!bar.filter().isActive(row.part));
                narrow(bar, row);
                QVERIFY2(bar.filter().isActive(row.part), row.objectName);
                chosen = chosenItem(bar, row);
            }
            const NameFilterBar again(3, SettingsFile(file.path()));
            QVERIFY2(row.keys[0] != nullptr, row.objectName);
            QVERIFY2(again.filter().isActive(row.part), row.objectName);
            QCOMPARE(chosenItem(again, row), chosen);
        }
    }

    // Each pattern comes back as itself; one kept for names of another length is not
    // offered, so the table starts with any.
    void theTonePatternSurvivesARestartForItsLength_data()
    {
        QTest::addColumn<int>("keptLength");
        QTest::addColumn<int>("shownLength");
        QTest::addColumn<bool>("same");
        QTest::newRow("two") << 2 << 2 << true;
        QTest::newRow("three") << 3 << 3 << true;
        QTest::newRow("two, then three") << 2 << 3 << false;
        QTest::newRow("three, then two") << 3 << 2 << false;
    }
    void theTonePatternSurvivesARestartForItsLength()
    {
        QFETCH(int, keptLength);
        QFETCH(int, shownLength);
        QFETCH(bool, same);
        const int patterns = int(chardata::tonePatterns(std::size_t(keptLength)).size());
        QVERIFY(patterns > 1);
        for (int index = 1; index <= patterns; ++index) {
            const TempSettingsFile file;
            std::vector<chardata::ToneClass> chosen;
            {
                const NameFilterBar bar(std::size_t(keptLength), SettingsFile(file.path()));
                control<QComboBox>(bar, "TonePattern")->setCurrentIndex(index);
                chosen = bar.filter().tones;
                QVERIFY(!chosen.empty());
            }
            const NameFilterBar again(std::size_t(shownLength), SettingsFile(file.path()));
            const auto tones = again.filter().tones;
            QVERIFY(tones == (same ? chosen : std::vector<chardata::ToneClass>()));
        }
    }

    void anyToneIsKeptAsAny()
    {
        const TempSettingsFile file;
        {
            const NameFilterBar bar(2, SettingsFile(file.path()));
            auto *tones = control<QComboBox>(bar, "TonePattern");
            tones->setCurrentIndex(1);
            tones->setCurrentIndex(0);
        }
        QVERIFY(NameFilterBar(2, SettingsFile(file.path())).filter().tones.empty());
    }

    void everyPartRemovesANameAndKeepsAnother()
    {
        for (const FilterPartRow &row : filterParts()) {
            const NameFilterBar bar(3, SettingsFile());
            narrow(bar, row);
            const chardata::NameFilter filter = bar.filter();
            int removed = 0;
            int kept = 0;
            int caughtByTheFuzzTarget = 0;
            for (const char32_t *name : sampleNames) {
                const std::u32string text(name);
                if (text.size() != 3)
                    continue;
                const chardata::NameAnalysis analysis = chardata::analyzeName(text, 1);
                const bool passes = filter.passes(row.part, analysis);
                const bool holds = fuzzed::holds(row.part, filter, analysis);
                // The fuzz target's own check holds for every name the part keeps.
                QVERIFY2(!passes || holds, row.objectName);
                (passes ? kept : removed) += 1;
                caughtByTheFuzzTarget += holds ? 0 : 1;
            }
            QVERIFY2(removed > 0, row.objectName);
            QVERIFY2(kept > 0, row.objectName);
            QVERIFY2(caughtByTheFuzzTarget > 0, row.objectName);
        }
    }

    // The fuzz target's filters reach every part: given the highest of every value, each part
    // narrows.
    void theFuzzTargetSetsEveryPart()
    {
        HighestInput input;
        const chardata::NameFilter filter = fuzzed::anyFilter(input, 3);
        for (const FilterPartRow &row : filterParts())
            QVERIFY2(filter.isActive(row.part), row.objectName);
    }

    void theSourceTipNamesEveryBook()
    {
        const NameFilterBar bar(3, SettingsFile());
        const QString tip = control<QComboBox>(bar, "SourceChoice")->toolTip();
        for (const QString &book :
             { QStringLiteral("诗经"), QStringLiteral("论语"), QStringLiteral("宋词三百首") })
            QVERIFY2(tip.contains(book), qPrintable(tip));
    }
};

QTEST_MAIN(FilterPartsTest)
#include "FilterPartsTest.moc"
