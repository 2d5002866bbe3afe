// SPDX-License-Identifier: MIT
#include "ui/widgets/BoxMenu.h"

#include "ui/widgets/TRzMemo.h"

#include <QMenu>
#include <vector>

namespace {

// The entries of one box, living as long as the box.
class BoxMenu : public QObject {
public:
    explicit BoxMenu(TRzMemo *box)
        : QObject(box)
    {
        setObjectName(QLatin1StringView(objectName));
        box->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(box, &TRzMemo::customContextMenuRequested, this, [this, box](QPoint at) {
            QMenu *menu = box->createStandardContextMenu(at);
            menu->setAttribute(Qt::WA_DeleteOnClose);
            menu->addSeparator();
            for (const BoxMenuEntry &entry : m_entries)
                entry(*menu, at);
            menu->popup(box->viewport()->mapToGlobal(at));
        });
    }

    static BoxMenu &of(TRzMemo *box)
    {
        QObject *menu =
            box->findChild<QObject *>(QLatin1StringView(objectName), Qt::FindDirectChildrenOnly);
        return menu ? *static_cast<BoxMenu *>(menu) : *new BoxMenu(box);
    }

    void add(BoxMenuEntry entry) { m_entries.push_back(std::move(entry)); }

private:
    static constexpr const char *objectName = "BoxMenu";
    std::vector<BoxMenuEntry> m_entries;
};

} // namespace

void addBoxMenuEntry(TRzMemo *box, BoxMenuEntry entry)
{
    BoxMenu::of(box).add(std::move(entry));
}
