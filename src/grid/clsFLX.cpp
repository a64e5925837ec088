/*
 * Drives a FlexGrid through the column model in model_. The setters store column properties there
 * and carry many of them into the grid, the editing commands hand typed text, clipboard blocks and
 * row changes to helpers, and AKTUALISIEREN rewrites index numbers, formats and elapsed times from
 * what the cells hold. A grid has to be bound first, because setEFLX sizes its columns and resets
 * the model by way of setELSB. Where steps run through an ErrorTrap, a false from its run ends
 * what follows. Several row commands also act on a coupled clsFLX.
 */
#include "grid/clsFLX.h"

#include "grid/BlockCommands.h"
#include "grid/ElapsedTime.h"
#include "grid/GridRows.h"
#include "grid/LoggerImport.h"
#include "grid/RowFilterQuestions.h"
#include "grid/RunningIndex.h"

#include "platform/BusyCursor.h"
#include "platform/CheckedElement.h"
#include "platform/Conversions.h"
#include "platform/DrawingSurface.h"
#include "platform/ErrorTrap.h"
#include "platform/FlexGrid.h"
#include "platform/RuntimeError.h"
#include "platform/ScreenSurface.h"
#include "platform/Twips.h"

#include <QFile>
#include <QScopedValueRollback>
#include <algorithm>
#include <bit>
#include <charconv>
#include <cstdint>

using platform::twipsToPixels;

using grid::ColumnModel;
using platform::element;
using platform::ErrorTrap;
using platform::FlexGrid;
using platform::RuntimeError;

namespace {

constexpr double TwipsPerMm = platform::DrawingSurface::kTwipsPerMillimetre;
constexpr double CaptionPictureInsetTwips = TwipsPerMm / 2; // half a millimetre inside the grid's corner
constexpr double DefaultWidthMm = 15;
constexpr int16_t RowAbove = -1;
// BEARBEITEN and EINFUEGEN take commands and typed characters in one parameter. Characters start
// at 33, so 13, 0 and the negative codes stay free for commands.
constexpr int16_t EnterKey = 13;
constexpr int16_t OpenWithCellText = 0;
constexpr int16_t FirstTypedCharacter = 33;
constexpr int16_t CopyOrPaste = -1;
constexpr int16_t FillHandle = -2;
constexpr int16_t DefaultFontSize = 11;
constexpr int32_t Black = 0;

ErrorTrap trapFor(const char* title, const QString& prefix = platform::vbErrorPrefix)
{
    // Some titles hold umlauts, as in Einfügen, so the bytes are decoded as UTF-8.
    return ErrorTrap(prefix, QString::fromUtf8(title));
}

// Rows of a grid sized by the index bounds, in the 16-bit arithmetic the bounds are given in.
int16_t checked16(int value) { return platform::toInt16(platform::Value::fromInt32(value)); }

// A twip is 1/1440 inch, so the default width of 15 mm comes to about 850 twips.
int twipsOf(double widthMm)
{
    // Halves go to the even neighbour.
    return platform::toInt32(platform::Value::fromDouble(widthMm * TwipsPerMm));
}

// The texts of elapsed values in their column's format. Readings taken at a steady pace repeat
// the value row after row: it is formatted once for the rows that repeat it.
class ElapsedTexts {
public:
    // The returned reference points at the one stored text, so it holds only until the next call
    // with another value or pattern.
    const QString& of(float elapsed, const std::optional<QString>& pattern)
    {
        // Comparing the bits instead of the numbers keeps 0 and -0 apart, whose texts may differ,
        // and lets a repeated NaN count as a repeat.
        if (!last_ || std::bit_cast<uint32_t>(*last_) != std::bit_cast<uint32_t>(elapsed) || lastPattern_ != pattern) {
            const platform::Value value = platform::Value::fromSingle(elapsed);
            text_ = pattern ? platform::format(value, *pattern) : platform::toText(value);
            last_ = elapsed;
            lastPattern_ = pattern;
        }
        return text_;
    }

private:
    std::optional<float> last_; // none before the first value is formatted
    std::optional<QString> lastPattern_;
    QString text_;
};

// A bound control, or "object variable not set" when there is none.
template <class Control>
Control& required(Control* control)
{
    // Throwing here turns a null control into an error that the surrounding trap can report, where
    // a plain dereference would be undefined.
    if (!control)
        throw RuntimeError(platform::err::ObjectNotSet);
    return *control;
}

} // namespace

