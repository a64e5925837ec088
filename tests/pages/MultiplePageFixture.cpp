/*
 * Stores a project with its multiple evaluation, builds the page from it and reads back record 0's
 * figure settings.
 */
#include "MultiplePageFixture.h"

#include "support/FigureSettings.h"

// The page member is destroyed after this body, so the active form is cleared while the page still
// exists.
MultiplePageFixture::~MultiplePageFixture() { workspace.activeForm = nullptr; }

void MultiplePageFixture::storeProject(const std::vector<EvaluatedRecord>& records, std::optional<QString> comment,
                                       int16_t curveLabels)
{
    storeMultipleEvaluation(workspace.cnnX(), records, comment, curveLabels);
}

mdiMSEITE1& MultiplePageFixture::loadMultiplePage()
{
    multiplePage = std::make_unique<mdiMSEITE1>();
    workspace.activeForm = multiplePage.get();
    multiplePage->Form_Load();
    return *multiplePage;
}

std::optional<double> MultiplePageFixture::multipleSetting(int figure, const QString& column)
{
    return storedFigureSetting(workspace.cnnX(), 0, figure, column);
}
