#include "pages/single/mdiSEITE1.h"

#include "data/clsDATEN.h"
#include "drawing/ScrollBar.h"
#include "drawing/clsGRAFIK.h"
#include "drawing/clsKOPFFUSS.h"
#include "drawing/clsTABELLE.h"
#include "pages/single/PageLayout.h"
#include "pages/single/StageColumns.h"
#include "platform/Environment.h"
#include "platform/ErrorTrap.h"
#include "platform/RuntimeError.h"
#include "platform/Twips.h"
#include "platform/Workspace.h"

#include <QMdiSubWindow>

using platform::DrawingSurface;
using platform::ScreenSurface;

namespace {

ScreenSurface* pictureBox(QWidget* page, const QString& name)
{
    auto* picture = new ScreenSurface(page);
    picture->setObjectName(name);
    return picture;
}

void place(ScreenSurface& picture, const QRectF& twips)
{
    picture.move(platform::twipsToPixels(twips.left(), picture), platform::twipsToPixels(twips.top(), picture));
    picture.setTwipsSize(twips.width(), twips.height());
    picture.setScaleMode(DrawingSurface::Millimetres);
}

int32_t windowColour(const QWidget& widget)
{
    const QColor colour = widget.palette().color(QPalette::Window);
    return colour.red() + 256 * colour.green() + 65536 * colour.blue();
}

std::unique_ptr<clsDATEN> dataObjectOn(const QString& table)
{
    auto data = std::make_unique<clsDATEN>();
    data->setETABELLE(table);
    return data;
}

} // namespace

mdiSEITE1::mdiSEITE1(QWidget* parent) : ScreenSurface(parent)
{
    setObjectName(QStringLiteral("mdiSEITE1"));
    setWindowFlag(Qt::FramelessWindowHint);
    setFocusPolicy(Qt::StrongFocus);
    // The controls in the order the page lists them.
    picBILD13_ = pictureBox(this, QStringLiteral("picBILD13"));
    // The table places its scroll bar in the picture's own millimetres.
    vscBILD13_ = new drawing::ScrollBar(Qt::Vertical, picBILD13_);
    vscBILD13_->setObjectName(QStringLiteral("vscBILD13"));
    vscBILD13_->hide();
    picBILD12_ = pictureBox(this, QStringLiteral("picBILD12"));
    picBILD11_ = pictureBox(this, QStringLiteral("picBILD11"));
    for (QWidget* control : {static_cast<QWidget*>(picBILD13_), static_cast<QWidget*>(vscBILD13_),
                             static_cast<QWidget*>(picBILD12_), static_cast<QWidget*>(picBILD11_)})
        control->installEventFilter(this);
    const int32_t background = windowColour(*this);
    for (ScreenSurface* surface : {static_cast<ScreenSurface*>(this), picBILD13_, picBILD12_, picBILD11_}) {
        surface->setBackColor(background);
        surface->Cls();
    }
    connect(vscBILD13_, &drawing::ScrollBar::valueChanged, this, [this] {
        BILD13();
        BILD14();
    });
}

mdiSEITE1::~mdiSEITE1() = default;

void mdiSEITE1::Form_Load()
{
    if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget()))
        frame->setWindowState(frame->windowState() | Qt::WindowMaximized);
    // A page built hidden takes the main window's client area before it draws anything.
    const QSizeF client = platform::workspace().clientAreaTwips();
    setTwipsSize(client.width(), client.height());
    placePictures();
    headAndFoot_ = true;
    numbering_ = true;
    e1_ = dataObjectOn(QStringLiteral("E1"));
    a1_ = dataObjectOn(QStringLiteral("A1"));
    a2_ = dataObjectOn(QStringLiteral("A2"));
    g0_ = dataObjectOn(QStringLiteral("G0"));
    readRecord();
    readStages();

    platform::Workspace& main = platform::workspace();
    KOPFFUSSZEICHNEN(0);
    platform::doEvents();
    main.setProgressValue(50);
    BILD11();
    platform::doEvents();
    main.setProgressValue(65);
    BILD12();
    platform::doEvents();
    main.setProgressValue(80);
    BILD13();
    platform::doEvents();
    BILD14();
    platform::doEvents();
    main.setProgressValue(95);
    // Later drawings keep the ranges stored now; the A1 row itself is the main window's.
    values_.BONEU = false;
}

