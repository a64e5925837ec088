#include "loadtest/LoadStages.h"

#include "loadtest/Interpolation.h"
#include "loadtest/RequireFinite.h"
#include "platform/RuntimeError.h"

#include <limits>

namespace loadtest {

namespace {

using Direction = ReadingPlace::Direction;

// Reading numbers, stages and positions are 16-bit: a longer list overflows them.
void requireSixteenBitCount(std::size_t count)
{
    if (count > static_cast<std::size_t>(std::numeric_limits<int16_t>::max()) + 1)
        throw platform::RuntimeError(platform::err::Overflow);
}

// How far the gauges moved since the zero reading, in dial units: one gauge its own
// difference, three gauges the mean of theirs.
float dialDifference(const TestSetup& setup, const std::vector<Reading>& readings, std::size_t i)
{
    const Reading& zero = readings.front();
    const Reading& reading = readings[i];
    if (setup.M1)
        return reading.S1 - zero.S1;
    return ((reading.S1 - zero.S1) + (reading.S2 - zero.S2) + (reading.S3 - zero.S3)) / 3;
}

// A lever arm scales the one gauge's movement to the plate's.
float toMillimetres(const TestSetup& setup, float dialUnits)
{
    if (setup.M1)
        return dialUnits / setup.UF * setup.A1A2;
    return dialUnits / setup.UF;
}

float settlement(const TestSetup& setup, const std::vector<Reading>& readings, std::size_t i)
{
    return toMillimetres(setup, dialDifference(setup, readings, i));
}

// The first pair of readings that encloses the one-minute mark, starting in the stage; the
// second reading of the pair is simply the next one of the list. 0 when no pair encloses it.
float settlementAtOneMinute(const TestSetup& setup, const std::vector<Reading>& readings, std::size_t begin,
                            std::size_t end)
{
    for (std::size_t i = begin; i < end && i + 1 < readings.size(); ++i) {
        const float before = readings[i].DET;
        const float after = readings[i + 1].DET;
        if (before <= 1 && after >= 1) {
            const float atOneMinute =
                LININT(before, after, 1, dialDifference(setup, readings, i), dialDifference(setup, readings, i + 1));
            return toMillimetres(setup, atOneMinute);
        }
    }
    return 0;
}

} // namespace

std::vector<ReadingPlace> placeReadings(const std::vector<Reading>& readings)
{
    requireSixteenBitCount(readings.size());
    std::vector<ReadingPlace> places(readings.size());
    for (std::size_t i = 1; i < readings.size(); ++i) {
        const ReadingPlace& previous = places[i - 1];
        const float load = readings[i].Q;
        const float previousLoad = readings[i - 1].Q;
        ReadingPlace& place = places[i];

        const bool newStage = load != previousLoad;
        place.stage = static_cast<int16_t>(previous.stage + (newStage ? 1 : 0));
        place.pos = static_cast<int16_t>(newStage ? 0 : previous.pos + 1);

        if (load > previousLoad)
            place.mark = Direction::Rising;
        else if (load < previousLoad)
            place.mark = Direction::Falling;
        else
            place.mark = previous.mark;
        place.branch = static_cast<int16_t>(previous.branch + (place.mark != previous.mark ? 1 : 0));
    }
    return places;
}

StageEvaluation evaluateStages(const TestSetup& setup, const std::vector<Reading>& readings)
{
    StageEvaluation result;
    if (readings.empty()) {
        result.problem = StageProblem{StageProblem::Kind::TooFewReadings, 0, 0};
        return result;
    }
    const std::vector<ReadingPlace> places = placeReadings(readings);

    // The readings of a stage follow each other, so each stage is one run of the list.
    std::size_t begin = 0;
    while (begin < readings.size()) {
        const int16_t stage = places[begin].stage;
        std::size_t end = begin + 1;
        while (end < readings.size() && places[end].stage == stage)
            ++end;

        if (end - begin < 2) {
            result.problem = StageProblem{StageProblem::Kind::TooFewReadings, stage, 0};
            return result;
        }
        const std::size_t last = end - 1;
        if (readings[last].DET < 1) {
            result.problem = StageProblem{StageProblem::Kind::ShortStage, stage, readings[last].DET};
            return result;
        }
        // Reading 0 is the zero reading, so stage 0 starts its creep at reading 1.
        const std::size_t first = stage == 0 ? 1 : begin;

        StageResult stageResult;
        stageResult.LST = places[last].stage;
        stageResult.NRBE = places[last].branch;
        stageResult.Q = readings[last].Q;
        stageResult.S = requireFinite(settlement(setup, readings, last));
        const float atStart = settlement(setup, readings, first);
        stageResult.KM = requireFinite(settlementAtOneMinute(setup, readings, begin, end) - atStart);
        result.stages.push_back(stageResult);

        begin = end;
    }
    return result;
}

} // namespace loadtest
