/*
 * Holds the messages of the frame program in German and English. Each function hands both wordings
 * to inProgramLanguage, which picks one, and then fills in the placeholders. cannotCreateFolder
 * also builds a reason from the kind of obstacle before it sets that into the full sentence. The
 * functions only return text; showing or throwing it is left to the caller.
 */
#include "frame/FrameTexts.h"

#include "platform/ProgramLanguage.h"

namespace frametext {

namespace {

// Picks the wording before any placeholder is filled, so both texts of a pair must contain the
// same placeholders. The language is asked for at each call, and whatever is not English gets the
// German text. The literals are read as UTF-8, which the umlauts need.
QString inProgramLanguage(const char* german, const char* english)
{
    return QString::fromUtf8(platform::programLanguage() == platform::Language::English ? english : german);
}

} // namespace

// Just the default project is passed in, from FrameOptions itself. The folder defaults db,
// projects and prog are written out in both texts, so a change to them in FrameOptions::parse has
// to be repeated here twice, as does a new option.
QString usage(const QString& defaultProject)
{
    return inProgramLanguage(
               "TERRAVIO [--database-folder ORDNER] [--projects-folder ORDNER] [--project NAME] [--editor NAME]\n"
               "         [--program-folder ORDNER] [--demo] [--start] [--help]\n"
               "Legt an, was vom Arbeitsbereich fehlt, schreibt die ADMIN-Zeile des Benutzers und startet mit\n"
               "--start SONDRU. Ohne Argumente tut es nichts. Ein Lauf, der scheitert, entfernt die Ordner, die\n"
               "er angelegt hat.\n"
               "\n"
               "  --database-folder ORDNER  Ordner von ARCHIV.mdb, VORGABE.mdb und VALREG.mdb\n"
               "                            (Vorgabe: db neben TERRAVIO)\n"
               "  --projects-folder ORDNER  Ordner, der die Projektordner enthält\n"
               "                            (Vorgabe: projects neben TERRAVIO)\n"
               "  --project NAME            Projektordner, in dem gearbeitet wird; fehlt er, wird er angelegt\n"
               "                            (Vorgabe: %1)\n"
               "  --editor NAME             Bearbeiter, der in die ADMIN-Zeile geschrieben wird\n"
               "                            (Vorgabe: der Anmeldename des Benutzers)\n"
               "  --program-folder ORDNER   Ordner von SONDRU und seiner leeren Projektdatenbank SONDRU.mdb\n"
               "                            (Vorgabe: prog neben TERRAVIO)\n"
               "  --demo                    füllt ein leeres Projekt mit zwei Beispielversuchen (Vorgabe: aus)\n"
               "  --start                   startet SONDRU, sobald der Arbeitsbereich geschrieben ist\n"
               "                            (Vorgabe: aus)\n"
               "  --help                    gibt diesen Text aus und tut sonst nichts",
               "TERRAVIO [--database-folder DIR] [--projects-folder DIR] [--project NAME] [--editor NAME]\n"
               "         [--program-folder DIR] [--demo] [--start] [--help]\n"
               "Creates what is missing of the workspace, writes the user's ADMIN row and, with --start,\n"
               "starts SONDRU. Without arguments it does nothing. A run that fails removes the folders it created.\n"
               "\n"
               "  --database-folder DIR  folder of ARCHIV.mdb, VORGABE.mdb and VALREG.mdb\n"
               "                         (default: db beside TERRAVIO)\n"
               "  --projects-folder DIR  folder that holds the project folders (default: projects beside TERRAVIO)\n"
               "  --project NAME         project folder to work in, created when missing (default: %1)\n"
               "  --editor NAME          editor written into the ADMIN row (default: the user's login name)\n"
               "  --program-folder DIR   folder of SONDRU and of its empty project database SONDRU.mdb\n"
               "                         (default: prog beside TERRAVIO)\n"
               "  --demo                 fill an empty project with two sample tests (default: off)\n"
               "  --start                start SONDRU once the workspace is written (default: off)\n"
               "  --help                 print this text and do nothing else")
        .arg(defaultProject);
}

QString optionNeedsValue(const QString& option)
{
    return inProgramLanguage("die Option %1 braucht einen Wert", "option %1 needs a value").arg(option);
}

QString unknownOption(const QString& option)
{
    return inProgramLanguage("unbekannte Option %1", "unknown option %1").arg(option);
}

// Spells out the rules that FrameOptions::isProjectName tests, so the two must change together. An
// empty name also ends up here and shows as a pair of quotes with nothing between them.
QString noProjectName(const QString& name)
{
    return inProgramLanguage("\"%1\" ist kein Projektname: Ein Projektname ist ein Ordnername, weder \".\" noch "
                             "\"..\", beginnt nicht mit \"-\" und enthält weder \"/\" noch \"\\\" noch Steuerzeichen",
                             "\"%1\" is no project name: a project name is a folder name, neither \".\" nor \"..\", "
                             "not beginning with \"-\", without \"/\", \"\\\" or control characters")
        .arg(name);
}

// The path is that of the template in the program folder, not of the project database that was to
// be made from it.
QString missingTemplate(const QString& path)
{
    return inProgramLanguage("die leere Datenbank %1 fehlt", "the empty database %1 is missing").arg(path);
}

QString cannotStart(const QString& program)
{
    return inProgramLanguage("%1 kann nicht gestartet werden", "cannot start %1").arg(program);
}

// What blocker means depends on the obstacle: a path for the first three kinds, but the system's
// error number as text for Other.
QString cannotCreateFolder(const QString& folder, FolderObstacle obstacle, const QString& blocker)
{
    QString why;
    // There is no default case: a new kind of obstacle without its own case would leave the reason
    // empty.
    switch (obstacle) {
    case FolderObstacle::FileInTheWay:
        // Names the file only when it is not the folder asked for. If /a/b is a file, asking for
        // /a/b says that a file of that name is in the way, while asking for /a/b/c names /a/b.
        why = blocker == folder
            ? inProgramLanguage("Eine Datei dieses Namens steht im Weg", "a file of that name is in the way")
            : inProgramLanguage("Die Datei %1 steht im Weg", "the file %1 is in the way").arg(blocker);
        break;
    case FolderObstacle::NoPermission:
        // blocker is the parent here, since creating a folder needs the right to write in the
        // folder that holds it.
        why = inProgramLanguage("Keine Berechtigung, in %1 einen Ordner anzulegen",
                                "no permission to create a folder in %1")
                  .arg(blocker);
        break;
    case FolderObstacle::ParentMissing:
        why = inProgramLanguage("Der übergeordnete Ordner %1 fehlt", "the parent folder %1 is missing").arg(blocker);
        break;
    case FolderObstacle::Other:
        why = inProgramLanguage("Das System meldet den Fehler %1", "the system reports error %1").arg(blocker);
        break;
    }
    // Both values go in through one arg call, which does not search inserted text again. With two
    // chained calls, a folder named "x%2" would have the reason put into its name.
    return inProgramLanguage("der Ordner %1 kann nicht angelegt werden: %2", "cannot create the folder %1: %2")
        .arg(folder, why);
}

} // namespace frametext
