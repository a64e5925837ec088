#pragma once

#include "platform/CommandGuard.h"
#include "platform/Connection.h"
#include "platform/Workspace.h"
#include "support/TempWorkspace.h"

#include <array>

// The main window as the lower layers see it, over a temporary workspace: cnnX is open on a
// working copy of the project database, cnnX_V on the presets database. Installed for its
// lifetime; every value can be set by the test.
class FakeWorkspace : public platform::Workspace {
public:
    FakeWorkspace();
    ~FakeWorkspace() override;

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

    void setProgressValue(int value) override { progress = value; }
    int progressValue() const override { return progress; }
    void setProgressVisible(bool visible) override { progressShown = visible; }
    bool progressVisible() const override { return progressShown; }

    void setChanged(bool value) override { changedFlag = value; }
    bool changed() const override { return changedFlag; }

    QString Tag() const override { return tag; }
    void setTag(const QString& value) override { tag = value; }
    QWidget* ActiveForm() const override { return activeForm; }
    void setPanelVisible(int panel, bool visible) override { panelShown.at(panel) = visible; }
    bool panelVisible(int panel) const override { return panelShown.at(panel); }
    QSizeF clientAreaTwips() const override { return clientArea; }

    platform::CommandGuard& commands() override { return guard; }
    void stbMAIN_PanelClick(int panel) override { clickedPanels.push_back(panel); }
    void mnuBEENDEN_Click() override { ++quitCalls; }

    QString bearbeiter = QStringLiteral("Erika Muster");
    int16_t sprache = 3;
    QString dezimalpunkt = QStringLiteral(",");
    int progress = 0;
    bool progressShown = false;
    bool changedFlag = false;
    QString tag;
    QWidget* activeForm = nullptr;
    std::array<bool, 16> panelShown{};         // by panel number; index 0 unused
    QSizeF clientArea{297 * 56.7, 210 * 56.7}; // an A4 landscape sheet, in twips
    std::vector<int> clickedPanels;
    int quitCalls = 0;
    platform::CommandGuard guard;

private:
    TempWorkspace files_;
    platform::Connection cnnX_;
    platform::Connection presets_;
};
