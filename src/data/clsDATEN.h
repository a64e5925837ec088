#pragma once

#include "data/CriterionValue.h"
#include "data/KeyContext.h"
#include "platform/Value.h"

#include <QString>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace platform {
class Connection;
class Recordset;
} // namespace platform

// The program's one database class. An object works on the rows its key context selects (table,
// id column and value, up to three extra text keys) and moves one column between those rows and
// variables, arrays, controls or grid columns, or answers index, list and criteria queries.
//
// Every transfer takes the column SPV, its value or control, and up to four criterion pairs
// SPI1/SPI1W … SPI4/SPI4W: a column named with a value filters, sorts and is written into added
// rows; a column named without a value only sorts. Writers are upserts by position: the n-th
// value lands in the n-th selected row in sort order, missing rows are added, surplus rows are
// deleted. A transfer that fails shows its own "Datenfehler" box and returns false; what it
// wrote before the failure stays written.
class clsDATEN {
public:
    // Starts on the working copy, table E1, id column ID and the first active record's id.
    clsDATEN();
    ~clsDATEN();
    clsDATEN(const clsDATEN&) = delete;
    clsDATEN& operator=(const clsDATEN&) = delete;

    // Key context and connection ---------------------------------------------------------------
    // True: the presets database (the working copy in a development run); false: the working copy.
    void setEBOV(bool presets);
    // The name given to setEINFMDB, empty before.
    QString EINFMDB() const { return databaseName_; }
    // Opens the named database of the database folder (in a development run: of the project
    // folder) as this object's connection. BOINF tells whether the object now works on it: a
    // missing file leaves the connection as it was, a file that fails to open leaves none.
    void setEINFMDB(bool& BOINF, const QString& name);

    QString ETABELLE() const { return key_.ETABELLE; }
    void setETABELLE(const QString& table) { key_.ETABELLE = table; }
    QString ESPID() const { return key_.ESPID; }
    void setESPID(const QString& column) { key_.ESPID = column; }
    int32_t ESPIDW() const { return key_.ESPIDW; }
    void setESPIDW(int32_t id) { key_.ESPIDW = id; }
    QString ESPK1() const { return key_.extraKeys[0]; }
    void setESPK1(const QString& column) { key_.extraKeys[0] = column; }
    QString ESPK1W() const { return key_.extraKeyValues[0]; }
    void setESPK1W(const QString& value) { key_.extraKeyValues[0] = value; }
    QString ESPK2() const { return key_.extraKeys[1]; }
    void setESPK2(const QString& column) { key_.extraKeys[1] = column; }
    QString ESPK2W() const { return key_.extraKeyValues[1]; }
    void setESPK2W(const QString& value) { key_.extraKeyValues[1] = value; }
    QString ESPK3() const { return key_.extraKeys[2]; }
    void setESPK3(const QString& column) { key_.extraKeys[2] = column; }
    QString ESPK3W() const { return key_.extraKeyValues[2]; }
    void setESPK3W(const QString& value) { key_.extraKeyValues[2] = value; }

    // The connection the object works on; null when none could be opened.
    platform::Connection* connection() const { return connection_; }

    // The open selection of column SPV under the key context and the criteria, on its first
    // row. Failures reach the caller as platform::RuntimeError.
    std::unique_ptr<platform::Recordset> DT(const QString& SPV, const QString& SPI1 = {},
                                            const CriterionValue& SPI1W = {}, const QString& SPI2 = {},
                                            const CriterionValue& SPI2W = {}, const QString& SPI3 = {},
                                            const CriterionValue& SPI3W = {}, const QString& SPI4 = {},
                                            const CriterionValue& SPI4W = {});

