#include "PageSituationFixture.h"

#include "pages/ResultPage.h"
#include "platform/ScreenSurface.h"
#include "shell/MainMenu.h"
#include "shell/StatusBar.h"
#include "shell/StatusPanel.h"
#include "shell/mdiAUTOSTART.h"
#include "support/CaseName.h"
#include "support/FileSizeLimit.h"

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPointer>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>

using platform::Answer;
using platform::Buttons;

namespace {

const QString screenPicturePrompt = QStringLiteral("Bitte bestätigen oder ändern Sie den Dateinamen. Vorgabe: ");

QByteArray unzipped(const QStringList& arguments)
{
    QProcess unzip;
    unzip.start(QStringLiteral("unzip"), arguments);
    EXPECT_TRUE(unzip.waitForFinished());
    return unzip.readAllStandardOutput();
}

// What an OpenDocument text holds: its package entries in order, its paragraphs' texts in order
// and its images in the order the paragraphs show them.
struct OpenDocumentText {
    QStringList entries;
    QStringList paragraphs;
    std::vector<QImage> images;
};

OpenDocumentText readOpenDocument(const QString& file)
{
    OpenDocumentText document;
    document.entries = QString::fromUtf8(unzipped({QStringLiteral("-Z1"), file})).split(u'\n', Qt::SkipEmptyParts);
    const QString content = QString::fromUtf8(unzipped({QStringLiteral("-p"), file, QStringLiteral("content.xml")}));
    static const QRegularExpression paragraph(QStringLiteral("<text:p[^>]*>(.*?)</text:p>"));
    static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
    for (const QRegularExpressionMatch& m : paragraph.globalMatch(content))
        if (const QString text = m.captured(1).remove(tag); !text.isEmpty())
            document.paragraphs << text;
    static const QRegularExpression image(QStringLiteral("xlink:href=\"(Pictures/[^\"]+)\""));
    for (const QRegularExpressionMatch& m : image.globalMatch(content))
        document.images.push_back(QImage::fromData(unzipped({QStringLiteral("-p"), file, m.captured(1)})));
    return document;
}

class PagePictures : public PageSituation {
protected:
    // The documents go into the system's temporary folder, which tests running beside this one
    // share: only the documents this test opened go again.
    ~PagePictures() override
    {
        for (const QString& document : files.openedDocuments)
            QFile::remove(document);
    }

