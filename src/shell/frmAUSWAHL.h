#pragma once

#include <QDialog>
#include <QSet>
#include <QString>
#include <cstdint>
#include <vector>

class QListWidget;
class QListWidgetItem;
class QPushButton;

namespace platform {
class ErrorTrap;
}

// The record-selection dialog: lists the test records of the working copy, opens with the
// active ones selected and, on OK, writes the selection into E1.AKT of every listed record.
// The main window's Tag hands the mode in ("O" open one record, "A" choose records to evaluate,
// "L" delete) and takes the answer back: "OK" or "Abbrechen"; the close box leaves the mode
// there. Create it, call Form_Load, then exec it.
class frmAUSWAHL : public QDialog {
    Q_OBJECT
public:
    explicit frmAUSWAHL(QWidget* owner);

    void Form_Load();

    // Each entry carries its record's id (roleRecordId) and comment (roleComment).
    QListWidget& lstKEN() const { return *lstKEN_; }
    QPushButton& cmdOK() const { return *cmdOK_; }
    QPushButton& cmdABBRECHEN() const { return *cmdABBRECHEN_; }

    static constexpr int roleRecordId = Qt::UserRole;
    static constexpr int roleComment = Qt::UserRole + 1;

protected:
    // Esc answers as the cancel button does; the close box closes without an answer.
    void keyPressEvent(QKeyEvent* event) override;
    // Takes the list's select-all key away.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct ListedRecord {
        int32_t id;
        QString identifier;
        QString comment;
        bool active;
    };

    // Runs once for every change of the selection, also for changes the dialog's own code makes
    // while it runs: these arrive at once, inside the statement that made them.
    void lstKEN_Click();
    void cmdOK_Click();
    void cmdABBRECHEN_Click();

    platform::ErrorTrap errorTrap() const;
    QString mode() const;
    void setCaptions();
    std::vector<ListedRecord> listedRecords() const;
    void addEntry(const ListedRecord& record);
    void place();
    int selectedCount() const;
    void clearPreselectionOfOpen();
    QSet<const QListWidgetItem*> selectedEntries() const;
    void applyModeRule(const QSet<const QListWidgetItem*>& before);
    std::vector<QListWidgetItem*> entriesToCheck(const QSet<const QListWidgetItem*>& before,
                                                 QListWidgetItem& focus) const;
    void refuseUnevaluated(QListWidgetItem& entry);
    bool writeSelection(platform::ErrorTrap& trap);

    QListWidget* lstKEN_;
    QPushButton* cmdOK_;
    QPushButton* cmdABBRECHEN_;
    // Set from the start of Form_Load to its end; a load left by Cancel keeps it set, and
    // clearing Open's preselection ends it early.
    bool loading_ = false;
    // The selection as the last change left it: what a change adds is what it selected.
    QSet<const QListWidgetItem*> selection_;
    // While the check deselects a refused entry: that change checks nothing.
    bool refusing_ = false;
};
