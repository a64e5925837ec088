#include "platform/PrintFileCheck.h"

#include "platform/ErrorTexts.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QLineEdit>
#include <QMetaMethod>
#include <QPrintDialog>
#include <sys/stat.h>

namespace platform {

namespace {

// The printer's refusal of a print file that is there but is no regular file (a pipe, a device,
// a folder), found without opening it; none for a regular file or a name not taken yet.
std::optional<RuntimeError> refusalOfPrintFile(const QString& name)
{
    struct stat file { };
    if (::stat(QFile::encodeName(name).constData(), &file) != 0 || S_ISREG(file.st_mode))
        return std::nullopt;
    return RuntimeError(err::PrinterError,
                        errorText(err::PrinterError) + QStringLiteral(": ") + notAFileText() + QStringLiteral(": ")
                            + name);
}

} // namespace

bool installPrintFileCheck(QPrintDialog& dialog, std::optional<RuntimeError>& refused)
{
    auto* buttons = dialog.findChild<QDialogButtonBox*>(QString(), Qt::FindDirectChildrenOnly);
    auto* file = dialog.findChild<QLineEdit*>(QStringLiteral("filename"));
    const QMetaObject& kind = *dialog.metaObject();
    const QMetaMethod fieldsCheck = kind.method(kind.indexOfSlot("_q_checkFields()"));
    if (!buttons || !file || !fieldsCheck.isValid())
        return false;
    QObject::disconnect(buttons, &QDialogButtonBox::accepted, &dialog, nullptr);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, [&dialog, file, fieldsCheck, &refused] {
        // The name counts only while the dialog prints to a file, as for the dialog itself.
        if (file->isEnabled())
            refused = refusalOfPrintFile(file->text());
        if (refused)
            dialog.reject();
        else
            fieldsCheck.invoke(&dialog);
    });
    return true;
}

} // namespace platform