    QString pictureFolder() { return files.projectFolder() + QStringLiteral("/JPG"); }
    QStringList picturesSaved() { return QDir(pictureFolder()).entryList(QDir::Files); }
    void expectNameBox(const QString& proposal, const QString& answer)
    {
        dialogs.expectInput(screenPicturePrompt + pictureFolder() + u'/' + proposal + QStringLiteral(".bmp"),
                            QStringLiteral("KOPIE"), answer);
    }

private:
};

TEST_F(PagePictures, ScreenPictureIsTheMainWindowSavedAsABitmapInTheProjectsPictureFolder)
{
    showSinglePage();
    ASSERT_FALSE(QFileInfo::exists(pictureFolder()));
    expectNameBox(QStringLiteral("A-1"), QStringLiteral("Baugrube"));
    clickPanel(12);
    ASSERT_TRUE(dialogs.allAnswered());
    EXPECT_EQ(dialogs.inputDefaults(), QStringList({QStringLiteral("A-1")}));
    ASSERT_EQ(picturesSaved(), QStringList({QStringLiteral("Baugrube.bmp")}));

    QFile file(pictureFolder() + QStringLiteral("/Baugrube.bmp"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.read(2), QByteArray("BM"));
    const QImage saved = QImage(file.fileName()).convertToFormat(QImage::Format_RGB32);
    const QImage now = main().grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(saved.size(), now.size());
    // The window as it was, the pressed panel included: what the clipboard got, as the
    // screen-print key leaves it there; its menu bar as it is now.
    EXPECT_EQ(saved, QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32));
    const QRect menuBar = main().menuBar()->geometry();
    EXPECT_EQ(saved.copy(menuBar), now.copy(menuBar));
    EXPECT_EQ(main().stbMAIN().panel(12).bevel(), shell::StatusPanel::Bevel::Raised);
}

struct NameCase {
    std::string name;
    QString answer;
    QStringList saved;
    QString box; // the error box, "<folder>" standing for the picture folder; none when empty
};

class ScreenPictureName : public PagePictures, public ::testing::WithParamInterface<NameCase> { };

TEST_P(ScreenPictureName, DecidesTheFileWritten)
{
    const NameCase& c = GetParam();
    showSinglePage();
    expectNameBox(QStringLiteral("A-1"), c.answer);
    if (!c.box.isEmpty())
        dialogs.expectMessage(QString(c.box).replace(QStringLiteral("<folder>"), pictureFolder()),
                              QStringLiteral("Kopie"), Buttons::OKCancel, Answer::OK);
    clickPanel(12);
    EXPECT_TRUE(dialogs.allAnswered());
    EXPECT_EQ(picturesSaved(), c.saved);
    EXPECT_EQ(QDir(files.projectFolder()).entryList(QDir::Files), QStringList({QStringLiteral("SONDRU.mdb")}));
}

INSTANTIATE_TEST_SUITE_P(
    Names, ScreenPictureName,
    ::testing::Values(
        NameCase{"proposal", QStringLiteral("A-1"), {QStringLiteral("A-1.bmp")}, {}},
        NameCase{"typed with its suffix", QStringLiteral("x.bmp"), {QStringLiteral("x.bmp.bmp")}, {}},
        NameCase{"cancelled", QString(), {}, {}},
        NameCase{
            "into the project folder", QStringLiteral("../x"), {}, QStringLiteral("VB-Error: 76\nPfad nicht gefunden")},
        NameCase{"with a backslash", QStringLiteral("a\\b"), {}, QStringLiteral("VB-Error: 76\nPfad nicht gefunden")},
        NameCase{"longer than the file system takes",
                 QString(300, u'n'),
                 {},
                 QStringLiteral("VB-Error: 52\nDateiname oder -nummer falsch: <folder>/") + QString(300, u'n')
                     + QStringLiteral(".bmp")}),
    CaseName());

// A picture saved over another is written whole beside it first: a disk without room for it
// leaves the older picture as it was, and the box says why.
TEST_F(PagePictures, ScreenPictureWithoutRoomLeavesThePictureItWouldReplace)
{
    showSinglePage();
    ASSERT_TRUE(QDir().mkpath(pictureFolder()));
    const QString file = pictureFolder() + QStringLiteral("/A-1.bmp");
    {
        QFile older(file);
        ASSERT_TRUE(older.open(QIODevice::WriteOnly));
        older.write("an older picture");
    }
    expectNameBox(QStringLiteral("A-1"), QStringLiteral("A-1"));
    dialogs.expectMessage(QStringLiteral("VB-Error: 61\nDatenträger voll: ") + file, QStringLiteral("Kopie"),
                          Buttons::OKCancel, Answer::OK);
    {
        const FileSizeLimit full(4096);
        clickPanel(12);
    }
    EXPECT_TRUE(dialogs.allAnswered());
    EXPECT_EQ(picturesSaved(), QStringList({QStringLiteral("A-1.bmp")}));
    QFile kept(file);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray("an older picture"));
}

TEST_F(PagePictures, ScreenPictureWithoutAnActiveRecordProposesTheEmptyRecordPanel)
{
    main().project().cnnX().Execute(QStringLiteral("UPDATE [E1] SET [AKT]=false"));
    selections.then(confirming({}));
    main().menus().action(QStringLiteral("mnuAUSWAHL")).trigger();
    ASSERT_EQ(main().stbMAIN().panel(6).text(), QStringLiteral("-"));
    expectNameBox(QStringLiteral("--1"), QString());
    main().stbMAIN_PanelClick(12);
    EXPECT_TRUE(dialogs.allAnswered());
    EXPECT_EQ(dialogs.inputDefaults(), QStringList({QStringLiteral("--1")}));
    // The folder is there for the next picture, but nothing is written.
    EXPECT_TRUE(QFileInfo(pictureFolder()).isDir());
    EXPECT_TRUE(picturesSaved().isEmpty());
}

struct DocumentCase {
    std::string name;
    bool multiple;
    QStringList pictures;
};

class PageDocument : public PagePictures, public ::testing::WithParamInterface<DocumentCase> { };

