// SPDX-License-Identifier: MIT
#include "ui/namecard/NameTools.h"

#include "chardata/NameText.h"
#include "ui/namecard/NameCardHover.h"
#include "ui/namecard/NameCardText.h"
#include "ui/namecard/NameTableDialog.h"
#include "ui/widgets/TRzMemo.h"

#include <QMenu>

namespace namecard {

std::vector<chardata::NameAnalysis> analyzeNames(const QString &text, const NameContext &context)
{
    std::vector<chardata::NameAnalysis> names;
    for (const auto span : chardata::splitNames(utf16(text), context.nameLength())) {
        const QString name = text.mid(qsizetype(span.start), qsizetype(span.length));
        names.push_back(chardata::analyzeName(name.toStdU32String(), context.surnameLength));
    }
    return names;
}

NameTableDialog *openNameTable(TRzMemo *box, const NameContext &context,
                               NameTableDialog::PickListSink addToPickList)
{
    auto *dialog = new NameTableDialog(analyzeNames(box->VisibleText(), context),
                                       std::move(addToPickList), box->window());
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->show();
    return dialog;
}

void installNameTools(TRzMemo *box, ContextSource context,
                      NameTableDialog::PickListSink addToPickList)
{
    new NameCardHover(box, context);
    box->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(box, &TRzMemo::customContextMenuRequested, box, [=](QPoint at) {
        QMenu *menu = box->createStandardContextMenu(at);
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->addSeparator();
        QAction *analysis = menu->addAction(QStringLiteral("名字分析…"));
        analysis->setObjectName(QStringLiteral("NameAnalysisAction"));
        QObject::connect(analysis, &QAction::triggered, box,
                         [=] { openNameTable(box, context(), addToPickList); });
        menu->popup(box->viewport()->mapToGlobal(at));
    });
}

} // namespace namecard
