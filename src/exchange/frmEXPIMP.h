#pragma once

#include "platform/Connection.h"

#include "exchange/ExchangeDialog.h"

#include <cstdint>

class FolderList;
class QComboBox;
class QGroupBox;
class QListWidget;
class QPushButton;

// The copy dialog: whole test records between the current project (the working copy) and
// another project's database, chosen with a drive and a folder list. A record is copied under
// a new id unless the other database already holds its identifier. Closing the dialog after
// another project was opened answers "OK" in the main window's dialog channel.
class frmEXPIMP : public ExchangeDialog {
    Q_OBJECT
public:
    explicit frmEXPIMP(QWidget* owner);
    ~frmEXPIMP() override;

    void Form_Load();

    QGroupBox& fraEXP() const { return *fraEXP_; }
    QComboBox& drvEXP() const { return *drvEXP_; }
    FolderList& dirEXP() const { return *dirEXP_; }
    QListWidget& lstEXP() const { return *lstEXP_; }
    QGroupBox& fraIMP() const { return *fraIMP_; }
    QListWidget& lstIMP() const { return *lstIMP_; }
    QPushButton& cmdEXP() const { return *cmdEXP_; }
    QPushButton& cmdIMP() const { return *cmdIMP_; }
    QPushButton& cmdSCHLIESSEN() const { return *cmdSCHLIESSEN_; }

private:
    void buildControls();
    void setEnglishOrGermanTexts();
    void drvEXP_Change();
    void dirEXP_Change();
    void cmdEXP_Click();
    void cmdIMP_Click();
    void Form_Unload() override;
    QString externalFrameCaption() const;
    void LISTEFUELLEN(platform::Connection& connection, QListWidget& list);
    void KOPIEREN(platform::Connection& source, const QListWidget& sourceList, platform::Connection& target);

    QGroupBox* fraEXP_;
    QComboBox* drvEXP_;
    FolderList* dirEXP_;
    QListWidget* lstEXP_;
    QGroupBox* fraIMP_;
    QListWidget* lstIMP_;
    QPushButton* cmdEXP_;
    QPushButton* cmdIMP_;
    QPushButton* cmdSCHLIESSEN_;

    int16_t sprache_ = 3;
    // The other project's file is in use while the connection is open on it: nothing of this
    // program replaces it under the dialog (the current project's own file may be the other one).
    platform::Connection external_;
    bool openFlag_ = false; // another project's database was opened while the dialog was shown
};
