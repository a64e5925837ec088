#pragma once

#include "MultipleRecords.h"
#include "PageFixture.h"
#include "pages/multiple/mdiMSEITE1.h"

#include <QRectF>
#include <optional>

// A working copy holding several records and the multiple evaluation's record 0 as the main
// window leaves them before it loads the multiple-evaluation page, and that page.
class MultiplePageFixture : public PageFixture {
protected:
    ~MultiplePageFixture() override;

    // Stores the records with the multiple evaluation's rows (storeMultipleEvaluation).
    void storeProject(const std::vector<EvaluatedRecord>& records,
                      std::optional<QString> comment = QStringLiteral("Los 3"), int16_t curveLabels = 0);
    // Builds the page as the main window loads it.
    mdiMSEITE1& loadMultiplePage();

    // A column of record 0's settings row of the figure, or nothing when row or value is missing.
    std::optional<double> multipleSetting(int figure, const QString& column);

    // Where the diagrams lie on the printed sheet, mm.
    static QRectF printedFigure110() { return {20, 40, 148, 76}; }
    static QRectF printedFigure120() { return {20, 115, 148, 56}; }

    std::unique_ptr<mdiMSEITE1> multiplePage;
};