TEST_P(PageDocument, HoldsTheActivePagesPictureNamesInOrderWithTheirImages)
{
    showSinglePage();
    if (GetParam().multiple)
        showMultiplePage();
    clickPanel(13);
    ASSERT_EQ(files.openedDocuments.size(), 1);
    const QString path = files.openedDocuments.front();
    EXPECT_EQ(QFileInfo(path).absolutePath(), QDir::tempPath());
    // A test beside this one may have claimed the second's name first.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^SONDRU-\\d{8}-\\d{6}(-\\d+)?\\.odt$"))
                    .match(QFileInfo(path).fileName())
                    .hasMatch());

    const OpenDocumentText document = readOpenDocument(path);
    ASSERT_FALSE(document.entries.isEmpty());
    EXPECT_EQ(document.entries.front(), QStringLiteral("mimetype"));
    EXPECT_EQ(document.paragraphs, GetParam().pictures);
    const std::vector<platform::ScreenSurface*> shown = pages::asResultPage(activePage())->visiblePictures();
    ASSERT_EQ(document.images.size(), shown.size());
    for (std::size_t k = 0; k < shown.size(); ++k)
        EXPECT_EQ(document.images[k].convertToFormat(QImage::Format_RGB32),
                  shown[k]->image().convertToFormat(QImage::Format_RGB32))
            << shown[k]->Name().toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Pages, PageDocument,
    ::testing::Values(DocumentCase{"single test", false, {"picBILD13", "picBILD12", "picBILD11"}},
                      DocumentCase{"multiple evaluation", true, {"picBILD130", "picBILD120", "picBILD110"}}),
    CaseName());

TEST_F(PagePictures, DocumentOfTheStartPageIsEmptyAndNoDocumentIsWrittenOver)
{
    showSinglePage();
    QMdiSubWindow& start = *qobject_cast<QMdiSubWindow*>(main().startPage()->parentWidget());
    start.mdiArea()->setActiveSubWindow(&start);
    main().stbMAIN_PanelClick(13);
    main().stbMAIN_PanelClick(13);
    ASSERT_EQ(files.openedDocuments.size(), 2);
    EXPECT_NE(files.openedDocuments[0], files.openedDocuments[1]);
    for (const QString& path : files.openedDocuments) {
        const OpenDocumentText document = readOpenDocument(path);
        EXPECT_EQ(document.entries.value(0), QStringLiteral("mimetype"));
        EXPECT_TRUE(document.paragraphs.isEmpty());
        EXPECT_TRUE(document.images.empty());
    }
}

// A folder of this test's own stands in for the system's temporary folder while it lives, so a
// check of what lies there sees no other test's documents.
class OwnTemporaryFolder {
public:
    OwnTemporaryFolder() : system_(qgetenv("TMPDIR")), systemSet_(qEnvironmentVariableIsSet("TMPDIR"))
    {
        qputenv("TMPDIR", folder_.path().toLocal8Bit());
    }
    ~OwnTemporaryFolder()
    {
        if (systemSet_)
            qputenv("TMPDIR", system_);
        else
            qunsetenv("TMPDIR");
    }
    OwnTemporaryFolder(const OwnTemporaryFolder&) = delete;
    OwnTemporaryFolder& operator=(const OwnTemporaryFolder&) = delete;
    QString path() const { return folder_.path(); }
    QStringList entries() const { return QDir(folder_.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot); }

private:
    QTemporaryDir folder_;
    QByteArray system_;
    bool systemSet_;
};

TEST_F(PagePictures, DocumentThatNoProgramTakesIsKeptAndTheBoxSaysWhere)
{
    showSinglePage();
    files.documentHandler = false;
    const OwnTemporaryFolder temporary;
    // The document's name holds the second it was written: the box is expected once it is there.
    QString written;
    dialogs.setWhileMessageShown([&](const platform::MessageRequest&) {
        const QStringList documents = temporary.entries();
        ASSERT_EQ(documents.size(), 1);
        written = temporary.path() + u'/' + documents.front();
        dialogs.expectMessage(QStringLiteral("Für das Dokument ist kein Programm zum Öffnen eingerichtet.\n"
                                             "Es bleibt gespeichert unter:\n")
                                  + written,
                              QStringLiteral("Word"), Buttons::OKOnly, Answer::OK);
    });
    clickPanel(13);
    // The handler answers after the command has ended.
    EXPECT_TRUE(dialogs.shown().empty());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !dialogs.shown().empty(); }, 10000));
    EXPECT_TRUE(dialogs.allAnswered());
    ASSERT_EQ(dialogs.shown().size(), 1);
    EXPECT_EQ(dialogs.shown().front().icon, platform::Icon::Exclamation);
    EXPECT_EQ(main().stbMAIN().panel(13).bevel(), shell::StatusPanel::Bevel::Raised);
    EXPECT_EQ(readOpenDocument(written).paragraphs,
              QStringList({QStringLiteral("picBILD13"), QStringLiteral("picBILD12"), QStringLiteral("picBILD11")}));
}