// Throws while no grid is bound, so code that uses grid_ directly relies on an earlier call of
// this or on its own null test.
FlexGrid& clsFLX::grid() const { return required(grid_.data()); }

// Runs all the steps for column 0, then all for column 1 and so on, each step under the trap on
// its own. A false from the trap ends both loops, and the caller learns from the result whether to
// go on.
bool clsFLX::forEachColumn(ErrorTrap& trap, std::initializer_list<std::function<void(int col)>> steps)
{
    if (!trap.run([&] { grid(); }))
        return false;
    // The pointer and the column count are read afresh on each turn, because a step may change
    // either.
    for (int c = 0; grid_ && c < grid_->Cols(); ++c)
        for (const auto& step : steps)
            if (!trap.run([&] { step(c); }))
                return false;
    return true;
}

// ---- binding --------------------------------------------------------------------------------

void clsFLX::setEFLX(FlexGrid* grid)
{
    // The steps build on each other: the grid is bound before its columns are counted, and the
    // width list must be filled before setELSB, which takes the column count from its length. A
    // null grid is stored too and makes the second step throw.
    ErrorTrap trap = trapFor("MSFlexGrid / FLX");
    std::vector<double> widths;
    trap.run({
        [&] { grid_ = grid; },
        [&] { widths.assign(this->grid().Cols(), DefaultWidthMm); },
        [&] { this->grid().setRows(this->grid().FixedRows() + 1); },
        [&] { setELSB(widths); },
        [&] { setEDET(RowAbove); },
    });
}

std::shared_ptr<clsFLX> clsFLX::EFLXK()
{
    // Made on first use, so the result is not null even after setEFLXK was given null. An object
    // made here has no grid, which is why callers test coupled.grid_ before using it.
    if (!coupled_)
        coupled_ = std::make_shared<clsFLX>();
    return coupled_;
}

void clsFLX::setEFLXK(std::shared_ptr<clsFLX> coupled) { coupled_ = std::move(coupled); }

void clsFLX::setETXT(QLineEdit* textBox)
{
    // A null box throws before bindTextBox is reached, so the box bound earlier stays in use.
    trapFor("MSFlexGrid / TXT").run([&] { editors_.bindTextBox(&required(textBox)); });
}

void clsFLX::setECBO(QComboBox* comboBox)
{
    trapFor("MSFlexGrid / CBO").run([&] { editors_.bindComboBox(&required(comboBox)); });
}

void clsFLX::setEPIC(platform::ScreenSurface* picture)
{
    // Unlike the text and combo box, a null picture is bound as well: that is the state in which
    // BESCHRIFTEN draws nothing. Only the placing below needs a picture and a grid.
    captions_.bind(picture);
    trapFor("MSFlexGrid / PIC").run([&] {
        QWidget& placed = required(picture);
        const FlexGrid& g = grid();
        placed.move(twipsToPixels(g.Left() + CaptionPictureInsetTwips, g),
                    twipsToPixels(g.Top() + CaptionPictureInsetTwips, g));
    });
}

// ---- column model ---------------------------------------------------------------------------

void clsFLX::setELSB(const std::vector<double>& widthsMm)
{
    // The number of widths decides the number of columns. Everything else known about the columns
    // is reset here, so captions, kinds, formats and limits have to be set after the widths.
    ErrorTrap trap = trapFor("MSFlexGrid / LSB");
    model_.widthsMm = widthsMm;
    if (!trap.run([&] { grid().setCols(static_cast<int>(widthsMm.size())); }))
        return;
    const bool goOn = forEachColumn(trap,
                                    {
                                        [&](int c) { grid_->setColWidth(c, twipsOf(element(model_.widthsMm, c))); },
                                        [&](int c) { grid_->setFixedAlignment(c, FlexGrid::AlignCenterCenter); },
                                    });
    // The lists are reset to the new column count before the setters below go through them column
    // by column.
    if (!goOn || !trap.run([&] { model_.resetColumns(grid().Cols()); }))
        return;
    // Each of these setters gets the model's own list back. The assignment inside changes nothing,
    // and the call is made to carry the fresh values into the grid.
    setELST1(model_.captionLine1);
    setELSTYP(model_.kinds);
    setELA(model_.alignments);
    setEBOH(true);
    // The empty name and the size 0 stand for the defaults, Arial at 11 points.
    SCHRIFTEINSTELLUNGEN(QString(), 0, false, false, false, Black);
}

