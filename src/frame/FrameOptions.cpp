/*
 * Turns the command line into a FrameOptions value. parse starts from folders beside the program,
 * lets each option replace its default, and checks the project name last; usage takes its default
 * project from the same struct.
 */
#include "frame/FrameOptions.h"

#include "frame/FrameTexts.h"

#include <algorithm>
#include <stdexcept>

QString FrameOptions::usage() { return frametext::usage(FrameOptions().project); }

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
        // Moves i past the value it returns, so the loop does not read that value as an option.
        // The next argument is taken whatever it looks like: "--project --demo" yields the name
        // "--demo", which isProjectName then refuses.
        const auto value = [&]() -> QString {
            if (i + 1 >= arguments.size() || arguments[i + 1].isEmpty())
                throw std::invalid_argument(frametext::optionNeedsValue(option).toStdString());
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
            throw std::invalid_argument(frametext::unknownOption(option).toStdString());
    }
    // Checked after the loop, so a repeated --project counts with its last value, and --help works
    // even beside a bad name.
    if (!options.help && !isProjectName(options.project))
        throw std::invalid_argument(frametext::noProjectName(options.project).toStdString());
    return options;
}

bool FrameOptions::isProjectName(const QString& name)
{
    // The name becomes a folder inside the projects folder, so it may neither leave that folder
    // nor be taken for an option.
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..") || name.startsWith(u'-'))
        return false;
    // Both separators are refused, since either could make the name a path of several folders.
    return std::none_of(name.begin(), name.end(),
                        [](QChar c) { return c == u'/' || c == u'\\' || c.category() == QChar::Other_Control; });
}
