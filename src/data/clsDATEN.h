#pragma once

#include "data/CriterionValue.h"
#include "data/FurtherRows.h"
#include "data/KeyContext.h"
#include "data/RowValues.h"
#include "data/SelectionQuery.h"
#include "platform/Value.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QRadioButton;

namespace platform {
class Connection;
class FlexGrid;
class ForwardRows;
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
    // The value of a criterion pair, given or omitted.
    using CriterionValue = data::CriterionValue;

    // Starts on the working copy, table E1, id column ID and the first active record's id.
    clsDATEN();
    // The same with the record's id given: an object that works on a record of its choice need
    // not look for the active one first.
    explicit clsDATEN(int32_t record);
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

    // From now on the writes of values leave the rows of a selection beyond the values as they
    // are: for a database the program shares with other programs, whose rows are not its own to
    // remove.
    void keepFurtherRows() { furtherRows_ = data::FurtherRows::Keep; }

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
    // The same selection read forward straight from the engine, without keeping its rows: for a
    // caller that goes through a long selection once.
    std::unique_ptr<platform::ForwardRows> forwardSelection(const QString& SPV, const QString& SPI1 = {},
                                                            const CriterionValue& SPI1W = {}, const QString& SPI2 = {},
                                                            const CriterionValue& SPI2W = {}, const QString& SPI3 = {},
                                                            const CriterionValue& SPI3W = {}, const QString& SPI4 = {},
                                                            const CriterionValue& SPI4W = {});