void clsFLX::setELST1(const QStringList& captions)
{
    ErrorTrap trap = trapFor("MSFlexGrid / LST1");
    model_.captionLine1 = captions;
    forEachColumn(trap, {[&](int c) { grid_->setTextMatrix(0, c, element(model_.captionLine1, c)); }});
}

// Row 0 takes on the height for two lines when SCHRIFTEINSTELLUNGEN next runs setHeaderHeight.
void clsFLX::setELST2(const QStringList& captions) { model_.captionLine2 = captions; }

void clsFLX::setELSTTT(const QStringList& toolTips) { model_.toolTips = toolTips; }

void clsFLX::setELSTYP(const std::vector<int16_t>& kinds)
{
    ErrorTrap trap = trapFor("LSTYP - FlexGrid");
    model_.kinds = kinds;
    // Cleared before noteKindOf fills it again, since a kind missing from the new list would
    // otherwise still point at its old column.
    model_.kindColumns.fill(ColumnModel::NoColumn);
    if (!forEachColumn(trap, {[&](int c) { model_.noteKindOf(c); }}))
        return;
    // As many leading columns are fixed as there are index levels, which are known only once all
    // kinds are noted.
    const bool goOn = trap.run({
        [&] { grid().setFixedCols(model_.indexLevels()); },
        [&] {
            model_.indexStarts = {0, 0, 0};
        },
    });
    if (goOn)
        setELINDEXMAX(int32_t{0}); // renumbers from 0 and keeps the maxima and the rows
}

std::optional<QStringList> clsFLX::ELCBO(int16_t INDEX) const { return element(model_.comboItems, INDEX); }

void clsFLX::setELCBO(int16_t INDEX, const QStringList& items)
{
    ErrorTrap trap = trapFor("MSFlexGrid / LCBO");
    trap.run([&] {
        // The result is dropped: the call is there for its check of INDEX, as the plain subscript
        // in the next statement has none.
        element(model_.comboItems, INDEX);
        model_.comboItems[INDEX] = items;
    });
}

void clsFLX::setELFORMAT(const std::vector<std::optional<QString>>& formats) { model_.formats = formats; }

void clsFLX::setELA(const std::vector<int16_t>& alignments)
{
    ErrorTrap trap = trapFor("MSFlexGrid / LA ");
    model_.alignments = alignments;
    // Header cells are centred whatever the code says; the code decides only how the column's data
    // cells are aligned.
    forEachColumn(trap,
                  {
                      [&](int c) { grid_->setFixedAlignment(c, FlexGrid::AlignCenterCenter); },
                      [&](int c) {
                          switch (element(model_.alignments, c)) {
                          case 0:
                              grid_->setColAlignment(c, FlexGrid::AlignLeftCenter);
                              break;
                          case 1:
                              grid_->setColAlignment(c, FlexGrid::AlignCenterCenter);
                              break;
                          case 2:
                              grid_->setColAlignment(c, FlexGrid::AlignRightCenter);
                              break;
                          default:
                              break; // any other code leaves the column as it was
                          }
                      },
                  });
}

void clsFLX::setELMIN(const std::vector<std::optional<float>>& limits) { model_.lowerLimits = limits; }

void clsFLX::setELMAX(const std::vector<std::optional<float>>& limits) { model_.upperLimits = limits; }

// Belongs between setELSTYP, which puts the starts back to 0, and setELINDEXMAX, which works out
// the row count from them. This method renumbers the rows there are and adds or removes none.
void clsFLX::setELINDEXMIN(const grid::IndexSetting& starts)
{
    ErrorTrap trap = trapFor("MSFlexGrid / LINDEXMIN");
    model_.indexStartSetting = starts;
    auto& s = model_.indexStarts;
    if (std::holds_alternative<std::monostate>(starts)) {
        s = {0, 0, 0};
    } else if (const auto* single = std::get_if<int16_t>(&starts)) {
        s = {*single, 0, 0};
    } else if (const auto* list = std::get_if<std::vector<int16_t>>(&starts)) {
        // A list needs two or three entries; with another length the starts stay as they were.
        if (list->size() == 2)
            s = {(*list)[0], (*list)[1], 0};
        else if (list->size() == 3)
            s = {(*list)[0], (*list)[1], (*list)[2]};
    }
    trap.run([&] { NUMMERIEREN(); });
}

