#pragma once

#include <QPixmap>

// The start page's and the info box's pictures, drawn by the program itself.
namespace StartPagePictures {

QPixmap logo();                // 100 x 100: the maker's mark
QPixmap plateLoadTest();       // 378 x 321: a plate load test set-up in the field

} // namespace StartPagePictures
