/*
 * Builds the single-test page and fills values_, the copy of the record that its diagrams draw
 * from. The constructor only creates the pictures, the scroll bar and the list of figures;
 * Form_Load then opens the data objects, reads the record and its stages, and draws the head and
 * foot lines and figures 11 to 14. Reading must come before drawing, and BILD11 before BILD12,
 * which takes its load range from the members BILD11 sets.
 */
#include "pages/single/mdiSEITE1.h"

#include "data/DataObject.h"
#include "data/clsDATEN.h"
#include "drawing/ScrollBar.h"
#include "drawing/clsGRAFIK.h"
#include "drawing/clsTABELLE.h"
#include "pages/PageControls.h"
#include "pages/PageLayout.h"
#include "pages/SettingsCommit.h"
#include "pages/StageColumns.h"
#include "platform/DoEvents.h"
#include "platform/ErrorTrap.h"
#include "platform/MainWindowServices.h"
#include "platform/Project.h"
#include "platform/RuntimeError.h"

using platform::ScreenSurface;

mdiSEITE1::mdiSEITE1(QWidget* parent)
    : PageFrame(parent, QStringLiteral("mdiSEITE1"), QStringLiteral("Drucken von Seite 1"))
{
    // The controls in the order the page lists them.
    picBILD13_ = pages::pictureBox(this, QStringLiteral("picBILD13"));
    // The table places its scroll bar in the picture's own millimetres.
    vscBILD13_ = new drawing::ScrollBar(Qt::Vertical, picBILD13_);
    vscBILD13_->setObjectName(QStringLiteral("vscBILD13"));
    vscBILD13_->hide();
    // The bar's events pass through this page's eventFilter as well.
    vscBILD13_->installEventFilter(this);
    picBILD12_ = pages::pictureBox(this, QStringLiteral("picBILD12"));
    picBILD11_ = pages::pictureBox(this, QStringLiteral("picBILD11"));
    adoptPictures({picBILD13_, picBILD12_, picBILD11_});
    // On paper the diagrams lie 5 mm across and 10 mm down from their pictures' places, the
    // tables 15 and 9.
    setFigures({
        {11, [this](int16_t OBJ, float XDL, float YDO) { BILD11(OBJ, XDL, YDO); }, 5, 10},
        {12, [this](int16_t OBJ, float XDL, float YDO) { BILD12(OBJ, XDL, YDO); }, 5, 10},
        {13, [this](int16_t OBJ, float XDL, float YDO) { BILD13(OBJ, XDL, YDO); }, 15, 9},
        {14, [this](int16_t OBJ, float XDL, float YDO) { BILD14(OBJ, XDL, YDO); }, 15, 9},
    });
    // Figure 13 clears the picture it shares with figure 14, which is therefore drawn again. Like
    // any redraw it never runs inside a build or print that lets events run.
    pages::connectTableScroll(*vscBILD13_, *this, [this] {
        handle(QStringLiteral("vscBILD13_Change"), [this] {
            BILD13();
            BILD14();
        });
    });
}

// Defined here because the header only forward-declares the classes held by unique_ptr, and
// destroying them needs their full definitions.
mdiSEITE1::~mdiSEITE1() = default;

void mdiSEITE1::Form_Load()
{
    startBuilding();
    placePictures();
    platform::MainWindowServices& window = platform::mainWindow();
    platform::ErrorTrap trap(platform::vbFehlerPrefix, QStringLiteral("Form_Load"));
    pages::buildInOneCommit(platform::project().cnnX(), trap, [&] {
        // Each load makes new data objects; the assignments release those of an earlier load.
        e1_ = data::dataObjectOn(QStringLiteral("E1"));
        a1_ = data::dataObjectOn(QStringLiteral("A1"));
        a2_ = data::dataObjectOn(QStringLiteral("A2"));
        g0_ = data::dataObjectOn(QStringLiteral("G0"));
        // Neither read is wrapped in a trap step, so an exception from one leaves this block
        // before anything is drawn.
        readRecord();
        readStages();

        KOPFFUSSZEICHNEN(0);
        // Pending events run between the figures, so other handlers can run while the page is only
        // partly drawn.
        platform::doEvents();
        window.setProgressValue(50);
        BILD11();
        platform::doEvents();
        window.setProgressValue(65);
        BILD12();
        platform::doEvents();
        window.setProgressValue(80);
        BILD13();
        platform::doEvents();
        BILD14();
        platform::doEvents();
        window.setProgressValue(95);
    });
    // Later drawings keep the ranges stored now; the A1 row itself is the main window's.
    values_.BONEU = false;
}

void mdiSEITE1::placePictures()
{
    // BILD11 and BILD12 take their origin on paper from the same PageLayout, so a change there
    // moves the screen and the printout together.
    const pages::PageLayout layout;
    pages::placePicture(*picBILD11_, layout.picBILD11);
    pages::placePicture(*picBILD12_, layout.picBILD12);
    pages::placePicture(*picBILD13_, layout.picBILD13);
}

void mdiSEITE1::readRecord()
{
    pages::SingleTestValues& v = values_;
    e1_->DTVL(QStringLiteral("ID"), v.ID);
    e1_->DTVT(QStringLiteral("KEN"), v.KEN);
    e1_->DTVT(QStringLiteral("KOM"), v.KOM);
    // The flag comes from the A1 row, unlike the E1 values around it. While it is true, BILD11 and
    // BILD12 take axis bounds from the stage data, so it has to be read before they run.
    a1_->DTVB(QStringLiteral("BONEU"), v.BONEU);
    e1_->DTVS(QStringLiteral("D"), v.D);
    e1_->DTVB(QStringLiteral("M1"), v.M1);
    // Each column name is paired with the address of its field, so the loop writes straight into
    // values_. A new E1 number of type float needs only another pair.
    for (const auto& [column, value] : {std::pair{"A1A2", &v.A1A2},
                                        {"UAB", &v.UAB},
                                        {"QV", &v.QV},
                                        {"QEV11", &v.QEV11},
                                        {"QEV12", &v.QEV12},
                                        {"QEV21", &v.QEV21},
                                        {"QEV22", &v.QEV22}})
        e1_->DTVS(QString::fromLatin1(column), *value);
    // Zeros in EV2 and KS2 carry meaning later: resultTexts prints a dash for them.
    for (const auto& [column, value] : {std::pair{"EV1", &v.EV1},
                                        {"KS1", &v.KS1},
                                        {"EV2", &v.EV2},
                                        {"KS2", &v.KS2},
                                        {"EV21", &v.EV21},
                                        {"KMAX", &v.KMAX}})
        a1_->DTVS(QString::fromLatin1(column), *value);
}

void mdiSEITE1::readStages()
{
    pages::StageColumns columns(*a2_);
    // The arrays are replaced as a whole before reading, so a record with fewer stages keeps
    // nothing of the one before. A highest index of 7 gives eight elements in each array, and
    // index 0 exists even without stages, which BILD11 relies on when it takes Q[0] and S[0].
    pages::StageArrays& stages = values_.stages = pages::StageArrays(columns.highestIndex());
    columns.read(QStringLiteral("LST"), stages.LST);
    columns.read(QStringLiteral("NRBE"), stages.NRBE);
    columns.read(QStringLiteral("Q"), stages.Q);
    columns.read(QStringLiteral("S"), stages.S);
    columns.read(QStringLiteral("KM"), stages.KM);
}

// The inner braces make a list of the single identifier, where the multiple evaluation's page
// passes its whole list.
pages::HeadLine mdiSEITE1::headLine() const { return {{values_.KEN}, values_.KOM, numberingShown()}; }