void clsFLX::setELINDEXMAX(const grid::IndexSetting& maxima)
{
    ErrorTrap trap = trapFor("MSFlexGrid / ELINDEXMAX");
    model_.indexMaximumSetting = maxima;
    // The row count is set to one full run of the lower levels. A setting that matches no branch,
    // such as the int32_t 0 from setELSTYP, leaves maxima and rows alone and only leads to the
    // renumbering.
    const bool goOn = trap.run([&] {
        const auto& s = model_.indexStarts;
        if (std::holds_alternative<std::monostate>(maxima)) {
            // Without maxima the grid shrinks to a single data row.
            model_.indexMaximum2 = model_.indexMaximum3 = 0;
            grid().setRows(grid().FixedRows() + 1);
        } else if (const auto* single = std::get_if<int16_t>(&maxima)) {
            model_.indexMaximum2 = *single;
            model_.indexMaximum3 = 0;
            // With start 1 and maximum 5 on level 2 this gives 5 - 1 + 1 = 5 data rows below the
            // fixed ones.
            grid().setRows(checked16(grid().FixedRows() + checked16(checked16(*single - s[1]) + 1)));
        } else if (const auto* list = std::get_if<std::vector<int16_t>>(&maxima)) {
            model_.indexMaximum2 = element(*list, 0);
            model_.indexMaximum3 = element(*list, 1);
            const int16_t groups2 = checked16(checked16(model_.indexMaximum2 - s[1]) + 1);
            const int16_t groups3 = checked16(checked16(model_.indexMaximum3 - s[2]) + 1);
            // Starts of 1 with maxima 4 and 3 give 4 * 3 = 12 data rows. The product is formed as
            // an int, so 200 * 200 reaches checked16 as 40000 and not as a wrapped number.
            grid().setRows(checked16(grid().FixedRows() + checked16(groups2 * groups3)));
        }
    });
    if (goOn)
        trap.run([&] { NUMMERIEREN(); });
}

void clsFLX::setELSELEK(const QStringList& keys) { model_.importKeys = keys; }

QString clsFLX::EMATRIX(int16_t SPALTENR, int16_t ZEILENR)
{
    ErrorTrap trap = trapFor("MSFlexGrid / EMATRIX");
    QString text;
    trap.run([&] { text = grid().TextMatrix(SPALTENR, ZEILENR); });
    return text;
}

void clsFLX::setEMATRIX(int16_t SPALTENR, int16_t ZEILENR, const std::vector<QStringList>& values)
{
    ErrorTrap trap = trapFor("MSFlexGrid / EMATRIX");
    trap.run([&] { grid().setTextMatrix(SPALTENR, ZEILENR, element(element(values, SPALTENR), ZEILENR)); });
}

// Read by appendRow: false keeps Enter on the final cell from adding a row.
void clsFLX::setEBOH(bool appendOnEnter) { model_.appendOnEnter = appendOnEnter; }

void clsFLX::setEDET(int16_t rule) { model_.referenceRowRule = rule; }

void clsFLX::setReadingColumns(const std::vector<int>& columns) { model_.readingColumns = columns; }

// ---- running index and refresh --------------------------------------------------------------

void clsFLX::NUMMERIEREN()
{
    // There is no trap in here, so a missing grid or a counter overflow leaves as an exception for
    // the caller to handle. Without index levels the method returns before it needs a grid.
    const int levels = model_.indexLevels();
    if (levels == 0)
        return;
    FlexGrid& g = grid();
    // With two levels, starts of 0 and a level 2 maximum of 2, the rows read 0 0, 0 1, 0 2, 1 0
    // and so on.
    grid::RunningIndex index(levels, model_.indexStarts, model_.indexMaximum2, model_.indexMaximum3);
    for (int r = g.FixedRows(); r < g.Rows(); ++r) {
        const std::array<int16_t, 3> values = index.rowValues();
        for (int level = 0; level < levels; ++level) {
            // Renumbering mostly finds the numbers in place: only a changed one is written.
            char digits[8];
            // The longest 16-bit number, -32768, takes 6 characters, so the 8 in the buffer are
            // enough. The text is built there to spare a QString for numbers that are already in
            // place.
            const QLatin1String number(digits, std::to_chars(std::begin(digits), std::end(digits), values[level]).ptr);
            const int col = model_.kindColumns[level];
            if (!g.readTextMatrix(r, col, [&](const QString& text) { return text == number; }))
                g.setTextMatrix(r, col, QString(number));
        }
        index.countOn();
    }
}

