#include "ShellFixture.h"

#include "platform/ErrorTrap.h"
#include "platform/Recordset.h"
#include "platform/RuntimeError.h"
#include "platform/Workspace.h"

#include <QFile>

ShellFixture::ShellFixture() : main_(std::make_unique<frmMAIN>()) { platform::setWorkspace(main_.get()); }

ShellFixture::~ShellFixture()
{
    main_.reset();
    platform::setWorkspace(nullptr);
}

bool ShellFixture::start() { return main_->MDIForm_Load(); }

QString ShellFixture::adminValue(const QString& column)
{
    platform::Connection archive;
    archive.Open(files.databaseFolder() + QStringLiteral("/ARCHIV.mdb"));
    platform::Recordset row(QStringLiteral("SELECT [") + column + QStringLiteral("] FROM [ADMIN]"), archive);
    return row.Fields(0).value().text();
}

void ShellFixture::addActiveRecord(int id, const QString& identifier, const QString& comment, bool active)
{
    platform::Connection project;
    project.Open(files.projectDatabase());
    project.Execute(QStringLiteral("INSERT INTO [E1] ([ID],[KEN],[KOM],[AKT]) VALUES (%1,%2,%3,%4)")
                        .arg(id)
                        .arg(platform::sqlQuote(identifier),
                             comment.isNull() ? QStringLiteral("NULL") : platform::sqlQuote(comment))
                        .arg(active ? 1 : 0));
}

void ShellFixture::writeBytes(const QString& path, qint64 size)
{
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
    ADD_FAILURE() << "the operation did not fail";
    return {};
}
