/*
 * Supplies the wording of head and foot lines by language number and shortens a list of
 * identifiers to a given width, which the caller's own function measures.
 */
#include "drawing/HeadFootTexts.h"

namespace drawing {

std::optional<HeadFootWords> headFootWords(int16_t language)
{
    if (language == 1)
        return HeadFootWords{QStringLiteral("File"),
                             QStringLiteral("Files"),
                             QStringLiteral("Project "),
                             QStringLiteral("Page "),
                             QStringLiteral("Program developed by "),
                             QStringLiteral("Project Manager: ")};
    if (language == 3)
        return HeadFootWords{QStringLiteral("Datensatz"),
                             QStringLiteral("Datensätze"),
                             QStringLiteral("Projekt "),
                             QStringLiteral("Seite "),
                             QStringLiteral("Programmentwicklung: "),
                             QStringLiteral("Bearbeiter: ")};
    return std::nullopt;
}

QString fittedIdentifiers(const QStringList& identifiers, float available,
                          const std::function<float(const QString&)>& widthOf)
{
    if (identifiers.isEmpty())
        return QString();
    QString text = identifiers.front();
    for (qsizetype i = 1; i < identifiers.size(); ++i) {
        // The trial text has the new identifier and a comma but not the separator before it. With
        // one unit per character and 6 available, A1, B2 and C3 give "A1B2," at 5, which fits,
        // then "A1, B2C3," at 9, which does not, so the result is "A1, B2, ...".
        if (widthOf(text + identifiers[i] + QLatin1Char(',')) > available) {
            text += QStringLiteral(", ...");
            break;
        }
        text += QStringLiteral(", ") + identifiers[i];
    }
    return text;
}

} // namespace drawing
