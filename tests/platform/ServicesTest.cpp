#include "platform/BusyCursor.h"
#include "platform/Environment.h"
#include "platform/MainWindowServices.h"
#include "platform/MessageBox.h"
#include "platform/Project.h"
#include "platform/RuntimeError.h"
#include "platform/Settings.h"
#include "platform/files/FileSystem.h"
#include "support/ErrorNumber.h"
#include "support/FakeWorkspace.h"
#include "support/FileSizeLimit.h"
#include "support/FolderTakingNoNewFile.h"
#include "support/TempWorkspace.h"

#include <QCoreApplication>
#include <QCursor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QObject>
#include <QSettings>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <vector>

using namespace platform;

TEST(Settings, ReadsTheDatabaseFolderTheFrameProgramWrote)
{
    // Its settings hold the database folder from the start, before the test saves anything.
    TempWorkspace workspace;
    EXPECT_EQ(GetSetting("TERRAVIO", "Extras", "Datenbankpfad"), workspace.databaseFolder());
    // A key that is not there reads as an empty string and is no error.
    EXPECT_EQ(GetSetting("TERRAVIO", "Extras", "Fehlt"), QString());
    SaveSetting("TERRAVIO", "Extras", "Datenbankpfad", "/anderswo");
    EXPECT_EQ(GetSetting("TERRAVIO", "Extras", "Datenbankpfad"), "/anderswo");
}

// The settings file is written whole beside itself and renamed into place: a link to it stays a
// link, and a file that cannot be written so is an error that leaves it as it was.
TEST(Settings, FileIsWrittenWholeThroughALinkOrNotAtAll)
{
    TempWorkspace workspace;
    // Qt is asked for the path, so the test handles the very file that SaveSetting writes.
    const QString file =
        QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("TERRAVIO"), QStringLiteral("TERRAVIO"))
            .fileName();
    QTemporaryDir elsewhere;
    const QString linked = elsewhere.filePath(QStringLiteral("TERRAVIO.ini"));
    // The real file moves to another folder and a link takes its place: from here on, file names
    // the link and linked the real file.
    ASSERT_TRUE(QFile::rename(file, linked));
    ASSERT_TRUE(QFile::link(linked, file));
    SaveSetting("TERRAVIO", "Extras", "Datenbankpfad", "/anderswo");
    // Renaming a new file onto the link's own path would have replaced the link with a plain file.
    EXPECT_EQ(QFileInfo(file).symLinkTarget(), linked);
    QFile written(linked);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_TRUE(written.readAll().contains("/anderswo"));

    // Set on the folder of the link's target, because the new copy is made beside the real file
    // and not beside the link.
    const FolderTakingNoNewFile noNewFile(elsewhere.path());
    // Where the folder takes new files all the same, the save below would succeed and prove
    // nothing, so the rest is skipped.
    if (!noNewFile.refuses())
        GTEST_SKIP() << "no folder here can refuse new files";
    EXPECT_EQ(errorNumberOf([] { SaveSetting("TERRAVIO", "Extras", "Datenbankpfad", "/nirgends"); }),
              err::PermissionDenied);
    QFile kept(linked);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_TRUE(kept.readAll().contains("/anderswo"));
}

// The toolkit tells only that the settings could not be written; the box tells the user why.
TEST(Settings, FileOnAFullDiskIsADiskFullNamingTheFileThatStaysAsItWas)
{
    TempWorkspace workspace;
    const QString file =
        QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("TERRAVIO"), QStringLiteral("TERRAVIO"))
            .fileName();
    // Kept outside the block, so the checks run after the size limit has ended.
    std::optional<RuntimeError> failure;
    {
        const FileSizeLimit full(4096);
        try {
            // The value alone has 8192 characters, twice the limit of 4096, so the file cannot be
            // written whole, however little else it holds.
            SaveSetting("TERRAVIO", "Extras", "Bemerkung", QString(8192, u'x'));
        } catch (const RuntimeError& e) {
            failure = e;
        }
    }
    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(failure->number(), err::DiskFull);
    EXPECT_EQ(failure->text(), QStringLiteral("Datenträger voll: ") + file);
    QFile kept(file);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    const QByteArray settings = kept.readAll();
    EXPECT_TRUE(settings.contains(QFile::encodeName(workspace.databaseFolder())));
    EXPECT_FALSE(settings.contains("Bemerkung"));
    // Hidden files are listed too, so a half-written copy left beside the settings file would show
    // up as a second entry.
    EXPECT_EQ(QDir(QFileInfo(file).path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{QFileInfo(file).fileName()});
}