    // Variables to table: one value, upsert into the selection ----------------------------------
    bool DVTA(const QString& SPV, const platform::Value::DateTime& DTM, const QString& SPI1 = {},
              const CriterionValue& SPI1W = {}, const QString& SPI2 = {}, const CriterionValue& SPI2W = {},
              const QString& SPI3 = {}, const CriterionValue& SPI3W = {}, const QString& SPI4 = {},
              const CriterionValue& SPI4W = {});
    bool DVTB(const QString& SPV, bool BO, const QString& SPI1 = {}, const CriterionValue& SPI1W = {},
              const QString& SPI2 = {}, const CriterionValue& SPI2W = {}, const QString& SPI3 = {},
              const CriterionValue& SPI3W = {}, const QString& SPI4 = {}, const CriterionValue& SPI4W = {});
    bool DVTT(const QString& SPV, const QString& TXT, const QString& SPI1 = {}, const CriterionValue& SPI1W = {},
              const QString& SPI2 = {}, const CriterionValue& SPI2W = {}, const QString& SPI3 = {},
              const CriterionValue& SPI3W = {}, const QString& SPI4 = {}, const CriterionValue& SPI4W = {});
    bool DVTI(const QString& SPV, int16_t I, const QString& SPI1 = {}, const CriterionValue& SPI1W = {},
              const QString& SPI2 = {}, const CriterionValue& SPI2W = {}, const QString& SPI3 = {},
              const CriterionValue& SPI3W = {}, const QString& SPI4 = {}, const CriterionValue& SPI4W = {});
    bool DVTL(const QString& SPV, int32_t L, const QString& SPI1 = {}, const CriterionValue& SPI1W = {},
              const QString& SPI2 = {}, const CriterionValue& SPI2W = {}, const QString& SPI3 = {},
              const CriterionValue& SPI3W = {}, const QString& SPI4 = {}, const CriterionValue& SPI4W = {});
    bool DVTS(const QString& SPV, float ZAHL, const QString& SPI1 = {}, const CriterionValue& SPI1W = {},
              const QString& SPI2 = {}, const CriterionValue& SPI2W = {}, const QString& SPI3 = {},
              const CriterionValue& SPI3W = {}, const QString& SPI4 = {}, const CriterionValue& SPI4W = {});
    bool DVTD(const QString& SPV, double ZAHL, const QString& SPI1 = {}, const CriterionValue& SPI1W = {},
              const QString& SPI2 = {}, const CriterionValue& SPI2W = {}, const QString& SPI3 = {},
              const CriterionValue& SPI3W = {}, const QString& SPI4 = {}, const CriterionValue& SPI4W = {});
    bool DVTV(const QString& SPV, const platform::Value& WERT, const QString& SPI1 = {},
              const CriterionValue& SPI1W = {}, const QString& SPI2 = {}, const CriterionValue& SPI2W = {},
              const QString& SPI3 = {}, const CriterionValue& SPI3W = {}, const QString& SPI4 = {},
              const CriterionValue& SPI4W = {});

    // Table to variables: the first selected row's value. No row or Null gives the type's zero
    // (DTVV: Empty); a stored value that does not convert is a platform::RuntimeError for the
    // caller, the variable keeping its value.
    bool DTVA(const QString& SPV, platform::Value::DateTime& DATUM, const QString& SPI1 = {},
              const CriterionValue& SPI1W = {}, const QString& SPI2 = {}, const CriterionValue& SPI2W = {},
              const QString& SPI3 = {}, const CriterionValue& SPI3W = {}, const QString& SPI4 = {},
              const CriterionValue& SPI4W = {});
    bool DTVB(const QString& SPV, bool& BO, const QString& SPI1 = {}, const CriterionValue& SPI1W = {},
              const QString& SPI2 = {}, const CriterionValue& SPI2W = {}, const QString& SPI3 = {},
              const CriterionValue& SPI3W = {}, const QString& SPI4 = {}, const CriterionValue& SPI4W = {});
    bool DTVT(const QString& SPV, QString& TXT, const QString& SPI1 = {}, const CriterionValue& SPI1W = {},
              const QString& SPI2 = {}, const CriterionValue& SPI2W = {}, const QString& SPI3 = {},
              const CriterionValue& SPI3W = {}, const QString& SPI4 = {}, const CriterionValue& SPI4W = {});
    bool DTVI(const QString& SPV, int16_t& I, const QString& SPI1 = {}, const CriterionValue& SPI1W = {},
              const QString& SPI2 = {}, const CriterionValue& SPI2W = {}, const QString& SPI3 = {},
              const CriterionValue& SPI3W = {}, const QString& SPI4 = {}, const CriterionValue& SPI4W = {});
    bool DTVL(const QString& SPV, int32_t& L, const QString& SPI1 = {}, const CriterionValue& SPI1W = {},
              const QString& SPI2 = {}, const CriterionValue& SPI2W = {}, const QString& SPI3 = {},
              const CriterionValue& SPI3W = {}, const QString& SPI4 = {}, const CriterionValue& SPI4W = {});
    bool DTVS(const QString& SPV, float& ZAHL, const QString& SPI1 = {}, const CriterionValue& SPI1W = {},
              const QString& SPI2 = {}, const CriterionValue& SPI2W = {}, const QString& SPI3 = {},
              const CriterionValue& SPI3W = {}, const QString& SPI4 = {}, const CriterionValue& SPI4W = {});
    bool DTVD(const QString& SPV, double& ZAHL, const QString& SPI1 = {}, const CriterionValue& SPI1W = {},
              const QString& SPI2 = {}, const CriterionValue& SPI2W = {}, const QString& SPI3 = {},
              const CriterionValue& SPI3W = {}, const QString& SPI4 = {}, const CriterionValue& SPI4W = {});
    bool DTVV(const QString& SPV, platform::Value& WERT, const QString& SPI1 = {}, const CriterionValue& SPI1W = {},
              const QString& SPI2 = {}, const CriterionValue& SPI2W = {}, const QString& SPI3 = {},
              const CriterionValue& SPI3W = {}, const QString& SPI4 = {}, const CriterionValue& SPI4W = {});

