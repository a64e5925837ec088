/*
 * Finds a window's ResultPage side by dynamic_cast, as ResultPage is no QObject.
 */
#include "pages/ResultPage.h"

#include <QWidget>

namespace pages {

ResultPage* asResultPage(QWidget* window) { return dynamic_cast<ResultPage*>(window); }

} // namespace pages