// The temporary folder is shared with every user of the machine: the page's figures and values
// are for its user alone, whatever the user's mask would let a new file be.
TEST_F(PagePictures, DocumentIsReadableByItsUserAlone)
{
    showSinglePage();
    const mode_t mask = ::umask(0);
    clickPanel(13);
    ::umask(mask);
    ASSERT_EQ(files.openedDocuments.size(), 1);
    struct stat written { };
    ASSERT_EQ(::stat(QFile::encodeName(files.openedDocuments.front()).constData(), &written), 0);
    EXPECT_EQ(written.st_mode & 07777, 0600u);
}

// A full temporary folder cuts the document: the box says why, and neither the opener nor the
// folder keeps what was cut. OK goes on with a step that has no document to hand over.
TEST_F(PagePictures, DocumentWithoutRoomIsToldWithItsReasonAndHandedToNoOne)
{
    showSinglePage();
    const OwnTemporaryFolder temporary;
    // The document's name holds the second it was written.
    const QRegularExpression diskFull(QStringLiteral("^VB-Error: 61\nDatenträger voll: ")
                                      + QRegularExpression::escape(temporary.path())
                                      + QStringLiteral("/SONDRU-\\d{8}-\\d{6}\\.odt$"));
    dialogs.setWhileMessageShown([&](const platform::MessageRequest& box) {
        if (dialogs.shown().empty() && diskFull.match(box.text).hasMatch())
            dialogs.expectMessage(box.text, QStringLiteral("Word"), Buttons::OKCancel, Answer::OK)
                .expectMessage(QStringLiteral("VB-Error: 91\nObjektvariable oder With-Blockvariable nicht festgelegt"),
                               QStringLiteral("Word"), Buttons::OKCancel, Answer::OK);
    });
    {
        const FileSizeLimit full(4096);
        clickPanel(13);
    }
    EXPECT_TRUE(dialogs.allAnswered());
    ASSERT_FALSE(dialogs.shown().empty()) << "the cut document was handed on";
    EXPECT_TRUE(diskFull.match(dialogs.shown().front().text).hasMatch()) << dialogs.shown().front().text.toStdString();
    EXPECT_TRUE(files.openedDocuments.isEmpty());
    EXPECT_EQ(temporary.entries(), QStringList());
    EXPECT_EQ(main().stbMAIN().panel(13).bevel(), shell::StatusPanel::Bevel::Raised);
}

// A result page closed by its own window changes nothing in the main window: the page command
// panels stay until panel 15. Meanwhile panel 11 offers no page and prints none, and panel 13
// hands over the start page's empty document.
TEST_F(PagePictures, APageClosedByItsOwnWindowLeavesThePanelsToPanelFifteen)
{
    showSinglePage();
    QPointer<QWidget> page = singlePage();
    qobject_cast<QMdiSubWindow*>(page->parentWidget())->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(page.isNull());
    EXPECT_TRUE(pagePanelsShown());
    EXPECT_FALSE(fileMenuEnabled());

    dialogs.expectPrint({.minPage = 1, .maxPage = 0, .fromPage = 0, .toPage = 0},
                        {platform::PrintChoice::Range::AllPages, 1, 0});
    clickPanel(11);
    clickPanel(13);
    EXPECT_TRUE(dialogs.allAnswered());
    EXPECT_TRUE(dialogs.shown().empty());
    ASSERT_EQ(files.openedDocuments.size(), 1);
    EXPECT_TRUE(readOpenDocument(files.openedDocuments.front()).paragraphs.isEmpty());

    clickPanel(15);
    EXPECT_FALSE(pagePanelsShown());
    EXPECT_TRUE(fileMenuEnabled());
}

TEST_F(PagePictures, Panel14AndCtrlAChangeNothing)
{
    showSinglePage();
    const QImage before = main().grab().toImage();
    clickPanel(14);
    QTest::keyClick(activePage(), Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(activePage(), singlePage());
    EXPECT_TRUE(pagePanelsShown());
    EXPECT_EQ(main().stbMAIN().panel(14).bevel(), shell::StatusPanel::Bevel::Raised);
    EXPECT_EQ(main().grab().toImage(), before);
    EXPECT_TRUE(dialogs.shown().empty());
    EXPECT_TRUE(files.openedDocuments.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(pictureFolder()));
}

} // namespace
