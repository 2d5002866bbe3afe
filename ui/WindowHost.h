// SPDX-License-Identifier: MIT
#pragma once

#include "ui/host/FormHost.h"

#include <QList>
#include <set>
#include <vector>

class TForm1;

// The window as its features see it: its query, panels, result box and pick list, and the
// free places and shortcuts it hands out.
class WindowHost : public FormHost {
public:
    explicit WindowHost(TForm1 &form);

    Query query() const override;
    GbkText panelList(Panel panel) const override;
    std::optional<Element> panelElement(Panel panel) const override;
    void choosePanelElement(Panel panel, Element element) override;
    Outcome showCombination(const CombineResult &result) override;
    TRzMemo &resultBox() override;
    Outcome addToPickList(const QStringList &names) override;
    QString pickListText() const override;
    TRzMemo &pickListBox() override;
    void addPickListAction(QAction *action) override;
    QWidget &takeFreePlace(FreePlace place) override;
    void addCommandShortcut(const QKeySequence &keys, std::function<Outcome()> command) override;
    void atStart(std::function<void()> step) override;
    const SettingsFile &settingsFile() const override;
    QWidget &window() override;

    // The steps asked for by atStart, in the order asked.
    void start() const;

private:
    TForm1 &m_form;
    std::set<FreePlace> m_taken;
    QList<QAction *> m_pickListActions;
    std::vector<std::function<void()>> m_startSteps;
};
