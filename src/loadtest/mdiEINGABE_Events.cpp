#include "loadtest/mdiEINGABE.h"

#include "grid/clsFLX.h"
#include "loadtest/GridEngineCodes.h"
#include "loadtest/ReadingsCompletion.h"
#include "loadtest/ReadingsGridLayout.h"
#include "platform/CommandGuard.h"
#include "platform/ErrorTrap.h"
#include "platform/FlexGrid.h"
#include "platform/MessageBox.h"
#include "platform/ProductNames.h"
#include "platform/WidgetTreeFilter.h"

#include <QApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <memory>

using platform::FlexGrid;
namespace column = loadtest::readingColumn;
namespace code = loadtest::engineCode;

namespace {

constexpr int ReadingsTab = 1;

// The date, clock time, load and elapsed time of data row `row`.
loadtest::ReadingTexts readingAt(const FlexGrid& grid, int row)
{
    return {grid.TextMatrix(row, column::Date), grid.TextMatrix(row, column::Time), grid.TextMatrix(row, column::Load),
            grid.TextMatrix(row, column::Elapsed)};
}

void setChangedText(FlexGrid& grid, int row, int col, const QString& text)
{
    if (grid.TextMatrix(row, col) != text)
        grid.setTextMatrix(row, col, text);
}

} // namespace

void mdiEINGABE::connectEvents()
{
    // The grid's events edit the readings a store reads: never inside a store that lets events run.
    using platform::runUserEvent;
    for (int index = 0; index < GridCount; ++index) {
        FlexGrid* grid = &msgFLX(index);
        connect(grid, &FlexGrid::DblClick, this, [=, this] { runUserEvent([&] { msgFLX_DblClick(index); }); });
        connect(grid, &FlexGrid::KeyPress, this, [=, this](int keyAscii) {
            runUserEvent([&] { msgFLX_KeyPress(index, static_cast<int16_t>(keyAscii)); });
        });
        connect(grid, &FlexGrid::Click, this, [=, this] { runUserEvent([&] { msgFLX_Click(index); }); });
        connect(grid, &FlexGrid::MouseDown, this,
                [=, this](int, int, float x, float) { runUserEvent([&] { msgFLX_MouseDown(index, x); }); });
        connect(grid, &FlexGrid::MouseUp, this,
                [=, this](int, int, float, float) { runUserEvent([&] { msgFLX_MouseUp(index); }); });
        connect(grid, &FlexGrid::Scroll, this, [=, this] { runUserEvent([&] { msgFLX_Scroll(index); }); });
        connect(&cmdH(index), &QPushButton::clicked, this, [=, this] { runUserEvent([&] { cmdH_Click(index); }); });
        connect(&cmdW(index), &QPushButton::clicked, this, [=, this] { runUserEvent([&] { cmdW_Click(index); }); });
        connect(&cmdK(index), &QPushButton::clicked, this, [=, this] { runUserEvent([&] { cmdK_Click(index); }); });
        connect(&cmdE(index), &QPushButton::clicked, this, [=, this] { runUserEvent([&] { cmdE_Click(index); }); });
    }
    // A grid on a tab that is not shown has no size yet to tell which columns are in view: its
    // captions are drawn again when its tab comes up.
    connect(SSTab_, &QTabWidget::currentChanged, this, [this](int tab) {
        if (tab == ReadingsTab)
            drawCaptions(0);
    });
    // Qt reports a change of the checked option, whether the user or the program made it. The
    // options lay the readings grid out again; a change dropped inside a command puts the option
    // back, so that it shows the grid's layout.
    const auto connectGaugeOption = [this](QRadioButton* option, QRadioButton* other, void (mdiEINGABE::*click)()) {
        connect(option, &QRadioButton::toggled, this, [=, this](bool checked) {
            if (!checked || runUserEvent([&] { (this->*click)(); }))
                return;
            const QSignalBlocker quiet(other);
            other->setChecked(true);
        });
    };
    connectGaugeOption(optM1_, optM3_, &mdiEINGABE::optM1_Click);
    connectGaugeOption(optM3_, optM1_, &mdiEINGABE::optM3_Click);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
        if (old == txtKEN_)
            identifierLeftByMouse(now);
    });
    // The form sees every key before the control that has the focus, the cell editors' too.
    controlEvents_ = std::make_unique<platform::WidgetTreeFilter>(*this, *this);
}

