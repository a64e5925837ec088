#include "platform/Application.h"

#include "platform/ErrorTrap.h"
#include "platform/ProductNames.h"
#include "platform/RuntimeError.h"

#include <exception>
#include <functional>

namespace platform {

Application::Application(int& argc, char** argv) : QApplication(argc, argv) { }

bool Application::notify(QObject* receiver, QEvent* event)
{
    const auto showFailure = [](const std::function<void()>& failure) {
        ErrorTrap(vbErrorPrefix, product::programTitle, Buttons::OKOnly).run(failure);
    };
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception&) {
        // The trap's step rethrows the failure being handled, so it is shown like any other.
        showFailure([] { throw; });
    } catch (...) {
        // Thrown by something that is no exception class: it tells nothing but that a call failed.
        showFailure([] { throw RuntimeError(err::InvalidProcedureCall); });
    }
    return false;
}

} // namespace platform
