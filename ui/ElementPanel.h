// SPDX-License-Identifier: MIT
#pragma once

#include "core/Element.h"
#include "core/GbkText.h"
#include "settings/Settings.h"
#include "ui/StoredText.h"

#include <QColor>
#include <QRect>
#include <QString>
#include <functional>
#include <optional>
#include <string_view>

class QGroupBox;
class QWidget;
class TRzBitBtn;
class TRzMemo;
class TRzRadioGroup;

// One of the window's two element panels: a list box holding one element's characters, the
// choice of element and a save button, in a group box whose caption counts the characters.
// Switching the element asks about unsaved edits before the list is replaced.
class ElementPanel {
public:
    struct Placed {
        const char *name;
        QRect geometry;
    };
    struct Look {
        Placed groupBox;
        Placed listBox;
        Placed saveButton;
        Placed elementChoice;
        QColor listColour;
        std::u16string_view captionPrefix; // 参考用字(
        QString name; // 参考用字: how the question before exit names the list
    };

    // How the window counts the characters of a list, for the caption.
    using Counter = std::function<int(const GbkText &text)>;

    // Makes the group box only, so that the window can put controls of its own in it first;
    // placeControls() then adds the panel's, above those where they overlap.
    ElementPanel(QWidget *window, Look look, SettingsFile settings, Counter count);
    ElementPanel(const ElementPanel &) = delete;
    ElementPanel &operator=(const ElementPanel &) = delete;

    void placeControls();

    QGroupBox *groupBox() const { return m_groupBox; }
    TRzMemo *listBox() const { return m_listBox; }
    TRzRadioGroup *elementChoice() const { return m_elementChoice; }
    TRzBitBtn *saveButton() const { return m_saveButton; }

    // Shows the element's stored list, or an empty one for no element, and counts it in the
    // caption.
    void load(std::optional<Element> element);
    // Stores the list shown as the element's; for no element it writes nothing. A refused
    // write's failure leaves the list counting as edited.
    Outcome save(std::optional<Element> element);
    Outcome saveShown(); // the save button: as the chosen element's list

    // The element choice about to change: edits are saved, dropped or kept as the user answers
    // before the new element's list is shown; allowChange stays false when they are kept
    // (取消, or a refused save, whose failure it gives).
    Outcome switchTo(int newIndex, bool &allowChange);

    // The element whose list was edited since it was read or saved; none when none was, or
    // no element is chosen, so that a save would write nowhere.
    std::optional<Element> editedElement() const;
    // 指定用字（属金）: how the question before exit names the element's list.
    QString listName(Element element) const;

private:
    QWidget *m_window;
    Look m_look;
    SettingsFile m_settings;
    Counter m_count;
    QGroupBox *m_groupBox = nullptr;
    TRzMemo *m_listBox = nullptr;
    TRzBitBtn *m_saveButton = nullptr;
    TRzRadioGroup *m_elementChoice = nullptr;
    StoredText m_stored;
};