void mdiEINGABE::msgFLX_DblClick(int index) { FLX(index).BEARBEITEN(code::OpenOrCommit, 0); }

void mdiEINGABE::msgFLX_KeyPress(int index, int16_t keyAscii)
{
    FLX(index).BEARBEITEN(keyAscii, 0);
    if (keyAscii == code::Enter)
        MESSWERTEPRUEFEN(static_cast<int16_t>(SSTab_->currentIndex()));
}

void mdiEINGABE::msgFLX_Click(int index)
{
    FLX(index).EINFUEGEN(code::OpenOrCommit);
    MESSWERTEPRUEFEN(static_cast<int16_t>(SSTab_->currentIndex()));
}

void mdiEINGABE::msgFLX_MouseDown(int index, float x) { FLX(index).BEARBEITEN(code::FillHandle, x); }

void mdiEINGABE::msgFLX_MouseUp(int index) { FLX(index).EINFUEGEN(code::FillHandle); }

void mdiEINGABE::msgFLX_Scroll(int index)
{
    FLX(index).EINFUEGEN(code::OpenOrCommit);
    drawCaptions(index);
}

// The captions have no error box of their own; a failure is shown here instead of ending the
// program in the middle of an event.
void mdiEINGABE::drawCaptions(int index)
{
    platform::ErrorTrap(platform::vbFehlerPrefix, product::programTitle, platform::Buttons::OKOnly,
                        platform::Icon::Exclamation)
        .run([&] { FLX(index).BESCHRIFTEN(); });
}

void mdiEINGABE::editorKeyPress(int index, int16_t keyAscii)
{
    FLX(index).EINFUEGEN(keyAscii);
    if (keyAscii == code::Enter)
        MESSWERTEPRUEFEN(static_cast<int16_t>(SSTab_->currentIndex()));
}

void mdiEINGABE::cmdH_Click(int index)
{
    FLX(index).EINFUEGEN(code::OpenOrCommit);
    FLX(index).ZEILEEINFUEGEN();
}

void mdiEINGABE::cmdW_Click(int index)
{
    FLX(index).EINFUEGEN(code::OpenOrCommit);
    FLX(index).ZEILEENTFERNEN();
}

void mdiEINGABE::cmdK_Click(int index) { FLX(index).BEARBEITEN(code::Clipboard, 0); }

void mdiEINGABE::cmdE_Click(int index) { FLX(index).EINFUEGEN(code::Clipboard); }

void mdiEINGABE::MESSWERTEPRUEFEN(int16_t tab)
{
    if (tab != ReadingsTab)
        return;
    FlexGrid& grid = msgFLX(0);
    const int first = grid.FixedRows();
    std::vector<loadtest::ReadingTexts> readings;
    for (int r = first; r < grid.Rows(); ++r) {
        readings.push_back(readingAt(grid, r));
        readings.back().read = gaugesReadIn(r) != loadtest::GaugesRead::None;
    }
    loadtest::completeReadings(readings);
    for (int r = first; r < grid.Rows(); ++r) {
        const loadtest::ReadingTexts& completed = readings[static_cast<std::size_t>(r - first)];
        setChangedText(grid, r, column::Date, completed.date);
        setChangedText(grid, r, column::Load, completed.load);
        setChangedText(grid, r, column::Elapsed, completed.elapsed);
    }
    FLX(0).AKTUALISIEREN();

    // Rows above the zero reading are no moments of the test: they need no time.
    const int zeroReading = first + static_cast<int>(loadtest::zeroReadingOf(readings));
    for (int r = zeroReading + 1; r < grid.Rows(); ++r) {
        if (!loadtest::lacksElapsedTime(readingAt(grid, r)))
            continue;
        const platform::Answer answer =
            platform::msgBox(loadtest::missingElapsedTimeMessage(grid.TextMatrix(r, column::Number)),
                             platform::Buttons::OKCancel, platform::Icon::None, product::programTitle);
        if (answer == platform::Answer::OK) {
            grid.setRow(r);
            grid.setCol(grid.TextMatrix(r, column::Time).isEmpty() ? column::Elapsed : column::Time);
            FLX(0).BEARBEITEN(code::OpenOrCommit, 0);
            return;
        }
    }
}
