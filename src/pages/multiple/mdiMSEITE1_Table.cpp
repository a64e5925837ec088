/*
 * Draws the results table of the multiple evaluation, on the screen or on paper, from five stored
 * values for each record. BILD130 makes the table object or reuses the one it has, sets up its
 * columns, gathers identifiers_ and the values read through a1_ by record index, and draws the
 * header, body and footer cells that resultsTable makes of them. The one a1_ object serves all
 * records, so it has to be pointed at a record before that record's columns are read.
 */
#include "data/clsDATEN.h"
#include "drawing/ScrollBar.h"
#include "drawing/clsTABELLE.h"
#include "pages/PageLayout.h"
#include "pages/multiple/ResultsTable.h"
#include "pages/multiple/mdiMSEITE1.h"
#include "platform/ErrorTrap.h"
#include "platform/ExistingObject.h"

using drawing::clsTABELLE;

void mdiMSEITE1::BILD130(int16_t OBJ, float XDL, float YDO)
{
    const QRectF place = pages::PageLayout().picBILD13;
    platform::ErrorTrap trap(platform::vbFehlerPrefix, QStringLiteral("Bild 130"));
    trap.guard([&] {
        // Any other OBJ skips this setup and draws with the table object an earlier call left
        // behind.
        if (OBJ == 0 || OBJ == 1) {
            trap.step([&] {
                if (OBJ == 0)
                    picBILD130_->Cls();
            });
            trap.step([&] { figure130_ = std::make_unique<clsTABELLE>(); });
            trap.step([&] { platform::existing(figure130_).setEOBJEKT(&output(OBJ, *picBILD130_)); });
            // With XDL 15, a picture lying 20 mm from the left of the page starts at 35 mm on
            // paper; on screen the origin stays 0.
            trap.step([&] { platform::existing(figure130_).setEXDL(OBJ == 0 ? 0 : millimetres(place.left()) + XDL); });
            trap.step([&] { platform::existing(figure130_).setEYDO(OBJ == 0 ? 0 : millimetres(place.top()) + YDO); });
            // The printer prints the window of rows the screen's bar scrolled to.
            trap.step([&] { platform::existing(figure130_).setEYBALKEN(vscBILD130_); });
        }
        // Without its object nothing of the figure can be drawn; the failure to make it was shown.
        if (!figure130_)
            return;
        clsTABELLE& table = *figure130_;
        trap.step([&] { table.setERZ(1); });
        // Six entries, for the identifier and the five values; the grid lists below hold one
        // fewer. A further column means extending all of these lists together.
        trap.step([&] { table.setELSB({17, 13, 13, 13, 13, 15}); });
        trap.step([&] { table.setELGIT({1, 1, 1, 1, 1}); });
        trap.step([&] { table.setELGITLEER({0, 0, 0, 0, 0}); });
        trap.step([&] { table.setEZA(1); });
        trap.step([&] { table.setELA({0, 2, 2, 2, 2, 1}); });
        const QString twoPlaces = QStringLiteral("0.00");
        trap.step([&] { table.setELFORMAT({QString(), twoPlaces, twoPlaces, twoPlaces, twoPlaces, twoPlaces}); });
        trap.step([&] { table.setERO(5); });

        // Sized up front, so records[r] stays in step with ids_[r] even when a read fails.
        std::vector<pages::RecordResults> records(ids_.size());
        const std::vector<QString> columns{QStringLiteral("EV1"), QStringLiteral("KS1"), QStringLiteral("EV2"),
                                           QStringLiteral("KS2"), QStringLiteral("EV21")};
        for (std::size_t r = 0; r < ids_.size(); ++r) {
            records[r].KEN = identifiers_.value(static_cast<qsizetype>(r));
            trap.step([&] { a1_->setESPIDW(ids_[r]); });
            // The position of a name in columns decides the index its value gets in the record, so
            // the order must not change alone.
            for (std::size_t column = 0; column < columns.size(); ++column)
                trap.step([&] { a1_->DTVV(columns[column], records[r].values[column]); });
        }
        pages::ResultsTableCells cells;
        trap.step([&] { cells = pages::resultsTable(records); });

        trap.step([&] { table.LINIENEINSTELLUNGEN(0, 0, 0); });
        trap.step([&] { table.SCHRIFTEINSTELLUNGEN(QString(), 8, false, false, false, 0); });
        trap.step([&] { table.TABELLE(cells.header, 0); });
        trap.step([&] { table.TABELLE(cells.body, 1); });
        trap.step([&] { table.TABELLE(cells.footer, 2); });
    });
}
