#include "shell/StatusPanel.h"

#include <QMouseEvent>

namespace shell {

StatusPanel::StatusPanel(int index, QWidget* parent) : QLabel(parent), index_(index) { }

void StatusPanel::setBevel(Bevel bevel)
{
    bevel_ = bevel;
    switch (bevel) {
    case Bevel::None:
        setFrameStyle(QFrame::NoFrame);
        break;
    case Bevel::Raised:
        setFrameStyle(QFrame::Panel | QFrame::Raised);
        break;
    case Bevel::Inset:
        setFrameStyle(QFrame::Panel | QFrame::Sunken);
        break;
    }
}

void StatusPanel::mouseReleaseEvent(QMouseEvent* event)
{
    // Every button insets a panel on its press, so every button's release runs it and raises it.
    if (rect().contains(event->position().toPoint()))
        emit clicked(index_);
    QLabel::mouseReleaseEvent(event);
}

} // namespace shell