void clsFLX::SCHRIFTEINSTELLUNGEN(const QString& SCHRIFTART, int16_t SCHRIFTGROESSE, bool FETT, bool UNTERSTRICHEN,
                                  bool KURSIV, int32_t FARBE)
{
    ErrorTrap trap = trapFor("MSFlexGrid / Schrifteinstellungen", platform::vbErrorPrefixNoBlank);
    // Takes a copy of the current font, changes it and sets it back, so each step keeps what the
    // earlier ones set. The call of grid() also vouches for grid_ in the last line.
    const auto changeFont = [this](const std::function<void(QFont&)>& change) {
        QFont font = grid().Font();
        change(font);
        grid_->setFont(font);
    };
    // The grid's font and colour are settled first, because the header height, the editors and the
    // captions are then derived from the grid.
    trap.run({
        [&] {
            changeFont([&](QFont& f) { f.setFamily(SCHRIFTART.isEmpty() ? QStringLiteral("Arial") : SCHRIFTART); });
        },
        [&] { changeFont([&](QFont& f) { f.setPointSize(SCHRIFTGROESSE < 1 ? DefaultFontSize : SCHRIFTGROESSE); }); },
        [&] {
            changeFont([&](QFont& f) {
                f.setBold(FETT);
                f.setItalic(KURSIV);
                f.setUnderline(UNTERSTRICHEN);
            });
        },
        // System colours are negative: they give black as well.
        [&] { grid().setForeColor(FARBE < 1 ? Black : FARBE); },
        [&] { setHeaderHeight(); },
        [&] { editors_.takeFontOf(grid()); },
        [&] { captions_.takeFont(grid().Font(), grid().ForeColor()); },
    });
}

void clsFLX::setHeaderHeight()
{
    FlexGrid& g = grid();
    // One caption line, or two when a second line was given.
    const int lines = model_.captionLine2 ? 2 : 1;
    // With cells 300 twips high, two caption lines make the header 600 high.
    g.setRowHeight(0, lines * g.CellHeight());
}

void clsFLX::BESCHRIFTEN()
{
    // A missing picture or an empty caption list is an ordinary state here and passes without a
    // message.
    if (!captions_.picture() || model_.captionLine1.isEmpty())
        return;
    captions_.draw(grid(), model_);
    setELA(model_.alignments);
}

void clsFLX::formatColumn(int col)
{
    const std::optional<QString>& pattern = element(model_.formats, col);
    // An empty pattern gives every text back as it is.
    if (!pattern || pattern->isEmpty())
        return;
    FlexGrid& g = grid();
    // Only data rows are changed. Empty cells skip the conversion, so a cell without a value stays
    // blank.
    g.changeColumn(col, g.FixedRows(), [&](const QString& text) {
        return text.isEmpty() ? text : platform::format(platform::Value::fromText(text), *pattern);
    });
}

void clsFLX::AKTUALISIEREN()
{
    // The elapsed times come last because they are computed from the date and time texts as the
    // formatting has left them. They are formatted as they are written.
    ErrorTrap trap = trapFor("MSFlexGrid / Aktulisieren");
    if (trap.run([&] { NUMMERIEREN(); }) && forEachColumn(trap, {[&](int c) { formatColumn(c); }}))
        writeElapsedTimes(trap);
}

