#pragma once

#include <QElapsedTimer>

namespace data {

// Lets pending window messages run while a long transfer works row by row. Asking the event
// loop after every row costs a system call per row; asking when a few milliseconds have passed
// keeps the window just as responsive at a fraction of the cost.
class EventPump {
public:
    EventPump();
    void rowDone();

private:
    QElapsedTimer sinceLastRun_;
};

} // namespace data
