#pragma once

#include <QWidget>
#include <array>

class QFrame;
class QLabel;
class QProgressBar;

// The start page: the maker's header band, the product name, a photograph and the version line.
// It carries the program's one progress bar and stays open for the whole run.
class mdiAUTOSTART : public QWidget {
    Q_OBJECT
public:
    explicit mdiAUTOSTART(QWidget* parent = nullptr);

    // Fills the texts in the workspace's language and lays the page out against the main
    // window's client area (twips).
    void Form_Load(double clientWidthTwips, double clientHeightTwips);

    QLabel& lblKOPF(int index) const { return *lblKOPF_.at(index); }
    QLabel& lblTITEL() const { return *lblTITEL_; }
    QLabel& lblUNTERTITEL() const { return *lblUNTERTITEL_; }
    QLabel& lblVERSION() const { return *lblVERSION_; }
    QProgressBar& pgbBERECHNEN() const { return *pgbBERECHNEN_; }
    QFrame& fraKOPF() const { return *fraKOPF_; }

private:
    void fillTexts();
    void layOut(double clientWidthTwips, double clientHeightTwips);

    QFrame* fraKOPF_;
    std::array<QLabel*, 4> lblKOPF_{};
    QLabel* imgVELOR_;
    QLabel* lblTITEL_;
    QLabel* lblUNTERTITEL_;
    QLabel* imgDIA_;
    QLabel* lblVERSION_;
    QProgressBar* pgbBERECHNEN_;
};
