#include "loadtest/clsBERECHNEN.h"

#include "data/DataObject.h"
#include "data/clsDATEN.h"
#include "loadtest/EvaluationMessages.h"
#include "loadtest/PlateTilt.h"
#include "platform/Connection.h"
#include "platform/Conversions.h"
#include "platform/ErrorTrap.h"
#include "platform/ForwardRows.h"
#include "platform/MainWindowServices.h"
#include "platform/MessageBox.h"
#include "platform/RuntimeError.h"
#include "platform/Transaction.h"

#include <algorithm>
#include <functional>

using loadtest::Reading;
using loadtest::StageResult;
using platform::Answer;
using platform::Buttons;
using platform::Icon;

namespace {

void setProgress(int value) { platform::mainWindow().setProgressValue(value); }

void warn(const QString& text)
{
    platform::msgBox(text, Buttons::OKOnly, Icon::Exclamation, loadtest::evaluationTitle());
}

platform::Connection& connectionOf(const clsDATEN& data)
{
    if (data.connection() == nullptr)
        throw platform::RuntimeError(platform::err::ObjectNotSet);
    return *data.connection();
}

} // namespace

clsBERECHNEN::clsBERECHNEN() = default;
clsBERECHNEN::~clsBERECHNEN() = default;

bool clsBERECHNEN::BERECHNUNG()
{
    platform::ErrorTrap trap(platform::vbFehlerPrefixNoBlank, loadtest::evaluationTitle());
    // Whatever the answer in the error box, results computed past a failure are not stored.
    const auto failed = [&](const std::function<void()>& step) {
        trap.run(step);
        return trap.anyError();
    };

    setProgress(5);
    bool setupRead = false;
    if (failed([&] { bindTables(); }) || failed([&] { setupRead = readSetup(); }) || !setupRead)
        return false;
    setProgress(10);
    if (!readingFactorGiven() || failed([&] { readReadings(); }) || !readingsSelected())
        return false;
    setProgress(20);

    bool stagesDone = false;
    if (failed([&] { stagesDone = stagesEvaluated(); }) || !stagesDone)
        return false;
    setProgress(25);

    if (!rangeChecksAccepted())
        return false;
    if (failed([&] { moduli_ = loadtest::computeModuli(setup_, stages_); })
        || failed([&] { KMAX_ = loadtest::largestTilt(setup_, readings_); }))
        return false;
    setProgress(30);

    bool written = false;
    return !failed([&] { written = writeResults(); }) && written;
}

void clsBERECHNEN::bindTables()
{
    tableE1_ = data::dataObjectOn(QStringLiteral("E1"));
    tableE2_ = data::dataObjectOn(QStringLiteral("E2"));
    tableA1_ = data::dataObjectOn(QStringLiteral("A1"));
    tableA2_ = data::dataObjectOn(QStringLiteral("A2"));
}

// Every value is read in its turn even after a refused one, whose box the data layer has shown.
bool clsBERECHNEN::readSetup()
{
    const bool read[] = {
        tableE1_->DTVS(QStringLiteral("D"), setup_.D),         tableE1_->DTVB(QStringLiteral("M1"), setup_.M1),
        tableE1_->DTVS(QStringLiteral("A1A2"), setup_.A1A2),   tableE1_->DTVS(QStringLiteral("UAB"), setup_.UAB),
        tableE1_->DTVS(QStringLiteral("QEV11"), setup_.QEV11), tableE1_->DTVS(QStringLiteral("QEV12"), setup_.QEV12),
        tableE1_->DTVS(QStringLiteral("QEV21"), setup_.QEV21), tableE1_->DTVS(QStringLiteral("QEV22"), setup_.QEV22),
        tableE1_->DTVS(QStringLiteral("UF"), setup_.UF),
    };
    return std::ranges::all_of(read, [](bool succeeded) { return succeeded; });
}

// Settlements are differences of readings divided by the factor: without it there are none.
bool clsBERECHNEN::readingFactorGiven()
{
    if (setup_.UF != 0)
        return true;
    warn(loadtest::zeroReadingFactorMessage());
    return false;
}

void clsBERECHNEN::readReadings()
{
    int16_t lowest = 0;
    int16_t highest = 0;
    int16_t count = 0;
    tableE2_->INDEX(lowest, highest, count, QStringLiteral("I1"));
    // Rows 0 … highest; an empty value reads as 0, and a missing number as a row without any
    // reading.
    storedReadings_.assign(static_cast<std::size_t>(std::max<int>(highest, 0)) + 1, loadtest::StoredReading{});
    readReadingColumn(QStringLiteral("Q"), &Reading::Q);
    readReadingColumn(QStringLiteral("DET"), &Reading::DET);
    readReadingColumn(QStringLiteral("S1"), &Reading::S1, 0);
    readReadingColumn(QStringLiteral("S2"), &Reading::S2, 1);
    readReadingColumn(QStringLiteral("S3"), &Reading::S3, 2);
}

