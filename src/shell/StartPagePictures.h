#pragma once

#include <QPixmap>

namespace shell {

// The start page's and the info box's pictures, drawn by the program itself.
namespace StartPagePictures {

QPixmap logo(); // 100 x 100: the maker's mark
// A plate load test set-up in the field, drawn at the size it is shown in: scaling a finished
// picture smoothly costs the start page more than drawing it.
QPixmap plateLoadTest(QSize size);

} // namespace StartPagePictures

} // namespace shell
