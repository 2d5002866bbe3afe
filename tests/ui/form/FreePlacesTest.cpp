// SPDX-License-Identifier: MIT
#include "ui/host/FreePlaces.h"

#include "FormFixture.h"

using namespace form_test;

// The free places the features take: each inside its group box, clear of every control of
// the window's own and of every other place, and each taken by exactly one control.
class FreePlacesTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void placesDoNotOverlapOneAnother()
    {
        const auto places = freePlaces();
        for (std::size_t i = 0; i < places.size(); ++i) {
            for (std::size_t j = i + 1; j < places.size(); ++j) {
                if (places[i].room == places[j].room)
                    QVERIFY2(!places[i].geometry.intersects(places[j].geometry),
                             qPrintable(QStringLiteral("places %1 and %2").arg(i).arg(j)));
            }
        }
    }

    void eachPlaceHoldsOneControlClearOfAllOthers()
    {
        const TempSettingsFile file;
        const auto form = openForm(file.path());
        for (const FreePlaceRow &row : freePlaces()) {
            const QGroupBox *box =
                row.room == FreeRoom::BesideCombine ? form->GroupBox2 : form->GroupBox3;
            QList<QWidget *> inPlace;
            for (QWidget *control :
                 box->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
                if (control->geometry() == row.geometry)
                    inPlace << control;
            }
            QCOMPARE(inPlace.size(), 1);
            QCOMPARE(inPlace.front()->focusPolicy(), Qt::NoFocus);
            const QString clash = freeRoomClash(*box, *inPlace.front());
            QVERIFY2(clash.isEmpty(), qPrintable(inPlace.front()->objectName() + u' ' + clash));
        }
    }
};

VELQUOR_FORM_TEST_MAIN(FreePlacesTest)
#include "FreePlacesTest.moc"
