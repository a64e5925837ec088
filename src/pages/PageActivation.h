#pragma once

#include <functional>

class QWidget;

namespace pages {

// Calls `activated` whenever the page's frame becomes the active child of its MDI area, and at
// once when it already is. Called when the page is shown (a page is built before it has a frame
// in the area); later calls for the same page do nothing.
void followActivation(QWidget& page, const std::function<void()>& activated);

} // namespace pages
