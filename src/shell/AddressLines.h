#pragma once

#include <QString>

class clsADRESSE;

namespace shell {

// The maker's address lines that both the start page's header band and the info box show, with
// their labels in the workspace's language.
namespace AddressLines {

QString postal(const clsADRESSE& address); // postal code and city, street
QString chair(const clsADRESSE& address);
QString phone(const clsADRESSE& address);
QString email(const clsADRESSE& address);
QString web(const clsADRESSE& address);

} // namespace AddressLines

} // namespace shell
