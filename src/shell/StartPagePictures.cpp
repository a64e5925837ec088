#include "shell/StartPagePictures.h"

#include <QPainter>
#include <QPainterPath>

namespace shell {

namespace StartPagePictures {

QPixmap logo()
{
    QPixmap picture(100, 100);
    picture.fill(Qt::white);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    // Soil layers under a plate: the mark of a soil testing institute.
    const QColor layers[] = {QColor(196, 160, 110), QColor(160, 120, 80), QColor(120, 90, 60)};
    for (int i = 0; i < 3; ++i)
        p.fillRect(10, 55 + i * 12, 80, 12, layers[i]);
    p.fillRect(30, 45, 40, 10, QColor(70, 70, 80));
    p.setPen(QPen(QColor(40, 40, 50), 4));
    p.drawLine(50, 10, 50, 45);
    p.drawLine(35, 10, 65, 10);
    p.setPen(QPen(Qt::black, 2));
    p.drawRect(QRectF(1, 1, 98, 98));
    return picture;
}

QPixmap plateLoadTest(QSize size)
{
    QPixmap picture(size);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    // Drawn on a canvas of 378 x 321.
    p.scale(size.width() / 378.0, size.height() / 321.0);
    p.fillRect(0, 0, 378, 200, QColor(190, 215, 235));  // sky
    p.fillRect(0, 200, 378, 121, QColor(150, 115, 75)); // ground
    // Loaded truck as the counterweight.
    p.fillRect(40, 40, 300, 70, QColor(220, 180, 40));
    p.fillRect(280, 20, 60, 90, QColor(200, 160, 30));
    p.setBrush(QColor(40, 40, 40));
    for (int x : {80, 150, 300})
        p.drawEllipse(QPointF(x, 125), 18, 18);
    // Jack between the truck and the plate.
    p.fillRect(180, 110, 24, 70, QColor(90, 90, 100));
    p.fillRect(186, 95, 12, 15, QColor(60, 60, 70));
    // Plate on the ground.
    p.fillRect(150, 180, 84, 14, QColor(70, 70, 75));
    // Reference beam with three dial gauges.
    p.fillRect(20, 160, 340, 6, QColor(230, 230, 230));
    p.setBrush(Qt::white);
    p.setPen(QPen(Qt::black, 1.5));
    for (int x : {150, 192, 234}) {
        p.drawLine(x, 166, x, 180);
        p.drawEllipse(QPointF(x, 150), 9, 9);
    }
    p.fillRect(10, 166, 8, 40, QColor(120, 120, 120));
    p.fillRect(362, 166, 8, 40, QColor(120, 120, 120));
    return picture;
}

} // namespace StartPagePictures

} // namespace shell