    // Index ranges: the index column is the last one named of SPI1 … SPI4, the ones before it
    // are equality criteria with their values. Lowest and highest value and the row count under
    // the key context; 0, 0, 0 without rows. Failures show the "VB-Error: " box (OK goes on).
    void INDEX(int16_t& MINI, int16_t& MAXI, int16_t& AN, const QString& SPI1, const CriterionValue& SPI1W = {},
               const QString& SPI2 = {}, const CriterionValue& SPI2W = {}, const QString& SPI3 = {},
               const CriterionValue& SPI3W = {}, const QString& SPI4 = {});
    void INDEXL(int32_t& MINI, int32_t& MAXI, int32_t& AN, const QString& SPI1, const CriterionValue& SPI1W = {},
                const QString& SPI2 = {}, const CriterionValue& SPI2W = {}, const QString& SPI3 = {},
                const CriterionValue& SPI3W = {}, const QString& SPI4 = {});
    void INDEXV(platform::Value& MINI, platform::Value& MAXI, int16_t& AN, const QString& SPI1,
                const CriterionValue& SPI1W = {}, const QString& SPI2 = {}, const CriterionValue& SPI2W = {},
                const QString& SPI3 = {}, const CriterionValue& SPI3W = {}, const QString& SPI4 = {});

private:
    struct IndexTargets;

    static Criteria criteria(const QString& SPI1, const CriterionValue& SPI1W, const QString& SPI2,
                             const CriterionValue& SPI2W, const QString& SPI3, const CriterionValue& SPI3W,
                             const QString& SPI4, const CriterionValue& SPI4W);
    std::unique_ptr<platform::Recordset> openSelection(const QString& SPV, const Criteria& criteria);
    platform::Connection& requireConnection() const;

    // The write engine: values by position into the selection; false on any failure, silently.
    bool SCHREIBEN(const QString& SPV, const std::vector<platform::Value>& WERTE, const Criteria& criteria);
    // The read engine: the selection's column into the elements; Null rows leave them alone.
    bool LESEN(const QString& SPV, std::vector<platform::Value>& WERTE, const Criteria& criteria);

    bool writeSingle(const QString& SPV, const platform::Value& value, const Criteria& criteria);
    // The value read (Empty for no row or Null), or nothing after a failure that was reported.
    std::optional<platform::Value> readSingle(const QString& SPV, const Criteria& criteria);

    void indexRange(const QString& title, const IndexTargets& targets, const QString& SPI1,
                    const CriterionValue& SPI1W, const QString& SPI2, const CriterionValue& SPI2W,
                    const QString& SPI3, const CriterionValue& SPI3W, const QString& SPI4);

    platform::Connection* connection_ = nullptr;
    std::unique_ptr<platform::Connection> ownConnection_;  // opened by setEINFMDB
    QString databaseName_;
    KeyContext key_;
};
