#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QString>

#include <functional>

// The shared look: graphite surfaces, a gold accent, green and red signals.
namespace Palette {
const QColor Gold(0xD8, 0xB5, 0x6A);
const QColor GoldLight(0xF2, 0xD8, 0x9C);
const QColor GoldDeep(0xA0, 0x7A, 0x36);
const QColor Ink(0x0E, 0x0F, 0x11);
const QColor Panel(0x18, 0x19, 0x1C);
const QColor PanelLight(0x22, 0x23, 0x27);
const QColor Edge(0x33, 0x35, 0x3A);
const QColor EdgeLight(0x4C, 0x4E, 0x54);
const QColor Glyph(0xC9, 0xCB, 0xCF);
const QColor GlyphDim(0x5A, 0x5C, 0x61);
const QColor SignalGreen(0x8C, 0xC2, 0x06);
const QColor SignalRed(0xD6, 0x4B, 0x45);
}

// The three states a picture family is drawn in: the base name, "_move"
// (hover) and "_click" (pressed or checked).
enum class Look { Normal, Hover, Active };

QString lookSuffix(Look look);

// A transparent canvas with an antialiased painter handed to draw.
QImage paint(int width, int height, const std::function<void(QPainter&)>& draw);

// A raised button face: graphite when normal, gold-edged on hover, gold when active.
void drawButtonFace(QPainter& p, const QRectF& rect, Look look, qreal radius = 3.0);
// A flat panel with a hairline edge and a faint top highlight.
void drawPanel(QPainter& p, const QRectF& rect, qreal radius = 6.0);
// A hairline that fades out toward both ends.
void drawFadingLine(QPainter& p, const QPointF& from, const QPointF& to, const QColor& color, qreal width = 1.0);

QColor withAlpha(QColor color, int alpha);
QColor glyphColor(Look look);
