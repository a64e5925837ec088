#pragma once

#include <QString>
#include <QStringList>

// The folders a run of the frame program creates. Unless the run keeps them, they go again with
// everything in them when the object ends, so a refused or failed run leaves no folder behind.
class CreatedFolders {
public:
    CreatedFolders() = default;
    ~CreatedFolders();
    CreatedFolders(const CreatedFolders&) = delete;
    CreatedFolders& operator=(const CreatedFolders&) = delete;

    // Creates the folder and its missing parents; throws std::runtime_error when it cannot.
    void make(const QString& path);
    void keep() { created_.clear(); }

private:
    QStringList created_; // the outermost folder each make() created, in order
};
