/*
 * Copies the project database into place, opens it and the presets, then registers itself; the
 * destructor registers null, not an earlier workspace.
 */
#include "support/FakeWorkspace.h"

#include "platform/FileSystem.h"

#include <QDir>

FakeWorkspace::FakeWorkspace()
{
    QDir().mkpath(platform::fs::GetParentFolderName(files_.workingCopy()));
    platform::fs::CopyFile(files_.projectDatabase(), files_.workingCopy());
    cnnX_.Open(files_.workingCopy());
    presets_.Open(files_.databaseFolder() + QStringLiteral("/VORGABE.mdb"));
    platform::setWorkspace(this);
}

FakeWorkspace::~FakeWorkspace() { platform::setWorkspace(nullptr); }
