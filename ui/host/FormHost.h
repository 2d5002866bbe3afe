// SPDX-License-Identifier: MIT
#pragma once

#include "core/CombineNames.h"
#include "core/Element.h"
#include "core/GbkText.h"
#include "core/Result.h"
#include "settings/Settings.h"
#include "ui/host/FreePlaces.h"

#include <QKeySequence>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <type_traits>

class QAction;
class QWidget;
class TRzMemo;

// What the window offers the features installed on it. A feature asks through this and
// never reaches for a control of the window by its name, so that the window knows no
// feature and a feature knows no control but those it is handed.
class FormHost {
public:
    virtual ~FormHost() = default;

    // The query as the window holds it at the call.
    struct Query {
        QString surname; // 指定姓
        QString fixed; // 指定字
        int position = 0; // of the fixed character: 0 first, 1 second
        int spaces = 0; // between names
    };
    virtual Query query() const = 0;

    // The two element panels: the list each shows, as on screen, and its chosen element.
    enum class Panel { Candidate, Reference };
    virtual GbkText panelList(Panel panel) const = 0;
    virtual std::optional<Element> panelElement(Panel panel) const = 0;
    // As a click on the panel's element choice, with its question about unsaved edits.
    virtual void choosePanelElement(Panel panel, Element element) = 0;

    // The result box: a combination shown in it, with its count in the caption, and the
    // query it came from kept (a refused write's failure when it is not). The box itself, for
    // tools that work on its names.
    virtual Outcome showCombination(const CombineResult &result) = 0;
    virtual TRzMemo &resultBox() = 0;

    // The pick list: names appended (those it holds already are skipped) and saved; the
    // names it shows; the box itself. A refused save leaves the names in the box, unsaved.
    virtual Outcome addToPickList(const QStringList &names) = 0;
    virtual QString pickListText() const = 0;
    virtual TRzMemo &pickListBox() = 0;
    // An entry of the pick list's context menu whose shortcut works across the window.
    virtual void addPickListAction(QAction *action) = 0;

    // The group box a free place lies in; each place is handed out once.
    virtual QWidget &takeFreePlace(FreePlace place) = 0;
    // A shortcut of the whole window, for a command that gives an Outcome or, when it cannot
    // fail, nothing.
    template<typename Command> void addShortcut(const QKeySequence &keys, Command command)
    {
        if constexpr (std::is_void_v<std::invoke_result_t<Command &>>)
            addCommandShortcut(keys, [command = std::move(command)] {
                command();
                return Outcome(Done {});
            });
        else
            addCommandShortcut(keys, std::move(command));
    }
    virtual void addCommandShortcut(const QKeySequence &keys, std::function<Outcome()> command) = 0;
    // Run once when the window is first shown, after the query and the pick list are read.
    virtual void atStart(std::function<void()> step) = 0;

    // The settings file beside the program, for the features that keep settings.
    virtual const SettingsFile &settingsFile() const = 0;

    virtual QWidget &window() = 0;
};
