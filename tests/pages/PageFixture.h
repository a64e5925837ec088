#pragma once

#include "pages/single/mdiSEITE1.h"
#include "platform/RecordingSurface.h"
#include "support/FakeWorkspace.h"
#include "support/ScriptedDialogs.h"
#include "support/TestRecords.h"

#include <gtest/gtest.h>
#include <memory>
#include <optional>

// One stage result row of A2.
struct StageRow {
    int i1;
    float lst, nrbe, q, s, km;
};

// A record as the evaluation leaves it: general data in E1, results in A1, stages in A2.
struct EvaluatedRecord {
    TestRecord general;
    bool boneu = true;
    float ev1 = 0, ks1 = 0, ev2 = 0, ks2 = 0, ev21 = 0, kmax = 0;
    std::vector<StageRow> stages;
};

// A first loading, unloading and reloading of a three-gauge test on a 300 mm plate: largest
// load 0.32 MN/m², largest settlement 2.7 mm.
EvaluatedRecord sampleRecord();
// A first loading of n stages of rising load, settling from 5.07 mm in steps of 0.07 mm.
EvaluatedRecord recordWithStages(int n);

void storeEvaluatedRecord(platform::Connection& connection, const EvaluatedRecord& record);

// A working copy holding one evaluated record, the boxes scripted, and the single-test page.
class PageFixture : public testing::Test {
protected:
    PageFixture();
    ~PageFixture() override;

    // Stores the record and builds the page for it, as the main window loads it.
    mdiSEITE1& loadPage(const EvaluatedRecord& record = sampleRecord());

    // A column of the figure settings row of record 1, or nothing when row or value is missing.
    std::optional<double> setting(int figure, const QString& column);

    // An A4 landscape sheet in millimetres that keeps what is drawn on it, standing for the printer.
    static std::unique_ptr<platform::RecordingSurface> paper();
    // Texts drawn on a surface, in drawing order.
    static QStringList textsOn(const platform::RecordingSurface& surface);

    FakeWorkspace workspace;
    ScriptedDialogs dialogs;
    std::unique_ptr<mdiSEITE1> page;
};
