// SPDX-License-Identifier: MIT
#include "ui/Unit1.h"

#include "core/CombineNames.h"
#include "core/DoubleByteChars.h"
#include "ui/ElementPanel.h"
#include "ui/FormControls.h"
#include "ui/FormRooms.h"
#include "ui/FormTexts.h"
#include "ui/ScreenFit.h"
#include "ui/WindowHost.h"
#include "ui/widgets/BlankWrapMemo.h"
#include "ui/widgets/CjkFonts.h"
#include "ui/widgets/ControlText.h"
#include "ui/widgets/Guarded.h"
#include "ui/widgets/SaveQuestion.h"
#include "ui/widgets/TAAFadeText.h"
#include "ui/widgets/TRzBitBtn.h"
#include "ui/widgets/TRzEdit.h"
#include "ui/widgets/TRzLabel.h"
#include "ui/widgets/TRzMemo.h"
#include "ui/widgets/TRzRadioGroup.h"
#include "ui/widgets/TRzSpinEdit.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QScreen>
#include <QSet>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

namespace {

constexpr int smallestFontPoints = 10;

// Where Tab stops in a control: the control itself, or the option buttons of a choice group.
QWidgetList tabStops(QWidget *control)
{
    if (control->focusPolicy() & Qt::TabFocus)
        return { control };
    QWidgetList stops;
    for (QWidget *child : control->findChildren<QWidget *>())
        if (child->focusPolicy() & Qt::TabFocus)
            stops.append(child);
    return stops;
}

// Tab visits the controls of one container in the given order.
void setTabChain(std::initializer_list<QWidget *> controls)
{
    QWidget *previous = nullptr;
    for (QWidget *control : controls) {
        for (QWidget *stop : tabStops(control)) {
            if (previous)
                QWidget::setTabOrder(previous, stop);
            previous = stop;
        }
    }
}

// The platform's Trim: every byte of 0x20 or less goes from both ends. Trail bytes of
// double-byte characters are 0x40 or more, so no character is cut; a full-width space stays.
GbkText trimControlBytes(const GbkText &text)
{
    const auto isControlOrBlank = [](char byte) {
        return static_cast<unsigned char>(byte) <= 0x20;
    };
    std::string_view bytes = text.view();
    while (!bytes.empty() && isControlOrBlank(bytes.front()))
        bytes.remove_prefix(1);
    while (!bytes.empty() && isControlOrBlank(bytes.back()))
        bytes.remove_suffix(1);
    return GbkText(bytes);
}

} // namespace

TForm1::TForm1(QString settingsPath, QWidget *parent)
    : QWidget(parent,
              Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                  | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
    , m_settings(std::move(settingsPath))
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(texts::title());
    setFixedSize(1243, 806);
    setFont(layoutFont(QStringLiteral("宋体"), 12));

    // Group boxes take no focus, so the window's own tab order (the exit button, then the
    // four group boxes) is the order in which they are made.
    buildFooter();
    buildReferencePanel();
    buildCandidatePanel();
    buildResultArea();
    buildPickList();
    connectHandlers();
    m_pickListStored = StoredText(RzMemo3);
    m_host = std::make_unique<WindowHost>(*this);
    installRooms(*m_host);
}

TForm1::~TForm1() = default;

void TForm1::buildFooter()
{
    RzBitBtn7 =
        place(new TRzBitBtn(QStringLiteral("退出系统"), this), "RzBitBtn7", { 1147, 753, 88, 40 });
    // The start-up texts size the two labels to fit.
    RzLabel5 = place(new TRzLabel(QString(), this), "RzLabel5", { 12, 752, 0, 0 });
    RzLabel1 = place(new TRzLabel(QString(), this), "RzLabel1", { 12, 785, 0, 0 });
}

void TForm1::buildReferencePanel()
{
    m_referencePanel = std::make_unique<ElementPanel>(
        this,
        ElementPanel::Look {
            .groupBox = { "GroupBox1", { 8, 4, 1225, 126 } },
            .listBox = { "RzMemo4", { 8, 16, 1116, 105 } },
            .saveButton = { "RzBitBtn3", { 1181, 10, 37, 111 } },
            .elementChoice = { "RzRadioGroup3", { 1129, 6, 49, 116 } },
            .listColour = QColor(167, 207, 231),
            .captionPrefix = texts::referencePrefix(),
            .name = QStringLiteral("参考用字"),
        },
        m_settings, [this](const GbkText &text) { return HowManyChineseChar(text); });
    m_referencePanel->placeControls();
    GroupBox1 = m_referencePanel->groupBox();
    RzMemo4 = m_referencePanel->listBox();
    RzBitBtn3 = m_referencePanel->saveButton();
    RzRadioGroup3 = m_referencePanel->elementChoice();
    setTabChain({ RzMemo4, RzBitBtn3, RzRadioGroup3 });
}

