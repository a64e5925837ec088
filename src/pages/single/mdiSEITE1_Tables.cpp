/*
 * Draws the table of load stages and, on the same picture, the general data and results around it.
 * BILD13 must run before BILD14: it clears the picture on the screen, and the table object it
 * leaves in figure13_ tells BILD14 where the results begin. Both take 0 for the screen and another
 * number for the printer, make their drawing object anew on each call and run every setting as a
 * step of an error trap.
 */
#include "data/clsDATEN.h"
#include "drawing/ScrollBar.h"
#include "drawing/clsGRAFIK.h"
#include "drawing/clsTABELLE.h"
#include "pages/PageLayout.h"
#include "pages/StageColumns.h"
#include "pages/single/GeneralDataLayout.h"
#include "pages/single/mdiSEITE1.h"
#include "platform/ErrorTrap.h"
#include "platform/ExistingObject.h"
#include "platform/Project.h"

using drawing::clsTABELLE;
using platform::Value;

namespace {

// The table's columns: stage number, load, settlement and creep; "{g,1}D" is a capital delta.
clsTABELLE::Cells stageTableHeader()
{
    const std::vector<std::pair<const char*, const char*>> columns{
        {"Laststufe", "Nr."}, {"q", "[MN/m²]"}, {"s", "[mm]"}, {"Kriechmaß {g,1}Ds", "[mm]"}};
    // Outer index is the column, inner index the row, so each column brings its name and, below
    // it, its unit; the table body is built the same way round.
    clsTABELLE::Cells header;
    for (const auto& [first, second] : columns)
        header.push_back({Value::fromText(QString::fromUtf8(first)), Value::fromText(QString::fromUtf8(second))});
    return header;
}

} // namespace

void mdiSEITE1::BILD13(int16_t OBJ, float XDL, float YDO)
{
    const pages::PageLayout layout;
    platform::ErrorTrap trap(platform::vbFehlerPrefix, QStringLiteral("Meßwerte"));
    trap.guard([&] {
        // Clearing the picture removes figure 14 as well; every caller draws it again after.
        trap.step([&] {
            if (OBJ == 0)
                picBILD13_->Cls();
        });
        // Kept in a member, not a local, because BILD14 reads the table's position and height from
        // it afterwards.
        trap.step([&] { figure13_ = std::make_unique<clsTABELLE>(); });
        // Without its object nothing of the figure can be drawn; the failure to make it was shown.
        if (!figure13_)
            return;
        clsTABELLE& table = *figure13_;
        trap.step([&] { table.setEOBJEKT(&output(OBJ, *picBILD13_)); });
        // XDL and YDO count on paper only: the screen draws from 0, the printer from the picture's
        // place in the layout. With the 15 and 9 that printSheet passes, the table starts 15 mm
        // right of and 9 mm below that place.
        trap.step([&] { table.setEXDL(OBJ == 0 ? 0 : millimetres(layout.picBILD13.left()) + XDL); });
        trap.step([&] { table.setEYDO(OBJ == 0 ? 0 : millimetres(layout.picBILD13.top()) + YDO); });
        // The printer prints the window the screen's bar scrolled to.
        trap.step([&] { table.setEYBALKEN(vscBILD13_); });
        trap.step([&] { table.setERZ(1); });
        // The lists of four here and below follow the column order of stageTableHeader.
        trap.step([&] { table.setELSB({15, 23, 23, 23}); });
        trap.step([&] { table.setELGIT({1, 1, 1}); });
        trap.step([&] { table.setELGITLEER({0, 0, 0, 0}); });
        trap.step([&] { table.setEZA(1); });
        trap.step([&] { table.setELA({1, 1, 1, 1}); });
        trap.step([&] {
            table.setELFORMAT({QString(), QStringLiteral("0.00"), QStringLiteral("0.00"), QStringLiteral("0.00")});
        });
        trap.step([&] { table.setERO(18); });
        trap.step([&] { table.setERU(30); });

        clsTABELLE::Cells header = stageTableHeader();
        // Each row at its stage index; an index without a row stays empty.
        const std::size_t rows = static_cast<std::size_t>(values_.stages.highestIndex()) + 1;
        // Stage indexes count from 0, so a highest index of 6 gives 7 cells in each of the four
        // columns. An index of -1 would wrap in the cast and come back to 0 rows with the
        // addition.
        clsTABELLE::Cells body(4, std::vector<Value>(rows));
        trap.step([&] {
            readInOneGo(platform::project().cnnX(), [&] {
                pages::StageColumns columns(*a2_);
                // The order must match stageTableHeader, as the position of a name decides which
                // body column it fills.
                const std::vector<QString> names{QStringLiteral("LST"), QStringLiteral("Q"), QStringLiteral("S"),
                                                 QStringLiteral("KM")};
                for (std::size_t column = 0; column < names.size(); ++column)
                    columns.read(names[column], body[column]);
            });
        });

        trap.step([&] { table.LINIENEINSTELLUNGEN(0, 0, 0); });
        trap.step([&] { table.SCHRIFTEINSTELLUNGEN(QString(), 0, false, false, false, 0); });
        // The header goes in first with 0, the body second with 1, both after the line and font
        // settings they are drawn with.
        trap.step([&] { table.TABELLE(header, 0); });
        trap.step([&] { table.TABELLE(body, 1); });
    });
}

