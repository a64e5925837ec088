// Started by the tests as another user's program at the file step of a Save: it reads the working
// copy (the first argument) as a whole, answers "ready", and at the line "go" writes it over the
// project file (the second argument), answering "written" or the error it met. The tests kill it
// at any moment of the write.
#include "platform/RuntimeError.h"
#include "platform/files/DatabaseFileWrite.h"

#include <QString>
#include <iostream>
#include <string>

int main(int argc, char** argv)
{
    if (argc != 3)
        return 2;
    try {
        platform::fs::WholeDatabaseRead workingCopy(QString::fromLocal8Bit(argv[1]));
        std::cout << "ready" << std::endl;
        std::string line;
        if (!std::getline(std::cin, line) || line != "go")
            return 0;
        platform::fs::writeDatabase(workingCopy.connection(), QString::fromLocal8Bit(argv[2]));
        std::cout << "written" << std::endl;
    } catch (const platform::RuntimeError& e) {
        std::cout << "error " << e.number() << ": " << e.text().toStdString() << std::endl;
        return 1;
    }
    return 0;
}