void mdiSEITE1::placePictures()
{
    const pages::SinglePageLayout layout;
    place(*picBILD11_, layout.picBILD11);
    place(*picBILD12_, layout.picBILD12);
    place(*picBILD13_, layout.picBILD13);
}

void mdiSEITE1::readRecord()
{
    pages::SingleTestValues& v = values_;
    e1_->DTVL(QStringLiteral("ID"), v.ID);
    e1_->DTVT(QStringLiteral("KEN"), v.KEN);
    e1_->DTVT(QStringLiteral("KOM"), v.KOM);
    a1_->DTVB(QStringLiteral("BONEU"), v.BONEU);
    e1_->DTVS(QStringLiteral("D"), v.D);
    e1_->DTVB(QStringLiteral("M1"), v.M1);
    for (const auto& [column, value] : {std::pair{"A1A2", &v.A1A2},
                                        {"UAB", &v.UAB},
                                        {"QV", &v.QV},
                                        {"QEV11", &v.QEV11},
                                        {"QEV12", &v.QEV12},
                                        {"QEV21", &v.QEV21},
                                        {"QEV22", &v.QEV22}})
        e1_->DTVS(QString::fromLatin1(column), *value);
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
    int16_t lowest = 0, highest = 0, count = 0;
    a2_->INDEX(lowest, highest, count, QStringLiteral("I1"));
    pages::StageArrays& stages = values_.stages = pages::StageArrays(highest);
    pages::StageColumns columns(*a2_, count);
    columns.read(QStringLiteral("LST"), stages.LST);
    columns.read(QStringLiteral("NRBE"), stages.NRBE);
    columns.read(QStringLiteral("Q"), stages.Q);
    columns.read(QStringLiteral("S"), stages.S);
    columns.read(QStringLiteral("KM"), stages.KM);
}

void mdiSEITE1::drawFigures()
{
    BILD11();
    platform::doEvents();
    BILD12();
    platform::doEvents();
    BILD13();
    platform::doEvents();
    BILD14();
    platform::doEvents();
}

void mdiSEITE1::KONTEXT(bool HBOKF, bool HBOKFS, int32_t FARBEMDI, int32_t FARBEPIC)
{
    setBackColor(FARBEMDI);
    for (ScreenSurface* picture : {picBILD11_, picBILD12_, picBILD13_}) {
        picture->setBackColor(FARBEPIC);
        picture->Cls();
    }
    headAndFoot_ = HBOKF;
    numbering_ = HBOKFS;
    Cls();
    if (HBOKF)
        KOPFFUSSZEICHNEN(0);
    drawFigures();
}

void mdiSEITE1::BILD(int figure)
{
    switch (figure) {
    case 11:
        return BILD11();
    case 12:
        return BILD12();
    case 13:
        return BILD13();
    case 14:
        return BILD14();
    default:
        throw platform::RuntimeError(platform::err::ObjectDoesntSupport);
    }
}

std::vector<ScreenSurface*> mdiSEITE1::visiblePictures() const
{
    std::vector<ScreenSurface*> shown;
    for (ScreenSurface* picture : {picBILD13_, picBILD12_, picBILD11_})
        if (!picture->isHidden())
            shown.push_back(picture);
    return shown;
}

DrawingSurface& mdiSEITE1::output(int16_t OBJ, ScreenSurface& picture) const
{
    if (OBJ == 0)
        return picture;
    if (!printer_)
        throw platform::RuntimeError(platform::err::ObjectNotSet);
    return *printer_;
}

float mdiSEITE1::millimetres(double twips) { return static_cast<float>(twips / DrawingSurface::kTwipsPerMillimetre); }
