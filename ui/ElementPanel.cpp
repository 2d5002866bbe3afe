// SPDX-License-Identifier: MIT
#include "ui/ElementPanel.h"

#include "ui/FormControls.h"
#include "ui/FormTexts.h"
#include "ui/widgets/ControlText.h"
#include "ui/widgets/SaveQuestion.h"
#include "ui/widgets/TRzBitBtn.h"
#include "ui/widgets/TRzMemo.h"
#include "ui/widgets/TRzRadioGroup.h"

#include <QGroupBox>

namespace {

// 属金, 属木, …: how the questions name an element's list.
QString elementKeyName(Element element)
{
    return QString::fromStdU16String(std::u16string(settings::elementList(element).name));
}

} // namespace

ElementPanel::ElementPanel(QWidget *window, Look look, SettingsFile settings, Counter count)
    : m_window(window)
    , m_look(std::move(look))
    , m_settings(std::move(settings))
    , m_count(std::move(count))
{
    m_groupBox = place(new QGroupBox(texts::countCaption(m_look.captionPrefix, 0), window),
                       m_look.groupBox.name, m_look.groupBox.geometry);
}

void ElementPanel::placeControls()
{
    m_listBox = place(new TRzMemo(m_groupBox), m_look.listBox.name, m_look.listBox.geometry);
    m_saveButton = place(new TRzBitBtn(QStringLiteral("保存"), m_groupBox), m_look.saveButton.name,
                         m_look.saveButton.geometry);
    m_elementChoice = place(new TRzRadioGroup(texts::elementItems(), 1, m_groupBox),
                            m_look.elementChoice.name, m_look.elementChoice.geometry);
    styleListBox(m_listBox, m_look.listColour);
    m_stored = StoredText(m_listBox);
}

void ElementPanel::load(std::optional<Element> element)
{
    m_listBox->Clear();
    if (element)
        m_listBox->SetText(m_settings.open().text(settings::elementList(*element)));
    m_stored.markStored();
    m_groupBox->setTitle(texts::countCaption(m_look.captionPrefix, m_count(m_listBox->Text())));
}

Outcome ElementPanel::save(std::optional<Element> element)
{
    if (!element)
        return Done {};
    const Outcome written =
        m_settings.open().write({ { settings::elementList(*element), m_listBox->Text() } });
    if (!failureOf(written))
        m_stored.markStored();
    return written;
}

Outcome ElementPanel::saveShown()
{
    return save(elementAt(m_elementChoice->ItemIndex()));
}

// The old element stays chosen until its edits are settled, so a refused save keeps it.
Outcome ElementPanel::switchTo(int newIndex, bool &allowChange)
{
    allowChange = false;
    if (const std::optional<Element> element = editedElement()) {
        const Result<bool> settled = settleAsAnswered(
            m_window, elementKeyName(*element) + QStringLiteral("用字已修改，是否保存？"),
            [&] { return save(element); });
        if (const Failure *failure = failureOf(settled))
            return *failure;
        if (!std::get<bool>(settled))
            return Done {};
    }
    allowChange = true;
    load(elementAt(newIndex));
    return Done {};
}

std::optional<Element> ElementPanel::editedElement() const
{
    return m_stored.edited() ? elementAt(m_elementChoice->ItemIndex()) : std::nullopt;
}

QString ElementPanel::listName(Element element) const
{
    return m_look.name + QStringLiteral("（") + elementKeyName(element) + QStringLiteral("）");
}
