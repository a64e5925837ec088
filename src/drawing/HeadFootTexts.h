#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <optional>

namespace drawing {

// The fixed words of a page's head and foot lines in the page's language.
struct HeadFootWords {
    QString oneRecord; // label before a single identifier
    QString records;   // label before several
    QString project;   // before the project
    QString page;      // before the page number
    QString developer; // before the developer, first line of the foot's right column
    QString editor;    // before the editor, first line of the foot's left column
};

// English for language 1, German for 3; no words for another language.
std::optional<HeadFootWords> headFootWords(int16_t language);

// The identifiers that fit the available width, separated by ", ": the first always; a further
// one only while the text with it and a comma still fits, else ", ..." ends the text.
QString fittedIdentifiers(const QStringList& identifiers, float available,
                          const std::function<float(const QString&)>& widthOf);

} // namespace drawing
