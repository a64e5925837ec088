#include "frame/FrameOptions.h"

#include <algorithm>
#include <stdexcept>

QString FrameOptions::usage()
{
    return QStringLiteral(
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
        .arg(FrameOptions().project);
}

std::optional<FrameOptions> FrameOptions::parse(const QStringList& arguments, const QString& ownFolder)
{
    if (arguments.isEmpty())
        return std::nullopt;
    FrameOptions options;
    options.databaseFolder = ownFolder + QStringLiteral("/db");
    options.projectsFolder = ownFolder + QStringLiteral("/projects");
    options.programFolder = ownFolder + QStringLiteral("/prog");
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& option = arguments[i];
        const auto value = [&]() -> QString {
            if (i + 1 >= arguments.size() || arguments[i + 1].isEmpty())
                throw std::invalid_argument("option " + option.toStdString() + " needs a value");
            return arguments[++i];
        };
        if (option == QLatin1String("--database-folder"))
            options.databaseFolder = value();
        else if (option == QLatin1String("--projects-folder"))
            options.projectsFolder = value();
        else if (option == QLatin1String("--project"))
            options.project = value();
        else if (option == QLatin1String("--editor"))
            options.editor = value();
        else if (option == QLatin1String("--program-folder"))
            options.programFolder = value();
        else if (option == QLatin1String("--start"))
            options.start = true;
        else if (option == QLatin1String("--demo"))
            options.demo = true;
        else if (option == QLatin1String("--help"))
            options.help = true;
        else
            throw std::invalid_argument("unknown option " + option.toStdString());
    }
    if (!options.help && !isProjectName(options.project))
        throw std::invalid_argument(
            "\"" + options.project.toStdString()
            + "\" is no project name: a project name is a folder name, neither \".\" nor \"..\", "
              "not beginning with \"-\", without \"/\", \"\\\" or control characters");
    return options;
}

bool FrameOptions::isProjectName(const QString& name)
{
    // The name becomes a folder inside the projects folder, so it may neither leave that folder
    // nor be taken for an option.
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..") || name.startsWith(u'-'))
        return false;
    return std::none_of(name.begin(), name.end(),
                        [](QChar c) { return c == u'/' || c == u'\\' || c.category() == QChar::Other_Control; });
}
