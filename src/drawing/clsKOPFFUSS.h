#pragma once

#include "drawing/FontTable.h"
#include "platform/Value.h"

#include <QString>
#include <QStringList>
#include <cstdint>

namespace platform {
class DrawingSurface;
class ErrorTrap;
} // namespace platform

namespace drawing {

// The extent a page's head and foot lines span, in the output object's units: the main
// window's client area in twips on screen, the paper in millimetres on the printer.
struct PageFrame {
    float ScaleWidth = 0;
    float ScaleHeight = 0;

    static PageFrame of(const platform::DrawingSurface& surface);
};

// The head and foot lines of a result page: title, record identifiers, comment, project and
// page number at the top; editor, date and time, developer at the bottom, in small print.
class clsKOPFFUSS {
public:
    // The object drawn on and the frame whose extent the lines span; the margins become 15 mm
    // and the font Arial 8. An object without a scale extent is a division by zero.
    void setAUSGABEOBJEKT(const PageFrame& RAHMENOBJEKT, platform::DrawingSurface* EOBJEKT);

    const QString& BEARBEITER() const { return bearbeiter_; }
    void setBEARBEITER(const QString& editor) { bearbeiter_ = editor; }
    const QString& COPYRIGHT() const { return copyright_; }
    void setCOPYRIGHT(const QString& text) { copyright_ = text; }
    bool EBOKFS() const { return ebokfs_; }
    void setEBOKFS(bool showPage) { ebokfs_ = showPage; }
    void setKENNZEICHNUNG(const QString& identifier) { identifiers_ = QStringList{identifier}; }
    void setKENNZEICHNUNG(const QStringList& identifiers) { identifiers_ = identifiers; }
    platform::Value::DateTime DATUM() const { return datum_; }
    void setDATUM(platform::Value::DateTime date) { datum_ = date; }
    const QString& KOMMENTAR() const { return kommentar_; }
    void setKOMMENTAR(const QString& comment) { kommentar_ = comment; }
    const QString& UEBERSCHRIFT() const { return ueberschrift_; }
    void setUEBERSCHRIFT(const QString& title) { ueberschrift_ = title; }
    // Not drawn: its width places the foot's centre column, with that of the licensee.
    const QString& LIZENZGEBER() const { return lizenzgeber_; }
    void setLIZENZGEBER(const QString& text) { lizenzgeber_ = text; }
    const QString& LIZENZNEHMER() const { return lizenznehmer_; }
    void setLIZENZNEHMER(const QString& text) { lizenznehmer_ = text; }
    const QString& PROGRAMMIERER() const { return programmierer_; }
    void setPROGRAMMIERER(const QString& developer) { programmierer_ = developer; }
    const QString& PROJEKT() const { return projekt_; }
    void setPROJEKT(const QString& project) { projekt_ = project; }
    // "oben", "unten", "links" or "rechts" sets that margin, any other position all four (mm).
    void setRANDABSTAND(const QString& LAGE, float millimetres);
    int16_t SEITE() const { return seite_; }
    void setSEITE(int16_t page) { seite_ = page; }
    int16_t SEITENANZAHL() const { return seitenanzahl_; }
    void setSEITENANZAHL(int16_t pages) { seitenanzahl_ = pages; }
    int16_t SPRACHE() const { return sprache_; }
    void setSPRACHE(int16_t language) { sprache_ = language; }
    platform::Value::DateTime UHRZEIT() const { return uhrzeit_; }
    void setUHRZEIT(platform::Value::DateTime time) { uhrzeit_ = time; }

    void KOPFFUSSZEILE();

private:
    struct Margins {
        float top = 0, bottom = 0, left = 0, right = 0;
    };
    platform::DrawingSurface& surface() const;
    void SCHRIFTEINSTELLUNGEN(int16_t size, bool bold);
    void text(const QString& text, float x, float y, int16_t arx, int16_t ary);
    // The steps of the head and of the foot, each trapped on its own.
    void drawHead(platform::ErrorTrap& trap);
    void drawFoot(platform::ErrorTrap& trap);

    platform::DrawingSurface* surface_ = nullptr;
    PageFrame frame_;
    float mmPerUnitX_ = 1, mmPerUnitY_ = 1;
    Margins margins_;
    FontTable fonts_;

    QString bearbeiter_, copyright_, kommentar_, ueberschrift_, lizenzgeber_, lizenznehmer_, programmierer_;
    QString projekt_ = QStringLiteral("TE0000.00");
    bool ebokfs_ = true;
    QStringList identifiers_{QString()};
    QString recordLabel_ = QStringLiteral("Datensatz ");
    platform::Value::DateTime datum_, uhrzeit_;
    int16_t seite_ = 1, seitenanzahl_ = 1, sprache_ = 3;
};

} // namespace drawing
