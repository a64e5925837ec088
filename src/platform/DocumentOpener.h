#pragma once

#include <QProcess>
#include <functional>

namespace platform {

// One run of the desktop's opener for one document, watched without waiting for it: the opener
// may hand the document on and end at once, or run for as long as the document stays open.
// `unopened` runs from the event loop when the opener cannot start or ends reporting a failure
// (a non-zero exit status, such as "no program for this kind" or "the opening failed"), unless
// `receiver` has gone by then. The run ends itself with its opener; one still running when the
// program ends is left running, with nobody left to tell.
class DocumentOpener : public QProcess {
public:
    static void open(const QString& opener, const QString& path, const QObject* receiver,
                     std::function<void()> unopened);
    ~DocumentOpener() override;

private:
    DocumentOpener();
};

} // namespace platform
