#pragma once

#include "frame/CreatedFolders.h"
#include "frame/FrameOptions.h"

#include <QString>
#include <utility>

// Prepares the workspace SONDRU expects and hands the user's project to it: the database folder
// with ARCHIV, VORGABE and VALREG, the settings key pointing to it, the project folder with a
// project database made from SONDRU's template, and the user's ADMIN row. Existing files are
// used as they are, never replaced. Failures are std::runtime_error with a readable message.
// The folders it creates go again when it ends before finish(), so a failed run leaves none.
class FrameSetup {
public:
    explicit FrameSetup(FrameOptions options) : options_(std::move(options)) { }

    void prepare();
    void writeAdministrationRow();
    // Points the settings key at the database folder, starts SONDRU when asked to, and keeps the
    // folders created. A start that fails gives the key back its earlier value.
    void finish();

    QString projectDatabase() const;

private:
    void createDatabaseFolder();
    void createProject();
    void startProgram();

    FrameOptions options_;
    CreatedFolders folders_;
};
