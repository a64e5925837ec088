/*
 * Joins the fields of an address record into finished lines, most with a label in front. The
 * language is asked of the project at each call and not kept, so a change shows in the next line
 * built.
 */
#include "shell/AddressLines.h"

#include "platform/Project.h"
#include "shell/clsADRESSE.h"

namespace shell {

namespace AddressLines {

namespace {
// Each other value of SPRACHE() gives the German labels.
bool english() { return platform::project().SPRACHE() == 1; }
} // namespace

QString postal(const clsADRESSE& address) { return address.PLZ() + QStringLiteral(", ") + address.STR(); }

QString chair(const clsADRESSE& address)
{
    return (english() ? QStringLiteral("Head of Found.: ") : QStringLiteral("Vorsitzender: ")) + address.VORSITZ();
}

QString phone(const clsADRESSE& address)
{
    return (english() ? QStringLiteral("Phone: ") : QStringLiteral("Telefon: ")) + address.TEL();
}

QString email(const clsADRESSE& address) { return QStringLiteral("E-Mail: ") + address.EMAIL(); }

QString web(const clsADRESSE& address) { return QStringLiteral("Internet: ") + address.URL(); }

} // namespace AddressLines

} // namespace shell
