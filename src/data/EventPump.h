#pragma once

#include <QElapsedTimer>
#include <QtGlobal>

namespace data {

// Lets pending window messages run while a long transfer works row by row. Asking the event
// loop after every row costs a system call per row; asking when a few milliseconds have passed
// keeps the window just as responsive at a fraction of the cost.
class EventPump {
public:
    EventPump();
    void rowDone();

    // Puts another interval between the runs in place for the life of the object: with 0 the
    // messages run after every row, however fast the machine is.
    class IntervalScope {
    public:
        explicit IntervalScope(qint64 milliseconds);
        ~IntervalScope();
        IntervalScope(const IntervalScope&) = delete;
        IntervalScope& operator=(const IntervalScope&) = delete;

    private:
        qint64 previous_;
    };

private:
    QElapsedTimer sinceLastRun_;
};

} // namespace data
