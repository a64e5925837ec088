#include "shell/frmMAIN.h"

#include "platform/Conversions.h"
#include "platform/ErrorTrap.h"
#include "platform/Recordset.h"
#include "platform/Twips.h"
#include "shell/ChildWindowKeys.h"
#include "shell/MainMenu.h"
#include "shell/ProgramIcon.h"
#include "shell/StatusBar.h"
#include "shell/StatusPanel.h"
#include "shell/frmINFO.h"
#include "shell/mdiAUTOSTART.h"

#include <QAction>
#include <QApplication>
#include <QChildEvent>
#include <QCloseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>

using namespace platform;

frmMAIN::frmMAIN()
{
    setObjectName(QStringLiteral("frmMAIN"));
    // Every window of the program shows its icon, the forms of the MDI area included.
    QApplication::setWindowIcon(shell::programIcon());
    setWindowTitle(QStringLiteral("Terravio"));
    menus_ = std::make_unique<shell::MainMenu>(*menuBar());
    stbMAIN_ = new shell::StatusBar(this);
    setStatusBar(stbMAIN_);
    mdiArea_ = new QMdiArea(this);
    setCentralWidget(mdiArea_);
    // Every child window's frame joins the viewport; the filter watches each one's close.
    mdiArea_->viewport()->installEventFilter(this);
    resize(1024, 768);
    connectCommands();
    connectRequests();
}

frmMAIN::~frmMAIN() = default;

