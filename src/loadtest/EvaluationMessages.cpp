/*
 * Builds the German wording for each reason the evaluation can stop. Each function returns a
 * finished string and keeps no state. The four preset checks share one helper, so they differ only
 * in their opening words, the closing mark and the limits passed in. Loads and minutes are
 * formatted by platform::singleText, stage numbers by QString::number.
 */
#include "loadtest/EvaluationMessages.h"

#include "platform/Conversions.h"

namespace loadtest {

namespace {

// headEnd closes the first sentence after the fixed middle part: a colon for the lower EV1 preset,
// a full stop for the other three.
QString rangeText(const QString& head, float preset, const QString& headEnd, float minimum, float maximum)
{
    return head + " (" + platform::singleText(preset) + ") liegt außerhalb des gültigen Bereiches" + headEnd + "\n"
        + "Minimum: " + platform::singleText(minimum) + ", Maximum: " + platform::singleText(maximum) + "\n"
        + "Ändern Sie bitte die Auswertevorgaben.";
}

} // namespace

QString evaluationTitle() { return QStringLiteral("Auswerten/Neuberechnen"); }

QString zeroReadingFactorMessage() { return QStringLiteral("Umrechnungsfaktor für Meßwert ist 0!"); }

QString tooFewReadingsMessage(int stage, bool oneGauge)
{
    // oneGauge changes only the article: stage 2 reads "Innerhalb der Laststufe 2 sind ..." with
    // one gauge and "Innerhalb einer Laststufe 2 sind ..." with three.
    const QString start =
        oneGauge ? QStringLiteral("Innerhalb der Laststufe ") : QStringLiteral("Innerhalb einer Laststufe ");
    return start + QString::number(stage) + " sind zu wenig Messungen vorhanden.";
}

QString shortStageMessage(int stage, float elapsedMinutes)
{
    return "Innerhalb der Laststufe " + QString::number(stage) + " dauerte der Meßzyklus anstatt 1 Minute nur "
        + platform::singleText(elapsedMinutes) + " Minuten.";
}

QString rangeCheckMessage(RangeCheck check, const TestSetup& setup, const LoadRanges& ranges)
{
    switch (check) {
    case RangeCheck::Ev1Lower:
        return rangeText("Der Wert q1 für die Auswertung von EV1", setup.QEV11, ":", ranges.ev1Minimum,
                         ranges.ev1Maximum);
    case RangeCheck::Ev1Upper:
        return rangeText("Der Wert q2 für die Auswertung von EV1", setup.QEV12, ".", ranges.ev1Minimum,
                         ranges.ev1Maximum);
    case RangeCheck::Ev2Lower:
        return rangeText("Der Wert q1 für die Auswertung von EV2", setup.QEV21, ".", ranges.ev2Minimum,
                         ranges.ev2Maximum);
    case RangeCheck::Ev2Upper:
        return rangeText("Der Wert q2 für die Auswertung von EV2", setup.QEV22, ".", ranges.ev2Minimum,
                         ranges.ev2Maximum);
    }
    // Reached only by a value outside the four enumerators, which yields a null string.
    return {};
}

QString partlyReadMessage(const QString& runningNumber)
{
    return "Bei Messung Nr. " + runningNumber + " sind nicht alle Meßuhren abgelesen.";
}

} // namespace loadtest
