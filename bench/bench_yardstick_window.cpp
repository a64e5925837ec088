// The yardstick of the start-up measurement: a main window with the program's menu bar and
// status-bar panels, so the fonts and texts any such window sets up cost both sides alike, but
// without a database or a start page. It ends after its first paint.
#include "app/FirstPaintQuit.h"
#include "shell/MainMenu.h"
#include "shell/StatusBar.h"

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.resize(1024, 768);
    const shell::MainMenu menus(*window.menuBar());
    window.setStatusBar(new shell::StatusBar(&window));
    FirstPaintQuit firstPaint;
    window.installEventFilter(&firstPaint);
    window.show();
    return QApplication::exec();
}