void TForm1::buildCandidatePanel()
{
    m_candidatePanel = std::make_unique<ElementPanel>(
        this,
        ElementPanel::Look {
            .groupBox = { "GroupBox2", { 8, 132, 1225, 161 } },
            .listBox = { "RzMemo2", { 8, 50, 1115, 105 } },
            .saveButton = { "RzBitBtn4", { 1181, 45, 37, 111 } },
            .elementChoice = { "RzRadioGroup2", { 1129, 40, 49, 116 } },
            .listColour = QColor(241, 216, 199),
            .captionPrefix = texts::candidatePrefix(),
            .name = QStringLiteral("指定用字"),
        },
        m_settings, [this](const GbkText &text) { return HowManyChineseChar(text); });
    // The query's controls share the panel's group box.
    GroupBox2 = m_candidatePanel->groupBox();
    RzLabel3 =
        place(new TRzLabel(QStringLiteral("指定姓："), GroupBox2), "RzLabel3", { 16, 26, 48, 12 });
    RzLabel2 =
        place(new TRzLabel(QStringLiteral("指定字："), GroupBox2), "RzLabel2", { 137, 26, 48, 12 });
    AAFadeText1 = place(new TAAFadeText(GroupBox2), "AAFadeText1", { 921, 10, 296, 34 });
    RzEdit1 = place(new TRzEdit(GroupBox2), "RzEdit1", { 64, 21, 57, 20 });
    RzEdit2 = place(new TRzEdit(GroupBox2), "RzEdit2", { 185, 21, 57, 20 });
    RzRadioGroup1 = place(new TRzRadioGroup(texts::positionItems(), 2, GroupBox2), "RzRadioGroup1",
                          { 264, 10, 225, 33 });
    RzBitBtn1 = place(new TRzBitBtn(QStringLiteral("起名组合"), GroupBox2), "RzBitBtn1",
                      { 504, 15, 128, 28 });
    m_candidatePanel->placeControls();
    RzMemo2 = m_candidatePanel->listBox();
    RzBitBtn4 = m_candidatePanel->saveButton();
    RzRadioGroup2 = m_candidatePanel->elementChoice();

    AAFadeText1->setFont(layoutFont(QStringLiteral("黑体"), 14));
    QPalette bannerPalette = AAFadeText1->palette();
    bannerPalette.setColor(QPalette::WindowText, QColor(128, 0, 0)); // maroon
    AAFadeText1->setPalette(bannerPalette);
    AAFadeText1->SetLines(texts::bannerLines());
    setTabChain({ RzEdit1, RzEdit2, RzRadioGroup1, RzBitBtn1, RzBitBtn4, RzRadioGroup2, RzMemo2 });
}

void TForm1::buildResultArea()
{
    // The caption of an empty combination: the result count caption with 0.
    GroupBox3 = place(new QGroupBox(ui::fromGbk(CombineNames({}).caption), this), "GroupBox3",
                      { 8, 295, 1121, 450 });
    RzLabel4 = place(new TRzLabel(QStringLiteral("空格数量："), GroupBox3), "RzLabel4",
                     { 12, 427, 60, 12 });
    RzMemo1 = place(new BlankWrapMemo(GroupBox3), "RzMemo1", { 8, 15, 1097, 400 });
    RzBitBtn8 = place(new TRzBitBtn(QStringLiteral("选中到列表"), GroupBox3), "RzBitBtn8",
                      { 1018, 419, 87, 25 });
    RzBitBtn2 =
        place(new TRzBitBtn(QStringLiteral("清空"), GroupBox3), "RzBitBtn2", { 287, 419, 75, 25 });
    RzSpinEdit1 = place(new TRzSpinEdit(GroupBox3), "RzSpinEdit1", { 68, 422, 47, 20 });
    RzBitBtn6 = place(new TRzBitBtn(QStringLiteral("字体减小"), GroupBox3), "RzBitBtn6",
                      { 125, 419, 75, 25 });
    RzBitBtn5 = place(new TRzBitBtn(QStringLiteral("字体增大"), GroupBox3), "RzBitBtn5",
                      { 206, 419, 75, 25 });

    styleListBox(RzMemo1, QColor(183, 237, 154));
    setTabChain({ RzMemo1, RzBitBtn8, RzBitBtn2, RzSpinEdit1, RzBitBtn6, RzBitBtn5 });
}

