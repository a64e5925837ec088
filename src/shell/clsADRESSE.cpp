/*
 * Supplies fixed address texts; the two institute names and the town line pass through one helper
 * that picks German or English, while the others are the same in every language.
 */
#include "shell/clsADRESSE.h"

#include "platform/Project.h"

// The maker is fictitious: every address points to reserved names and numbers.
namespace {

QString byLanguage(const char* german, const char* english)
{
    switch (platform::project().SPRACHE()) {
    case 3:
        // The literals arrive as plain bytes, so the umlauts in "für" and "Bodenprüfung" come out
        // right only while the compiler stores them as UTF-8.
        return QString::fromUtf8(german);
    case 1:
        return QString::fromUtf8(english);
    default:
        return {};
    }
}

} // namespace

QString clsADRESSE::FIRMA1() const
{
    return byLanguage("Beispiel-Institut für Bodenprüfung", "Example Institute of Soil Testing");
}

QString clsADRESSE::FIRMA2() const
{
    return byLanguage("Stiftung Musterstadt für Baugrundforschung", "Musterstadt Foundation for Ground Research");
}

// In a language without texts this is empty while STR still gives the street, so a caller joining
// the two must cope with a missing town.
QString clsADRESSE::PLZ() const { return byLanguage("D-99999 Musterstadt", "D-99999 Musterstadt, Germany"); }

QString clsADRESSE::STR() const { return QStringLiteral("Musterweg 1"); }

QString clsADRESSE::VORSITZ() const { return QStringLiteral("Prof. Dr.-Ing. Max Mustermann"); }

QString clsADRESSE::TEL() const { return QStringLiteral("+49 (0)99999 0000-0"); }

QString clsADRESSE::FAX() const { return QStringLiteral("+49 (0)99999 0000-9"); }

QString clsADRESSE::EMAIL() const { return QStringLiteral("info@example.org"); }

QString clsADRESSE::URL() const { return QStringLiteral("www.example.org"); }
