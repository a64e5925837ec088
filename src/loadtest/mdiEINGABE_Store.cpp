#include "loadtest/mdiEINGABE.h"

#include "data/clsDATEN.h"
#include "grid/clsFLX.h"
#include "loadtest/EvaluationMessages.h"
#include "loadtest/GaugeReadings.h"
#include "loadtest/ReadingsGridLayout.h"
#include "platform/ErrorTrap.h"
#include "platform/FlexGrid.h"
#include "platform/MessageBox.h"
#include "platform/ProductNames.h"
#include "platform/Project.h"
#include "platform/Transaction.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <array>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace {

const QString storeTitle = QStringLiteral("OK");
const QString openTitle = QStringLiteral("Datei/Öffnen");
const QString sortColumn = QStringLiteral("I1");

platform::ErrorTrap trapTitled(const QString& title) { return platform::ErrorTrap(platform::vbFehlerPrefix, title); }

// Runs the steps in order. A run-time error shows the procedure's box: OK goes on with the next
// step, Cancel ends the procedure. False when a step or the user ended it.
bool runSteps(platform::ErrorTrap& trap, const std::vector<std::function<bool()>>& steps)
{
    for (const auto& step : steps) {
        bool goOn = true;
        if (!trap.run([&] { goOn = step(); }) || !goOn)
            return false;
    }
    return true;
}

} // namespace

// Storing and opening end alike: the number boxes one by one with their E1 columns, then the
// readings grid column by column with its E2 columns (the gauges 2 and 3 only when shown).
void mdiEINGABE::addBoxAndReadingSteps(std::vector<Step>& steps, int32_t AKTID, const BoxTransfer& boxTransfer,
                                       const GridTransfer& gridTransfer)
{
    const std::pair<QString, QLineEdit*> numberBoxes[] = {
        {QStringLiteral("A1A2"), txtA1A2_},   {QStringLiteral("UAB"), txtUAB_},
        {QStringLiteral("QV"), txtQV_},       {QStringLiteral("QEV11"), txtQEV11_},
        {QStringLiteral("QEV12"), txtQEV12_}, {QStringLiteral("QEV21"), txtQEV21_},
        {QStringLiteral("QEV22"), txtQEV22_}, {QStringLiteral("UF"), txtUF_}};
    for (const auto& [column, box] : numberBoxes)
        steps.push_back([boxTransfer, column, box] { return boxTransfer(column, *box); });
    steps.push_back([this, AKTID] {
        E2_->setESPIDW(AKTID);
        return true;
    });
    const QStringList& columns = loadtest::readingColumnNames();
    for (int c = 0; c < columns.size(); ++c)
        steps.push_back([this, gridTransfer, c, column = columns[c]] {
            return !readingColumnShown(c) || gridTransfer(column, QString::number(c));
        });
}

bool mdiEINGABE::readyToStore()
{
    bool blankIdentifier = false;
    txtKEN_Validate(blankIdentifier);
    return !blankIdentifier && openEditorCommitted() && noRowPartlyRead();
}

bool mdiEINGABE::OK(int32_t AKTID)
{
    if (busy_ || !readyToStore())
        return false;
    const QScopedValueRollback busy(busy_, true);
    platform::ErrorTrap trap = trapTitled(storeTitle);
    // All of E1 and E2 or nothing: a record stored half would be evaluated as it stands. The
    // data objects of both tables work on the working copy.
    std::optional<platform::Transaction> transaction;
    if (!trap.run([&] { transaction.emplace(platform::project().cnnX()); }) || !transaction)
        return false;
    if (!runSteps(trap, storingSteps(AKTID)))
        return false;
    bool committed = false;
    trap.run([&] {
        transaction->commit();
        committed = true;
    });
    return committed;
}

