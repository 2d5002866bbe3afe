// SPDX-License-Identifier: MIT
#include "ui/widgets/SaveFileDialog.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>

namespace {

class SaveFileDialog : public QFileDialog {
public:
    SaveFileDialog(QWidget *parent, const QString &title, const std::vector<SaveFileType> &types)
        : QFileDialog(parent, title)
        , m_types(types)
    {
        setAcceptMode(QFileDialog::AcceptSave);
        // The desktop's own dialog would ask about the name as typed, before the suffix.
        setOption(QFileDialog::DontUseNativeDialog);
        QStringList filters;
        for (const SaveFileType &type : types)
            filters << type.filter;
        setNameFilters(filters);
    }

    void accept() override
    {
        // The name box, where the name is typed; selectFile() leaves it alone while it has
        // the focus.
        auto *name = findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        const QStringList files = selectedFiles();
        if (name && files.size() == 1 && !QFileInfo(files.front()).isDir()
            && !hasSuffix(files.front()))
            name->setText(name->text() + u'.' + chosenSuffix());
        QFileDialog::accept();
    }

private:
    bool hasSuffix(const QString &path) const
    {
        for (const SaveFileType &type : m_types) {
            if (path.endsWith(u'.' + type.suffix, Qt::CaseInsensitive))
                return true;
        }
        return false;
    }

    QString chosenSuffix() const
    {
        for (const SaveFileType &type : m_types) {
            if (type.filter == selectedNameFilter())
                return type.suffix;
        }
        return m_types.front().suffix;
    }

    std::vector<SaveFileType> m_types;
};

} // namespace

QString askSaveFileName(QWidget *parent, const QString &title, const QString &name,
                        const std::vector<SaveFileType> &types)
{
    SaveFileDialog dialog(parent, title, types);
    dialog.selectFile(name);
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return dialog.selectedFiles().value(0);
}
