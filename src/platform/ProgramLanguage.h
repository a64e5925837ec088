#pragma once

#include <QTranslator>

namespace platform {

// The language the program speaks: English for a user whose locale speaks English, German for
// every other one, also where the locale names no language at all (LANG=C).
enum class Language { English, German };

// The language of the user's locale as the program settles it at start; `SPRACHE` follows it.
Language programLanguage();

// Qt's own texts in the program's language while the object lives: the standard buttons of
// message boxes ("Ja", "Nein", "Abbrechen") and the print and colour dialogs, as the original
// platform's boxes spoke the program's language.
class QtTranslations {
public:
    explicit QtTranslations(Language language);
    ~QtTranslations();
    QtTranslations(const QtTranslations&) = delete;
    QtTranslations& operator=(const QtTranslations&) = delete;

    bool loaded() const { return loaded_; }

private:
    QTranslator translator_;
    bool loaded_ = false;
};

} // namespace platform
