// SPDX-License-Identifier: MIT
#include "PlainForm.h"

#include "ui/widgets/TAAFadeText.h"

#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QDataStream>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <algorithm>
#include <optional>

namespace plain_form {

namespace {

enum Kind : int { GroupBox, Memo, Line, Spin, Button, Check, Radio, Label };

// One control: what plain widget stands for it, inside which of the controls before it
// (-1 for the window), and how it looks.
struct Control {
    int kind = Label;
    int parent = -1;
    QRect geometry;
    QFont font;
    QString text;
    QPalette palette;
    int verticalScrollBar = Qt::ScrollBarAsNeeded;
};

QDataStream &operator<<(QDataStream &stream, const Control &control)
{
    return stream << control.kind << control.parent << control.geometry << control.font
                  << control.text << control.palette << control.verticalScrollBar;
}

QDataStream &operator>>(QDataStream &stream, Control &control)
{
    return stream >> control.kind >> control.parent >> control.geometry >> control.font
        >> control.text >> control.palette >> control.verticalScrollBar;
}

// The plain kind of a control of the window, with its text; none for the inner parts of a
// text box or a spin box, which their plain stand-ins make themselves.
std::optional<Control> describe(const QWidget &widget)
{
    Control control;
    if (const auto *box = qobject_cast<const QGroupBox *>(&widget)) {
        control.kind = GroupBox;
        control.text = box->title();
    } else if (const auto *memo = qobject_cast<const QPlainTextEdit *>(&widget)) {
        control.kind = Memo;
        control.text = memo->toPlainText();
        control.verticalScrollBar = memo->verticalScrollBarPolicy();
    } else if (const auto *spin = qobject_cast<const QAbstractSpinBox *>(&widget)) {
        control.kind = Spin;
        control.text = spin->text();
    } else if (const auto *line = qobject_cast<const QLineEdit *>(&widget)) {
        control.kind = Line;
        control.text = line->text();
    } else if (const auto *check = qobject_cast<const QCheckBox *>(&widget)) {
        control.kind = Check;
        control.text = check->text();
    } else if (const auto *radio = qobject_cast<const QRadioButton *>(&widget)) {
        control.kind = Radio;
        control.text = radio->text();
    } else if (const auto *button = qobject_cast<const QPushButton *>(&widget)) {
        control.kind = Button;
        control.text = button->text();
    } else if (const auto *label = qobject_cast<const QLabel *>(&widget)) {
        control.text = label->text();
    } else if (const auto *banner = qobject_cast<const TAAFadeText *>(&widget)) {
        control.text = banner->DisplayText(std::max(0, banner->CurrentLine()));
    } else {
        return std::nullopt;
    }
    control.geometry = widget.geometry();
    control.font = widget.font();
    control.palette = widget.palette();
    return control;
}

QWidget *make(const Control &control, QWidget *parent)
{
    QWidget *widget = nullptr;
    switch (control.kind) {
    case GroupBox:
        widget = new QGroupBox(control.text, parent);
        break;
    case Memo: {
        auto *memo = new QPlainTextEdit(control.text, parent);
        memo->setVerticalScrollBarPolicy(Qt::ScrollBarPolicy(control.verticalScrollBar));
        widget = memo;
        break;
    }
    case Line:
        widget = new QLineEdit(control.text, parent);
        break;
    case Spin: {
        auto *spin = new QSpinBox(parent);
        spin->setValue(control.text.toInt());
        widget = spin;
        break;
    }
    case Button:
        widget = new QPushButton(control.text, parent);
        break;
    case Check:
        widget = new QCheckBox(control.text, parent);
        break;
    case Radio:
        widget = new QRadioButton(control.text, parent);
        break;
    default:
        widget = new QLabel(control.text, parent);
        break;
    }
    widget->setGeometry(control.geometry);
    widget->setFont(control.font);
    widget->setPalette(control.palette);
    return widget;
}

} // namespace

void writeLayout(const QWidget &window, const QString &file)
{
    QList<const QWidget *> kept;
    QList<Control> controls;
    // findChildren lists a control before the controls inside it.
    for (const QWidget *widget : window.findChildren<QWidget *>()) {
        const int parent = int(kept.indexOf(widget->parentWidget()));
        const bool inside = parent >= 0
            ? controls[parent].kind == Memo || controls[parent].kind == Spin
            : widget->parentWidget() != &window;
        if (!widget->isVisible() || inside)
            continue;
        auto control = describe(*widget);
        if (!control)
            continue;
        control->parent = parent;
        kept << widget;
        controls << *control;
    }
    QFile out(file);
    if (!out.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(file));
    QDataStream stream(&out);
    stream << window.windowTitle() << window.size() << window.font() << controls;
}

PlainForm::PlainForm(const QString &layoutFile)
{
    QFile in(layoutFile);
    if (!in.open(QIODevice::ReadOnly))
        qFatal("no layout in %s", qPrintable(layoutFile));
    QDataStream stream(&in);
    QString title;
    QSize size;
    QFont font;
    QList<Control> controls;
    stream >> title >> size >> font >> controls;
    setWindowTitle(title);
    setFixedSize(size);
    setFont(font);
    QList<QWidget *> made;
    for (const Control &control : controls)
        made << make(control, control.parent < 0 ? this : made[control.parent]);
}

} // namespace plain_form
