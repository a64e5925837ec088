// Started by the tests as another running program: holds a folder as the program holds its
// working copy's folder, answers with the outcome ("held", "held by another", "not private",
// "parent open to others"), and keeps the hold until its input ends.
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
    using Outcome = platform::fs::FolderHold::Outcome;
    switch (hold.hold(QString::fromLocal8Bit(argv[1]))) {
    case Outcome::Held:
        std::cout << "held" << std::endl;
        break;
    case Outcome::HeldByAnother:
        std::cout << "held by another" << std::endl;
        break;
    case Outcome::NotPrivate:
        std::cout << "not private" << std::endl;
        break;
    case Outcome::ParentOpenToOthers:
        std::cout << "parent open to others" << std::endl;
        break;
    }
    for (std::string line; std::getline(std::cin, line);) {
    }
    return 0;
}
