// SPDX-License-Identifier: MIT
#include "ui/voice/ReadAloud.h"

#include "ui/namecard/NameCardRoom.h"
#include "ui/voice/NameVoice.h"
#include "ui/widgets/BoxMenu.h"
#include "ui/widgets/ControlText.h"
#include "ui/widgets/Guarded.h"
#include "ui/widgets/TRzMemo.h"

#include <QMenu>

namespace voice {

void addReadAloud(TRzMemo *box, namecard::ContextSource context)
{
    auto *voice = new namecard::NameVoice(box);
    addBoxMenuEntry(box, [=](QMenu &menu, QPoint at) {
        auto name = namecard::nameAtPoint(*box, at, context());
        if (!name)
            return;
        QAction *read =
            menu.addAction(QStringLiteral("朗读“%1”").arg(ui::fromUtf32(name->name.view())));
        read->setObjectName(QStringLiteral("ReadAloudAction"));
        connectCommand(read, &QAction::triggered, voice,
                       [voice, name = std::move(*name)] { return voice->read(name); });
    });
}

} // namespace voice

void installReadAloud(FormHost &host)
{
    for (TRzMemo *box : { &host.resultBox(), &host.pickListBox() })
        voice::addReadAloud(box, nameContextOf(host));
}
