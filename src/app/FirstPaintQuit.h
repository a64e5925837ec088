#pragma once

#include <QObject>

// Ends the event loop once the watched widget has been painted, and says so on standard output;
// start-up measurements use it.
class FirstPaintQuit : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
