#pragma once

#include <QObject>

namespace platform {

// A lower window's request for a command of the main window: a status-bar panel's command (its
// number) or Quit. The lower window only asks; the main window connects each signal to its
// handler, which runs the command through the guard like a click on the panel or the menu entry,
// and in the same call, before the request returns.
class CommandRequests : public QObject {
    Q_OBJECT
public:
    void requestPanel(int panel);
    void requestQuit();

signals:
    void panelRequested(int panel);
    void quitRequested();
};

} // namespace platform
