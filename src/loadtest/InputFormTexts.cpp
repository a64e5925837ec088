/*
 * Chooses the form's texts by language code; every code but 1 falls through to German.
 */
#include "loadtest/InputFormTexts.h"

namespace loadtest {

namespace {

constexpr int16_t English = 1;

} // namespace

InputFormCaptions inputFormCaptions(int16_t SPRACHE)
{
    // The braces fill the struct by position, so both lists must keep the member order of
    // InputFormCaptions.
    if (SPRACHE == English)
        return {{"general data", "readings", "preset calculation"},
                "File",
                "comment",
                "Insert row",
                "Remove row",
                "Copy",
                "Paste"};
    return {{"Allgemeine Daten", "Meßwerte", "Auswertevorgaben"},
            "Datensatz",
            "Kommentar",
            "Zeile einfügen",
            "Zeile entfernen",
            "Kopieren",
            "Einfügen"};
}

MissingIdentifierBox missingIdentifierBox(int16_t SPRACHE)
{
    if (SPRACHE == English)
        return {"File name is missing!", "Data error"};
    return {"Datensatzkennzeichnung fehlt!", "Datenfehler"};
}

// trimmed() also strips tabs and line breaks, so an identifier made only of those is blank too.
bool isBlankIdentifier(const QString& KEN) { return KEN.trimmed().isEmpty(); }

} // namespace loadtest
