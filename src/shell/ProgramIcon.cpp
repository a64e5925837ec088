#include "shell/ProgramIcon.h"

#include <QColor>
#include <QPainter>
#include <QPixmap>
#include <QRectF>

namespace shell {

namespace {

// Drawn on a grid of 16 units, so every size the desktop asks for is the same picture.
QPixmap drawnAt(int size)
{
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(size / 16.0, size / 16.0);
    painter.setPen(Qt::NoPen);

    const QColor ground(0x8b, 0x5a, 0x2b);
    const QColor steel(0x4f, 0x6d, 0x8a);
    const QColor ram(0x30, 0x30, 0x30);
    painter.setBrush(ground);
    painter.drawRect(QRectF(0, 10, 16, 6));
    // The plate, seen slightly from above, lies on the ground; the ram presses on its middle.
    painter.setBrush(steel);
    painter.drawEllipse(QRectF(1.5, 7.5, 13, 5));
    painter.setBrush(ram);
    painter.drawRect(QRectF(6.5, 0, 3, 9));
    return pixmap;
}

} // namespace

QIcon programIcon()
{
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64, 128})
        icon.addPixmap(drawnAt(size));
    return icon;
}

} // namespace shell
