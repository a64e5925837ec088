#pragma once

#include <QString>
#include <cstdint>

namespace platform {

class Connection;

// The run's project as the lower layers reach it: the connections, the workspace values, the
// program folder, the development flag and the changed flag. The project workspace of the shell
// implements it; tests use a fake.
class Project {
public:
    virtual ~Project() = default;

    virtual Connection& cnnX() = 0;   // the working copy of the project database
    virtual Connection* cnnX_V() = 0; // the presets database; null in a development run

    virtual QString BENUTZER() const = 0;
    virtual QString DATENBANKPFAD() const = 0;
    virtual QString XMDBPFAD() = 0;
    virtual QString PROJEKT() const = 0;
    virtual QString PROJEKTSPFAD() const = 0;
    virtual QString BEARBEITER() const = 0;
    virtual int16_t SPRACHE() const = 0; // 1 English, 3 German
    virtual QString DEZIMALPUNKT() const = 0;

    virtual QString programFolder() const = 0;
    virtual bool isDevelopmentRun() const = 0;

    virtual void setChanged(bool changed) = 0;
    virtual bool changed() const = 0;
};

Project& project(); // throws err::ObjectNotSet when none is installed
// Installs the project (null for none) and answers the one installed before.
Project* setProject(Project* project);

// A program folder whose path holds "SOURCE" in any letter case marks a development run.
bool isDevelopmentFolder(const QString& programFolder);

} // namespace platform
