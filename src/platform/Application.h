#pragma once

#include <QApplication>

namespace platform {

// The program's application object. Every event passes through it, so it is the last place a
// failure can be caught that no procedure trapped: the failure is shown in the standard error box
// and the program goes on, instead of ending with the user's unsaved work.
class Application : public QApplication {
public:
    Application(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

} // namespace platform