TEST(Environment, TestsChooseTheProgramFolderAndLogin)
{
    TempWorkspace workspace;
    // Set after the workspace is in place, so the environment has to read it when asked rather
    // than copy it at the start.
    workspace.login = "user7";
    EXPECT_EQ(environment().loginName(), "user7");
    EXPECT_EQ(environment().programFolder(), workspace.root() + "/prog");
    EXPECT_TRUE(environment().startProgram("/bin/TERRAVIO", {}));
    EXPECT_EQ(workspace.startedPrograms, QStringList{"/bin/TERRAVIO"});
}

TEST(Environment, TestsRecordDocumentsAndPausesInsteadOfOpeningOrWaiting)
{
    TempWorkspace workspace;
    const QObject receiver;
    // The workspace takes the document, so the callback must not run; it fails the test if it
    // does, even when called late from the event loop.
    environment().openDocument("/prog/SONDRU.doc", &receiver, [] { ADD_FAILURE() << "told unopened"; });
    // The opener tells of a document nothing took from the event loop, while the receiver lives.
    QCoreApplication::processEvents();
    pause(1500);
    pause(250);
    EXPECT_EQ(workspace.openedDocuments, QStringList{"/prog/SONDRU.doc"});
    EXPECT_EQ(workspace.pauses, (std::vector<int>{1500, 250}));
}

TEST(Environment, AWorkspaceInsideAnotherHandsBackTheOuterOneWhenItEnds)
{
    TempWorkspace outer;
    {
        TempWorkspace inner;
        EXPECT_EQ(environment().programFolder(), inner.root() + "/prog");
        EXPECT_EQ(GetSetting("TERRAVIO", "Extras", "Datenbankpfad"), inner.databaseFolder());
    }
    // Environment and settings are both checked, since a workspace brings its own of each and has
    // to give back both.
    EXPECT_EQ(environment().programFolder(), outer.root() + "/prog");
    EXPECT_EQ(GetSetting("TERRAVIO", "Extras", "Datenbankpfad"), outer.databaseFolder());
}

TEST(Project, DevelopmentRunsAreRecognisedByTheirFolderInAnyCase)
{
    // What counts is the run of letters "source" anywhere in the path, in any case: "mysources"
    // has it, while in "sour/ce" the slash breaks it.
    const std::vector<std::pair<QString, bool>> cases{
        {"/home/a/Source/prog", true}, {"/home/a/mysources/prog", true}, {"/opt/SOURCE", true},
        {"/opt/sondrumex/bin", false}, {"/home/sour/ce", false},
    };
    for (const auto& [folder, development] : cases)
        EXPECT_EQ(isDevelopmentFolder(folder), development) << folder.toStdString();
    // Cleared here, so the result does not depend on what ran before. Asking with none installed
    // raises error 91 instead of handing out a null reference.
    setProject(nullptr);
    EXPECT_EQ(errorNumberOf([] { project(); }), err::ObjectNotSet);
    setMainWindow(nullptr);
    EXPECT_EQ(errorNumberOf([] { mainWindow(); }), err::ObjectNotSet);
}

// A test that installs its own stand-ins inside a fixture's must leave the fixture's in place.
TEST(Fakes, AWorkspaceInsideAnotherHandsBackTheOuterOnesServicesWhenItEnds)
{
    FakeWorkspace outer;
    {
        FakeWorkspace inner;
        // The fake is both a Project and a MainWindowServices; each cast picks the base part whose
        // address the accessor gives.
        EXPECT_EQ(&project(), static_cast<Project*>(&inner));
        EXPECT_EQ(&mainWindow(), static_cast<MainWindowServices*>(&inner));
    }
    EXPECT_EQ(&project(), static_cast<Project*>(&outer));
    EXPECT_EQ(&mainWindow(), static_cast<MainWindowServices*>(&outer));
}