// One selection per column instead of one per value: the same values, placed by their number,
// read straight from the engine into the rows. A gauge's column also marks the rows read.
void clsBERECHNEN::readReadingColumn(const QString& column, float Reading::*member, std::optional<std::size_t> gauge)
{
    const QString numberColumn = QStringLiteral("I1");
    const std::unique_ptr<platform::ForwardRows> rows = tableE2_->forwardSelection(column, numberColumn);
    const int numberAt = rows->column(numberColumn);
    const int valueAt = rows->column(column);
    while (rows->next()) {
        const platform::Value number = rows->value(numberAt);
        const platform::Value value = rows->value(valueAt);
        if (number.isNull() || value.isNull())
            continue;
        const int i = platform::toInt16(number);
        if (i < 0 || static_cast<std::size_t>(i) >= storedReadings_.size())
            continue;
        loadtest::StoredReading& row = storedReadings_[static_cast<std::size_t>(i)];
        row.values.*member = platform::toSingle(value);
        if (gauge)
            row.gaugeRead[*gauge] = true;
    }
}

// An empty gauge is no reading of 0 mm. A row without any reading is left out: the input form's
// completion gives a row the operator adds a load and a time, never a reading. A row read only in
// part is refused.
bool clsBERECHNEN::readingsSelected()
{
    loadtest::ReadingsInUse inUse = loadtest::readingsInUse(storedReadings_, setup_.M1);
    if (inUse.partlyRead) {
        warn(loadtest::partlyReadMessage(QString::number(*inUse.partlyRead)));
        return false;
    }
    readings_ = std::move(inUse.readings);
    return true;
}

bool clsBERECHNEN::stagesEvaluated()
{
    loadtest::StageEvaluation evaluation = loadtest::evaluateStages(setup_, readings_);
    if (evaluation.problem) {
        const loadtest::StageProblem& problem = *evaluation.problem;
        if (problem.kind == loadtest::StageProblem::Kind::TooFewReadings)
            warn(loadtest::tooFewReadingsMessage(problem.stage, setup_.M1));
        else
            warn(loadtest::shortStageMessage(problem.stage, problem.DET));
        return false;
    }
    stages_ = std::move(evaluation.stages);
    return true;
}

// OK accepts the warning and stops; Cancel evaluates with the presets as they are (see KEPT.md).
bool clsBERECHNEN::rangeChecksAccepted()
{
    const loadtest::LoadRanges ranges = loadtest::findLoadRanges(stages_);
    for (const loadtest::RangeCheck check : loadtest::failedRangeChecks(setup_, ranges)) {
        const Answer answer = platform::msgBox(loadtest::rangeCheckMessage(check, setup_, ranges), Buttons::OKCancel,
                                               Icon::Exclamation, loadtest::evaluationTitle());
        if (answer == Answer::OK)
            return false;
    }
    return true;
}

// A1 and A2 change together or not at all.
bool clsBERECHNEN::writeResults()
{
    platform::Transaction transaction(connectionOf(*tableA1_));
    const bool recordWritten = tableA1_->DVTS(QStringLiteral("EV1"), moduli_.EV1)
        && tableA1_->DVTS(QStringLiteral("KS1"), moduli_.KS1) && tableA1_->DVTS(QStringLiteral("EV2"), moduli_.EV2)
        && tableA1_->DVTS(QStringLiteral("KS2"), moduli_.KS2) && tableA1_->DVTS(QStringLiteral("EV21"), moduli_.EV21)
        && tableA1_->DVTS(QStringLiteral("KMAX"), KMAX_);
    if (!recordWritten)
        return false;
    setProgress(35);

    for (const StageResult& stage : stages_)
        if (!writeStage(stage))
            return false;
    removeStagesBeyond(stages_.size());
    setProgress(45);

    transaction.commit();
    return true;
}

bool clsBERECHNEN::writeStage(const StageResult& stage)
{
    const QString indexColumn = QStringLiteral("I1");
    const data::CriterionValue index(stage.LST);
    return tableA2_->DVTS(QStringLiteral("LST"), static_cast<float>(stage.LST), indexColumn, index)
        && tableA2_->DVTS(QStringLiteral("NRBE"), static_cast<float>(stage.NRBE), indexColumn, index)
        && tableA2_->DVTS(QStringLiteral("Q"), stage.Q, indexColumn, index)
        && tableA2_->DVTS(QStringLiteral("S"), stage.S, indexColumn, index)
        && tableA2_->DVTS(QStringLiteral("KM"), stage.KM, indexColumn, index);
}

// Stage rows of an earlier evaluation with more stages would otherwise still be shown.
void clsBERECHNEN::removeStagesBeyond(std::size_t stageCount)
{
    connectionOf(*tableA2_).Execute(
        QStringLiteral("DELETE FROM [A2] WHERE [ID]=? AND [I1]>=?"),
        {platform::Value::fromInt32(tableA2_->ESPIDW()), platform::Value::fromInt32(static_cast<int32_t>(stageCount))});
}
