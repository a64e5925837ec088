#pragma once

#include "platform/Connection.h"
#include "platform/Project.h"
#include "support/TempWorkspace.h"

// The project as the lower layers see it, over a temporary workspace: cnnX is open on a working
// copy of the project database, cnnX_V on the presets database. Installed for its lifetime, the
// project installed before it coming back when it ends; every value can be set by the test.
class FakeProject : public platform::Project {
public:
    FakeProject();
    ~FakeProject() override;
    FakeProject(const FakeProject&) = delete;
    FakeProject& operator=(const FakeProject&) = delete;

    TempWorkspace& files() { return files_; }

    platform::Connection& cnnX() override { return cnnX_; }
    platform::Connection* cnnX_V() override { return presets_.isOpen() ? &presets_ : nullptr; }

    QString BENUTZER() const override { return files_.login.toUpper(); }
    QString DATENBANKPFAD() const override { return files_.databaseFolder(); }
    QString XMDBPFAD() override { return files_.workingCopy(); }
    QString PROJEKT() const override { return files_.project(); }
    QString PROJEKTSPFAD() const override { return files_.projectsFolder(); }
    QString BEARBEITER() const override { return bearbeiter; }
    int16_t SPRACHE() const override { return sprache; }
    QString DEZIMALPUNKT() const override { return dezimalpunkt; }

    QString programFolder() const override { return files_.programFolderPath; }
    bool isDevelopmentRun() const override { return platform::isDevelopmentFolder(programFolder()); }

    void setChanged(bool value) override { changedFlag = value; }
    bool changed() const override { return changedFlag; }

    QString bearbeiter = QStringLiteral("Erika Muster");
    int16_t sprache = 3;
    QString dezimalpunkt = QStringLiteral(",");
    bool changedFlag = false;

private:
    TempWorkspace files_;
    platform::Connection cnnX_;
    platform::Connection presets_;
    platform::Project* previous_ = nullptr;
};
