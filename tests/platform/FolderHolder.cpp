// Started by the tests as another running program: holds a folder as the program holds its
// working copy's folder, answers "held" or "refused", and keeps the hold until its input ends.
// A second argument names a folder whose file system keeps no locks.
#include "platform/files/FolderHold.h"
#include "support/RefusedLocks.h"

#include <QString>
#include <iostream>
#include <optional>
#include <string>

int main(int argc, char** argv)
{
    if (argc < 2)
        return 2;
    std::optional<RefusedLocks> refused;
    if (argc > 2)
        refused.emplace(QString::fromLocal8Bit(argv[2]));
    platform::fs::FolderHold hold;
    const bool held = hold.hold(QString::fromLocal8Bit(argv[1])) == platform::fs::FolderHold::Outcome::Held;
    std::cout << (held ? "held" : "refused") << std::endl;
    for (std::string line; std::getline(std::cin, line);) {
    }
    return 0;
}