void clsFLX::writeElapsedTimes(ErrorTrap& trap)
{
    // One slot each for date, time and elapsed time, filled by the distance of the kind from Date,
    // so the three kinds must stay consecutive. If a kind occurs twice, the later column wins.
    std::array<int, 3> timeColumns{ColumnModel::NoColumn, ColumnModel::NoColumn, ColumnModel::NoColumn};
    const bool found = trap.run([&] {
        for (int c = 0; c < grid().Cols(); ++c) {
            const int16_t k = element(model_.kinds, c);
            if (k >= grid::kind::Date && k <= grid::kind::ElapsedTime)
                timeColumns[k - grid::kind::Date] = c;
        }
    });
    const auto [dateCol, timeCol, elapsedCol] = timeColumns;
    if (!found || elapsedCol == ColumnModel::NoColumn)
        return;
    FlexGrid& g = *grid_;
    std::vector<int> rows;
    if (!trap.run([&] { rows = momentRows(); }))
        return;
    const bool noClock = dateCol == ColumnModel::NoColumn && timeCol == ColumnModel::NoColumn;
    // The first moment is the zero point and gets 0 without any calculation. With no moments at
    // all the 0 goes into the first data row.
    const bool ready = trap.run({
        [&] { g.setTextMatrix(rows.empty() ? g.FixedRows() : rows.front(), elapsedCol, QStringLiteral("0")); },
        [&] {
            // Without a clock to read, every row would fail alike: report it once.
            if (noClock)
                throw RuntimeError(platform::err::SubscriptOutOfRange);
        },
    });
    // noClock is tested beside ready, so the loop is not entered without a clock, whatever the
    // trap answers.
    if (!ready || noClock)
        return;
    const bool hasDate = dateCol != ColumnModel::NoColumn;
    const bool hasTime = timeCol != ColumnModel::NoColumn;
    // Each row is read once, though it may be the reference of many rows below; the loop writes
    // only the elapsed-time column, so what was read stays valid.
    std::vector<std::optional<grid::ReadingMoment>> moments(g.Rows());
    grid::MomentReader reader(hasDate, hasTime);
    const QString noText;
    // Lends the row's text of the column to `read`, the empty text where the grid has no such
    // column.
    const auto withText = [&](int row, int col, const auto& read) {
        // Both branches return what `read` returns, so a missing date or time column looks to the
        // reader like an empty cell.
        return col == ColumnModel::NoColumn ? read(noText) : g.readTextMatrix(row, col, read);
    };
    // Reads a row on first demand and keeps the result. The vector is not resized afterwards, so
    // two references can be held at once, as the call of elapsedValue needs.
    const auto momentAt = [&](int row) -> const grid::ReadingMoment& {
        std::optional<grid::ReadingMoment>& moment = moments[row];
        if (!moment)
            moment = withText(row, dateCol, [&](const QString& date) {
                // The calls are nested because both texts are only lent: reading happens while the
                // two are at hand.
                return withText(row, timeCol, [&](const QString& time) { return reader.read(date, time); });
            });
        return *moment;
    };
    const int16_t rule = model_.referenceRowRule;
    // The rule counts rows from 1 at the first of them; here they are the moments alone.
    const auto rowOf = [&](int place) { return rows[static_cast<std::size_t>(place - 1)]; };
    // Compares two moments by their text in column `rule`. referenceRow gets it as a callback and
    // passes places in the list, not grid rows.
    const auto sameText = [&](int place, int otherPlace) {
        return g.readTextMatrix(rowOf(place), rule, [&](const QString& text) {
            return g.readTextMatrix(rowOf(otherPlace), rule,
                                    [&](const QString& otherText) { return text == otherText; });
        });
    };
    ElapsedTexts texts;
    // Starts at the second place, since the first already holds its 0. With readings in grid rows
    // 1, 2 and 4, place 3 is row 4, and the empty row 3 takes no part.
    for (int place = 2; place <= static_cast<int>(rows.size()); ++place) {
        const bool goOn = trap.run([&] {
            const int reference = rowOf(grid::referenceRow(place, rule, sameText));
            const std::optional<float> elapsed =
                grid::elapsedValue(momentAt(reference), momentAt(rowOf(place)), hasTime);
            // Where no elapsed value can be given, the cell keeps what it held.
            if (elapsed)
                g.setTextMatrix(rowOf(place), elapsedCol, texts.of(*elapsed, element(model_.formats, elapsedCol)));
        });
        if (!goOn)
            return;
    }
}

// The rows that are moments of the test, in order: those holding a reading, or every data row
// where the grid names no reading columns.
std::vector<int> clsFLX::momentRows() const
{
    // Uses grid_ without a test, so the caller must have made sure of a bound grid.
    const FlexGrid& g = *grid_;
    const auto holdsReading = [&](int row) {
        // One filled reading column is enough, and a cell with nothing but blanks counts as empty.
        return model_.readingColumns.empty() || std::ranges::any_of(model_.readingColumns, [&](int col) {
                   return g.readTextMatrix(row, col, [](const QString& text) { return !text.trimmed().isEmpty(); });
               });
    };
    std::vector<int> rows;
    for (int r = g.FixedRows(); r < g.Rows(); ++r)
        if (holdsReading(r))
            rows.push_back(r);
    return rows;
}

// ---- editing --------------------------------------------------------------------------------

