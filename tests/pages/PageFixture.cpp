#include "PageFixture.h"

#include "platform/Connection.h"
#include "platform/Conversions.h"
#include "platform/Recordset.h"

using platform::Recordset;
using platform::Value;

EvaluatedRecord sampleRecord()
{
    EvaluatedRecord r;
    r.general.ken = QStringLiteral("LP 7");
    r.general.kom = QStringLiteral("Baufeld Nord");
    r.general.uab = 250;
    r.general.qv = 0.01f;
    r.general.qev11 = 0.1f;
    r.general.qev12 = 0.2f;
    r.general.qev21 = 0.1f;
    r.general.qev22 = 0.2f;
    r.ev1 = 45.26f;
    r.ks1 = 45.3f;
    r.ev2 = 112.7f;
    r.ks2 = 112.7f;
    r.ev21 = 2.49f;
    r.kmax = 0.1234f;
    r.stages = {{0, 0, 0, 0.08f, 0.55f, 0.02f},  {1, 1, 0, 0.16f, 1.20f, 0.04f}, {2, 2, 0, 0.24f, 1.90f, 0.05f},
                {3, 3, 0, 0.32f, 2.70f, 0.07f},  {4, 4, 1, 0.16f, 2.40f, -0.01f}, {5, 5, 1, 0.08f, 2.10f, -0.02f},
                {6, 6, 2, 0.16f, 2.30f, 0.01f},  {7, 7, 2, 0.24f, 2.50f, 0.02f}};
    return r;
}

EvaluatedRecord recordWithStages(int n)
{
    EvaluatedRecord r = sampleRecord();
    r.stages.clear();
    for (int i = 0; i < n; ++i)
        r.stages.push_back({i, float(i), 0, 0.01f * float(i + 1), 5 + 0.07f * float(i + 1), 0.001f * float(i % 7)});
    return r;
}

void storeEvaluatedRecord(platform::Connection& connection, const EvaluatedRecord& record)
{
    insertTestRecord(connection, record.general);
    Recordset a1(QStringLiteral("SELECT * FROM [A1]"), connection);
    a1.AddNew();
    a1.Fields("ID") = Value::fromInt32(record.general.id);
    a1.Fields("BONEU") = Value::fromBool(record.boneu);
    a1.Fields("EV1") = Value::fromSingle(record.ev1);
    a1.Fields("KS1") = Value::fromSingle(record.ks1);
    a1.Fields("EV2") = Value::fromSingle(record.ev2);
    a1.Fields("KS2") = Value::fromSingle(record.ks2);
    a1.Fields("EV21") = Value::fromSingle(record.ev21);
    a1.Fields("KMAX") = Value::fromSingle(record.kmax);
    a1.Update();
    Recordset a2(QStringLiteral("SELECT * FROM [A2]"), connection);
    for (const StageRow& stage : record.stages) {
        a2.AddNew();
        a2.Fields("ID") = Value::fromInt32(record.general.id);
        a2.Fields("I1") = Value::fromInt16(static_cast<int16_t>(stage.i1));
        a2.Fields("LST") = Value::fromSingle(stage.lst);
        a2.Fields("NRBE") = Value::fromSingle(stage.nrbe);
        a2.Fields("Q") = Value::fromSingle(stage.q);
        a2.Fields("S") = Value::fromSingle(stage.s);
        a2.Fields("KM") = Value::fromSingle(stage.km);
        a2.Update();
    }
}

PageFixture::PageFixture() = default;

PageFixture::~PageFixture()
{
    workspace.activeForm = nullptr;
}

mdiSEITE1& PageFixture::loadPage(const EvaluatedRecord& record)
{
    storeEvaluatedRecord(workspace.cnnX(), record);
    page = std::make_unique<mdiSEITE1>();
    workspace.activeForm = page.get();
    page->Form_Load();
    return *page;
}

std::optional<double> PageFixture::setting(int figure, const QString& column)
{
    Recordset row(QStringLiteral("SELECT [%1] FROM [G0] WHERE [ID]=1 AND [IDOBJEKT]=%2").arg(column).arg(figure),
                  workspace.cnnX());
    if (row.eof() || row.Fields(0).value().isNull())
        return std::nullopt;
    return platform::toDouble(row.Fields(0).value());
}

std::unique_ptr<platform::RecordingSurface> PageFixture::paper()
{
    auto sheet = std::make_unique<platform::RecordingSurface>(297, 210, 300);
    sheet->standFor(platform::RecordingSurface::Role::Printer);
    sheet->setScaleMode(platform::DrawingSurface::Millimetres);
    return sheet;
}

QStringList PageFixture::textsOn(const platform::RecordingSurface& surface)
{
    QStringList texts;
    for (const auto& op : surface.operations())
        if (op.kind == platform::RecordingSurface::Operation::Kind::Text ||
            op.kind == platform::RecordingSurface::Operation::Kind::RotatedText)
            texts << op.text;
    return texts;
}
