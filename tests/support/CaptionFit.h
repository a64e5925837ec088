#pragma once

#include <QStringList>
#include <optional>

class QWidget;

namespace platform {
class FlexGrid;
class ScreenSurface;
} // namespace platform

// The captions of a window's one-line labels (plain or rich text), check boxes, option buttons and
// push buttons that are wider than the room their control gives them in the control's own font
// and style, each as "name: caption needs N px, has M px". Empty when every caption shows whole.
QStringList cutCaptions(const QWidget& window);

// The pictures of a window (labels showing a picture) that do not lie wholly inside the window's
// client area, each as "name: picture at (x, y, width, height) px, window W x H px".
QStringList picturesOutside(const QWidget& window);

// What of a window does not show whole: its cut captions, then its pictures outside it.
QStringList cutCaptionsAndPictures(const QWidget& window);

// The column captions a grid's caption picture does not show whole. The picture draws caption
// line 1, and line 2 below it, centred over each visible column, the columns starting a
// millimetre into the picture; each caption must leave half a blank free on either side inside
// its column and inside the picture. The captions are measured in the grid's font, their mark-up
// groups ("{t,1}") taking no room. Each as "column N "caption": needs N twips, has M twips".
QStringList cutColumnCaptions(const platform::FlexGrid& grid, const platform::ScreenSurface& picture,
                              const QStringList& line1, const std::optional<QStringList>& line2);
