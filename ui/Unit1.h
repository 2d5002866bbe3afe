// SPDX-License-Identifier: MIT
#pragma once

#include "core/Result.h"
#include "settings/Settings.h"
#include "settings/SettingsFilePath.h"
#include "ui/StoredText.h"

#include <QString>
#include <QWidget>
#include <memory>

class ElementPanel;
class WindowHost;
struct CombineResult;
class QGroupBox;
class TAAFadeText;
class TRzBitBtn;
class TRzEdit;
class TRzLabel;
class TRzMemo;
class TRzRadioGroup;
class TRzSpinEdit;

// The program's one window. Its working state lives in its controls; each handler that
// needs stored data opens the settings file for its own duration only. The features beyond
// its own controls are installed on it through what WindowHost offers them.
class TForm1 : public QWidget {
    Q_OBJECT
public:
    explicit TForm1(QString settingsPath = SettingsFilePath(), QWidget *parent = nullptr);
    ~TForm1() override;

    // The numbers the element panels go by: 2 is the candidate panel, any other the reference
    // panel.
    enum PanelNumber { ReferencePanel = 1, CandidatePanel = 2 };

    // Controls, named after their kind and a running number, as the window's earlier Windows
    // version named them; each has its field name as object name too, for tests to find.
    QGroupBox *GroupBox1 = nullptr; // reference panel
    TRzMemo *RzMemo4 = nullptr;
    TRzBitBtn *RzBitBtn3 = nullptr;
    TRzRadioGroup *RzRadioGroup3 = nullptr;

    QGroupBox *GroupBox2 = nullptr; // candidate panel and query
    TRzLabel *RzLabel3 = nullptr;
    TRzLabel *RzLabel2 = nullptr;
    TAAFadeText *AAFadeText1 = nullptr;
    TRzEdit *RzEdit1 = nullptr;
    TRzEdit *RzEdit2 = nullptr;
    TRzRadioGroup *RzRadioGroup1 = nullptr;
    TRzBitBtn *RzBitBtn1 = nullptr;
    TRzBitBtn *RzBitBtn4 = nullptr;
    TRzRadioGroup *RzRadioGroup2 = nullptr;
    TRzMemo *RzMemo2 = nullptr;

    QGroupBox *GroupBox3 = nullptr; // result area
    TRzLabel *RzLabel4 = nullptr;
    TRzMemo *RzMemo1 = nullptr;
    TRzBitBtn *RzBitBtn8 = nullptr;
    TRzBitBtn *RzBitBtn2 = nullptr;
    TRzSpinEdit *RzSpinEdit1 = nullptr;
    TRzBitBtn *RzBitBtn6 = nullptr;
    TRzBitBtn *RzBitBtn5 = nullptr;

    QGroupBox *GroupBox4 = nullptr; // pick list
    TRzMemo *RzMemo3 = nullptr;
    TRzBitBtn *RzBitBtn9 = nullptr;

    TRzLabel *RzLabel5 = nullptr; // usage text
    TRzLabel *RzLabel1 = nullptr; // statement text
    TRzBitBtn *RzBitBtn7 = nullptr; // exit

    // Element panels, by number.
    ElementPanel &panelNamed(int panel) const;
    void get_wuxing_fonts(int panel, int element);
    Outcome save_wuxing_fonts(int panel, int element);
    // The double-byte characters of a text: the panels' caption counts.
    int HowManyChineseChar(const GbkText &text) const;
    Outcome RzRadioGroup2Changing(int newIndex, bool &allowChange);
    Outcome RzRadioGroup3Changing(int newIndex, bool &allowChange);
    Outcome RzBitBtn3Click();
    Outcome RzBitBtn4Click();

protected:
    void showEvent(QShowEvent *event) override;
    // Asks about unsaved edits of the list boxes before the window closes.
    void closeEvent(QCloseEvent *event) override;

private:
    friend class WindowHost;

    // Start-up population, run when the window is shown the first time.
    void FormShow();

    // Result box commands.
    Outcome RzBitBtn1Click(); // combine
    // A combination in the result box and its caption; the query it came from kept.
    Outcome showCombination(const CombineResult &result);
    void RzBitBtn2Click(); // clear
    void RzBitBtn5Click(); // larger font
    void RzBitBtn6Click(); // smaller font

    // Pick list.
    Outcome RzBitBtn8Click(); // add the result box's selection
    Outcome RzBitBtn9Click(); // save

    void RzBitBtn7Click(); // exit

    // Appends names to the pick list with one space before them, shows the list's end and
    // saves it, as 选中到列表 does.
    Outcome appendToPickList(const QString &names);
    // Names chosen in a name table; those the list already holds are skipped.
    Outcome addNamesToPickList(const QStringList &names);
    void buildReferencePanel();
    void buildCandidatePanel();
    void buildResultArea();
    void buildPickList();
    void buildFooter();
    void connectHandlers();
    void centreOnScreen();
    Result<bool> settleEditsBeforeExit();

    const SettingsFile m_settings;
    bool m_shownBefore = false;
    std::unique_ptr<ElementPanel> m_referencePanel;
    std::unique_ptr<ElementPanel> m_candidatePanel;
    std::unique_ptr<WindowHost> m_host;
    // Whether the pick list was edited since it was last read or saved.
    StoredText m_pickListStored;
};
