#pragma once

#include <QString>
#include <cstdint>

namespace loadtest {

// The captions of the input form that follow the user's language: SPRACHE 1 English, any other
// German. Every other caption of the form is German in both languages.
struct InputFormCaptions {
    QString tabs[3]; // general data, readings, evaluation presets
    QString lblKEN;
    QString lblKOM;
    QString cmdH; // the grid's row and clipboard buttons
    QString cmdW;
    QString cmdK;
    QString cmdE;
};
InputFormCaptions inputFormCaptions(int16_t SPRACHE);

// The box shown for a blank record identifier.
struct MissingIdentifierBox {
    QString text;
    QString title;
};
MissingIdentifierBox missingIdentifierBox(int16_t SPRACHE);

// A record identifier is blank when nothing but blanks remains of it.
bool isBlankIdentifier(const QString& KEN);

} // namespace loadtest
