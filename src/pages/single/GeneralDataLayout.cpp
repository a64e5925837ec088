/*
 * Turns the values of a single test into placed texts and a frame for figure 14, without drawing
 * anything itself. General data start at fixed heights, while the results hang from a base line
 * that resultsBaseLine derives from the stage table's size. The same base line must go to
 * resultTexts and resultsBox, and the width given to resultsBox must be that of ks1Text, or the
 * frame no longer fits the rows.
 */
#include "pages/single/GeneralDataLayout.h"

#include "pages/single/SingleTestValues.h"
#include "platform/Conversions.h"

#include <cmath>

namespace pages {

namespace {

constexpr float dataLabelX = 2.5f;
constexpr float resultLabelX = 4.5f;
constexpr float valueX = 47;
// The general data rows therefore lie at 3, 7.1 and 11.2 mm.
constexpr float rowPitch = 4.1f;

QString number(float value, const char* pattern) { return platform::format(value, QString::fromLatin1(pattern)); }

// The closing unit belongs to the two loads; the modulus has its own unit, MN/m³, in the row's
// label.
QString subgradeText(float ks, float lower, float upper)
{
    return number(ks, "#0.0") + QStringLiteral(" zw. q = ") + number(lower, "#0.0") + QStringLiteral(" und ")
        + number(upper, "#0.0") + QStringLiteral(" [MN/m²]");
}

void addRow(std::vector<PlacedText>& texts, float labelX, float y, const QString& label, const QString& value)
{
    texts.push_back({labelX, y, label});
    texts.push_back({valueX, y, value});
}

} // namespace

std::vector<PlacedText> generalDataTexts(const SingleTestValues& values)
{
    std::vector<PlacedText> texts;
    addRow(texts, dataLabelX, 3, QStringLiteral("Gerätetyp"),
           values.M1 ? QStringLiteral("Einpunktmessung") : QStringLiteral("Dreipunktmessung"));
    addRow(texts, dataLabelX, 3 + rowPitch, QStringLiteral("Plattendurchmesser [mm]"), number(values.D, "#0"));
    if (values.M1)
        addRow(texts, dataLabelX, 3 + 2 * rowPitch, QStringLiteral("Abstandsverhältnis"), number(values.A1A2, "#0.00"));
    else
        addRow(texts, dataLabelX, 3 + 2 * rowPitch, QStringLiteral("Uhrenabstand [mm]"), number(values.UAB, "#0"));
    return texts;
}

float resultsBaseLine(float tableTopMargin, float tableHeight)
{
    // nearbyint follows the rounding mode in force, by default halves to even: 12 + 59.5 - 1 =
    // 70.5 gives 70, but 71.5 gives 72.
    return std::nearbyint(tableTopMargin + tableHeight - 1.0f);
}

QString ks1Text(const SingleTestValues& values) { return subgradeText(values.KS1, values.QEV11, values.QEV12); }

std::vector<PlacedText> resultTexts(const SingleTestValues& values, float baseLine)
{
    // Results start at row 2, which is 8.2 mm below the base line.
    const auto row = [&](int k) { return baseLine + float(k) * rowPitch; };
    // A missing Ev2 is held as zero, so exactly zero stands for no second loading and prints a
    // dash.
    const bool secondLoading = values.EV2 != 0;
    const QString none = QStringLiteral("-");
    std::vector<PlacedText> texts;
    addRow(texts, resultLabelX, row(2), QStringLiteral("Steifemodul E{t,2}V1 [MN/m²]"), number(values.EV1, "#0.0"));
    addRow(texts, resultLabelX, row(3), QStringLiteral("Bettungsmodul k{t,2}S1 [MN/m³]"), ks1Text(values));
    addRow(texts, resultLabelX, row(4), QStringLiteral("Steifemodul E{t,2}V2 [MN/m²]"),
           secondLoading ? number(values.EV2, "#0.0") : none);
    // KS2 is tested for itself, so this row can show a dash while the Ev2 row shows a number.
    addRow(texts, resultLabelX, row(5), QStringLiteral("Bettungsmodul k{t,2}S2 [MN/m³]"),
           values.KS2 != 0 ? subgradeText(values.KS2, values.QEV21, values.QEV22) : none);
    // The ratio follows Ev2, not its own value.
    addRow(texts, resultLabelX, row(6), QStringLiteral("Verhältnis E{t,2}V2/E{t,2}V1"),
           secondLoading ? number(values.EV21, "#0.0") : none);
    // The optional row comes last, so leaving it out opens no gap and resultsBox only has to be
    // shorter.
    if (!values.M1)
        addRow(texts, resultLabelX, row(7), QStringLiteral("max. Kantung [%]"), number(values.KMAX, "#0.000"));
    return texts;
}

QRectF resultsBox(const SingleTestValues& values, float baseLine, float ks1TextWidth)
{
    // The third value is a width, not a right edge: a ks1 text 40 mm wide ends at 87 mm, and the
    // box, 87 mm wide from 2.5, ends at 89.5.
    return {dataLabelX, baseLine + 6.5, valueX + ks1TextWidth, values.M1 ? 23.0 : 27.5};
}

} // namespace pages
