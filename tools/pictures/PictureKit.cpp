/*
 * Provides the canvas and the drawing pieces the pictures share. paint() creates the image, lends
 * a painter to the caller's callback and returns the result. The button, panel and line helpers
 * draw with that painter and restore its state, so the caller's pen and brush survive them. A Look
 * selects the file name suffix and the matching colours.
 */
#include "PictureKit.h"

#include <QLinearGradient>

QString lookSuffix(Look look)
{
    switch (look) {
    case Look::Normal:
        return QString();
    case Look::Hover:
        return QStringLiteral("_move");
    case Look::Active:
        return QStringLiteral("_click");
    }
    // Reached only by a value outside the enum, which is treated as Normal.
    return QString();
}

QImage paint(int width, int height, const std::function<void(QPainter&)>& draw)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised pixels, so it must be cleared before anything is blended
    // onto it.
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    draw(p);
    // The painter has to release the image before it is handed out. State that draw changed ends
    // here too, so callbacks need not restore it.
    p.end();
    return image;
}

QColor withAlpha(QColor color, int alpha)
{
    // Replaces the alpha instead of scaling it, on a copy, so the Palette constants stay as they
    // are. The range is 0 to 255.
    color.setAlpha(alpha);
    return color;
}

QColor glyphColor(Look look)
{
    switch (look) {
    case Look::Normal:
        return Palette::Glyph;
    case Look::Hover:
        return Palette::GoldLight;
    case Look::Active:
        return Palette::Gold;
    }
    return Palette::Glyph;
}

void drawButtonFace(QPainter& p, const QRectF& rect, Look look, qreal radius)
{
    // Half a pixel in, the 1 px edge fills whole pixels and stays sharp inside rect.
    const QRectF face = rect.adjusted(0.5, 0.5, -0.5, -0.5);
    QLinearGradient fill(face.topLeft(), face.bottomLeft());
    QColor edge;
    switch (look) {
    case Look::Normal:
        fill.setColorAt(0, QColor(0x3A, 0x3C, 0x41));
        fill.setColorAt(1, QColor(0x25, 0x26, 0x2A));
        edge = Palette::EdgeLight;
        break;
    case Look::Hover:
        fill.setColorAt(0, QColor(0x47, 0x48, 0x4D));
        fill.setColorAt(1, QColor(0x2E, 0x2F, 0x33));
        edge = Palette::Gold;
        break;
    case Look::Active:
        fill.setColorAt(0, QColor(0xD9, 0xB3, 0x62));
        fill.setColorAt(1, QColor(0x9E, 0x76, 0x30));
        edge = Palette::GoldLight;
        break;
    }
    p.save();
    p.setPen(QPen(edge, 1.0));
    p.setBrush(fill);
    p.drawRoundedRect(face, radius, radius);
    // A faint highlight under the top edge gives the face some depth.
    p.setPen(QPen(withAlpha(Qt::white, look == Look::Active ? 70 : 22), 1.0));
    // Shortened by radius at both ends to keep clear of the rounded corners.
    p.drawLine(QPointF(face.left() + radius, face.top() + 1.0), QPointF(face.right() - radius, face.top() + 1.0));
    p.restore();
}

void drawPanel(QPainter& p, const QRectF& rect, qreal radius)
{
    const QRectF face = rect.adjusted(0.5, 0.5, -0.5, -0.5);
    QLinearGradient fill(face.topLeft(), face.bottomLeft());
    fill.setColorAt(0, Palette::PanelLight);
    fill.setColorAt(1, Palette::Panel);
    p.save();
    p.setPen(QPen(Palette::Edge, 1.0));
    p.setBrush(fill);
    p.drawRoundedRect(face, radius, radius);
    p.setPen(QPen(withAlpha(Qt::white, 16), 1.0));
    p.drawLine(QPointF(face.left() + radius, face.top() + 1.0), QPointF(face.right() - radius, face.top() + 1.0));
    p.restore();
}

// The gradient runs along the line itself, so any direction works. Each fade takes a fifth of the
// length, about 240 px on a line of 1202, and the middle keeps the alpha that color came with.
void drawFadingLine(QPainter& p, const QPointF& from, const QPointF& to, const QColor& color, qreal width)
{
    QLinearGradient gradient(from, to);
    gradient.setColorAt(0, withAlpha(color, 0));
    gradient.setColorAt(0.2, color);
    gradient.setColorAt(0.8, color);
    gradient.setColorAt(1, withAlpha(color, 0));
    p.save();
    p.setPen(QPen(QBrush(gradient), width, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(from, to);
    p.restore();
}