    // The first selected row with every column of the table, each value as the single readers
    // take it (Empty for no row or Null): one statement for a caller that reads many columns of
    // a row. Failures reach the caller as platform::RuntimeError, without a box.
    data::RowValues wholeRow(const QString& SPI1 = {}, const CriterionValue& SPI1W = {}, const QString& SPI2 = {},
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

    // Controls to table: one property of the control, upsert as the single-value writers ------
    // Check box values are stored as numbers: 0 unchecked, 1 checked, 2 grayed (see KEPT.md).
    bool DFTC(const QString& SPV, const QCheckBox& chkX, const QString& SPI1 = {}, const CriterionValue& SPI1W = {},
              const QString& SPI2 = {}, const CriterionValue& SPI2W = {}, const QString& SPI3 = {},
              const CriterionValue& SPI3W = {}, const QString& SPI4 = {}, const CriterionValue& SPI4W = {});
    bool DFTCC(const QString& SPV, const QCheckBox& chkX, const QString& SPI1 = {}, const CriterionValue& SPI1W = {},
               const QString& SPI2 = {}, const CriterionValue& SPI2W = {}, const QString& SPI3 = {},
               const CriterionValue& SPI3W = {}, const QString& SPI4 = {}, const CriterionValue& SPI4W = {});
    bool DFTCV(const QString& SPV, const QCheckBox& chkX, const QString& SPI1 = {}, const CriterionValue& SPI1W = {},
               const QString& SPI2 = {}, const CriterionValue& SPI2W = {}, const QString& SPI3 = {},
               const CriterionValue& SPI3W = {}, const QString& SPI4 = {}, const CriterionValue& SPI4W = {});
    bool DFTI(const QString& SPV, const QListWidget& lstX, const QString& SPI1 = {}, const CriterionValue& SPI1W = {},
              const QString& SPI2 = {}, const CriterionValue& SPI2W = {}, const QString& SPI3 = {},
              const CriterionValue& SPI3W = {}, const QString& SPI4 = {}, const CriterionValue& SPI4W = {});
    bool DFTIL(const QString& SPV, const QListWidget& lstX, const QString& SPI1 = {}, const CriterionValue& SPI1W = {},
               const QString& SPI2 = {}, const CriterionValue& SPI2W = {}, const QString& SPI3 = {},
               const CriterionValue& SPI3W = {}, const QString& SPI4 = {}, const CriterionValue& SPI4W = {});
    bool DFTIS(const QString& SPV, const QListWidget& lstX, const QString& SPI1 = {}, const CriterionValue& SPI1W = {},
               const QString& SPI2 = {}, const CriterionValue& SPI2W = {}, const QString& SPI3 = {},
               const CriterionValue& SPI3W = {}, const QString& SPI4 = {}, const CriterionValue& SPI4W = {});
    bool DFTL(const QString& SPV, const QLabel& lblX, const QString& SPI1 = {}, const CriterionValue& SPI1W = {},
              const QString& SPI2 = {}, const CriterionValue& SPI2W = {}, const QString& SPI3 = {},
              const CriterionValue& SPI3W = {}, const QString& SPI4 = {}, const CriterionValue& SPI4W = {});
    bool DFTLC(const QString& SPV, const QLabel& lblX, const QString& SPI1 = {}, const CriterionValue& SPI1W = {},
               const QString& SPI2 = {}, const CriterionValue& SPI2W = {}, const QString& SPI3 = {},
               const CriterionValue& SPI3W = {}, const QString& SPI4 = {}, const CriterionValue& SPI4W = {});
    bool DFTLI(const QString& SPV, const QLabel& lblX, const QString& SPI1 = {}, const CriterionValue& SPI1W = {},
               const QString& SPI2 = {}, const CriterionValue& SPI2W = {}, const QString& SPI3 = {},
               const CriterionValue& SPI3W = {}, const QString& SPI4 = {}, const CriterionValue& SPI4W = {});
    bool DFTM(const QString& SPV, const QComboBox& cboX, const QString& SPI1 = {}, const CriterionValue& SPI1W = {},
              const QString& SPI2 = {}, const CriterionValue& SPI2W = {}, const QString& SPI3 = {},
              const CriterionValue& SPI3W = {}, const QString& SPI4 = {}, const CriterionValue& SPI4W = {});
    bool DFTML(const QString& SPV, const QComboBox& cboX, const QString& SPI1 = {}, const CriterionValue& SPI1W = {},
               const QString& SPI2 = {}, const CriterionValue& SPI2W = {}, const QString& SPI3 = {},
               const CriterionValue& SPI3W = {}, const QString& SPI4 = {}, const CriterionValue& SPI4W = {});
    bool DFTMS(const QString& SPV, const QComboBox& cboX, const QString& SPI1 = {}, const CriterionValue& SPI1W = {},
               const QString& SPI2 = {}, const CriterionValue& SPI2W = {}, const QString& SPI3 = {},
               const CriterionValue& SPI3W = {}, const QString& SPI4 = {}, const CriterionValue& SPI4W = {});
    bool DFTMT(const QString& SPV, const QComboBox& cboX, const QString& SPI1 = {}, const CriterionValue& SPI1W = {},
               const QString& SPI2 = {}, const CriterionValue& SPI2W = {}, const QString& SPI3 = {},
               const CriterionValue& SPI3W = {}, const QString& SPI4 = {}, const CriterionValue& SPI4W = {});
    bool DFTO(const QString& SPV, const QRadioButton& optX, const QString& SPI1 = {}, const CriterionValue& SPI1W = {},
              const QString& SPI2 = {}, const CriterionValue& SPI2W = {}, const QString& SPI3 = {},
              const CriterionValue& SPI3W = {}, const QString& SPI4 = {}, const CriterionValue& SPI4W = {});
    bool DFTOC(const QString& SPV, const QRadioButton& optX, const QString& SPI1 = {}, const CriterionValue& SPI1W = {},
               const QString& SPI2 = {}, const CriterionValue& SPI2W = {}, const QString& SPI3 = {},
               const CriterionValue& SPI3W = {}, const QString& SPI4 = {}, const CriterionValue& SPI4W = {});
    bool DFTOV(const QString& SPV, const QRadioButton& optX, const QString& SPI1 = {}, const CriterionValue& SPI1W = {},
               const QString& SPI2 = {}, const CriterionValue& SPI2W = {}, const QString& SPI3 = {},
               const CriterionValue& SPI3W = {}, const QString& SPI4 = {}, const CriterionValue& SPI4W = {});
    bool DFTT(const QString& SPV, const QLineEdit& txtX, const QString& SPI1 = {}, const CriterionValue& SPI1W = {},
              const QString& SPI2 = {}, const CriterionValue& SPI2W = {}, const QString& SPI3 = {},
              const CriterionValue& SPI3W = {}, const QString& SPI4 = {}, const CriterionValue& SPI4W = {});
    bool DFTTT(const QString& SPV, const QLineEdit& txtX, const QString& SPI1 = {}, const CriterionValue& SPI1W = {},
               const QString& SPI2 = {}, const CriterionValue& SPI2W = {}, const QString& SPI3 = {},
               const CriterionValue& SPI3W = {}, const QString& SPI4 = {}, const CriterionValue& SPI4W = {});

    // Table to controls: the first selected row's value into one property. A value the
    // property refuses is a platform::RuntimeError for the caller, the control keeping its state.
    bool DTFC(const QString& SPV, QCheckBox& chkX, const QString& SPI1 = {}, const CriterionValue& SPI1W = {},
              const QString& SPI2 = {}, const CriterionValue& SPI2W = {}, const QString& SPI3 = {},
              const CriterionValue& SPI3W = {}, const QString& SPI4 = {}, const CriterionValue& SPI4W = {});
    bool DTFCC(const QString& SPV, QCheckBox& chkX, const QString& SPI1 = {}, const CriterionValue& SPI1W = {},
               const QString& SPI2 = {}, const CriterionValue& SPI2W = {}, const QString& SPI3 = {},
               const CriterionValue& SPI3W = {}, const QString& SPI4 = {}, const CriterionValue& SPI4W = {});
    bool DTFCV(const QString& SPV, QCheckBox& chkX, const QString& SPI1 = {}, const CriterionValue& SPI1W = {},
               const QString& SPI2 = {}, const CriterionValue& SPI2W = {}, const QString& SPI3 = {},
               const CriterionValue& SPI3W = {}, const QString& SPI4 = {}, const CriterionValue& SPI4W = {});
    bool DTFI(const QString& SPV, QListWidget& lstX, const QString& SPI1 = {}, const CriterionValue& SPI1W = {},
              const QString& SPI2 = {}, const CriterionValue& SPI2W = {}, const QString& SPI3 = {},
              const CriterionValue& SPI3W = {}, const QString& SPI4 = {}, const CriterionValue& SPI4W = {});
    bool DTFIL(const QString& SPV, QListWidget& lstX, const QString& SPI1 = {}, const CriterionValue& SPI1W = {},
               const QString& SPI2 = {}, const CriterionValue& SPI2W = {}, const QString& SPI3 = {},
               const CriterionValue& SPI3W = {}, const QString& SPI4 = {}, const CriterionValue& SPI4W = {});
    bool DTFIS(const QString& SPV, QListWidget& lstX, const QString& SPI1 = {}, const CriterionValue& SPI1W = {},
               const QString& SPI2 = {}, const CriterionValue& SPI2W = {}, const QString& SPI3 = {},
               const CriterionValue& SPI3W = {}, const QString& SPI4 = {}, const CriterionValue& SPI4W = {});
    bool DTFL(const QString& SPV, QLabel& lblX, const QString& SPI1 = {}, const CriterionValue& SPI1W = {},
              const QString& SPI2 = {}, const CriterionValue& SPI2W = {}, const QString& SPI3 = {},
              const CriterionValue& SPI3W = {}, const QString& SPI4 = {}, const CriterionValue& SPI4W = {});
    bool DTFLC(const QString& SPV, QLabel& lblX, const QString& SPI1 = {}, const CriterionValue& SPI1W = {},
               const QString& SPI2 = {}, const CriterionValue& SPI2W = {}, const QString& SPI3 = {},
               const CriterionValue& SPI3W = {}, const QString& SPI4 = {}, const CriterionValue& SPI4W = {});
    bool DTFM(const QString& SPV, QComboBox& cboX, const QString& SPI1 = {}, const CriterionValue& SPI1W = {},
              const QString& SPI2 = {}, const CriterionValue& SPI2W = {}, const QString& SPI3 = {},
              const CriterionValue& SPI3W = {}, const QString& SPI4 = {}, const CriterionValue& SPI4W = {});
    bool DTFML(const QString& SPV, QComboBox& cboX, const QString& SPI1 = {}, const CriterionValue& SPI1W = {},
               const QString& SPI2 = {}, const CriterionValue& SPI2W = {}, const QString& SPI3 = {},
               const CriterionValue& SPI3W = {}, const QString& SPI4 = {}, const CriterionValue& SPI4W = {});
    bool DTFMS(const QString& SPV, QComboBox& cboX, const QString& SPI1 = {}, const CriterionValue& SPI1W = {},
               const QString& SPI2 = {}, const CriterionValue& SPI2W = {}, const QString& SPI3 = {},
               const CriterionValue& SPI3W = {}, const QString& SPI4 = {}, const CriterionValue& SPI4W = {});
    bool DTFMT(const QString& SPV, QComboBox& cboX, const QString& SPI1 = {}, const CriterionValue& SPI1W = {},
               const QString& SPI2 = {}, const CriterionValue& SPI2W = {}, const QString& SPI3 = {},
               const CriterionValue& SPI3W = {}, const QString& SPI4 = {}, const CriterionValue& SPI4W = {});
    bool DTFO(const QString& SPV, QRadioButton& optX, const QString& SPI1 = {}, const CriterionValue& SPI1W = {},
              const QString& SPI2 = {}, const CriterionValue& SPI2W = {}, const QString& SPI3 = {},
              const CriterionValue& SPI3W = {}, const QString& SPI4 = {}, const CriterionValue& SPI4W = {});
    bool DTFOC(const QString& SPV, QRadioButton& optX, const QString& SPI1 = {}, const CriterionValue& SPI1W = {},
               const QString& SPI2 = {}, const CriterionValue& SPI2W = {}, const QString& SPI3 = {},
               const CriterionValue& SPI3W = {}, const QString& SPI4 = {}, const CriterionValue& SPI4W = {});
    bool DTFOV(const QString& SPV, QRadioButton& optX, const QString& SPI1 = {}, const CriterionValue& SPI1W = {},
               const QString& SPI2 = {}, const CriterionValue& SPI2W = {}, const QString& SPI3 = {},
               const CriterionValue& SPI3W = {}, const QString& SPI4 = {}, const CriterionValue& SPI4W = {});
    bool DTFT(const QString& SPV, QLineEdit& txtX, const QString& SPI1 = {}, const CriterionValue& SPI1W = {},
              const QString& SPI2 = {}, const CriterionValue& SPI2W = {}, const QString& SPI3 = {},
              const CriterionValue& SPI3W = {}, const QString& SPI4 = {}, const CriterionValue& SPI4W = {});
    bool DTFTT(const QString& SPV, QLineEdit& txtX, const QString& SPI1 = {}, const CriterionValue& SPI1W = {},
               const QString& SPI2 = {}, const CriterionValue& SPI2W = {}, const QString& SPI3 = {},
               const CriterionValue& SPI3W = {}, const QString& SPI4 = {}, const CriterionValue& SPI4W = {});
    // Appends every non-Null value of the selection as an item; SPI4 only sorts.
    bool DTFMM(const QString& SPV, QComboBox& cboX, const QString& SPI1 = {}, const CriterionValue& SPI1W = {},
               const QString& SPI2 = {}, const CriterionValue& SPI2W = {}, const QString& SPI3 = {},
               const CriterionValue& SPI3W = {}, const QString& SPI4 = {});

    // Arrays to table: element n into the n-th selected row, as many rows as elements --------
    bool DVTBF(const QString& SPV, const std::vector<bool>& BO, const QString& SPI1 = {},
               const CriterionValue& SPI1W = {}, const QString& SPI2 = {}, const CriterionValue& SPI2W = {},
               const QString& SPI3 = {}, const CriterionValue& SPI3W = {}, const QString& SPI4 = {},
               const CriterionValue& SPI4W = {});
    bool DVTTF(const QString& SPV, const std::vector<QString>& TXT, const QString& SPI1 = {},
               const CriterionValue& SPI1W = {}, const QString& SPI2 = {}, const CriterionValue& SPI2W = {},
               const QString& SPI3 = {}, const CriterionValue& SPI3W = {}, const QString& SPI4 = {},
               const CriterionValue& SPI4W = {});
    bool DVTIF(const QString& SPV, const std::vector<int16_t>& ZAHLEN, const QString& SPI1 = {},
               const CriterionValue& SPI1W = {}, const QString& SPI2 = {}, const CriterionValue& SPI2W = {},
               const QString& SPI3 = {}, const CriterionValue& SPI3W = {}, const QString& SPI4 = {},
               const CriterionValue& SPI4W = {});
    bool DVTSF(const QString& SPV, const std::vector<float>& ZAHLEN, const QString& SPI1 = {},
               const CriterionValue& SPI1W = {}, const QString& SPI2 = {}, const CriterionValue& SPI2W = {},
               const QString& SPI3 = {}, const CriterionValue& SPI3W = {}, const QString& SPI4 = {},
               const CriterionValue& SPI4W = {});
    bool DVTVF(const QString& SPV, const std::vector<bool>& FELD, const QString& SPI1 = {},
               const CriterionValue& SPI1W = {}, const QString& SPI2 = {}, const CriterionValue& SPI2W = {},
               const QString& SPI3 = {}, const CriterionValue& SPI3W = {}, const QString& SPI4 = {},
               const CriterionValue& SPI4W = {});

    // Table to arrays: the n-th selected row into element n; Null rows leave their element, the
    // array is never resized. A row that fails shows the box: OK skips it, Cancel returns false.
    bool DTVAF(const QString& SPV, std::vector<platform::Value::DateTime>& DATUM, const QString& SPI1 = {},
               const CriterionValue& SPI1W = {}, const QString& SPI2 = {}, const CriterionValue& SPI2W = {},
               const QString& SPI3 = {}, const CriterionValue& SPI3W = {}, const QString& SPI4 = {},
               const CriterionValue& SPI4W = {});
    bool DTVBF(const QString& SPV, std::vector<bool>& BO, const QString& SPI1 = {}, const CriterionValue& SPI1W = {},
               const QString& SPI2 = {}, const CriterionValue& SPI2W = {}, const QString& SPI3 = {},
               const CriterionValue& SPI3W = {}, const QString& SPI4 = {}, const CriterionValue& SPI4W = {});
    bool DTVTF(const QString& SPV, std::vector<QString>& ZAHLEN, const QString& SPI1 = {},
               const CriterionValue& SPI1W = {}, const QString& SPI2 = {}, const CriterionValue& SPI2W = {},
               const QString& SPI3 = {}, const CriterionValue& SPI3W = {}, const QString& SPI4 = {},
               const CriterionValue& SPI4W = {});
    bool DTVIF(const QString& SPV, std::vector<int16_t>& ZAHLEN, const QString& SPI1 = {},
               const CriterionValue& SPI1W = {}, const QString& SPI2 = {}, const CriterionValue& SPI2W = {},
               const QString& SPI3 = {}, const CriterionValue& SPI3W = {}, const QString& SPI4 = {},
               const CriterionValue& SPI4W = {});
    bool DTVSF(const QString& SPV, std::vector<float>& ZAHLEN, const QString& SPI1 = {},
               const CriterionValue& SPI1W = {}, const QString& SPI2 = {}, const CriterionValue& SPI2W = {},
               const QString& SPI3 = {}, const CriterionValue& SPI3W = {}, const QString& SPI4 = {},
               const CriterionValue& SPI4W = {});
    bool DTVVF(const QString& SPV, std::vector<platform::Value>& ZAHLEN, const QString& SPI1 = {},
               const CriterionValue& SPI1W = {}, const QString& SPI2 = {}, const CriterionValue& SPI2W = {},
               const QString& SPI3 = {}, const CriterionValue& SPI3W = {}, const QString& SPI4 = {},
               const CriterionValue& SPI4W = {});
    // Every non-Null value in row order into a new collection when a row matches; false without
    // a message on any failure.
    bool DTVCOL(const QString& SPV, std::optional<std::vector<platform::Value>>& X, const QString& SPI1 = {},
                const CriterionValue& SPI1W = {}, const QString& SPI2 = {}, const CriterionValue& SPI2W = {},
                const QString& SPI3 = {}, const CriterionValue& SPI3W = {}, const QString& SPI4 = {},
                const CriterionValue& SPI4W = {});

    // Grid columns: grid column SPNR (a number as text) from and to the selected rows; SPI4 only
    // sorts. A disabled grid stands for an empty column. Failures show the box with the grid's
    // Index: OK goes on with the next step, Cancel returns false.
    bool DFTF(const QString& SPV, platform::FlexGrid& msgFLX, const QString& SPNR, const QString& SPI1 = {},
              const CriterionValue& SPI1W = {}, const QString& SPI2 = {}, const CriterionValue& SPI2W = {},
              const QString& SPI3 = {}, const CriterionValue& SPI3W = {}, const QString& SPI4 = {});
    bool DFTFM(const QString& SPV, platform::FlexGrid& msgFLX, const QString& SPNR, const QString& SPI1 = {},
               const CriterionValue& SPI1W = {}, const QString& SPI2 = {}, const CriterionValue& SPI2W = {},
               const QString& SPI3 = {}, const CriterionValue& SPI3W = {}, const QString& SPI4 = {});
    // Fills from grid row ZNR + 1 (the first data row when ZNR is at most FixedRows).
    bool DTFF(const QString& SPV, platform::FlexGrid& msgFLX, const QString& SPNR, const QString& SPI1 = {},
              const CriterionValue& SPI1W = {}, const QString& SPI2 = {}, const CriterionValue& SPI2W = {},
              const QString& SPI3 = {}, const CriterionValue& SPI3W = {}, const QString& SPI4 = {}, int16_t ZNR = 0);
    bool DTFFM(const QString& SPV, platform::FlexGrid& msgFLX, const QString& SPNR, const QString& SPI1 = {},
               const CriterionValue& SPI1W = {}, const QString& SPI2 = {}, const CriterionValue& SPI2W = {},
               const QString& SPI3 = {}, const CriterionValue& SPI3W = {}, const QString& SPI4 = {});

    // Record lists of the table without id 0: AKT true gives the active records by id, false
    // all records by identifier. No row leaves the list alone; failures reach the caller.
    void LID(std::vector<int32_t>& ID, bool AKT);
    void LKEN(std::vector<QString>& KEN, bool AKT);
    // Deletes every row of the selection.
    bool LOESCHEN(const QString& SPI1 = {}, const CriterionValue& SPI1W = {}, const QString& SPI2 = {},
                  const CriterionValue& SPI2W = {}, const QString& SPI3 = {}, const CriterionValue& SPI3W = {},
                  const QString& SPI4 = {}, const CriterionValue& SPI4W = {});
    // The ids of the rows meeting up to four criteria over the whole table, sorted by the
    // criterion columns. A text value compares with "=" or, when its operator is "LIKE", as a
    // pattern containing it; other values with "<", ">", "<=", ">=", "<>" or "=". The operator
    // used is written back. False when no row matches.
    bool IDKRIT(std::vector<int32_t>& IDKR, const QString& SPF1, const CriterionValue& SPF1W = {},
                QString* SPO1 = nullptr, const QString& SPF2 = {}, const CriterionValue& SPF2W = {},
                QString* SPO2 = nullptr, const QString& SPF3 = {}, const CriterionValue& SPF3W = {},
                QString* SPO3 = nullptr, const QString& SPF4 = {}, const CriterionValue& SPF4W = {},
                QString* SPO4 = nullptr);

private:
    struct IndexTargets;

    static data::Criteria criteria(const QString& SPI1, const CriterionValue& SPI1W, const QString& SPI2,
                                   const CriterionValue& SPI2W, const QString& SPI3, const CriterionValue& SPI3W,
                                   const QString& SPI4, const CriterionValue& SPI4W);
    std::unique_ptr<platform::Recordset> openSelection(const QString& SPV, const data::Criteria& criteria);
    platform::Connection& requireConnection() const;

    // The write engine: values by position into the selection; false on any failure, silently.
    bool SCHREIBEN(const QString& SPV, const std::vector<platform::Value>& WERTE, const data::Criteria& criteria);
    // The read engine: the selection's column into the elements; Null rows leave them alone.
    bool LESEN(const QString& SPV, std::vector<platform::Value>& WERTE, const data::Criteria& criteria);

    bool writeArray(const QString& SPV, const std::vector<platform::Value>& WERTE, const data::Criteria& criteria);
    bool readArray(const QString& SPV, const std::function<void(std::size_t, const platform::Value&)>& store,
                   const data::Criteria& criteria);
    bool writeSingle(const QString& SPV, const platform::Value& value, const data::Criteria& criteria);
    // Hands the value read (Empty for no row or Null) to apply; false after a failure that was
    // reported, apply not called. What apply throws reaches the caller.
    bool readSingle(const QString& SPV, const data::Criteria& criteria,
                    const std::function<void(const platform::Value&)>& apply);

    void indexRange(const QString& title, const IndexTargets& targets, const QString& SPI1, const CriterionValue& SPI1W,
                    const QString& SPI2, const CriterionValue& SPI2W, const QString& SPI3, const CriterionValue& SPI3W,
                    const QString& SPI4);

    platform::Connection* connection_ = nullptr;
    std::unique_ptr<platform::Connection> ownConnection_; // opened by setEINFMDB
    QString databaseName_;
    data::KeyContext key_;
    data::SelectionTexts selections_;
    data::FurtherRows furtherRows_ = data::FurtherRows::Delete;
};