bool frmMAIN::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::ChildAdded && watched == mdiArea_->viewport()) {
        if (QObject* child = static_cast<QChildEvent*>(event)->child(); child->isWidgetType())
            child->installEventFilter(this);
    } else if (event->type() == QEvent::Close && watched != this && commands_.dropsEvents()) {
        // A child window's close (its close box, Ctrl+F4, its window menu) from a running
        // command's event pump: the command may be building, printing or storing that window,
        // which would be freed under it. A close the command makes itself goes through.
        event->ignore();
        return true;
    } else if (event->type() == QEvent::Close && inputFormClosedByItsWindow(watched)) {
        event->ignore();
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

QMdiSubWindow* frmMAIN::addChildWindow(QWidget* form, Qt::WindowFlags flags)
{
    QMdiSubWindow* frame = mdiArea_->addSubWindow(form, flags);
    shell::fitChildWindowKeys(*frame, form != startPage_);
    return frame;
}

void frmMAIN::connectCommands()
{
    // The other entries belong to commands that are not part of this window yet; they stay unconnected.
    connectCommand(QStringLiteral("mnuNEU"), [this] { mnuNEU_Click(); });
    connectCommand(QStringLiteral("mnuOEFFNEN"), [this] { mnuOEFFNEN_Click(); });
    connectCommand(QStringLiteral("mnuAUSWAHL"), [this] { mnuAUSWAHL_Click(); });
    connectCommand(QStringLiteral("mnuLOESCHEN"), [this] { mnuLOESCHEN_Click(); });
    connectCommand(QStringLiteral("mnuSPEICHERN"), [this] { mnuSPEICHERN_Click(); });
    connectCommand(QStringLiteral("mnuKOMPRIMIEREN"), [this] { mnuKOMPRIMIEREN_Click(); });
    connectCommand(QStringLiteral("mnuSCHLIESSEN"), [this] { mnuSCHLIESSEN_Click(); });
    connectCommand(QStringLiteral("mnuINFO"), [this] { mnuINFO_Click(); });
    connectCommand(QStringLiteral("mnuEXPIMP"), [this] { mnuEXPIMP_Click(); });
    connectCommand(QStringLiteral("mnuEXPINF"), [this] { mnuEXPINF_Click(); });
    connectCommand(QStringLiteral("mnuNEUBERECHNEN"), [this] { mnuNEUBERECHNEN_Click(); });
    connectCommand(QStringLiteral("mnuBERECHNEN"), [this] { mnuBERECHNEN_Click(); });
    connectCommand(QStringLiteral("mnuMBERECHNEN"), [this] { mnuMBERECHNEN_Click(); });
    connectCommand(QStringLiteral("mnuHILFE"), [this] { mnuHILFE_Click(); });
    connectCommand(QStringLiteral("mnuREADME"), [this] { mnuREADME_Click(); });
    connectCommand(QStringLiteral("mnuHINWEISE"), [this] { mnuHINWEISE_Click(); });
    // The ? menu looks for its files each time it opens; it only enables entries.
    connect(menus_->action(QStringLiteral("mnuFRAGEZEICHEN")).menu(), &QMenu::aboutToShow, this,
            [this] { mnuFRAGEZEICHEN_Click(); });
    // The Evaluate menu decides its entries each time it opens, before they drop down.
    connect(menus_->action(QStringLiteral("mnuAUSWERTEN")).menu(), &QMenu::aboutToShow, this,
            [this] { commands_.run([this] { mnuAUSWERTEN_Click(); }); });
    // These two guard themselves, as other windows request them too (connectRequests).
    connect(&menus_->action(QStringLiteral("mnuBEENDEN")), &QAction::triggered, this, &frmMAIN::mnuBEENDEN_Click);
    for (int panel = 1; panel <= shell::StatusBar::panelCount; ++panel)
        connect(&stbMAIN_->panel(panel), &shell::StatusPanel::clicked, this, &frmMAIN::stbMAIN_PanelClick);
    connect(stbMAIN_, &shell::StatusBar::mouseDown, this, &frmMAIN::stbMAIN_MouseDown);
}

void frmMAIN::connectRequests()
{
    // A lower window only asks; the handler runs the command through the guard in the same call,
    // as a click would: a page key or Ctrl+S on the input form (a panel), Alt+Q on either (Quit).
    // The other roads of lower windows into the guard are their events, which run through
    // platform::runUserEvent.
    connect(&requests_, &CommandRequests::panelRequested, this, &frmMAIN::stbMAIN_PanelClick);
    connect(&requests_, &CommandRequests::quitRequested, this, &frmMAIN::mnuBEENDEN_Click);
}

void frmMAIN::connectCommand(const QString& entry, std::function<void()> command)
{
    // What the command's own traps leave is shown in its box here, before it could end the program
    // on its way out through the toolkit.
    connect(&menus_->action(entry), &QAction::triggered, this, [this, entry, command = std::move(command)] {
        commands_.run([&] {
            platform::ErrorTrap(platform::vbErrorPrefix, menus_->caption(entry), platform::Buttons::OKOnly)
                .run(command);
        });
    });
}

void frmMAIN::setProgressValue(int value)
{
    if (startPage_)
        startPage_->pgbBERECHNEN().setValue(value);
}

int frmMAIN::progressValue() const { return startPage_ ? startPage_->pgbBERECHNEN().value() : 0; }

void frmMAIN::setProgressVisible(bool visible)
{
    if (startPage_)
        startPage_->pgbBERECHNEN().setVisible(visible);
}

bool frmMAIN::progressVisible() const { return startPage_ && !startPage_->pgbBERECHNEN().isHidden(); }

QWidget* frmMAIN::ActiveForm() const
{
    // The current window, unlike the active one, stays set while another top-level window of the
    // program, such as a modeless dialog, has the focus.
    const QMdiSubWindow* current = mdiArea_->currentSubWindow();
    return current ? current->widget() : nullptr;
}

void frmMAIN::setPanelVisible(int panel, bool visible) { stbMAIN_->panel(panel).setVisible(visible); }

bool frmMAIN::panelVisible(int panel) const { return !stbMAIN_->panel(panel).isHidden(); }

QSizeF frmMAIN::clientAreaTwips() const
{
    const QSize client = mdiArea_->viewport()->size();
    return {pixelsToTwips(client.width(), *this), pixelsToTwips(client.height(), *this)};
}

void frmMAIN::DATENSATZANZEIGE()
{
    Recordset active(QStringLiteral("SELECT [KEN],[KOM] FROM [E1] WHERE [AKT]=true ORDER BY [KEN]"), project_.cnnX());
    QString shown = QStringLiteral("-");
    QString tip;
    if (!active.eof()) {
        active.MoveLast();
        if (active.RecordCount() == 1) {
            shown = toText(active.Fields(QStringLiteral("KEN")).value());
            tip = textOrNothing(active.Fields(QStringLiteral("KOM")).value());
        } else {
            active.MoveFirst();
            shown = toText(active.Fields(QStringLiteral("KEN")).value());
            tip = shown;
            shown += QStringLiteral(",...");
            for (active.MoveNext(); !active.eof(); active.MoveNext())
                tip += QStringLiteral(", ") + toText(active.Fields(QStringLiteral("KEN")).value());
        }
    }
    active.Close();
    stbMAIN_->panel(6).setText(shown);
    stbMAIN_->panel(6).setToolTip(tip);
}

// The menus that the input form and the exchange dialog keep disabled while they are open.
void frmMAIN::setRecordMenusEnabled(bool enabled)
{
    for (const char* menu : {"mnuDATEI", "mnuAUSWERTEN", "mnuEXTRAS"})
        menus_->action(QString::fromLatin1(menu)).setEnabled(enabled);
}

void frmMAIN::mnuINFO_Click()
{
    if (!startPage_)
        return;
    frmINFO info(this, *startPage_);
    info.Form_Load();
    info.exec();
}

void installMainWindow(frmMAIN* window)
{
    platform::setProject(window ? &window->project() : nullptr);
    platform::setMainWindow(window);
}
