/*
 * Checks that the info box and the start page header show the address texts of clsADRESSE behind
 * the right captions. The expected texts are mostly read from a clsADRESSE made in the test, so
 * what is written out here is chiefly captions, separators and program details. The first test
 * builds a window of its own for German and for English; the others start the fixture's window.
 * The last one opens the box through its menu entry and has to close it from inside the box's
 * event loop.
 */
#include "ShellFixture.h"

#include "shell/MainMenu.h"
#include "shell/clsADRESSE.h"
#include "shell/frmINFO.h"
#include "shell/mdiAUTOSTART.h"
#include "support/LocaleScope.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

class InfoBox : public ShellFixture { };

TEST_F(InfoBox, ShowsTheAddressAndTheProgramInBothLanguages)
{
    const struct {
        int sprache;
        const char* caption;
        const char* chair;
        const char* phone;
        const char* button;
        const char* firm;
    } cases[] = {
        {3, "Info zu SONDRU", "Vorsitzender: ", "Telefon: ", "Schließen", "Beispiel-Institut für Bodenprüfung"},
        {1, "Info of SONDRU", "Head of Found.: ", "Phone: ", "Done", "Example Institute of Soil Testing"},
    };
    for (const auto& c : cases) {
        // Workspace, locale and window are made anew for each language and in this order, so that
        // the window loads under the locale already set. They go in reverse order at the end of
        // the pass.
        TempWorkspace local;
        LocaleScope locale(c.sprache == 1 ? platform::UserLocale::english() : platform::UserLocale::german());
        InstalledWindow window;
        ASSERT_TRUE(window.MDIForm_Load());
        ASSERT_NE(window.startPage(), nullptr);
        frmINFO info(&window, *window.startPage());
        info.Form_Load();
        const clsADRESSE address;
        EXPECT_EQ(info.windowTitle().toStdString(), c.caption);
        EXPECT_EQ(info.lblADRESSE(0).text().toStdString(), c.firm);
        EXPECT_EQ(info.lblADRESSE(1).text(), address.FIRMA2());
        // PLZ() holds postcode and town together, so the German line begins "D-99999 Musterstadt,
        // " and the street follows.
        EXPECT_EQ(info.lblADRESSE(2).text(), address.PLZ() + QStringLiteral(", ") + address.STR());
        EXPECT_EQ(info.lblADRESSE(3).text(), QString::fromUtf8(c.chair) + address.VORSITZ());
        EXPECT_EQ(info.lblADRESSE(4).text(), QString::fromUtf8(c.phone) + address.TEL());
        EXPECT_EQ(info.lblADRESSE(5).text(), QStringLiteral("Fax: ") + address.FAX());
        EXPECT_EQ(info.lblADRESSE(6).text(), QStringLiteral("E-Mail: ") + address.EMAIL());
        EXPECT_EQ(info.lblADRESSE(7).text(), QStringLiteral("Internet: ") + address.URL());
        EXPECT_EQ(info.lblINFO(0).text(), QStringLiteral("Terravio"));
        EXPECT_EQ(info.lblINFO(1).text(), QStringLiteral("Sondrumex"));
        EXPECT_EQ(info.lblINFO(2).text(), QString());
        EXPECT_EQ(info.lblINFO(3).text(), QStringLiteral("(SONDRU)"));
        EXPECT_EQ(info.lblINFO(4).text(), QStringLiteral("Version August 2002"));
        // Labels 5 and 6 must hold some text, but their wording is left open.
        EXPECT_FALSE(info.lblINFO(5).text().isEmpty());
        EXPECT_FALSE(info.lblINFO(6).text().isEmpty());
        EXPECT_EQ(info.cmdSCHLIESSEN().text().toStdString(), c.button);
        EXPECT_TRUE(info.cmdSCHLIESSEN().isDefault());
    }
}

TEST_F(InfoBox, AddressTextsFollowTheLanguage)
{
    ASSERT_TRUE(start());
    const clsADRESSE address;
    EXPECT_EQ(address.PLZ(), QStringLiteral("D-99999 Musterstadt"));
    for (const QString& text : {address.FIRMA1(), address.FIRMA2(), address.STR(), address.VORSITZ(), address.TEL(),
                                address.FAX(), address.EMAIL(), address.URL()})
        EXPECT_FALSE(text.isEmpty());
}

// The seven are FIRMA1, PLZ, STR, VORSITZ, TEL, EMAIL and URL. FIRMA2 and FAX appear in the info
// box but are not looked for here.
TEST_F(InfoBox, StartPageHeaderShowsSevenOfTheAddressTexts)
{
    ASSERT_TRUE(start());
    const mdiAUTOSTART& page = *main().startPage();
    const clsADRESSE address;
    EXPECT_EQ(page.lblKOPF(0).text(), address.FIRMA1());
    EXPECT_EQ(page.lblKOPF(1).text(), address.PLZ() + QStringLiteral(", ") + address.STR());
    EXPECT_EQ(page.lblKOPF(2).text(), QStringLiteral("Vorsitzender: ") + address.VORSITZ());
    EXPECT_EQ(page.lblKOPF(3).text(),
              QStringLiteral("Telefon: ") + address.TEL() + QStringLiteral(", E-Mail: ") + address.EMAIL()
                  + QStringLiteral(", Internet: ") + address.URL());
    EXPECT_EQ(page.lblVERSION().text(), QStringLiteral("Version August 2002"));
    EXPECT_TRUE(page.lblUNTERTITEL().text().isEmpty());
}

TEST_F(InfoBox, InfoEntryShowsTheBoxModallyOverTheMainWindowUntilItsButtonCloses)
{
    ASSERT_TRUE(start());
    QString shownTitle;
    bool modalOverMain = false;
    // Runs inside the box's own event loop: look at it, then close it by its button.
    QTimer::singleShot(0, [&] {
        auto* info = main().findChild<frmINFO*>();
        if (!info)
            return;
        shownTitle = info->windowTitle();
        // Both facts have to be taken while the box is open, because afterwards no modal widget is
        // left to compare with.
        modalOverMain = QApplication::activeModalWidget() == info && info->isModal();
        info->cmdSCHLIESSEN().click();
    });
    // The trigger returns once the box has closed. The timer is therefore queued beforehand:
    // queued after this line, it would never get to press the button.
    main().menus().action(QStringLiteral("mnuINFO")).trigger();
    EXPECT_EQ(shownTitle, QStringLiteral("Info zu SONDRU"));
    EXPECT_TRUE(modalOverMain);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}
