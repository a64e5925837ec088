#pragma once

#include <QSizeF>
#include <QString>

class QWidget;

namespace platform {

class CommandGuard;
class CommandRequests;

// What the main window offers the windows below it: the shared progress bar, the status panels,
// the active form, the dialog channel, the client area, the command guard, and the requests by
// which a lower window asks for one of the main window's commands. The main window implements
// it; tests use a fake.
class MainWindowServices {
public:
    virtual ~MainWindowServices() = default;

    virtual void setProgressValue(int value) = 0;
    virtual int progressValue() const = 0;
    virtual void setProgressVisible(bool visible) = 0;
    virtual bool progressVisible() const = 0;

    // The dialog channel: a mode handed into a dialog, its answer handed back.
    virtual QString Tag() const = 0;
    virtual void setTag(const QString& tag) = 0;
    // The current child window of the main window; it stays current while a modeless dialog has
    // the focus. Null when there is none.
    virtual QWidget* ActiveForm() const = 0;
    // Status panels 1 to 15.
    virtual void setPanelVisible(int panel, bool visible) = 0;
    virtual bool panelVisible(int panel) const = 0;
    // ScaleWidth and ScaleHeight of the main window's client area, in twips.
    virtual QSizeF clientAreaTwips() const = 0;

    // The one guard that lets a single command run at a time.
    virtual CommandGuard& commands() = 0;
    // Where a lower window asks for a command of the main window (see CommandRequests.h).
    virtual CommandRequests& requests() = 0;
};

MainWindowServices& mainWindow(); // throws err::ObjectNotSet when none is installed
// Installs the main window's services (null for none) and answers the ones installed before.
MainWindowServices* setMainWindow(MainWindowServices* services);

} // namespace platform