void TForm1::buildPickList()
{
    GroupBox4 =
        place(new QGroupBox(QStringLiteral("挑选列表"), this), "GroupBox4", { 1137, 296, 96, 449 });
    // In chunks: a pick list of millions of names starts at once and shows them.
    RzMemo3 = place(new BlankWrapMemo(GroupBox4, BlankWrapMemo::Blocks::Chunks), "RzMemo3",
                    { 10, 15, 72, 398 });
    RzBitBtn9 =
        place(new TRzBitBtn(QStringLiteral("保存"), GroupBox4), "RzBitBtn9", { 10, 417, 75, 25 });

    // System window colour and the window face at the start-up's size, without scroll bars.
    RzMemo3->SetFontSize(startFontPoints);
    RzMemo3->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    RzMemo3->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setTabChain({ RzMemo3, RzBitBtn9 });
}

// Every handler runs guarded: a refused write ends the handler and shows in the error box.
void TForm1::connectHandlers()
{
    connectCommand(RzRadioGroup2, &TRzRadioGroup::Changing, this,
                   [this](int newIndex, bool &allowChange) {
                       return RzRadioGroup2Changing(newIndex, allowChange);
                   });
    connectCommand(RzRadioGroup3, &TRzRadioGroup::Changing, this,
                   [this](int newIndex, bool &allowChange) {
                       return RzRadioGroup3Changing(newIndex, allowChange);
                   });
    // The handlers that write give their failure; the others cannot fail.
    const auto connectClick = [this](TRzBitBtn *button, auto handler) {
        connectCommand(button, &QPushButton::clicked, this,
                       [this, handler] { return (this->*handler)(); });
    };
    connectClick(RzBitBtn1, &TForm1::RzBitBtn1Click);
    connectClick(RzBitBtn2, &TForm1::RzBitBtn2Click);
    connectClick(RzBitBtn3, &TForm1::RzBitBtn3Click);
    connectClick(RzBitBtn4, &TForm1::RzBitBtn4Click);
    connectClick(RzBitBtn5, &TForm1::RzBitBtn5Click);
    connectClick(RzBitBtn6, &TForm1::RzBitBtn6Click);
    connectClick(RzBitBtn7, &TForm1::RzBitBtn7Click);
    connectClick(RzBitBtn8, &TForm1::RzBitBtn8Click);
    connectClick(RzBitBtn9, &TForm1::RzBitBtn9Click);
}

void TForm1::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (m_shownBefore)
        return;
    m_shownBefore = true;
    centreOnScreen();
    FormShow();
}

void TForm1::closeEvent(QCloseEvent *event)
{
    bool mayClose = false;
    runGuarded([&]() -> Outcome {
        const Result<bool> settled = settleEditsBeforeExit();
        if (const Failure *failure = failureOf(settled))
            return *failure;
        mayClose = std::get<bool>(settled);
        return Done {};
    });
    event->setAccepted(mayClose);
}

// Edits of all three boxes before the program ends, in one question. False keeps it open; a
// refused save ends the saving there and keeps it open too.
Result<bool> TForm1::settleEditsBeforeExit()
{
    QStringList lines = { QStringLiteral("以下内容已修改，是否保存？") };
    std::vector<std::function<Outcome()>> saves;
    for (ElementPanel *panel : { m_candidatePanel.get(), m_referencePanel.get() }) {
        const std::optional<Element> element = panel->editedElement();
        if (!element)
            continue;
        lines << panel->listName(*element);
        saves.push_back([panel, element] { return panel->save(element); });
    }
    if (m_pickListStored.edited()) {
        lines << QStringLiteral("挑选列表");
        saves.push_back([this] { return RzBitBtn9Click(); });
    }
    if (saves.empty())
        return true;
    return settleAsAnswered(this, lines.join(QLatin1Char('\n')), [&]() -> Outcome {
        for (const auto &save : saves) {
            if (const Outcome saved = save(); failureOf(saved))
                return saved;
        }
        return Done {};
    });
}

void TForm1::centreOnScreen()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    centreInArea(this, screen->availableGeometry());
}

