/*
 * Paints the car, the loudspeakers, the listening position and the sound waves at fixed pixel
 * sizes. Each picture function passes a drawing callback to paint(), which runs it at once on a
 * transparent canvas and returns the finished image. drawCar works in its own 78 x 165
 * coordinates, so the plain car picture uses it directly and the listening area reuses it through
 * a scaled painter. decorationPictures() pairs each image with the file name that main.cpp writes
 * it under.
 */
#include "PictureKit.h"
#include "Pictures.h"

#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>

namespace {
// Has to run before the body is painted. The left wheels start at x 0.5 and the body at 4, so the
// body hides their inner part and about 3.5 px shows beside the rear wheels.
void drawWheels(QPainter& p)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x08, 0x08, 0x09));
    for (qreal y : {27.0, 113.0}) {
        p.drawRoundedRect(QRectF(0.5, y, 8, 25), 3, 3);
        p.drawRoundedRect(QRectF(69.5, y, 8, 25), 3, 3);
    }
}

// Runs clockwise from the middle of the nose and ends on its starting point. Each point has a
// mirror at 78 - x, such as 70 and 8, so moving one means moving its partner.
QPainterPath bodyOutline()
{
    QPainterPath body;
    body.moveTo(39, 3);
    body.cubicTo(58, 3, 68, 5, 70, 14);
    body.cubicTo(73, 26, 74, 40, 74, 60);
    body.lineTo(74, 130);
    body.cubicTo(74, 148, 72, 158, 62, 161);
    body.cubicTo(54, 163, 24, 163, 16, 161);
    body.cubicTo(6, 158, 4, 148, 4, 130);
    body.lineTo(4, 60);
    body.cubicTo(4, 40, 5, 26, 8, 14);
    body.cubicTo(10, 5, 20, 3, 39, 3);
    return body;
}

// Dark at both edges and bright in the middle. lift counts in full at the edges but half in the
// middle: 12 turns 0x6A into 0x76 and 0xC4 into 0xCA. Above 99, 0xCE + lift / 2 passes 255 and the
// colour is invalid.
QLinearGradient metallic(qreal left, qreal right, int lift = 0)
{
    QLinearGradient paintwork(left, 0, right, 0);
    paintwork.setColorAt(0, QColor(0x6A + lift, 0x6E + lift, 0x75 + lift));
    paintwork.setColorAt(0.5, QColor(0xC4 + lift / 2, 0xC8 + lift / 2, 0xCE + lift / 2));
    paintwork.setColorAt(1, QColor(0x6A + lift, 0x6E + lift, 0x75 + lift));
    return paintwork;
}

void drawGlass(QPainter& p, const QPolygonF& shape)
{
    QLinearGradient glass(shape.boundingRect().topLeft(), shape.boundingRect().bottomRight());
    glass.setColorAt(0, QColor(0x2B, 0x3A, 0x4C));
    glass.setColorAt(1, QColor(0x10, 0x16, 0x1E));
    p.setPen(QPen(QColor(0x20, 0x22, 0x25), 1));
    p.setBrush(glass);
    p.drawPolygon(shape);
}

// A car seen from above, front at the top, in a 78 x 165 box.
void drawCar(QPainter& p)
{
    drawWheels(p);
    const QPainterPath body = bodyOutline();
    p.setPen(QPen(QColor(0x2A, 0x2C, 0x30), 1.2));
    p.setBrush(metallic(4, 74));
    p.drawPath(body);

    // Bonnet creases and the boot lid seam.
    p.setPen(QPen(withAlpha(Qt::black, 60), 1));
    p.drawLine(QPointF(27, 10), QPointF(25, 44));
    p.drawLine(QPointF(51, 10), QPointF(53, 44));
    p.drawLine(QPointF(14, 141), QPointF(64, 141));

    drawGlass(p, QPolygonF({QPointF(12, 52), QPointF(66, 52), QPointF(60, 74), QPointF(18, 74)}));
    drawGlass(p, QPolygonF({QPointF(18, 121), QPointF(60, 121), QPointF(64, 137), QPointF(14, 137)}));
    drawGlass(p, QPolygonF({QPointF(8, 60), QPointF(13, 76), QPointF(13, 119), QPointF(8, 128)}));
    drawGlass(p, QPolygonF({QPointF(70, 60), QPointF(65, 76), QPointF(65, 119), QPointF(70, 128)}));

    // Roof with a soft reflection.
    p.setPen(QPen(withAlpha(Qt::black, 70), 1));
    p.setBrush(metallic(18, 60, 12));
    // Fits between the windscreen, which ends at y 74, and the rear window, which starts at 121.
    p.drawRoundedRect(QRectF(17, 75, 44, 45), 5, 5);
    p.setPen(QPen(withAlpha(Qt::white, 90), 1.2, Qt::SolidLine, Qt::RoundCap));
    // This stroke lies on the windscreen, so it has to come after the glass and move with it.
    p.drawLine(QPointF(16, 56), QPointF(28, 55));

    // Mirrors.
    p.setPen(QPen(QColor(0x2A, 0x2C, 0x30), 1));
    p.setBrush(QColor(0x8A, 0x8E, 0x95));
    p.drawEllipse(QRectF(0, 56, 7, 5));
    p.drawEllipse(QRectF(71, 56, 7, 5));

    // Head and tail lights.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xFF, 0xF3, 0xD0));
    p.drawRoundedRect(QRectF(10, 7, 12, 4), 2, 2);
    p.drawRoundedRect(QRectF(56, 7, 12, 4), 2, 2);
    p.setBrush(QColor(0xD0, 0x2A, 0x2A));
    p.drawRoundedRect(QRectF(9, 154, 13, 4), 2, 2);
    p.drawRoundedRect(QRectF(56, 154, 13, 4), 2, 2);
}

