#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// What the frame program is asked to do. Folders left out of the command line lie beside the
// frame program: db/, projects/ and prog/ (the folder of SONDRU).
struct FrameOptions {
    QString databaseFolder;
    QString projectsFolder;
    QString project = QStringLiteral("PR0001.01");
    QString editor; // empty: the user's login
    QString programFolder;
    bool start = false; // start SONDRU once the workspace is written
    bool demo = false;  // fill an empty project with two sample tests
    bool help = false;  // print the usage and do nothing else

    // Nothing when the arguments ask for nothing (the call SONDRU makes at exit); throws
    // std::invalid_argument with a readable message for an unknown or incomplete option.
    static std::optional<FrameOptions> parse(const QStringList& arguments, const QString& ownFolder);
    static QString usage();
    // A name the project folder can take inside the projects folder.
    static bool isProjectName(const QString& name);
};
