/*
 * Installs a main window for the length of a test and supplies the helpers that prepare its
 * databases, read them back and build the texts its message boxes must show. Construction does not
 * start the program: a test first arranges the files and then calls start(). The reading helpers
 * open a connection of their own for each call, so they see what is stored in the file and not the
 * state of the window.
 */
#include "ShellFixture.h"

#include "platform/Conversions.h"
#include "platform/ErrorTrap.h"
#include "platform/MainWindowServices.h"
#include "platform/Project.h"
#include "platform/Recordset.h"
#include "platform/RuntimeError.h"
#include "platform/files/FileSystem.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>

// main_ is the last member declared, so the workspace and the scripted dialogs exist before the
// window is built.
ShellFixture::ShellFixture() : main_(std::make_unique<frmMAIN>()) { installMainWindow(main_.get()); }

ShellFixture::~ShellFixture()
{
    main_.reset();
    installMainWindow(nullptr);
}

bool ShellFixture::start() { return main_->MDIForm_Load(); }

void ShellFixture::writeBytes(const QString& path, qint64 size)
{
    // The ASSERT macros return from the function they stand in, which is why this helper is void.
    // Opening with ReadWrite keeps existing bytes, and resize then cuts or extends the file.
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.resize(size));
}

QString ShellFixture::errorBox(const std::function<void()>& failing)
{
    try {
        failing();
    } catch (const platform::RuntimeError& e) {
        return platform::ErrorTrap::boxText(QStringLiteral("VB-Error: "), e.number(), e.text());
    }
    // Reached only when nothing was thrown; a missing error fails the test but lets it go on with
    // an empty text.
    ADD_FAILURE() << "the operation did not fail";
    return {};
}

QString ShellFixture::makeSaveFail()
{
    QDir(files.projectFolder()).removeRecursively();
    // Tries the copy for real, so the expected text comes from the actual failure and not from a
    // second wording of it.
    return errorBox([&] { platform::fs::CopyFile(files.workingCopy(), files.projectDatabase()); });
}

QString ShellFixture::readOnlyFailure(const QString& target)
{
    const int denied = platform::err::PermissionDenied;
    return platform::ErrorTrap::boxText(platform::vbErrorPrefix, denied,
                                        platform::errorText(denied) + QStringLiteral(": ") + target);
}

UnmeasurableWindow& ShellFixture::useUnmeasurableWindow()
{
    auto window = std::make_unique<UnmeasurableWindow>();
    // Taken before the move: main_ knows the window only as frmMAIN, while the caller needs the
    // derived type to switch measurable. The object itself stays where it is.
    UnmeasurableWindow& unmeasurable = *window;
    main_ = std::move(window);
    installMainWindow(main_.get());
    return unmeasurable;
}

QSizeF UnmeasurableWindow::clientAreaTwips() const
{
    if (!measurable)
        throw platform::RuntimeError(platform::err::InvalidProcedureCall);
    return frmMAIN::clientAreaTwips();
}

QString UnmeasurableWindow::failure()
{
    // Has to use the same error number as clientAreaTwips throws, or the expected box no longer
    // matches.
    const platform::RuntimeError error(platform::err::InvalidProcedureCall);
    return platform::ErrorTrap::boxText(platform::vbErrorPrefix, error.number(), error.text());
}

InstalledWindow::InstalledWindow()
    : previousProject_(platform::setProject(&project())), previousWindow_(platform::setMainWindow(this))
{
}

InstalledWindow::~InstalledWindow()
{
    platform::setProject(previousProject_);
    platform::setMainWindow(previousWindow_);
}

int rowCount(const QString& database, const QString& sql)
{
    platform::Connection c;
    c.Open(database);
    return platform::Recordset(sql, c).RecordCount();
}

QString firstValue(const QString& database, const QString& sql)
{
    platform::Connection c;
    c.Open(database);
    // Declared after the connection, so it is destroyed before the connection it reads from.
    platform::Recordset r(sql, c);
    return r.eof() ? QString() : platform::toText(r.Fields(0).value());
}

int recordsIn(const QString& database) { return rowCount(database, QStringLiteral("SELECT [ID] FROM [E1]")); }

QString integrity(const QString& database) { return firstValue(database, QStringLiteral("PRAGMA integrity_check")); }

QString adminValue(const TempWorkspace& workspace, const QString& column)
{
    return firstValue(workspace.databaseFolder() + QStringLiteral("/ARCHIV.mdb"),
                      QStringLiteral("SELECT [") + column + QStringLiteral("] FROM [ADMIN]"));
}

QByteArray checksumOf(const QString& file)
{
    QFile contents(file);
    // A file that cannot be opened gives an empty array, which differs from any real sum, as those
    // have 32 bytes.
    if (!contents.open(QIODevice::ReadOnly))
        return {};
    QCryptographicHash sum(QCryptographicHash::Sha256);
    sum.addData(&contents);
    return sum.result();
}

platform::UserLocale localeOf(int sprache)
{
    return sprache == 1 ? platform::UserLocale::english() : platform::UserLocale::german();
}

void addRecord(const QString& database, const TestRecord& record)
{
    platform::Connection project;
    project.Open(database);
    insertTestRecord(project, record);
}

void changeWorkingCopy(frmMAIN& window)
{
    // Needs a started window, because the record goes in through the project's open connection.
    // That bypasses the program's own storing, so the flag is set by hand.
    insertTestRecord(window.project().cnnX(), {.ken = QStringLiteral("NEU")});
    window.project().setChanged(true);
}

QString interruptedRunQuestion(int sprache)
{
    return sprache == 1 ? QStringLiteral("Program was interuped during the execution!\n"
                                         "Do you want to save the changes till the interuption?")
                        : QStringLiteral("Programm wurde während der Ausführung unterbrochen!\n"
                                         "Soll die bis zum Abbruch vorhandenen Daten gepeichert werden?");
}

QString saveQuestion(const QString& project)
{
    return QStringLiteral("Sollen die Änderungen in Projekt ") + project + QStringLiteral(" gespeichert werden?");
}
