/*
 * Draws the pictures for buttons, indicators, slider grooves and slider handles, and returns them
 * in memory as file names paired with images. controlPictures is the entry point: it chooses the
 * base names, canvas sizes and colours, and goes through addFaces, addTwo, addThree and
 * addWindowButtons wherever one base name has several states. The drawing functions share no
 * changing state; they hand paint a canvas size and a lambda that draws in canvas coordinates.
 * Within a lambda the order of drawing matters, because later shapes cover earlier ones.
 */
#include "PictureKit.h"
#include "Pictures.h"

#include <QPainterPath>
#include <QtMath>
#include <QRadialGradient>

#include <cmath>

namespace {
// The order of the looks is also the order in which a family's pictures enter the result. TwoLooks
// serves families that get no hover picture.
const QList<Look> AllLooks = {Look::Normal, Look::Hover, Look::Active};
const QList<Look> TwoLooks = {Look::Normal, Look::Active};

// The suffix goes between base and extension, so base must be passed without ".png".
QString named(const QString& base, Look look)
{
    return base + lookSuffix(look) + QStringLiteral(".png");
}

// A family of button faces. face is the part of the canvas the widget
// shows: some indicators are larger than the button that carries them.
void addFaces(QList<Picture>& out, const QString& base, const QSize& canvas, const QRectF& face,
              const QList<Look>& looks, qreal radius = 3.0)
{
    for (Look look : looks) {
        out.append({named(base, look), paint(canvas.width(), canvas.height(), [&](QPainter& p) {
                         drawButtonFace(p, face, look, radius);
                     })});
    }
}

// The channel button's indicator is wider and taller than the button and is
// cut off at its right and bottom, while the link flags stretch the same
// picture over the whole button: a face without right and bottom edges
// looks right either way.
QImage channelTab(Look look)
{
    return paint(104, 28, [look](QPainter& p) {
        QLinearGradient fill(0, 0, 0, 28);
        if (look == Look::Active) {
            fill.setColorAt(0, QColor(0xD9, 0xB3, 0x62));
            fill.setColorAt(1, QColor(0x9E, 0x76, 0x30));
        } else {
            // Hover adds 14 to red, green and blue alike, which brightens the grey without tinting
            // it: the top colour goes from 54, 56, 61 to 68, 70, 75.
            const int lift = look == Look::Hover ? 14 : 0;
            fill.setColorAt(0, QColor(0x36 + lift, 0x38 + lift, 0x3D + lift));
            fill.setColorAt(1, QColor(0x22 + lift, 0x23 + lift, 0x27 + lift));
        }
        p.fillRect(0, 0, 104, 28, fill);
        // Hover shares the gold strip with Active, so the fill is what tells those two apart.
        p.fillRect(QRectF(0, 1, 104, 2), look == Look::Normal ? Palette::EdgeLight : Palette::GoldLight);
        p.fillRect(QRectF(0, 1, 1, 27), withAlpha(Qt::white, 30));
    });
}

QImage lightLine(bool checked)
{
    return paint(46, 40, [checked](QPainter& p) {
        // The face stays Normal in both states; being checked shows in the line's colour and the
        // glow alone.
        drawButtonFace(p, QRectF(0, 0, 46, 40), Look::Normal);
        const QColor line = checked ? Palette::Gold : Palette::GlyphDim;
        if (checked) {
            QRadialGradient glow(23, 33, 18);
            glow.setColorAt(0, withAlpha(Palette::Gold, 110));
            glow.setColorAt(1, withAlpha(Palette::Gold, 0));
            // The rectangle cuts the glow off above and below. The gradient reaches 18 from y =
            // 33, that is from 15 to 51, but is filled from 20 to 38, so at the upper cut it still
            // has 5/18 of its central strength.
            p.fillRect(QRectF(2, 20, 42, 18), glow);
        }
        p.setPen(QPen(line, 2.0, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(10, 33), QPointF(36, 33));
    });
}

// Draws the symbol for a title bar button, chosen by the picture's base name. A kind that matches
// none of the three comparisons gets the cross, which is how "top_close_but" reaches it; a
// misspelt name would draw a cross too.
void windowGlyph(QPainter& p, const QString& kind, const QColor& color)
{
    p.setPen(QPen(color, 1.4, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(Qt::NoBrush);
    if (kind == QLatin1String("top_small_but")) {
        p.drawLine(QPointF(9, 14.5), QPointF(18, 14.5));
    } else if (kind == QLatin1String("top_big_but")) {
        p.drawRect(QRectF(9, 6.5, 9, 9));
    } else if (kind == QLatin1String("narrow")) {
        p.drawRect(QRectF(8.5, 8.5, 8, 7));
        // The outline of the rear window, open where the front one hides it: it starts on the
        // front rectangle's top edge at y = 8.5 and ends on its right edge at x = 8.5 + 8 = 16.5.
        // Moving one shape means moving the other.
        p.drawPolyline(QPolygonF({QPointF(11, 8.5), QPointF(11, 5.5), QPointF(19, 5.5), QPointF(19, 12.5),
                                  QPointF(16.5, 12.5)}));
    } else {
        // Replaces the pen set above, since the diagonals take round ends and a slightly wider
        // stroke.
        p.setPen(QPen(color, 1.5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(9.5, 6.5), QPointF(17.5, 14.5));
        p.drawLine(QPointF(17.5, 6.5), QPointF(9.5, 14.5));
    }
}

void addWindowButtons(QList<Picture>& out)
{
    for (const char* kind : {"top_small_but", "top_big_but", "narrow", "top_close_but"}) {
        const QString name = QString::fromLatin1(kind);
        const bool closing = name == QLatin1String("top_close_but");
        for (Look look : TwoLooks) {
            out.append({named(name, look), paint(27, 22, [&](QPainter& p) {
                             // The plate has to be painted before the glyph, or it would cover it.
                             // In the Normal look there is no plate, and the close button's glyph
                             // has the same colour as the others.
                             if (look == Look::Active) {
                                 p.setPen(Qt::NoPen);
                                 p.setBrush(closing ? Palette::SignalRed : withAlpha(Palette::Gold, 200));
                                 p.drawRoundedRect(QRectF(1, 1, 25, 20), 3, 3);
                             }
                             windowGlyph(p, name, look == Look::Active ? QColor(Qt::white) : Palette::Glyph);
                         })});
        }
    }
}

// The X of a dialog's close button, red behind it while pressed.
QImage closeCross(const QColor& cross, bool pressed)
{
    return paint(27, 22, [&](QPainter& p) {
        if (pressed) {
            p.setPen(Qt::NoPen);
            p.setBrush(Palette::SignalRed);
            p.drawRoundedRect(QRectF(2, 1, 23, 20), 3, 3);
        }
        // The cross argument matters only while the button is not pressed; on the red plate the X
        // is white whatever colour was passed.
        p.setPen(QPen(pressed ? QColor(Qt::white) : cross, 1.6, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(9.5, 7), QPointF(17.5, 15));
        p.drawLine(QPointF(17.5, 7), QPointF(9.5, 15));
    });
}

// Draws an open ring with an arrow head at its upper right end. Pen and brush are left changed, so
// a caller that draws more afterwards must set its own.
void circularArrow(QPainter& p, const QPointF& centre, qreal radius, const QColor& color, qreal width)
{
    const QRectF box(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
    p.setPen(QPen(color, width, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // Qt counts arc angles in sixteenths of a degree, counterclockwise from three o'clock. The arc
    // runs from 60 to 350 degrees, which leaves a gap of 70 degrees in front of the head.
    p.drawArc(box, 60 * 16, 290 * 16);
    // The head at the arc's start, pointing along the turn.
    const qreal a = qDegreesToRadians(60.0);
    // The sine is subtracted because y grows downwards. With the refresh icon's centre (13, 13.5)
    // and radius 7.5, this point is about (16.75, 7.0). The angle must equal the start of the arc,
    // or the head comes away from the ring.
    const QPointF tip(centre.x() + radius * std::cos(a), centre.y() - radius * std::sin(a));
    const qreal s = radius * 0.55;
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    // The corner offsets grow with the radius but do not turn with the angle. If the arc starts
    // elsewhere, they have to be worked out again.
    p.drawPolygon(QPolygonF({tip + QPointF(s * 0.9, -s * 0.25), tip + QPointF(-s * 0.35, -s * 0.9),
                             tip + QPointF(-s * 0.1, s * 0.75)}));
}

QImage refreshIcon(const QColor& color)
{
    return paint(26, 26, [&](QPainter& p) { circularArrow(p, QPointF(13, 13.5), 7.5, color, 2.0); });
}

QImage bellButton(Look look)
{
    return paint(36, 36, [look](QPainter& p) {
        // A corner radius of 17 on a 34 x 34 face, half its side, makes the button round.
        drawButtonFace(p, QRectF(1, 1, 34, 34), look, 17);
        QPainterPath bell;
        // The curve is symmetrical about x = 18. Its control points lie at the same height as the
        // end points they belong to, so it leaves both ends level and passes the peak at (18, 11)
        // without a kink.
        bell.moveTo(9, 22);
        bell.cubicTo(14, 22, 15, 11, 18, 11);
        bell.cubicTo(21, 11, 22, 22, 27, 22);
        p.setPen(QPen(look == Look::Active ? QColor(Qt::white) : glyphColor(look), 2.0, Qt::SolidLine,
                      Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        p.drawPath(bell);
        p.drawLine(QPointF(9, 26), QPointF(27, 26));
    });
}

QImage connectionButton(bool connected)
{
    return paint(127, 26, [connected](QPainter& p) {
        drawButtonFace(p, QRectF(0, 0, 127, 26), Look::Normal, 4);
        const QColor led = connected ? Palette::SignalGreen : Palette::SignalRed;
        // Gradient and ellipse have the same radius of 8, so the glow has faded to nothing at the
        // rim and shows no edge. The lamp itself is drawn on top with radius 3.2.
        QRadialGradient glow(14, 13, 8);
        glow.setColorAt(0, withAlpha(led, 150));
        glow.setColorAt(1, withAlpha(led, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(glow);
        p.drawEllipse(QPointF(14, 13), 8, 8);
        p.setBrush(led);
        p.drawEllipse(QPointF(14, 13), 3.2, 3.2);
    });
}

// The left/right copy link: a switch, off to the left, on (gold) to the right.
QImage linkSwitch(Look look)
{
    return paint(70, 22, [look](QPainter& p) {
        const bool on = look == Look::Active;
        const QRectF track(1.5, 2.5, 67, 17);
        // Hover changes just this outline to gold; track fill and knob stay as in the off
        // position.
        p.setPen(QPen(look == Look::Normal ? Palette::EdgeLight : Palette::Gold, 1.0));
        QLinearGradient fill(track.topLeft(), track.bottomLeft());
        fill.setColorAt(0, on ? QColor(0xC9, 0xA3, 0x55) : QColor(0x14, 0x15, 0x17));
        fill.setColorAt(1, on ? QColor(0x9E, 0x76, 0x30) : QColor(0x24, 0x25, 0x29));
        p.setBrush(fill);
        // The corner radius 8.5 is half the track's height of 17, which gives it semicircular
        // ends.
        p.drawRoundedRect(track, 8.5, 8.5);
        // Both positions put the knob at the centre of the track's rounded end: 1.5 + 8.5 = 10 on
        // the left and 68.5 - 8.5 = 60 on the right, with y = 2.5 + 8.5 = 11. A change to the
        // track has to be carried over here.
        const QPointF knob(on ? 60 : 10, 11);
        QRadialGradient cap(knob - QPointF(2, 2), 9);
        cap.setColorAt(0, QColor(0xF4, 0xF4, 0xF4));
        cap.setColorAt(1, QColor(0xA8, 0xAA, 0xAE));
        p.setPen(QPen(withAlpha(Qt::black, 120), 1));
        p.setBrush(cap);
        p.drawEllipse(knob, 7, 7);
    });
}

QImage chevronDown(const QColor& color)
{
    return paint(20, 20, [&](QPainter& p) {
        p.setPen(QPen(color, 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPolyline(QPolygonF({QPointF(6, 8.5), QPointF(10, 12.5), QPointF(14, 8.5)}));
    });
}

QImage sourceLed(bool on)
{
    return paint(28, 28, [on](QPainter& p) {
        p.setPen(Qt::NoPen);
        if (on) {
            QRadialGradient glow(14, 14, 12);
            glow.setColorAt(0, withAlpha(Palette::SignalGreen, 160));
            glow.setColorAt(1, withAlpha(Palette::SignalGreen, 0));
            p.setBrush(glow);
            p.drawEllipse(QPointF(14, 14), 12, 12);
        }
        // This dark disc of radius 7 lies over the glow and under the lamp of radius 5.5, so a rim
        // 1.5 wide remains around the lamp in both states.
        p.setBrush(QColor(0x0B, 0x0C, 0x0D));
        p.drawEllipse(QPointF(14, 14), 7, 7);
        // The gradient starts up and to the left of the lamp's centre at (14, 14), which puts the
        // highlight there.
        QRadialGradient lamp(12.5, 12.5, 6);
        lamp.setColorAt(0, on ? QColor(0xD8, 0xF5, 0x7A) : QColor(0x4A, 0x4C, 0x51));
        lamp.setColorAt(1, on ? Palette::SignalGreen : QColor(0x26, 0x27, 0x2B));
        p.setBrush(lamp);
        p.drawEllipse(QPointF(14, 14), 5.5, 5.5);
    });
}

// A round radio indicator centred in its canvas.
QImage radioDot(int size, qreal radius, Look look)
{
    return paint(size, size, [=](QPainter& p) {
        const QPointF c(size / 2.0, size / 2.0);
        // Hover and Active share the gold ring; the inner dot drawn below for Active is what
        // separates them.
        p.setPen(QPen(look == Look::Normal ? QColor(0x7A, 0x7C, 0x82) : Palette::Gold, 1.3));
        p.setBrush(QColor(0x15, 0x16, 0x18));
        p.drawEllipse(c, radius, radius);
        if (look == Look::Active) {
            p.setPen(Qt::NoPen);
            // Everything about the dot is a fraction of radius, so it fits both sizes in use. For
            // radius 7 the dot's own radius is 3.64 and its highlight sits 1.4 up and 1.4 to the
            // left of the centre.
            QRadialGradient dot(c - QPointF(radius * 0.2, radius * 0.2), radius * 0.6);
            dot.setColorAt(0, Palette::GoldLight);
            dot.setColorAt(1, Palette::Gold);
            p.setBrush(dot);
            p.drawEllipse(c, radius * 0.52, radius * 0.52);
        }
    });
}

// The mute box: a loudspeaker with sound, or crossed out when muted. The
// 17 x 14 box shows the middle rows of the 21 x 19 indicator.
QImage speakerGlyph(bool muted)
{
    return paint(21, 19, [muted](QPainter& p) {
        const QColor color = muted ? Palette::SignalRed : Palette::Glyph;
        p.setPen(Qt::NoPen);
        p.setBrush(color);
        p.drawPolygon(QPolygonF({QPointF(2, 7), QPointF(5, 7), QPointF(9, 3.5), QPointF(9, 14.5), QPointF(5, 11),
                                 QPointF(2, 11)}));
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(color, 1.4, Qt::SolidLine, Qt::RoundCap));
        if (muted) {
            // Cross and sound arcs are both centred on y = 9, the middle of the loudspeaker, which
            // reaches from 3.5 to 14.5.
            p.drawLine(QPointF(11.5, 6.5), QPointF(16, 11.5));
            p.drawLine(QPointF(16, 6.5), QPointF(11.5, 11.5));
        } else {
            // The arcs start at -50 degrees and span 100, so they open evenly above and below
            // three o'clock, away from the cone.
            p.drawArc(QRectF(7, 5, 6, 8), -50 * 16, 100 * 16);
            p.drawArc(QRectF(6, 2.5, 10, 13), -50 * 16, 100 * 16);
        }
    });
}

QImage helpButton(bool pressed)
{
    return paint(18, 18, [pressed](QPainter& p) {
        p.setPen(QPen(pressed ? Palette::GoldLight : Palette::Glyph, 1.2));
        p.setBrush(pressed ? Palette::Gold : QColor(0x24, 0x25, 0x29));
        p.drawEllipse(QRectF(1, 1, 16, 16));
        // Where this font is not installed Qt takes another, so the look of the question mark can
        // differ between machines. The size is given in pixels so that it does not depend on the
        // screen's resolution.
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(12);
        font.setBold(true);
        p.setFont(font);
        p.setPen(pressed ? QColor(Qt::white) : Palette::Glyph);
        p.drawText(QRectF(1, 1, 16, 16), Qt::AlignCenter, QStringLiteral("?"));
    });
}

QImage restoreCircle(bool checked)
{
    return paint(10, 10, [checked](QPainter& p) {
        p.setPen(QPen(checked ? Palette::GoldLight : QColor(0x7A, 0x7C, 0x82), 1.0));
        p.setBrush(checked ? Palette::Gold : QColor(0x15, 0x16, 0x18));
        p.drawEllipse(QRectF(1, 1, 8, 8));
    });
}

QImage stepArrow(bool right, Look look)
{
    return paint(22, 22, [=](QPainter& p) {
        // Hover gets the Normal face; its difference comes from glyphColor alone.
        drawButtonFace(p, QRectF(1, 1, 20, 20), look == Look::Active ? Look::Active : Look::Normal, 3);
        // The sign mirrors the chevron about x = 11: for right the points are at x = 9, 13, 9, for
        // left at 13, 9, 13.
        const qreal d = right ? 1 : -1;
        p.setPen(QPen(look == Look::Active ? QColor(Qt::white) : glyphColor(look), 1.8, Qt::SolidLine,
                      Qt::RoundCap, Qt::RoundJoin));
        p.drawPolyline(QPolygonF({QPointF(11 - 2 * d, 7), QPointF(11 + 2 * d, 11), QPointF(11 - 2 * d, 15)}));
    });
}

// The Q handles: small triangles pointing away from the band point.
QImage qHandle(bool right, bool pressed)
{
    return paint(13, 14, [=](QPainter& p) {
        const QColor color = pressed ? Palette::Gold : QColor(0xBA, 0xD1, 0xE8);
        p.setPen(QPen(withAlpha(Qt::black, 150), 1));
        p.setBrush(color);
        // The two triangles mirror each other about x = 6.5, the middle of the 13 pixel canvas,
        // since 2 and 11 change places.
        const QPolygonF pointingLeft({QPointF(2, 7), QPointF(11, 1.5), QPointF(11, 12.5)});
        const QPolygonF pointingRight({QPointF(11, 7), QPointF(2, 1.5), QPointF(2, 12.5)});
        p.drawPolygon(right ? pointingRight : pointingLeft);
    });
}

QImage roundButton(bool active)
{
    return paint(36, 36, [active](QPainter& p) {
        // The gradient's centre lies up and to the left of the button's centre at (18, 18), which
        // makes the face look domed.
        QRadialGradient fill(15, 13, 20);
        fill.setColorAt(0, active ? Palette::GoldLight : QColor(0x6E, 0x70, 0x75));
        fill.setColorAt(1, active ? Palette::GoldDeep : QColor(0x3E, 0x40, 0x44));
        p.setPen(QPen(active ? Palette::GoldLight : Palette::Gold, 1.2));
        p.setBrush(fill);
        p.drawEllipse(QRectF(1.5, 1.5, 33, 33));
    });
}

// A slider groove: a dark slot with a scale of ticks beside it.
QImage verticalScale(int width, int height, int margin)
{
    // Margin is the distance from the canvas edge to the first and last tick, and the groove runs
    // 3 beyond them. With height 123 and margin 7 it reaches from y = 4 to 119.
    return paint(width, height, [=](QPainter& p) {
        const qreal cx = width / 2.0;
        const int ticks = 11;
        for (int i = 0; i < ticks; ++i) {
            // The 2.0 makes the whole sum floating point, so uneven spacing from integer division
            // cannot creep in. For height 123 and margin 7 the ticks are 10.9 apart: 7.5 for i =
            // 0, 62 for i = 5 and 116.5 for i = 10. The added 0.5 moves a tick at a whole
            // coordinate to the middle of its pixel row.
            const qreal y = margin + (height - 2.0 * margin) * i / (ticks - 1) + 0.5;
            const bool major = i % 5 == 0;
            // Tick lengths follow the canvas width: at width 75 a major tick is 16.5 long and a
            // minor one 9.75. The major one then ends at 37.5 - 7 - 16.5 = 14, well inside the
            // canvas.
            const qreal len = major ? width * 0.22 : width * 0.13;
            p.setPen(QPen(major ? Palette::Glyph : Palette::GlyphDim, 1));
            p.drawLine(QPointF(cx - 7 - len, y), QPointF(cx - 7, y));
            p.drawLine(QPointF(cx + 7, y), QPointF(cx + 7 + len, y));
        }
        p.setPen(QPen(Palette::Edge, 1));
        p.setBrush(Palette::Ink);
        p.drawRoundedRect(QRectF(cx - 2.5, margin - 3, 5, height - 2.0 * margin + 6), 2.5, 2.5);
    });
}

// The band editor's narrow groove: a slot with the 0 dB mark in gold.
QImage narrowScale()
{
    return paint(16, 77, [](QPainter& p) {
        p.setPen(QPen(Palette::Edge, 1));
        p.setBrush(Palette::Ink);
        p.drawRoundedRect(QRectF(6.5, 4.5, 3, 68), 1.5, 1.5);
        for (int i = 0; i <= 4; ++i) {
            // Five marks, 15.75 apart, from 7.5 to 70.5; the gold one, i = 2, comes out at y = 39.
            const qreal y = 7 + 63.0 * i / 4 + 0.5;
            p.setPen(QPen(i == 2 ? Palette::Gold : Palette::GlyphDim, 1));
            p.drawLine(QPointF(2, y), QPointF(5, y));
            p.drawLine(QPointF(11, y), QPointF(14, y));
        }
    });
}

QImage horizontalScale()
{
    return paint(79, 16, [](QPainter& p) {
        for (int i = 0; i <= 8; ++i) {
            // Nine marks from x = 7.5 to 72.5, of which those at 7.5, 40 and 72.5 are bright.
            // Written as 65 instead of 65.0, the division would drop the fraction and turn the
            // step of 8.125 into uneven whole pixels.
            const qreal x = 7 + 65.0 * i / 8 + 0.5;
            p.setPen(QPen(i % 4 == 0 ? Palette::Glyph : Palette::GlyphDim, 1));
            p.drawLine(QPointF(x, 1), QPointF(x, 4));
            p.drawLine(QPointF(x, 12), QPointF(x, 15));
        }
        p.setPen(QPen(Palette::Edge, 1));
        p.setBrush(Palette::Ink);
        p.drawRoundedRect(QRectF(4.5, 6.5, 70, 3), 1.5, 1.5);
    });
}

QImage faderCap(bool pressed)
{
    return paint(30, 14, [pressed](QPainter& p) {
        QLinearGradient body(0, 0, 0, 14);
        // Pressing lightens the upper two colour stops; the bottom one is the same in both states.
        body.setColorAt(0, pressed ? QColor(0x7A, 0x7C, 0x82) : QColor(0x62, 0x64, 0x6A));
        body.setColorAt(0.5, pressed ? QColor(0x4C, 0x4E, 0x53) : QColor(0x3A, 0x3C, 0x41));
        body.setColorAt(1, QColor(0x22, 0x23, 0x27));
        p.setPen(QPen(withAlpha(Qt::black, 200), 1));
        p.setBrush(body);
        p.drawRoundedRect(QRectF(0.5, 0.5, 29, 13), 2, 2);
        p.setPen(QPen(pressed ? Palette::GoldLight : Palette::Gold, 2));
        p.drawLine(QPointF(3, 7), QPointF(27, 7));
    });
}

QImage knob(bool pressed)
{
    return paint(14, 14, [pressed](QPainter& p) {
        // The light falls from the upper left, since the gradient starts at (5.5, 5) and the
        // knob's centre is (7, 7).
        QRadialGradient body(5.5, 5, 8);
        body.setColorAt(0, pressed ? Palette::GoldLight : QColor(0x8A, 0x8C, 0x92));
        body.setColorAt(1, pressed ? Palette::GoldDeep : QColor(0x2E, 0x30, 0x34));
        p.setPen(QPen(pressed ? Palette::GoldLight : Palette::Gold, 1.2));
        p.setBrush(body);
        p.drawEllipse(QRectF(1, 1, 12, 12));
    });
}

QImage filterFlag()
{
    return paint(20, 6, [](QPainter& p) {
        p.setPen(Qt::NoPen);
        p.setBrush(Palette::Gold);
        p.drawRoundedRect(QRectF(1, 1.5, 18, 3), 1.5, 1.5);
    });
}

// Adds the plain picture from draw(false) and the marked one from draw(true). The second suffix is
// a parameter because not every pair is named alike: the light line uses "_checked" and the small
// close button "_move".
void addTwo(QList<Picture>& out, const QString& base, const std::function<QImage(bool)>& draw,
            const QString& activeSuffix = QStringLiteral("_click"))
{
    out.append({base + QStringLiteral(".png"), draw(false)});
    out.append({base + activeSuffix + QStringLiteral(".png"), draw(true)});
}

// Here lookSuffix supplies the endings, and draw must handle the hover look as well. Lambdas adapt
// functions that take more than the look, such as radioDot.
void addThree(QList<Picture>& out, const QString& base, const std::function<QImage(Look)>& draw)
{
    for (Look look : AllLooks)
        out.append({named(base, look), draw(look)});
}
}

// Draws every picture afresh on each call. Because helpButton draws text, a QGuiApplication must
// exist before this is called.
QList<Picture> controlPictures()
{
    QList<Picture> out;
    addFaces(out, QStringLiteral("channel_but"), {125, 24}, QRectF(0, 0, 125, 24), AllLooks);
    addFaces(out, QStringLiteral("delay_but"), {125, 24}, QRectF(0, 0, 125, 24), AllLooks);
    addFaces(out, QStringLiteral("DEQ_V_but"), {58, 22}, QRectF(0, 0, 58, 22), AllLooks);
    addFaces(out, QStringLiteral("DEQ_but"), {78, 22}, QRectF(0, 0, 78, 22), AllLooks);
    addFaces(out, QStringLiteral("DEQ_LS"), {32, 18}, QRectF(0, 0, 32, 18), AllLooks);
    // Indicators centred on smaller buttons: only the face the button shows is drawn.
    addFaces(out, QStringLiteral("dB_but"), {38, 22}, QRectF(0, 1, 32, 20), AllLooks);
    // The face leaves 4 columns free at the right and 2 rows above and below: 37 - 33 = 4 and 26 -
    // 2 - 22 = 2.
    addFaces(out, QStringLiteral("volume_box3"), {37, 26}, QRectF(0, 2, 33, 22), AllLooks);
    addFaces(out, QStringLiteral("EQ_pass"), {37, 25}, QRectF(0, 0, 37, 25), TwoLooks);
    addFaces(out, QStringLiteral("save_but"), {47, 22}, QRectF(0, 0, 47, 22), TwoLooks);
    addFaces(out, QStringLiteral("confirm_but"), {98, 36}, QRectF(0, 0, 98, 36), TwoLooks, 4);
    addThree(out, QStringLiteral("CH_but"), channelTab);
    addTwo(out, QStringLiteral("EQ_light_line"), lightLine, QStringLiteral("_checked"));

    addWindowButtons(out);
    out.append({QStringLiteral("refresh_ico.png"), refreshIcon(Palette::Glyph)});
    out.append({QStringLiteral("refresh_ico_move.png"), refreshIcon(Palette::Gold)});
    out.append({QStringLiteral("refresh_ico_no.png"), refreshIcon(Palette::GlyphDim)});
    addThree(out, QStringLiteral("DQE_M1_but"), bellButton);
    // The two connection states have unrelated base names, so they are added singly and not
    // through addTwo.
    out.append({QStringLiteral("ununited_but.png"), connectionButton(false)});
    out.append({QStringLiteral("connected_but.png"), connectionButton(true)});
    addThree(out, QStringLiteral("output_return"), linkSwitch);
    addTwo(out, QStringLiteral("dropDown"), [](bool on) { return chevronDown(on ? Palette::Gold : Palette::Glyph); });
    out.append({QStringLiteral("playsoure_off.png"), sourceLed(false)});
    out.append({QStringLiteral("playsoure_on.png"), sourceLed(true)});
    addThree(out, QStringLiteral("unit_select_but"), [](Look look) { return radioDot(24, 7, look); });
    addTwo(out, QStringLiteral("delay_dot"),
           [](bool on) { return radioDot(14, 5.5, on ? Look::Active : Look::Normal); });
    addTwo(out, QStringLiteral("voice_but"), speakerGlyph);
    addTwo(out, QStringLiteral("help_but"), helpButton);
    addTwo(out, QStringLiteral("EQ_circle"), restoreCircle);
    addThree(out, QStringLiteral("left_but"), [](Look look) { return stepArrow(false, look); });
    addThree(out, QStringLiteral("right_but"), [](Look look) { return stepArrow(true, look); });
    addTwo(out, QStringLiteral("arrow_left"), [](bool on) { return qHandle(false, on); });
    addTwo(out, QStringLiteral("arrow_right"), [](bool on) { return qHandle(true, on); });
    addTwo(out, QStringLiteral("small_close"), [](bool on) { return closeCross(QColor(0x99, 0x99, 0x99), on); },
           QStringLiteral("_move"));
    addTwo(out, QStringLiteral("close_but"), [](bool on) { return closeCross(QColor(0x80, 0x82, 0x86), on); });
    addTwo(out, QStringLiteral("round_but"), roundButton);

    // Both vertical grooves keep a margin of 7 and 11 ticks, so the lower canvas has them closer
    // together: 8.2 apart at height 96 against 10.9 at 123.
    out.append({QStringLiteral("volume_scale.png"), verticalScale(75, 123, 7)});
    out.append({QStringLiteral("CH_scale.png"), verticalScale(76, 96, 7)});
    out.append({QStringLiteral("EQ_scale.png"), narrowScale()});
    out.append({QStringLiteral("channel_scale.png"), horizontalScale()});
    addTwo(out, QStringLiteral("CH_slider"), faderCap);
    addTwo(out, QStringLiteral("EQ_slider"), knob);
    out.append({QStringLiteral("indicate_img.png"), filterFlag()});
    return out;
}
