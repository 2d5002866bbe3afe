// SPDX-License-Identifier: MIT
#include "ui/WindowHost.h"

#include "ui/ElementPanel.h"
#include "ui/Unit1.h"
#include "ui/widgets/BoxMenu.h"
#include "ui/widgets/Guarded.h"
#include "ui/widgets/TRzEdit.h"
#include "ui/widgets/TRzMemo.h"
#include "ui/widgets/TRzRadioGroup.h"
#include "ui/widgets/TRzSpinEdit.h"

#include <QAction>
#include <QGroupBox>
#include <QMenu>
#include <QShortcut>

namespace {

// Gives features access to one TForm1 through the FormHost interface. Queries and panel calls go
// straight to the form's controls, so they return what the window holds at that moment. The host
// itself keeps the free places already handed out, the pick list's menu actions and the steps
// queued by atStart(), which wait until start() runs them. It refers to the form without owning
// it, so the form must outlive it.
int panelNumber(FormHost::Panel panel)
{
    return panel == FormHost::Panel::Candidate ? TForm1::CandidatePanel : TForm1::ReferencePanel;
}

} // namespace

WindowHost::WindowHost(TForm1 &form)
    : m_form(form)
{
}

FormHost::Query WindowHost::query() const
{
    return { m_form.RzEdit1->text(), m_form.RzEdit2->text(), m_form.RzRadioGroup1->ItemIndex(),
             m_form.RzSpinEdit1->IntValue() };
}

GbkText WindowHost::panelList(Panel panel) const
{
    return m_form.panelNamed(panelNumber(panel)).listBox()->Text();
}

std::optional<Element> WindowHost::panelElement(Panel panel) const
{
    return elementAt(m_form.panelNamed(panelNumber(panel)).elementChoice()->ItemIndex());
}

void WindowHost::choosePanelElement(Panel panel, Element element)
{
    m_form.panelNamed(panelNumber(panel)).elementChoice()->SetItemIndex(int(element));
}

Outcome WindowHost::showCombination(const CombineResult &result)
{
    return m_form.showCombination(result);
}

TRzMemo &WindowHost::resultBox()
{
    return *m_form.RzMemo1;
}

Outcome WindowHost::addToPickList(const QStringList &names)
{
    return m_form.addNamesToPickList(names);
}

QString WindowHost::pickListText() const
{
    return m_form.RzMemo3->VisibleText();
}

TRzMemo &WindowHost::pickListBox()
{
    return *m_form.RzMemo3;
}

void WindowHost::addPickListAction(QAction *action)
{
    m_form.addAction(action);
    // The menu entry is added once, with the first action. Its callback reads the list when it
    // runs, so actions appended later are included.
    if (m_pickListActions.isEmpty()) {
        addBoxMenuEntry(m_form.RzMemo3, [this](QMenu &menu, QPoint) {
            menu.addSeparator();
            menu.addActions(m_pickListActions);
        });
    }
    m_pickListActions.append(action);
}

QWidget &WindowHost::takeFreePlace(FreePlace place)
{
    // insert() reports false for a place already in the set, so a second claim ends the program.
    if (!m_taken.insert(place).second)
        qFatal("a free place of the window was taken twice");
    return freePlace(place).room == FreeRoom::BesideCombine ? *m_form.GroupBox2 : *m_form.GroupBox3;
}

void WindowHost::addCommandShortcut(const QKeySequence &keys, std::function<Outcome()> command)
{
    auto *shortcut = new QShortcut(keys, &m_form);
    connectCommand(shortcut, &QShortcut::activated, shortcut, std::move(command));
}

void WindowHost::atStart(std::function<void()> step)
{
    m_startSteps.push_back(std::move(step));
}

const SettingsFile &WindowHost::settingsFile() const
{
    return m_form.m_settings;
}

QWidget &WindowHost::window()
{
    return m_form;
}

// Register every step before this runs: a push_back during the loop could move the vector's
// storage. The steps stay queued, so a second call would repeat them.
void WindowHost::start() const
{
    for (const auto &step : m_startSteps)
        step();
}