void clsFLX::BEARBEITEN(int16_t BOB, float X)
{
    ErrorTrap trap = trapFor("MSFlexGrid / Bearbeiten");
    // Codes without a branch, such as 8 or the blank at 32, do nothing.
    if (BOB == EnterKey)
        appendRow(trap);
    else if (BOB == OpenWithCellText || BOB >= FirstTypedCharacter)
        trap.run([&] { editors_.open(grid(), model_, BOB, trap); });
    else if (BOB == CopyOrPaste)
        trap.run([&] { grid::copySelection(grid(), trap); });
    else if (BOB == FillHandle)
        trap.run([&] {
            // X is compared with the current cell's position to choose the pointer, so it has to
            // be in the grid's own units.
            FlexGrid& g = grid();
            g.setMousePointer(grid::fillPointerAt(g.CellLeft(), g.CellWidth(), X));
        });
}

void clsFLX::appendRow(ErrorTrap& trap)
{
    bool onFinalCell = false;
    // Enter adds a row only from the last column of the last row; anywhere else it changes nothing
    // here.
    if (!trap.run([&] { onFinalCell = grid().Col() == grid().Cols() - 1 && grid().Row() == grid().Rows() - 1; }))
        return;
    if (!onFinalCell || !model_.appendOnEnter)
        return;
    FlexGrid& g = *grid_;
    // The row must exist before it can become the current one. The cursor then goes to its first
    // column that is not fixed, and the view scrolls back to the left to show it.
    const bool goOn = trap.run({
        [&] { g.setRows(g.Rows() + 1); },
        [&] { g.setRow(g.Rows() - 1); },
        [&] { g.setCol(g.FixedCols()); },
        [&] { g.setLeftCol(g.FixedCols()); },
    });
    if (!goOn)
        return;
    clsFLX& coupled = *EFLXK();
    if (coupled.grid_) {
        FlexGrid& k = *coupled.grid_;
        // The coupled grid grows by a row too, wherever its own cursor stands and whatever its
        // appendOnEnter says. It is numbered before this grid, which stays unnumbered if the trap
        // ends the steps here.
        const bool coupledDone = trap.run({
            [&] { k.setRows(k.Rows() + 1); },
            [&] { k.setRow(k.Rows() - 1); },
            [&] { k.setCol(k.FixedCols()); },
            [&] { coupled.NUMMERIEREN(); },
        });
        if (!coupledDone)
            return;
    }
    trap.run([&] { NUMMERIEREN(); });
}

void clsFLX::EINFUEGEN(int16_t BOE)
{
    ErrorTrap trap = trapFor("MSFlexGrid / Einfügen");
    // The codes of BEARBEITEN return here with the finishing half of each action: an open editor
    // is committed, -1 pastes and -2 fills. With no editor open, Enter and 0 do nothing.
    if ((BOE == EnterKey || BOE == OpenWithCellText) && editors_.isOpen())
        trap.run([&] { editors_.commit(grid(), model_, trap); });
    else if (BOE == CopyOrPaste)
        trap.run([&] { grid::pasteIntoSelection(grid(), trap); });
    else if (BOE == FillHandle)
        trap.run([&] { grid::fillSelection(grid(), trap); });
}

// ---- rows and tool tips ---------------------------------------------------------------------

void clsFLX::ZEILEEINFUEGEN()
{
    ErrorTrap trap = trapFor("MSFlexGrid / Zeile einfügen");
    // Marks this object as busy while the command is passed on. When two grids are coupled to each
    // other, the second finds the first marked and does not send the command back, which would go
    // on without end. The old value returns on each way out.
    const QScopedValueRollback running(rowCommandRunning_, true);
    // The coupled grid follows only if insertRow reports success here, so a failed insertion is
    // not repeated there.
    if (trap.run([&] { grid(); }) && grid::insertRow(*grid_, trap, [this] { NUMMERIEREN(); }))
        repeatOnCoupled(&clsFLX::ZEILEEINFUEGEN);
}

void clsFLX::ZEILEENTFERNEN()
{
    ErrorTrap trap = trapFor("MSFlexGrid / Zeile eintfernen");
    // The same guard as for inserting, needed because removal is passed on as well.
    const QScopedValueRollback running(rowCommandRunning_, true);
    if (trap.run([&] { grid(); }) && grid::removeRow(*grid_, trap, [this] { NUMMERIEREN(); }))
        repeatOnCoupled(&clsFLX::ZEILEENTFERNEN);
}

