#pragma once

#include "exchange/ExchangeDialog.h"
#include "platform/ListBox.h"

#include <QString>
#include <cstdint>
#include <memory>

class QGroupBox;
class QLabel;
class QPushButton;
class clsDATEN;

// The export to the product family's information system (VALREG.mdb): the identity and the
// moduli of a record of the current project go into a new information-system record, or the
// moduli overwrite those of a chosen one. The project itself is never changed.
class frmEXPINF : public ExchangeDialog {
    Q_OBJECT
public:
    explicit frmEXPINF(QWidget* owner);
    ~frmEXPINF() override;

    void Form_Load();

    QGroupBox& fraPROJ() const { return *fraPROJ_; }
    QLabel& lblAKTP1() const { return *lblAKTP1_; }
    QLabel& lblAKTP2() const { return *lblAKTP2_; }
    QListWidget& lstPROJ() const { return *lstPROJ_; }
    QGroupBox& fraINF() const { return *fraINF_; }
    QLabel& lblAKTI1() const { return *lblAKTI1_; }
    QLabel& lblAKTI2() const { return *lblAKTI2_; }
    QLabel& lblAKTI3() const { return *lblAKTI3_; }
    QListWidget& lstINF() const { return *lstINF_; }
    QPushButton& cmdUEBERNEHMEN() const { return *cmdUEBERNEHMEN_; }
    QPushButton& cmdSCHLIESSEN() const { return *cmdSCHLIESSEN_; }

private:
    void buildControls();
    void setEnglishOrGermanTexts();
    bool openInformationSystem();
    void lstINF_Click();
    void Form_Unload() override;
    void LISTEFUELLEN();
    enum class BlankIdentifiers { List, Skip };
    bool fillList(clsDATEN& records, const std::vector<int32_t>& ids, QListWidget& list, BlankIdentifiers blanks);
    void EXPORTIEREN();
    void writeRecord(int32_t projectId, int32_t targetId, bool newRecord);
    bool copyColumn(clsDATEN& project, const QString& column);

    QGroupBox* fraPROJ_;
    QLabel* lblAKTP1_;
    QLabel* lblAKTP2_;
    QListWidget* lstPROJ_;
    QGroupBox* fraINF_;
    QLabel* lblAKTI1_;
    QLabel* lblAKTI2_;
    QLabel* lblAKTI3_;
    platform::ListBox* lstINF_;
    QPushButton* cmdUEBERNEHMEN_;
    QPushButton* cmdSCHLIESSEN_;

    int16_t sprache_ = 3;
    // The header of a new information-system record, fixed when the dialog opens.
    QString projekt_;
    QString bearbeiter_;
    QString datum_; // "dd.mm.yy"
    std::unique_ptr<clsDATEN> projectE1_;
    std::unique_ptr<clsDATEN> projectA1_;
    // The information system's E0, E1 and E6 through one connection, so an export is one
    // transaction; none while the information system is missing.
    std::unique_ptr<clsDATEN> information_;
    int rememberedIndex_ = -1;
};
