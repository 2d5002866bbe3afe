// SPDX-License-Identifier: MIT
// Every text of the window fits its control at the window's fonts: the banner's lines, the
// labels and the buttons' captions, measured with the fonts they are drawn in.
#include "FormFixture.h"
#include "ui/widgets/TAAFadeText.h"
#include "ui/widgets/TRzLabel.h"

#include <QRegularExpression>
#include <QStyle>

using namespace form_test;

namespace {

int widest(const QFontMetrics &metrics, const QString &text)
{
    int width = 0;
    for (const QString &line : text.split(QRegularExpression(QStringLiteral("[\r\n]+"))))
        width = std::max(width, metrics.horizontalAdvance(line));
    return width;
}

QString describe(const QWidget *control, const QString &text, int needed)
{
    return QStringLiteral("%1 \"%2\": needs %3 px, has %4")
        .arg(control->objectName(), text)
        .arg(needed)
        .arg(control->contentsRect().width());
}

} // namespace

class TextsFitTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void bannerLinesFitTheBanner()
    {
        const TempSettingsFile file;
        const auto form = openForm(file.path());
        const TAAFadeText *banner = form->AAFadeText1;
        const QFontMetrics metrics(banner->font());
        QVERIFY(!banner->Lines().isEmpty());
        for (QString line : banner->Lines()) {
            line.remove(QRegularExpression(QStringLiteral("<[^>]*>"))); // layout tags
            const int needed = metrics.horizontalAdvance(line);
            QVERIFY2(needed <= banner->width(), qPrintable(describe(banner, line, needed)));
        }
    }

    void labelsAndCaptionsFitTheirControls()
    {
        const TempSettingsFile file;
        const auto form = openForm(file.path());
        int measured = 0;
        for (const QLabel *label : form->findChildren<QLabel *>()) {
            if (label->text().isEmpty() || label->wordWrap())
                continue;
            const int needed = widest(label->fontMetrics(), label->text());
            QVERIFY2(needed <= label->contentsRect().width(),
                     qPrintable(describe(label, label->text(), needed)));
            ++measured;
        }
        for (const QAbstractButton *button : form->findChildren<QAbstractButton *>()) {
            if (button->text().isEmpty())
                continue;
            const QStyle *style = button->style();
            // A push button keeps a margin each side; an option button its indicator.
            const int around = qobject_cast<const QRadioButton *>(button)
                ? style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, button)
                    + style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, button)
                : 2 * style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button);
            const int needed = widest(button->fontMetrics(), button->text()) + around;
            QVERIFY2(needed <= button->width(),
                     qPrintable(describe(button, button->text(), needed)));
            ++measured;
        }
        QVERIFY(measured > 10); // the window's controls were found, not skipped
    }
};

VELQUOR_FORM_TEST_MAIN(TextsFitTest)
#include "TextsFitTest.moc"
