#pragma once

#include "loadtest/GaugeReadings.h"
#include "loadtest/LoadStages.h"
#include "loadtest/Moduli.h"
#include "loadtest/Reading.h"
#include "loadtest/TestSetup.h"

#include <QString>
#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

class clsDATEN;

// Evaluates the current test record (the first active one): reads its set-up from E1 and its
// readings from E2, divides them into load stages, and writes the moduli, the tilt and the stage
// results into A1 and A2. One object serves one evaluation.
class clsBERECHNEN {
public:
    clsBERECHNEN();
    ~clsBERECHNEN();
    clsBERECHNEN(const clsBERECHNEN&) = delete;
    clsBERECHNEN& operator=(const clsBERECHNEN&) = delete;

    // True when the results are written. False after a check's message, an error box, or a read
    // or write the data layer refused: results computed past a failure are never stored, so the
    // evaluation ends there, and A1 and A2 keep what they held before.
    bool BERECHNUNG();

private:
    void bindTables();
    bool readSetup();
    void readReadings();
    void readReadingColumn(const QString& column, float loadtest::Reading::*member,
                           std::optional<std::size_t> gauge = std::nullopt);
    bool readingsSelected();
    bool stagesEvaluated();
    bool readingFactorGiven();
    bool rangeChecksAccepted();
    bool writeResults();
    bool writeStage(const loadtest::StageResult& stage);
    void removeStagesBeyond(std::size_t stageCount);

    std::unique_ptr<clsDATEN> tableE1_;
    std::unique_ptr<clsDATEN> tableE2_;
    std::unique_ptr<clsDATEN> tableA1_;
    std::unique_ptr<clsDATEN> tableA2_;

    loadtest::TestSetup setup_;
    std::vector<loadtest::StoredReading> storedReadings_; // by their number I1
    std::vector<loadtest::Reading> readings_;             // those the evaluation goes by
    std::vector<loadtest::StageResult> stages_;
    loadtest::Moduli moduli_;
    float KMAX_ = 0;
};