void mdiSEITE1::BILD14(int16_t OBJ, float XDL, float YDO)
{
    const pages::PageLayout layout;
    platform::ErrorTrap trap(platform::vbFehlerPrefix, QStringLiteral("Allgemeine Daten"));
    trap.guard([&] {
        trap.step([&] { figure14_ = std::make_unique<drawing::clsGRAFIK>(); });
        // Without its object nothing of the figure can be drawn; the failure to make it was shown.
        if (!figure14_)
            return;
        drawing::clsGRAFIK& g = *figure14_;
        trap.step([&] { g.setEIDOBJEKT(14); });
        // This is the table's own picture. It is not cleared here, since that would wipe out what
        // BILD13 has just drawn.
        trap.step([&] { g.setEOBJEKT(&output(OBJ, *picBILD13_)); });
        trap.step([&] { g.setEXDL(OBJ == 0 ? 0 : millimetres(layout.picBILD13.left()) + XDL); });
        trap.step([&] { g.setEYDO(OBJ == 0 ? 0 : millimetres(layout.picBILD13.top()) + YDO); });
        // Only the paper needs the size set, taken from the layout in millimetres.
        if (OBJ != 0) {
            trap.step([&] { g.setELX(millimetres(layout.picBILD13.width())); });
            trap.step([&] { g.setELY(millimetres(layout.picBILD13.height())); });
        }
        trap.step([&] { g.SCHRIFTEINSTELLUNGEN(QString(), 8, false, false, false, 0); });
        const auto write = [&](const std::vector<pages::PlacedText>& texts) {
            for (const pages::PlacedText& placed : texts)
                trap.step([&] {
                    QString text = placed.text;
                    g.TEXT(placed.x, placed.y, text, 2, 0, 0, 0);
                });
        };
        write(pages::generalDataTexts(values_));

        // Follows from the finished table's ERO and HOEHE, so the results move with the table's
        // height. It stays 0 if the step fails.
        float baseLine = 0;
        trap.step([&] {
            baseLine =
                pages::resultsBaseLine(platform::existing(figure13_).ERO(), platform::existing(figure13_).HOEHE());
        });
        write(pages::resultTexts(values_, baseLine));

        // The box ends 2.5 mm after the ks1 text, whatever the ks2 text below it needs.
        float ks1Width = 0;
        // Measured on the surface being drawn to, so that the box suits the text width there, on
        // screen or paper.
        trap.step([&] { ks1Width = g.EOBJEKT()->TextWidth(pages::ks1Text(values_)); });
        trap.step([&] {
            // The box comes in the figure's own coordinates, but Line is called on the surface
            // directly, so the figure's origin has to be added here.
            const QRectF box = pages::resultsBox(values_, baseLine, ks1Width).translated(g.EXDL(), g.EYDO());
            g.EOBJEKT()->Line(float(box.left()), float(box.top()), float(box.right()), float(box.bottom()), 0,
                              platform::DrawingSurface::LineShape::Box);
        });
    });
}