void TForm1::FormShow()
{
    RzRadioGroup1->SetItemIndex(0);
    RzRadioGroup2->SetItemIndex(0); // loads the metal list through RzRadioGroup2Changing
    for (TRzMemo *memo : { RzMemo1, RzMemo2, RzMemo3, RzMemo4 })
        memo->SetFontSize(startFontPoints);

    {
        using settings::Setting;
        const Settings kept = m_settings.open();
        RzEdit1->SetText(kept.text(Setting::Surname));
        RzEdit2->SetText(kept.text(Setting::FixedCharacter));
        RzSpinEdit1->SetIntValue(kept.number(Setting::Spaces));
        RzMemo3->SetText(kept.text(Setting::PickList));
        m_pickListStored.markStored();
    }
    m_host->start();

    RzLabel5->SetCaption(texts::usage());
    RzLabel1->SetCaption(texts::statement());
}

ElementPanel &TForm1::panelNamed(int panel) const
{
    return panel == CandidatePanel ? *m_candidatePanel : *m_referencePanel;
}

void TForm1::get_wuxing_fonts(int panel, int element)
{
    panelNamed(panel).load(elementAt(element));
}

Outcome TForm1::save_wuxing_fonts(int panel, int element)
{
    return panelNamed(panel).save(elementAt(element));
}

int TForm1::HowManyChineseChar(const GbkText &text) const
{
    return CountDoubleByteChars(text.view());
}

Outcome TForm1::RzRadioGroup2Changing(int newIndex, bool &allowChange)
{
    return m_candidatePanel->switchTo(newIndex, allowChange);
}

Outcome TForm1::RzRadioGroup3Changing(int newIndex, bool &allowChange)
{
    return m_referencePanel->switchTo(newIndex, allowChange);
}

Outcome TForm1::RzBitBtn3Click()
{
    return m_referencePanel->saveShown();
}

Outcome TForm1::RzBitBtn4Click()
{
    return m_candidatePanel->saveShown();
}

Outcome TForm1::RzBitBtn1Click()
{
    const CombineRequest request {
        .surname = RzEdit1->Text(),
        .fixed = RzEdit2->Text(),
        .list = RzMemo2->Text(),
        .position = RzRadioGroup1->ItemIndex(),
        .spaces = RzSpinEdit1->IntValue(),
    };
    return showCombination(CombineNames(request));
}

Outcome TForm1::showCombination(const CombineResult &result)
{
    if (result.count > 0)
        RzMemo1->SetText(result.text);
    GroupBox3->setTitle(ui::fromGbk(result.caption));

    // The query's three keys in one replacement, so that no kill leaves a part of it saved.
    using settings::Setting;
    return m_settings.open().write({ { Setting::Surname, RzEdit1->Text() },
                                     { Setting::FixedCharacter, RzEdit2->Text() },
                                     { Setting::Spaces, RzSpinEdit1->IntValue() } });
}

void TForm1::RzBitBtn2Click()
{
    RzMemo1->Clear();
}

void TForm1::RzBitBtn5Click()
{
    for (TRzMemo *memo : { RzMemo1, RzMemo2, RzMemo4 })
        memo->SetFontSize(memo->FontSize() + 1);
}

void TForm1::RzBitBtn6Click()
{
    if (RzMemo1->FontSize() <= smallestFontPoints)
        return;
    for (TRzMemo *memo : { RzMemo1, RzMemo2, RzMemo4 })
        memo->SetFontSize(memo->FontSize() - 1);
}

void TForm1::RzBitBtn7Click()
{
    close();
}

Outcome TForm1::RzBitBtn8Click()
{
    return appendToPickList(ui::fromGbk(trimControlBytes(RzMemo1->SelText())));
}

Outcome TForm1::addNamesToPickList(const QStringList &names)
{
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    const QStringList listed = RzMemo3->VisibleText().split(blanks, Qt::SkipEmptyParts);
    QSet<QString> held(listed.begin(), listed.end());
    QStringList added;
    for (const QString &name : names) {
        if (!held.contains(name)) {
            held.insert(name);
            added << name;
        }
    }
    if (added.isEmpty())
        return Done {};
    return appendToPickList(added.join(QLatin1Char(' ')));
}

Outcome TForm1::appendToPickList(const QString &names)
{
    // Added as the box's own text: the list is converted once, when it is stored. The list's
    // end is shown, where the names just added are.
    RzMemo3->AppendText(RzMemo3->document()->isEmpty() ? names : QLatin1Char(' ') + names);
    return RzBitBtn9Click();
}

Outcome TForm1::RzBitBtn9Click()
{
    const Outcome written =
        m_settings.open().write({ { settings::Setting::PickList, RzMemo3->Text() } });
    if (!failureOf(written))
        m_pickListStored.markStored();
    return written;
}
