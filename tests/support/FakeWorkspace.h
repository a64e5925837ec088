#pragma once

#include "support/FakeMainWindow.h"
#include "support/FakeProject.h"

// Both stand-ins, for a test of a window that reaches the project and the main window: the
// project over a temporary workspace and the main window's services, installed for its lifetime.
class FakeWorkspace : public FakeProject, public FakeMainWindow { };
