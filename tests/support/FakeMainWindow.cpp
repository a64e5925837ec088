/*
 * Connects the request signals to the recording fields, then installs itself, keeping the pointer
 * setMainWindow returns for the destructor to reinstall.
 */
#include "support/FakeMainWindow.h"

FakeMainWindow::FakeMainWindow()
{
    QObject::connect(&requests_, &platform::CommandRequests::panelRequested,
                     [this](int panel) { clickedPanels.push_back(panel); });
    QObject::connect(&requests_, &platform::CommandRequests::quitRequested, [this] { ++quitCalls; });
    previous_ = platform::setMainWindow(this);
}

FakeMainWindow::~FakeMainWindow() { platform::setMainWindow(previous_); }
