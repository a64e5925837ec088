/*
 * Picks English or German from the user's locale and keeps Qt's own texts in a given language
 * while a QtTranslations object lives.
 */
#include "platform/ProgramLanguage.h"

#include "platform/UserLocale.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>

namespace platform {

Language programLanguage()
{
    return userLocale().language == QLatin1String("en") ? Language::English : Language::German;
}

QtTranslations::QtTranslations(Language language)
{
    const QLocale locale = language == Language::English ? QLocale(QLocale::English, QLocale::UnitedKingdom)
                                                         : QLocale(QLocale::German, QLocale::Germany);
    // The && skips installing when the catalogue does not load; loaded_ is then false and the
    // destructor has nothing to remove.
    loaded_ = translator_.load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                               QLibraryInfo::path(QLibraryInfo::TranslationsPath))
        && QCoreApplication::installTranslator(&translator_);
}

QtTranslations::~QtTranslations()
{
    if (loaded_)
        QCoreApplication::removeTranslator(&translator_);
}

} // namespace platform