std::vector<mdiEINGABE::Step> mdiEINGABE::storingSteps(int32_t AKTID)
{
    std::vector<Step> steps{
        [this, AKTID] {
            E1_->setESPIDW(AKTID);
            return true;
        },
        [this] { return E1_->DFTT(QStringLiteral("KEN"), *txtKEN_); },
        [this] {
            E1_->DFTT(QStringLiteral("KOM"), *txtKOM_); // a comment refused does not stop the store
            return true;
        },
        [this] { return E1_->DVTB(QStringLiteral("AKT"), true); },
        [this] { return E1_->DFTM(QStringLiteral("D"), *cboD_); },
        [this] { return E1_->DFTO(QStringLiteral("M1"), *optM1_); },
    };
    addBoxAndReadingSteps(
        steps, AKTID, [this](const QString& column, QLineEdit& box) { return E1_->DFTT(column, box); },
        [this](const QString& column, const QString& gridColumn) {
            return E2_->DFTF(column, msgFLX(0), gridColumn, sortColumn);
        });
    return steps;
}

void mdiEINGABE::OEFFNEN(int32_t AKTID)
{
    if (busy_)
        return;
    const QScopedValueRollback busy(busy_, true);
    platform::ErrorTrap trap = trapTitled(openTitle);
    runSteps(trap, openingSteps(AKTID));
}

std::vector<mdiEINGABE::Step> mdiEINGABE::openingSteps(int32_t AKTID)
{
    std::vector<Step> steps{
        [this, AKTID] {
            E1_->setESPIDW(AKTID);
            return true;
        },
        [this] { return E1_->DTFT(QStringLiteral("KEN"), *txtKEN_); },
        [this] {
            E1_->DTFT(QStringLiteral("KOM"), *txtKOM_); // a comment that cannot be read does not stop it
            return true;
        },
        [this] { return E1_->DTFM(QStringLiteral("D"), *cboD_); },
        [this] {
            bool oneGauge = false;
            if (!E1_->DTVB(QStringLiteral("M1"), oneGauge))
                return false;
            selectGaugeOption(oneGauge);
            return true;
        },
    };
    addBoxAndReadingSteps(
        steps, AKTID, [this](const QString& column, QLineEdit& box) { return E1_->DTFT(column, box); },
        [this](const QString& column, const QString& gridColumn) {
            return E2_->DTFF(column, msgFLX(0), gridColumn, sortColumn);
        });
    steps.push_back([this] {
        FLX(0).AKTUALISIEREN();
        return true;
    });
    steps.push_back([this] {
        MESSUHRENFREIGABE(0);
        return true;
    });
    return steps;
}

// A row read on only some of its gauges would be refused by the evaluation; the operator is told
// while the field sheet is at hand, and nothing is stored. A row without any reading is stored as
// it is: the evaluation leaves it out.
bool mdiEINGABE::noRowPartlyRead()
{
    namespace column = loadtest::readingColumn;
    const platform::FlexGrid& grid = msgFLX(0);
    for (int r = grid.FixedRows(); r < grid.Rows(); ++r) {
        if (gaugesReadIn(r) == loadtest::GaugesRead::Some) {
            platform::msgBox(loadtest::partlyReadMessage(grid.TextMatrix(r, column::Number)), platform::Buttons::OKOnly,
                             platform::Icon::Exclamation, product::programTitle);
            return false;
        }
    }
    return true;
}

loadtest::GaugesRead mdiEINGABE::gaugesReadIn(int row) const
{
    namespace column = loadtest::readingColumn;
    const platform::FlexGrid& grid = msgFLX(0);
    std::array<bool, 3> read{};
    for (std::size_t g = 0; g < read.size(); ++g) {
        const int c = column::Gauge1 + static_cast<int>(g);
        // Before a gauge option is chosen the grid has no gauge columns.
        read[g] = c < grid.Cols() && !grid.TextMatrix(row, c).trimmed().isEmpty();
    }
    return loadtest::gaugesRead(read, !readingColumnShown(column::Gauge2));
}

// The option's change lays out the grid for its gauge count before any reading arrives.
void mdiEINGABE::selectGaugeOption(bool oneGauge) { (oneGauge ? optM1_ : optM3_)->setChecked(true); }

bool mdiEINGABE::readingColumnShown(int column) const
{
    return column < loadtest::readingColumn::Gauge2 || optM3_->isChecked();
}

// An editor left open holds a reading the user sees in the grid; it is stored with the others.
bool mdiEINGABE::openEditorCommitted()
{
    FLX(0).EINFUEGEN(0);
    return txtFLX(0).isHidden() && cboFLX(0).isHidden();
}
