// SPDX-License-Identifier: MIT
#include "ui/nametable/NameTableRoom.h"

#include "ui/host/FreeControl.h"
#include "ui/namecard/NameCardRoom.h"
#include "ui/nametable/NameFilterBar.h"
#include "ui/widgets/BoxMenu.h"
#include "ui/widgets/Guarded.h"
#include "ui/widgets/LongWork.h"
#include "ui/widgets/TRzBitBtn.h"
#include "ui/widgets/TRzMemo.h"

#include <QMenu>
#include <optional>

namespace nametable {

namespace {

// A table of more names than this is analysed and scored off the window's thread, with
// progress: a hundred thousand names take about half a second.
constexpr qsizetype namesWorthProgress = 100000;

// The names of the text, analysed, scored, ordered and filtered by the kept filter; none when
// the user cancelled.
std::optional<ScoredNames> scoredNames(QWidget *window, const QString &text,
                                       const NameContext &context, const chardata::NameFilter &kept)
{
    // Each name takes its characters and at least one blank.
    if (text.size() <= namesWorthProgress * qsizetype(context.nameLength() + 1))
        return ScoredNames(namecard::analyzeNames(text, context), kept);
    return runLongWork<ScoredNames>(window, QStringLiteral("正在分析名字…"),
                                    [&](WorkProgress &progress) -> ScoredNames {
                                        auto names = namecard::analyzeNames(text, context);
                                        progress.advance(1, 2);
                                        if (progress.cancelled())
                                            return ScoredNames({});
                                        return ScoredNames(std::move(names), kept);
                                    });
}

} // namespace

NameTableDialog *openNameTable(TRzMemo *box, const NameContext &context,
                               NameTableDialog::Links links)
{
    // The names selected, when a selection holds any; else every name of the box.
    const QString selected = box->VisibleSelectedText();
    const QString text = selected.trimmed().isEmpty() ? box->VisibleText() : selected;
    auto names = scoredNames(box->window(), text, context,
                             NameFilterBar::kept(context.nameLength(), links.settings));
    if (!names)
        return nullptr;
    auto *dialog = new NameTableDialog(std::move(*names), std::move(links), box->window());
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->show();
    return dialog;
}

void addNameAnalysis(TRzMemo *box, namecard::ContextSource context, NameTableDialog::Links links)
{
    addBoxMenuEntry(box, [=](QMenu &menu, QPoint) {
        QAction *analysis = menu.addAction(QStringLiteral("名字分析…"));
        analysis->setObjectName(QStringLiteral("NameAnalysisAction"));
        connectCommand(analysis, &QAction::triggered, box,
                       [=] { openNameTable(box, context(), links); });
    });
}

namespace {

NameTableDialog::Links linksOf(FormHost &host)
{
    return {
        [&host](const QStringList &names) { return host.addToPickList(names); },
        host.settingsFile(),
        [&host] { return host.pickListText(); },
    };
}

} // namespace

NameTableDialog *openResultTable(FormHost &host)
{
    return openNameTable(&host.resultBox(), nameContextOf(host)(), linksOf(host));
}

} // namespace nametable

void installNameTable(FormHost &host)
{
    const NameTableDialog::Links links = nametable::linksOf(host);
    const auto context = nameContextOf(host);
    auto *button = makeInFreePlace<TRzBitBtn>(host, FreePlace::NameAnalysis,
                                              QStringLiteral("名字分析"), "NameAnalysis");
    button->setToolTip(
        QStringLiteral("组合结果中的名字（选中的，或全部）列表分析、筛选（Ctrl+T）"));
    const auto analyseResults = [&host] {
        nametable::openResultTable(host);
    };
    connectCommand(button, &QPushButton::clicked, button, analyseResults);
    host.addShortcut(QKeySequence(Qt::CTRL | Qt::Key_T), analyseResults);
    for (TRzMemo *box : { &host.resultBox(), &host.pickListBox() })
        nametable::addNameAnalysis(box, context, links);
}
