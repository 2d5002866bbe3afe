// SPDX-License-Identifier: MIT
#include "ui/namecard/NameTools.h"

#include "chardata/NameText.h"
#include "ui/namecard/NameCardHover.h"
#include "ui/namecard/NameCardText.h"
#include "ui/namecard/NameTableDialog.h"
#include "ui/widgets/TRzMemo.h"

#include <QMenu>
#include <algorithm>

namespace namecard {

std::vector<chardata::NameAnalysis> analyzeNames(const QString &text, const NameContext &context)
{
    const auto spans = chardata::splitNames(utf16(text), context.nameLength());
    // Without surrogate pairs a UTF-16 offset is a character offset: one conversion serves
    // every name, which matters with tens of thousands of them.
    const bool oneUnitEach =
        std::none_of(text.begin(), text.end(), [](QChar unit) { return unit.isSurrogate(); });
    const std::u32string characters = oneUnitEach ? text.toStdU32String() : std::u32string();
    std::vector<chardata::NameAnalysis> names;
    names.reserve(spans.size());
    for (const auto span : spans) {
        names.push_back(chardata::analyzeName(
            oneUnitEach ? std::u32string_view(characters).substr(span.start, span.length)
                        : text.mid(qsizetype(span.start), qsizetype(span.length)).toStdU32String(),
            context.surnameLength));
    }
    return names;
}

NameTableDialog *openNameTable(TRzMemo *box, const NameContext &context,
                               NameTableDialog::Links links)
{
    auto *dialog = new NameTableDialog(analyzeNames(box->VisibleText(), context), std::move(links),
                                       box->window());
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->show();
    return dialog;
}

void installNameTools(TRzMemo *box, ContextSource context, NameTableDialog::Links links)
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
                         [=] { openNameTable(box, context(), links); });
        menu->popup(box->viewport()->mapToGlobal(at));
    });
}

} // namespace namecard
