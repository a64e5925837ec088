#include "platform/Application.h"

#include "platform/ErrorTrap.h"
#include "platform/ProductNames.h"

#include <exception>

namespace platform {

Application::Application(int& argc, char** argv) : QApplication(argc, argv) { }

bool Application::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception&) {
        // The trap's step rethrows the failure being handled, so it is shown like any other.
        ErrorTrap(vbErrorPrefix, product::programTitle, Buttons::OKOnly).run([] { throw; });
        return false;
    }
}

} // namespace platform