// The car of the speaker-delay panel.
QImage car()
{
    return paint(78, 165, drawCar);
}

// The area the listening position moves in. The panel's own car picture is
// hidden while it is shown, so it carries the car itself, inside a faint
// dashed edge.
QImage listeningArea()
{
    return paint(116, 158, [](QPainter& p) {
        p.setPen(QPen(withAlpha(Palette::Gold, 90), 1, Qt::DashLine));
        p.setBrush(withAlpha(Qt::white, 6));
        p.drawRoundedRect(QRectF(1.5, 1.5, 113, 155), 10, 10);
        const qreal scale = 150.0 / 165.0;
        // Translating before scaling keeps the offsets in picture pixels. The scaled car is about
        // 70.9 x 150, which leaves 22.5 at each side and 4 above and below.
        p.translate((116 - 78 * scale) / 2, 4);
        p.scale(scale, scale);
        drawCar(p);
    });
}

// A loudspeaker seen from the front; the gloss faces the middle of the car.
QImage loudspeaker(const QPointF& glossTowards)
{
    return paint(22, 22, [glossTowards](QPainter& p) {
        const QPointF c(11, 11);
        p.setPen(QPen(Palette::Gold, 1.2));
        p.setBrush(QColor(0x20, 0x21, 0x24));
        p.drawEllipse(c, 10, 10);
        // glossTowards is a direction of about unit length, with y pointing down. (0.7, 0.7) moves
        // the bright centre to (13.1, 13.1), and the opposite rim, more than 8 px away, gets the
        // darkest colour.
        QRadialGradient cone(c + glossTowards * 3, 8);
        cone.setColorAt(0, QColor(0x6A, 0x6C, 0x72));
        cone.setColorAt(1, QColor(0x14, 0x15, 0x17));
        p.setPen(QPen(withAlpha(Qt::black, 160), 1));
        p.setBrush(cone);
        p.drawEllipse(c, 7.5, 7.5);
        QRadialGradient cap(c + glossTowards * 1.2, 3.5);
        cap.setColorAt(0, Palette::GoldLight);
        cap.setColorAt(1, Palette::GoldDeep);
        p.setPen(Qt::NoPen);
        p.setBrush(cap);
        p.drawEllipse(c, 3, 3);
    });
}

QImage listener()
{
    return paint(22, 22, [](QPainter& p) {
        QRadialGradient halo(11, 11, 11);
        // Up to 0.6 of the radius the halo keeps this colour, but the ball covers that part, so
        // only the fading ring shows.
        halo.setColorAt(0.6, withAlpha(Palette::Gold, 90));
        halo.setColorAt(1, withAlpha(Palette::Gold, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(halo);
        p.drawEllipse(QPointF(11, 11), 11, 11);
        QRadialGradient ball(8.5, 8.5, 8);
        ball.setColorAt(0, QColor(0xFF, 0xF1, 0xCC));
        ball.setColorAt(0.5, Palette::Gold);
        ball.setColorAt(1, Palette::GoldDeep);
        p.setPen(QPen(withAlpha(Qt::black, 140), 1));
        p.setBrush(ball);
        p.drawEllipse(QPointF(11, 11), 6.5, 6.5);
    });
}

// Sound leaving a speaker at the left edge: arcs that widen and fade to the
// right. The regulator shows only the left part, up to the listening position.
QImage soundWaves()
{
    const int width = 480;
    const int height = 40;
    return paint(width, height, [=](QPainter& p) {
        const qreal mid = height / 2.0;
        for (int x = 10; x < width; x += 12) {
            const qreal t = qreal(x) / width;
            // The arc's radius grows from about 6 at x = 10 to 22 once t reaches a third. That
            // exceeds mid, yet 40 degrees either way reach only about 14 px up and down, so
            // nothing is cut off.
            const qreal half = 5 + (mid - 3) * std::min(1.0, t * 3.0);
            const int alpha = int(210 - 150 * t);
            p.setPen(QPen(withAlpha(Palette::Gold, alpha), 1.6, Qt::SolidLine, Qt::RoundCap));
            p.setBrush(Qt::NoBrush);
            const QRectF arcBox(x - 2 * half, mid - half, 2 * half, 2 * half);
            // Angles are in sixteenths of a degree from three o'clock, so the arc is centred on
            // its tip, which lies at x.
            p.drawArc(arcBox, -40 * 16, 80 * 16);
        }
    });
}
}

QList<Picture> decorationPictures()
{
    // By the direction of their gloss, horn1 to horn4 are front left, front right, rear left and
    // rear right.
    return {
        {QStringLiteral("car_img.png"), car()},
        {QStringLiteral("speaker_bg.png"), listeningArea()},
        {QStringLiteral("horn1.png"), loudspeaker(QPointF(0.7, 0.7))},
        {QStringLiteral("horn2.png"), loudspeaker(QPointF(-0.7, 0.7))},
        {QStringLiteral("horn3.png"), loudspeaker(QPointF(0.7, -0.7))},
        {QStringLiteral("horn4.png"), loudspeaker(QPointF(-0.7, -0.7))},
        {QStringLiteral("speaker_but.png"), listener()},
        {QStringLiteral("speaker_waves.png"), soundWaves()},
    };
}
