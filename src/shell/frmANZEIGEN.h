#pragma once

#include "platform/SelfClosingDialog.h"

#include <QPointer>
#include <array>
#include <vector>

class QLabel;
class QLineEdit;
class QMdiArea;
class QPushButton;

// The page-choice dialog: the user types the number of a loaded result page; OK maximises and
// shows that page and hides the others, which stay loaded. Modeless and owned by the main
// window; it lists the pages once, when it loads, and goes on OK, Cancel, Esc or its window box:
// closed, it is unloaded, since a hidden dialog would wait for nobody.
// Create it, call Form_Load, then show it.
class frmANZEIGEN : public platform::SelfClosingDialog {
    Q_OBJECT
public:
    frmANZEIGEN(QWidget* owner, const QMdiArea& pages);

    // Sets the captions and lists the pages; the active one's number goes into the box.
    void Form_Load();
    // Shows it, or brings it to the front when it is shown already: back in its corner with the
    // number selected.
    void showInFront();

    QLabel& lblSEITEN(int index) const { return *lblSEITEN_.at(static_cast<std::size_t>(index)); }
    QLabel& lblSEITE() const { return *lblSEITE_; }
    QLineEdit& txtSEITE() const { return *txtSEITE_; }
    QPushButton& cmdOK() const { return *cmdOK_; }
    QPushButton& cmdABBRECHEN() const { return *cmdABBRECHEN_; }

protected:
    // Each time the dialog becomes the active window: back to its corner, the number selected.
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Esc answers as the cancel button does.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Form_Activate();
    void cmdOK_Click();
    void cmdABBRECHEN_Click();
    void normalisePageNumber();
    void unload();

    const QMdiArea& area_;
    // A page closed while the dialog is open drops out of the list by itself.
    std::vector<QPointer<QWidget>> pages_;
    std::array<QLabel*, 2> lblSEITEN_{};
    QLabel* lblSEITE_;
    QLineEdit* txtSEITE_;
    QPushButton* cmdOK_;
    QPushButton* cmdABBRECHEN_;
};
