#include "MultiplePageFixture.h"

#include "platform/Conversions.h"
#include "platform/Recordset.h"

using platform::Recordset;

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
    Recordset row(QStringLiteral("SELECT [%1] FROM [G0] WHERE [ID]=0 AND [IDOBJEKT]=%2").arg(column).arg(figure),
                  workspace.cnnX());
    if (row.eof() || row.Fields(0).value().isNull())
        return std::nullopt;
    return platform::toDouble(row.Fields(0).value());
}
