/*
 * Holds the key and the connection of a data object and opens the selections it reads. The
 * connection in use is either one of the project's, which is only pointed to, or a database file
 * that the object opened and owns. It may also be null, which requireConnection turns into the
 * ObjectNotSet error when a selection is opened. DT and forwardSelection take their texts from the
 * same store and differ in the reader they hand back.
 */
#include "data/clsDATEN.h"

#include "data/DataMessages.h"
#include "data/Selection.h"
#include "data/SelectionQuery.h"
#include "platform/Connection.h"
#include "platform/Conversions.h"
#include "platform/ErrorTrap.h"
#include "platform/ForwardRows.h"
#include "platform/Project.h"
#include "platform/Recordset.h"
#include "platform/RuntimeError.h"
#include "platform/files/FileSystem.h"

using platform::Recordset;
using platform::RuntimeError;

clsDATEN::clsDATEN()
{
    platform::ErrorTrap trap(platform::vbErrorPrefix, data::dataErrorTitle);
    trap.guard([&] {
        trap.step([&] { connection_ = &platform::project().cnnX(); });
        Recordset current;
        // The connection is asked for inside the step, so one that could not be set above shows up
        // as an error of this step.
        trap.step([&] {
            current.Open(QStringLiteral("SELECT ") + platform::sqlName(key_.ESPID) + QStringLiteral(" FROM ")
                             + platform::sqlName(key_.ETABELLE) + QStringLiteral(" WHERE [AKT]=true"),
                         requireConnection());
        });
        // Takes the id of the first active record; with none, ESPIDW keeps the value it had. The
        // query names no order, so among several active records the engine decides which comes
        // first.
        trap.step([&] {
            if (!current.eof()) {
                current.MoveFirst();
                key_.ESPIDW = platform::toInt32(current.Fields(QStringLiteral("ID")).value());
            }
        });
        trap.step([&] { data::closeSelection(current); });
    });
}

clsDATEN::clsDATEN(int32_t record)
{
    // The record is taken as given, without a query, so an id that the table lacks is not noticed
    // here. It is set ahead of the trap and holds even if the connection cannot be had.
    key_.ESPIDW = record;
    platform::ErrorTrap trap(platform::vbErrorPrefix, data::dataErrorTitle);
    trap.run([&] { connection_ = &platform::project().cnnX(); });
}

clsDATEN::~clsDATEN() = default;

void clsDATEN::setEBOV(bool presets)
{
    platform::Project& project = platform::project();
    // In a development run the presets are read from the ordinary connection as well.
    connection_ = presets && !project.isDevelopmentRun() ? project.cnnX_V() : &project.cnnX();
    // Released only after connection_ points elsewhere, so it is not left pointing to a destroyed
    // connection.
    ownConnection_.reset();
}

void clsDATEN::setEINFMDB(bool& BOINF, const QString& name)
{
    platform::ErrorTrap trap(platform::vbErrorPrefix, data::databaseAccessTitle(name));
    trap.guard([&] {
        databaseName_ = name;
        QString path;
        trap.step([&] {
            const platform::Project& project = platform::project();
            // For the name X this gives X.mdb in the project's own folder below PROJEKTSPFAD in a
            // development run, and X.mdb directly in DATENBANKPFAD otherwise.
            path = project.isDevelopmentRun()
                ? project.PROJEKTSPFAD() + u'/' + project.PROJEKT() + u'/' + name + QStringLiteral(".mdb")
                : project.DATENBANKPFAD() + u'/' + name + QStringLiteral(".mdb");
        });
        // A missing file shows no box: the caller learns of it from BOINF, and the object stays on
        // the connection it had.
        if (!platform::fs::FileExists(path)) {
            BOINF = false;
            return;
        }
        // A database that fails to open leaves the object on no connection and says so, so no
        // later transfer can write into the previous database by mistake.
        BOINF = false;
        ownConnection_ = std::make_unique<platform::Connection>();
        connection_ = nullptr;
        trap.step([&] {
            ownConnection_->Open(path);
            // Reached only when Open has returned, so a set connection and a true BOINF go
            // together.
            connection_ = ownConnection_.get();
            BOINF = true;
        });
    });
}

// Packs the flat arguments into pairs. Their places matter: the selection sorts by the columns in
// this order, SPI1 first.
data::Criteria clsDATEN::criteria(const QString& SPI1, const CriterionValue& SPI1W, const QString& SPI2,
                                  const CriterionValue& SPI2W, const QString& SPI3, const CriterionValue& SPI3W,
                                  const QString& SPI4, const CriterionValue& SPI4W)
{
    return {data::Criterion{SPI1, SPI1W}, data::Criterion{SPI2, SPI2W}, data::Criterion{SPI3, SPI3W},
            data::Criterion{SPI4, SPI4W}};
}

platform::Connection& clsDATEN::requireConnection() const
{
    if (!connection_)
        throw RuntimeError(platform::err::ObjectNotSet);
    return *connection_;
}

std::unique_ptr<Recordset> clsDATEN::openSelection(const QString& SPV, const data::Criteria& criteria)
{
    auto selection = std::make_unique<Recordset>();
    const data::BoundQuery query = selections_.selection(key_, SPV, criteria);
    // A missing connection or a refused query throws to the caller, with no box shown here, and
    // the recordset is freed on the way out.
    selection->Open(query.sql, requireConnection(), query.parameters);
    return selection;
}

std::unique_ptr<Recordset> clsDATEN::DT(const QString& SPV, const QString& SPI1, const CriterionValue& SPI1W,
                                        const QString& SPI2, const CriterionValue& SPI2W, const QString& SPI3,
                                        const CriterionValue& SPI3W, const QString& SPI4, const CriterionValue& SPI4W)
{
    return openSelection(SPV, criteria(SPI1, SPI1W, SPI2, SPI2W, SPI3, SPI3W, SPI4, SPI4W));
}

// Gives the same rows as DT for the same arguments, and either one can reuse a text that the other
// had built.
std::unique_ptr<platform::ForwardRows> clsDATEN::forwardSelection(const QString& SPV, const QString& SPI1,
                                                                  const CriterionValue& SPI1W, const QString& SPI2,
                                                                  const CriterionValue& SPI2W, const QString& SPI3,
                                                                  const CriterionValue& SPI3W, const QString& SPI4,
                                                                  const CriterionValue& SPI4W)
{
    const data::BoundQuery query =
        selections_.selection(key_, SPV, criteria(SPI1, SPI1W, SPI2, SPI2W, SPI3, SPI3W, SPI4, SPI4W));
    return std::make_unique<platform::ForwardRows>(query.sql, requireConnection(), query.parameters);
}