TEST(FileSystem, CopiesWholeFilesAndReportsMissingOnes)
{
    QTemporaryDir dir;
    const QString source = dir.path() + "/a.mdb";
    const QString target = dir.path() + "/sub/b.mdb";
    QFile file(source);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // 3 << 20 is 3 * 1,048,576 = 3,145,728 bytes, the size the copy is checked against.
    file.write(QByteArray(3 << 20, 'x'));
    // Flushes what is still buffered; without it the copy could come out short.
    file.close();

    // The folder sub does not exist yet. A missing target folder gives PathNotFound, whereas a
    // missing source file, further down, gives FileNotFound.
    EXPECT_EQ(errorNumberOf([&] { fs::CopyFile(source, target); }), err::PathNotFound);
    fs::CreateFolder(dir.path() + "/sub");
    EXPECT_TRUE(fs::FolderExists(dir.path() + "/sub"));
    fs::CopyFile(source, target);
    EXPECT_EQ(fs::FileSize(target), 3 << 20);
    EXPECT_EQ(fs::GetParentFolderName(target), dir.path() + "/sub");
    EXPECT_FALSE(fs::FileExists(dir.path() + "/sub")) << "a folder is not a file";

    EXPECT_EQ(errorNumberOf([&] { fs::CopyFile(dir.path() + "/none.mdb", target); }), err::FileNotFound);
    EXPECT_EQ(fs::FileSize(target), 3 << 20) << "a failed copy leaves the target as it was";
    EXPECT_EQ(errorNumberOf([&] { fs::DeleteFile(dir.path() + "/none.mdb"); }), err::FileNotFound);
    // The parent x is missing, and CreateFolder makes one level only.
    EXPECT_EQ(errorNumberOf([&] { fs::CreateFolder(dir.path() + "/x/y"); }), err::PathNotFound);

    fs::DeleteFile(target);
    EXPECT_FALSE(fs::FileExists(target));
}

// A procedure that shows the hourglass inside another's leaves the outer one's pointer, and the
// outermost ends with the default, also when its procedure is left at a failure and whatever
// pointer an earlier command left standing.
TEST(MousePointer, OwnersNestAndTheOutermostEndsWithTheDefault)
{
    using platform::mousePointer;
    // 1 is the arrow and 11 the hourglass. The arrow set here must not come back at the end: the
    // last check wants no override cursor at all.
    platform::setMousePointer(1);
    try {
        const platform::BusyCursor outer;
        {
            const platform::BusyCursor inner;
        }
        // An ASSERT, because the next check dereferences the pointer.
        ASSERT_NE(QGuiApplication::overrideCursor(), nullptr) << "the inner one cleared the outer one";
        EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
        {
            // From here the pointer goes 11, 1, 11 and back through 1 to 11, each scope's end
            // bringing back the one around it.
            const platform::MousePointerScope arrow(1);
            {
                const platform::BusyCursor inner;
                EXPECT_EQ(mousePointer(), 11);
            }
            EXPECT_EQ(mousePointer(), 1);
        }
        EXPECT_EQ(mousePointer(), 11);
        // Leaves the block by an exception, so outer is destroyed during unwinding and not at a
        // normal end.
        throw platform::RuntimeError(platform::err::PermissionDenied);
    } catch (const platform::RuntimeError&) {
    }
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

namespace {

// Answers every box at once and notes the pointer it was shown under.
class PointerWitness : public platform::DialogService {
public:
    // Keeps the service it replaces, so the destructor can put it back.
    PointerWitness() : previous_(platform::setDialogService(this)) { }
    ~PointerWitness() override { platform::setDialogService(previous_); }

    platform::Answer message(const platform::MessageRequest&) override { return seen(platform::Answer::OK); }
    QString input(const platform::InputRequest&) override { return seen(QString()); }
    std::optional<int32_t> colour(const platform::ColourRequest&) override { return seen(std::optional<int32_t>()); }
    platform::PrintChoice print(const platform::PrintRequest&) override { return seen(platform::PrintChoice()); }

    std::vector<int> pointers;

private:
    // Reads the pointer while the box is being answered and passes the answer through unchanged; a
    // template because each kind of box has its own answer type.
    template <typename T>
    T seen(T answer)
    {
        pointers.push_back(platform::mousePointer());
        return answer;
    }

    platform::DialogService* previous_;
};

} // namespace

// No box waits for the user under the hourglass: each shows the arrow, and the pointer the
// program showed comes back with the answer, whichever kind of box it is.
TEST(MousePointer, EveryBoxWaitsUnderTheArrowAndTheBusyPointerComesBack)
{
    // One of each kind, so the witness notes four pointers a round.
    const std::function<void()> boxes[] = {
        [] { platform::msgBox(QStringLiteral("Fehler")); },
        [] { platform::inputBox(QStringLiteral("Name")); },
        [] { platform::dialogs().colour({}); },
        [] { platform::dialogs().print({}); },
    };
    for (const int pointer : {11, 1, 0}) {
        SCOPED_TRACE(pointer);
        PointerWitness witness;
        platform::setMousePointer(pointer);
        for (const auto& box : boxes) {
            box();
            EXPECT_EQ(platform::mousePointer(), pointer) << "after the box";
        }
        // Only the hourglass gives way to the arrow: 11 is seen as 1 by all four boxes, while 1
        // stays 1 and 0 stays 0.
        EXPECT_EQ(witness.pointers, std::vector<int>(4, pointer == 11 ? 1 : pointer));
    }
    platform::setMousePointer(0);
}
