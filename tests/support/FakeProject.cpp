/*
 * Creates the working copy's folder and copies the project database there before opening it, and
 * installs itself after opening both databases.
 */
#include "support/FakeProject.h"

#include "platform/files/FileSystem.h"

#include <QDir>

FakeProject::FakeProject()
{
    QDir().mkpath(platform::fs::GetParentFolderName(files_.workingCopy()));
    platform::fs::CopyFile(files_.projectDatabase(), files_.workingCopy());
    cnnX_.Open(files_.workingCopy());
    presets_.Open(files_.databaseFolder() + QStringLiteral("/VORGABE.mdb"));
    previous_ = platform::setProject(this);
}

FakeProject::~FakeProject() { platform::setProject(previous_); }
