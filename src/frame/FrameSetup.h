#pragma once

#include "frame/FrameOptions.h"

// Prepares the workspace SONDRU expects and hands the user's project to it: the database folder
// with ARCHIV, VORGABE and VALREG, the settings key pointing to it, the project folder with a
// project database made from SONDRU's template, and the user's ADMIN row. Existing files are
// used as they are, never replaced. Failures are std::runtime_error with a readable message.
class FrameSetup {
public:
    explicit FrameSetup(FrameOptions options) : options_(std::move(options)) { }

    void prepare();
    void writeAdministrationRow();
    void startProgram();

    QString projectDatabase() const;

private:
    void createDatabaseFolder();
    void createProject();

    FrameOptions options_;
};
