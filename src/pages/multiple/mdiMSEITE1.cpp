#include "pages/multiple/mdiMSEITE1.h"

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

#include <algorithm>

using platform::ScreenSurface;

mdiMSEITE1::mdiMSEITE1(QWidget* parent)
    : PageFrame(parent, QStringLiteral("mdiMSEITE1"), QStringLiteral("Drucken von MSeite 1"))
{
    // The controls in the order the page lists them.
    picBILD130_ = pages::pictureBox(this, QStringLiteral("picBILD130"));
    // The table places its scroll bar in the picture's own millimetres.
    vscBILD130_ = new drawing::ScrollBar(Qt::Vertical, picBILD130_);
    vscBILD130_->setObjectName(QStringLiteral("vscBILD130"));
    vscBILD130_->hide();
    picBILD120_ = pages::pictureBox(this, QStringLiteral("picBILD120"));
    picBILD110_ = pages::pictureBox(this, QStringLiteral("picBILD110"));
    adoptPictures({picBILD130_, picBILD120_, picBILD110_});
    // On paper the diagrams lie 5 mm across and 10 mm down from their pictures' places, the
    // table 15 and 9.
    setFigures({
        {110, [this](int16_t OBJ, float XDL, float YDO) { BILD110(OBJ, XDL, YDO); }, 5, 10},
        {120, [this](int16_t OBJ, float XDL, float YDO) { BILD120(OBJ, XDL, YDO); }, 5, 10},
        {130, [this](int16_t OBJ, float XDL, float YDO) { BILD130(OBJ, XDL, YDO); }, 15, 9},
    });
    // Only the table scrolls; the diagrams beside it stay as they are. Like any redraw it never
    // runs inside a build or print that lets events run.
    pages::connectTableScroll(*vscBILD130_, *this,
                              [this] { handle(QStringLiteral("vscBILD130_Change"), [this] { BILD130(); }); });
}

mdiMSEITE1::~mdiMSEITE1() = default;

void mdiMSEITE1::Form_Load()
{
    startBuilding();
    placePictures();
    platform::MainWindowServices& window = platform::mainWindow();
    window.setProgressValue(40);
    platform::ErrorTrap trap(platform::vbFehlerPrefix, QStringLiteral("Form_Load"));
    pages::buildInOneCommit(platform::project().cnnX(), trap, [&] {
        e1_ = data::dataObjectOn(QStringLiteral("E1"));
        a1_ = data::dataObjectOn(QStringLiteral("A1"));
        a2_ = data::dataObjectOn(QStringLiteral("A2"));
        m1_ = data::dataObjectOn(QStringLiteral("M1"));
        g0_ = data::dataObjectOn(QStringLiteral("G0"));
        readRecords();

        KOPFFUSSZEICHNEN(0);
        platform::doEvents();
        window.setProgressValue(50);
        BILD110();
        platform::doEvents();
        window.setProgressValue(70);
        BILD120();
        platform::doEvents();
        window.setProgressValue(85);
        BILD130();
        platform::doEvents();
        window.setProgressValue(95);
    });
    // Later drawings keep the ranges stored now; the A1 row of record 0 is the main window's.
    BONEU_ = false;
}

void mdiMSEITE1::placePictures()
{
    // The multiple page lays its pictures out as the single page does: two diagrams one below
    // the other, the table beside them.
    const pages::PageLayout layout;
    pages::placePicture(*picBILD110_, layout.picBILD11);
    pages::placePicture(*picBILD120_, layout.picBILD12);
    pages::placePicture(*picBILD130_, layout.picBILD13);
}

void mdiMSEITE1::readRecords()
{
    std::vector<QString> identifiers;
    e1_->LID(ids_, true);
    e1_->LKEN(identifiers, true);
    identifiers_ = QStringList(identifiers.begin(), identifiers.end());
    a1_->setESPIDW(0);
    a1_->DTVB(QStringLiteral("BONEU"), BONEU_);
    m1_->setESPID(QStringLiteral("IDM"));
    m1_->setESPIDW(1);
    m1_->DTVT(QStringLiteral("KOM"), comment_);
    // A page of no records has nothing to show: the command that loads it reports the failure.
    if (ids_.empty())
        throw platform::RuntimeError(platform::err::SubscriptOutOfRange);
}

std::vector<std::vector<float>> mdiMSEITE1::readStages(int32_t id, const std::vector<QString>& columns)
{
    a2_->setESPIDW(id);
    pages::StageColumns rows(*a2_);
    const std::size_t stages = static_cast<std::size_t>(std::max<int16_t>(rows.highestIndex(), 0)) + 1;
    std::vector<std::vector<float>> read(columns.size(), std::vector<float>(stages));
    for (std::size_t column = 0; column < columns.size(); ++column)
        rows.read(columns[column], read[column]);
    return read;
}

pages::HeadLine mdiMSEITE1::headLine() const { return {identifiers_, comment_, numberingShown()}; }
