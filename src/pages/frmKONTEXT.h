#pragma once

#include "platform/SelfClosingDialog.h"

#include <array>
#include <cstdint>

class QCheckBox;
class QGroupBox;
class QPushButton;

// The page-settings dialog of both result pages: head and foot lines and page numbering on or
// off, background colours of the page and of its picture boxes. A page presets it and shows it
// modeless, without owner; OK hands the settings to the main window's current result page.
// Without an owner window nothing would end it with the program: the dialog deletes itself when
// it closes, and the end of the program closes it.
class frmKONTEXT : public platform::SelfClosingDialog {
    Q_OBJECT
public:
    // The one dialog, loaded when it is first asked for; OK, Cancel and the window box unload it.
    static frmKONTEXT& instance();
    static bool isLoaded();
    // Closes the dialog when it is loaded, as the end of the program closes every window.
    static void unload();

    // What a page hands in before it shows the dialog: the switches as the check boxes' tags
    // ("1" or "0") and the colours of the two colour choosers.
    void preset(bool headAndFoot, bool numbering, int32_t pageColour, int32_t pictureColour);
    // Shows the dialog without owner, or brings it to the front.
    void showModeless();

    QCheckBox& chkBOKF() const { return *chkBOKF_; }
    QCheckBox& chkBOKFS() const { return *chkBOKFS_; }
    QPushButton& cmdFARBEN(int index) const { return *cmdFARBEN_.at(index); }
    QPushButton& cmdOK() const { return *cmdOK_; }
    QPushButton& cmdABBRECHEN() const { return *cmdABBRECHEN_; }
    int32_t colour(int index) const { return colours_.at(index); }

    void Form_Activate();
    void cmdFARBEN_Click(int index);
    void cmdOK_Click();
    void cmdABBRECHEN_Click();
    void done(int result) override;

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    frmKONTEXT();
    void buildControls();
    void Form_Load();
    void Form_Resize();
    void chkBOKF_Click();
    QString colourTitle(int index) const;

    QGroupBox* fraSKALEN_;
    std::array<QPushButton*, 2> cmdFARBEN_{};
    QCheckBox* chkBOKF_;
    QCheckBox* chkBOKFS_;
    QPushButton* cmdOK_;
    QPushButton* cmdABBRECHEN_;
    QString tagBOKF_ = QStringLiteral("1");
    QString tagBOKFS_ = QStringLiteral("1");
    std::array<int32_t, 2> colours_{};
};