void clsFLX::repeatOnCoupled(void (clsFLX::*rowCommand)())
{
    // Takes the command as a member pointer, so that the coupled object runs it with its own trap,
    // guard and numbering. Through its own coupling it may pass the command further, until it
    // meets an object already marked.
    clsFLX& coupled = *EFLXK();
    if (coupled.grid_ && !coupled.rowCommandRunning_)
        (coupled.*rowCommand)();
}

void clsFLX::TOOLTIP(float X, float)
{
    ErrorTrap trap = trapFor("MSFlexGrid / ToolTip");
    QString tip;
    const bool found = trap.run([&] {
        const FlexGrid& g = grid();
        // Adds up the visible columns from the left until the sum passes X. With columns 850 wide
        // and X at 1000, the sums are 850 and 1700, so the second visible column gives the tip.
        float widths = 0;
        for (int c = 0; c < g.Cols(); ++c) {
            // Columns out of view take up no room on screen, so their widths must not count.
            if (!g.ColIsVisible(c))
                continue;
            widths += float(g.ColWidth(c));
            if (widths > X) {
                tip = element(model_.toolTips, c);
                return;
            }
        }
    });
    // To the right of the last column the tip is still empty, and setting it clears the previous
    // one. The caption picture gets the same text, since it lies over the grid's corner.
    if (found)
        trap.run({
            [&] { grid().setToolTipText(tip); },
            [&] { captions_.setToolTip(tip); },
        });
}

void clsFLX::ZEILENFILTER()
{
    ErrorTrap trap = trapFor("MSFlexGrid / Zeilenfilter");
    // The number of the last row, not the row count: rows are numbered from 0. It is the upper
    // limit in the questions.
    int finalRow = 0;
    if (!trap.run([&] { finalRow = grid().Rows() - 1; }))
        return;
    const std::optional<grid::RowFilter> filter = grid::askRowFilter(finalRow);
    if (!filter)
        return;
    // If the trap ends the loop, the rows removed so far stay removed and the refresh below is
    // skipped.
    for (int row : filter->rowsToRemove())
        if (!trap.run([&] { grid_->RemoveItem(row); }))
            return;
    // Index numbers and elapsed times depend on the neighbouring rows, which may be gone now, so
    // they are worked out again.
    trap.run({
        [&] { AKTUALISIEREN(); },
        [&] { NUMMERIEREN(); },
    });
}

bool clsFLX::IMPORTIEREN(const QString& AKVK, const QString& DATEI)
{
    // Failures here and in the reading below are told only by the result false; this method uses
    // no ErrorTrap.
    if (!grid_ || !grid_->Enabled())
        return false;
    const platform::BusyCursor busy;
    // Declared outside the try block because both are still needed for the clean-up after it.
    std::optional<grid::LoggerPresets> presets;
    std::optional<grid::LoggerImport> import;
    QFile file(DATEI);
    try {
        presets = grid::readLoggerPresets(AKVK);
        if (!presets || presets->lineCount < 1)
            return false;
        import.emplace(*grid_, model_, *presets);
        if (!file.open(QIODevice::ReadOnly))
            return false;
        // The callback shows each message and tells the reader by its result whether to go on:
        // false after Cancel.
        grid::LoggerReading reading = grid::readLoggerFile(file.readAll(), *presets, [](const QString& message) {
            return platform::msgBox(message, platform::Buttons::OKCancel, platform::Icon::Exclamation,
                                    QStringLiteral("MSFlexGrid / Importieren"))
                != platform::Answer::Cancel;
        });
        import->write(std::move(reading.values));
        // The values are written before this test, so a reading that was broken off leaves its
        // rows in the grid although the result is false.
        if (!reading.regularEnd)
            return false;
    } catch (const std::exception&) {
        return false;
    }
    // Only in the single-line layout does a failing clean-up give false; in the other layouts its
    // exception goes on to the caller.
    if (presets->layout() == grid::LoggerPresets::Layout::SingleLine) {
        try {
            import->cleanUp();
        } catch (const std::exception&) {
            return false;
        }
    } else {
        import->cleanUp();
    }
    // The imported cells are raw texts until this refresh numbers the rows, applies the formats
    // and fills in the elapsed times.
    AKTUALISIEREN();
    NUMMERIEREN();
    return true;
}
