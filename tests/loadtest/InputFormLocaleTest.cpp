#include "InputFormFixture.h"

#include "grid/clsFLX.h"
#include "platform/ProgramLanguage.h"
#include "platform/UserLocale.h"
#include "support/CaseName.h"
#include "support/LocaleScope.h"
#include "support/TestRecords.h"

#include <QLocale>

namespace {

struct LocaleCase {
    std::string name;
    QLocale locale;    // the user's, as the system gives it
    QString date;      // typed into the first reading's date cell
    QString load;      // typed into its load cell, the decimal mark from the main keyboard
    QStringList shown; // the date and the load as the grid shows them
};

void PrintTo(const LocaleCase& c, std::ostream* out) { *out << c.name; }

// A reading typed in the forms the user's locale makes the program take, stored and opened
// again. A locale that names no convention (C) takes the forms the German captions ask for.
class InputFormLocale : public InputFormFixture, public ::testing::WithParamInterface<LocaleCase> {
protected:
    void typeCell(int col, const QString& text)
    {
        goToCell(1, col);
        typed(text);
        pressed(Qt::Key_Return);
    }
};

const LocaleCase localeCases[] = {
    {"NoConvention", QLocale::c(), "12.12.26", "1,5", {"12.12.26", "1,50"}},
    {"German", QLocale(QLocale::German, QLocale::Germany), "12.12.26", "1,5", {"12.12.26", "1,50"}},
    {"AmericanEnglish", QLocale(QLocale::English, QLocale::UnitedStates), "12/12/26", "1.5", {"12/12/26", "1.50"}},
};

} // namespace

TEST_P(InputFormLocale, AReadingTypedUnderTheCaptionsIsStoredAndShownAsTyped)
{
    const LocaleScope locale(platform::UserLocale::of(GetParam().locale));
    // As the start-up settles them from the locale.
    ws.sprache = platform::programLanguage() == platform::Language::English ? 1 : 3;
    ws.dezimalpunkt = platform::userLocale().decimalSeparator;
    loadForm();
    typeIdentifier("L 1");
    chooseGauges(1);
    EXPECT_EQ(form->FLX(0).ELST2().value_or(QStringList()).value(1), QStringLiteral("[TT.MM.JJ]"));

    typeCell(1, GetParam().date);
    typeCell(2, QStringLiteral("10:00:00"));
    typeCell(3, GetParam().load);
    typeCell(5, QStringLiteral("100"));
    EXPECT_EQ((QStringList{grid().TextMatrix(1, 1), grid().TextMatrix(1, 3)}), GetParam().shown);

    ASSERT_TRUE(form->OK(7));
    EXPECT_EQ(queryRows(ws.cnnX(), QStringLiteral("SELECT [DATUM] || '', [Q] || '' FROM [E2] WHERE [ID]=7")),
              QStringList{QStringLiteral("2026-12-12|1.5")});

    loadForm();
    typeIdentifier("X");
    form->OEFFNEN(7);
    EXPECT_EQ((QStringList{grid().TextMatrix(1, 1), grid().TextMatrix(1, 3)}), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Locales, InputFormLocale, ::testing::ValuesIn(localeCases), CaseName());
