// The yardstick of the start-up measurement: a bare Qt main window that ends after its first paint.
#include "app/FirstPaintQuit.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.resize(1024, 768);
    FirstPaintQuit firstPaint;
    window.installEventFilter(&firstPaint);
    window.show();
    return QApplication::exec();
}
