#pragma once

#include <QDialog>
#include <array>

class QLabel;
class QPushButton;
class mdiAUTOSTART;

// The info box: the maker's address block and, below it, the product family, the product name,
// the program file and the version line as the start page shows them.
class frmINFO : public QDialog {
    Q_OBJECT
public:
    frmINFO(QWidget* owner, const mdiAUTOSTART& startPage);

    void Form_Load();

    QLabel& lblADRESSE(int index) const { return *lblADRESSE_.at(index); }
    QLabel& lblINFO(int index) const { return *lblINFO_.at(index); }
    QPushButton& cmdSCHLIESSEN() const { return *cmdSCHLIESSEN_; }

private:
    void fillTexts();

    const mdiAUTOSTART& startPage_;
    std::array<QLabel*, 8> lblADRESSE_{};
    std::array<QLabel*, 7> lblINFO_{};
    QPushButton* cmdSCHLIESSEN_;
};
