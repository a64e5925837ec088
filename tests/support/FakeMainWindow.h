#pragma once

#include "platform/CommandGuard.h"
#include "platform/CommandRequests.h"
#include "platform/MainWindowServices.h"

#include <QSizeF>
#include <QString>
#include <array>
#include <vector>

// The main window as the windows below it see it: its progress bar, panels, active form, dialog
// channel, client area and guard, each a value the test can set or read. The commands the lower
// windows request are recorded, not run. Installed for its lifetime; the services installed before
// it come back when it ends.
class FakeMainWindow : public platform::MainWindowServices {
public:
    FakeMainWindow();
    ~FakeMainWindow() override;
    FakeMainWindow(const FakeMainWindow&) = delete;
    FakeMainWindow& operator=(const FakeMainWindow&) = delete;

    void setProgressValue(int value) override { progress = value; }
    int progressValue() const override { return progress; }
    void setProgressVisible(bool visible) override { progressShown = visible; }
    bool progressVisible() const override { return progressShown; }

    QString Tag() const override { return tag; }
    void setTag(const QString& value) override { tag = value; }
    QWidget* ActiveForm() const override { return activeForm; }
    void setPanelVisible(int panel, bool visible) override { panelShown.at(panel) = visible; }
    bool panelVisible(int panel) const override { return panelShown.at(panel); }
    QSizeF clientAreaTwips() const override { return clientArea; }

    platform::CommandGuard& commands() override { return guard; }
    platform::CommandRequests& requests() override { return requests_; }

    int progress = 0;
    bool progressShown = false;
    QString tag;
    QWidget* activeForm = nullptr;
    std::array<bool, 16> panelShown{};         // by panel number; index 0 unused
    QSizeF clientArea{297 * 56.7, 210 * 56.7}; // an A4 landscape sheet, in twips
    std::vector<int> clickedPanels;            // the panels whose commands were requested
    int quitCalls = 0;                         // how often Quit was requested
    platform::CommandGuard guard;

private:
    platform::CommandRequests requests_;
    platform::MainWindowServices* previous_ = nullptr;
};
