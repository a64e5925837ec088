#include "shell/ProjectsFolderText.h"

namespace shell {

namespace {
constexpr qsizetype shownLength = 20;
} // namespace

QString projectsFolderPanelText(const QString& projectsFolder)
{
    QString shown = projectsFolder;
    if (shown.size() > shownLength) {
        qsizetype start = 1; // the first cut drops one character, later cuts drop up to the next "/"
        while (shown.size() > shownLength) {
            shown = shown.mid(start);
            start = shown.indexOf(u'/', 2);
            // A last folder name longer than the limit cannot be cut at a boundary: it is shown whole.
            if (start < 0)
                break;
        }
        shown = QStringLiteral(" ... ") + shown;
    }
    return shown + u'/';
}

} // namespace shell
