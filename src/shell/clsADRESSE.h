#pragma once

#include <QString>

// The maker's address texts for the start page and the info box. The language-dependent texts
// follow the workspace's SPRACHE at each call; any language but 1 and 3 gives the empty text.
class clsADRESSE {
public:
    QString FIRMA1() const;
    QString FIRMA2() const;
    QString PLZ() const;
    QString STR() const;
    QString VORSITZ() const;
    QString TEL() const;
    QString FAX() const;
    QString EMAIL() const;
    QString URL() const;
};
