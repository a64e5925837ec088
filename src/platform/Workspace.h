#pragma once

#include <QSizeF>
#include <QString>
#include <cstdint>

class QWidget;

namespace platform {

class CommandGuard;
class Connection;

// What the lower layers reach of the main window: its connections, workspace values, the shared
// progress bar, the changed flag and the commands other windows call. The main window implements
// it; tests use a fake.
class Workspace {
public:
    virtual ~Workspace() = default;

    virtual Connection& cnnX() = 0;   // the working copy of the project database
    virtual Connection* cnnX_V() = 0; // the presets database; null in a development run

    virtual QString BENUTZER() const = 0;
    virtual QString DATENBANKPFAD() const = 0;
    virtual QString XMDBPFAD() = 0;
    virtual QString PROJEKT() const = 0;
    virtual QString PROJEKTSPFAD() const = 0;
    virtual QString BEARBEITER() const = 0;
    virtual int16_t SPRACHE() const = 0; // 1 English, 3 German
    virtual QString DEZIMALPUNKT() const = 0;

    virtual QString programFolder() const = 0;
    virtual bool isDevelopmentRun() const = 0;

    virtual void setProgressValue(int value) = 0;
    virtual int progressValue() const = 0;
    virtual void setProgressVisible(bool visible) = 0;
    virtual bool progressVisible() const = 0;

    virtual void setChanged(bool changed) = 0;
    virtual bool changed() const = 0;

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

    virtual void stbMAIN_PanelClick(int panel) = 0;
    virtual void mnuBEENDEN_Click() = 0;
};

Workspace& workspace(); // throws err::ObjectNotSet when none is installed
void setWorkspace(Workspace* workspace);

// A program folder whose path holds "SOURCE" in any letter case marks a development run.
bool isDevelopmentFolder(const QString& programFolder);

} // namespace platform
