/*
 * Paints the large surfaces of the window and the rules and strips that divide them. Each function
 * draws one picture through paint(), in pixel coordinates that start at the picture's own top left
 * corner. Surfaces go down first and lines and marks on top, so the order inside a callback
 * matters. Functions with size parameters serve several pictures, and panelPictures() supplies
 * those sizes together with the file names.
 */
#include "PictureKit.h"
#include "Pictures.h"

#include <QPainterPath>
#include <QRadialGradient>

namespace {
QImage windowBackground()
{
    return paint(1200, 700, [](QPainter& p) {
        QLinearGradient base(0, 0, 0, 700);
        base.setColorAt(0, QColor(0x17, 0x18, 0x1B));
        base.setColorAt(1, QColor(0x0C, 0x0D, 0x0F));
        p.fillRect(0, 0, 1200, 700, base);
        QRadialGradient glow(600, 120, 700);
        // A faint gold light near the top. It fades to nothing 700 px from its centre, so at the
        // side edges, 600 px away, an alpha of about 2 is left, and the bottom corners get none.
        glow.setColorAt(0, withAlpha(Palette::Gold, 14));
        glow.setColorAt(1, withAlpha(Palette::Gold, 0));
        p.fillRect(0, 0, 1200, 700, glow);
    });
}

// Lays everything out from area: the emblem takes 29 px and a gap of 8, hence the 37 taken off the
// text width. The name fills the upper 26 px and the tag the lower 11, which together make up the
// height of 37 that titleBar() passes.
void drawLogo(QPainter& p, const QRectF& area)
{
    // An emblem (a bell curve in a rounded square) and the model name.
    const QRectF emblem(area.left(), area.top() + 4, 29, 29);
    p.setPen(QPen(Palette::Gold, 1.6));
    p.setBrush(withAlpha(Palette::Gold, 28));
    p.drawRoundedRect(emblem.adjusted(1, 1, -1, -1), 6, 6);
    QPainterPath curve;
    curve.moveTo(emblem.left() + 5, emblem.center().y() + 6);
    // Both control points lie level with their end points, so the curve is flat at its foot and at
    // its peak, and the two halves join without a kink.
    curve.cubicTo(emblem.center().x() - 4, emblem.center().y() + 6, emblem.center().x() - 3,
                  emblem.top() + 6, emblem.center().x(), emblem.top() + 6);
    curve.cubicTo(emblem.center().x() + 3, emblem.top() + 6, emblem.center().x() + 4,
                  emblem.center().y() + 6, emblem.right() - 5, emblem.center().y() + 6);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Palette::GoldLight, 2.0, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(curve);

    QFont name(QStringLiteral("DejaVu Sans"));
    // Sizes are in pixels, so the text keeps its fit whatever resolution the font system reports.
    name.setPixelSize(21);
    name.setBold(true);
    name.setItalic(true);
    name.setLetterSpacing(QFont::AbsoluteSpacing, 1.0);
    QLinearGradient gold(0, area.top() + 8, 0, area.bottom() - 6);
    gold.setColorAt(0, Palette::GoldLight);
    gold.setColorAt(1, Palette::GoldDeep);
    p.setFont(name);
    // Text is painted with the pen, so the gradient has to go in as the pen's brush.
    p.setPen(QPen(QBrush(gold), 1));
    p.drawText(QRectF(emblem.right() + 8, area.top(), area.width() - 37, 26), Qt::AlignLeft | Qt::AlignBottom,
               QStringLiteral("ZK905"));
    QFont tag(QStringLiteral("DejaVu Sans"));
    tag.setPixelSize(8);
    tag.setLetterSpacing(QFont::AbsoluteSpacing, 2.2);
    p.setFont(tag);
    p.setPen(QColor(0x9A, 0x9C, 0xA1));
    p.drawText(QRectF(emblem.right() + 9, area.top() + 26, area.width() - 37, 11), Qt::AlignLeft | Qt::AlignTop,
               QStringLiteral("CAR DSP"));
}

QImage titleBar()
{
    return paint(1202, 56, [](QPainter& p) {
        QLinearGradient base(0, 0, 0, 56);
        base.setColorAt(0, QColor(0x25, 0x26, 0x2A));
        base.setColorAt(1, QColor(0x16, 0x17, 0x1A));
        p.fillRect(0, 0, 1202, 56, base);
        p.fillRect(0, 55, 1202, 1, Palette::Ink);
        drawFadingLine(p, QPointF(0, 54.5), QPointF(1202, 54.5), withAlpha(Palette::Gold, 150));
        drawLogo(p, QRectF(20, 10, 131, 37));
    });
}

QImage eqArea()
{
    return paint(1200, 404, [](QPainter& p) {
        QLinearGradient base(0, 0, 0, 404);
        base.setColorAt(0, QColor(0x13, 0x14, 0x17));
        base.setColorAt(1, QColor(0x10, 0x11, 0x13));
        p.fillRect(0, 0, 1200, 404, base);
        p.fillRect(0, 403, 1200, 1, withAlpha(Palette::Edge, 160));
    });
}

// The graph panel: the graph on top, the band editors below a divider.
QImage graphPanel()
{
    return paint(1021, 386, [](QPainter& p) {
        drawPanel(p, QRectF(0, 0, 1021, 386));
        // Starts 1 px in to leave the panel's hairline edge visible, and comes after drawPanel,
        // which would otherwise cover it.
        p.fillRect(QRectF(1, 1, 980, 185), withAlpha(Palette::Ink, 90));
        drawFadingLine(p, QPointF(4, 216.5), QPointF(1017, 216.5), Palette::Edge);
    });
}

// A filter panel: a gold rule under its title.
QImage filterPanel(int height)
{
    return paint(166, height, [height](QPainter& p) {
        drawPanel(p, QRectF(0, 0, 166, height));
        // The rule is measured from the top, so it stays at the same place in panels of different
        // height.
        drawFadingLine(p, QPointF(8, 34.5), QPointF(158, 34.5), withAlpha(Palette::Gold, 170));
    });
}

QImage plainPanel(int width, int height)
{
    return paint(width, height, [width, height](QPainter& p) { drawPanel(p, QRectF(0, 0, width, height)); });
}

// A dark line directly above a light one reads as an engraved groove. At height 3 they are centred
// on 1.0 and 2.0, so antialiasing spreads each over two rows.
QImage horizontalRule(int width, int height)
{
    return paint(width, height, [width, height](QPainter& p) {
        const qreal y = height / 2.0;
        drawFadingLine(p, QPointF(0, y - 0.5), QPointF(width, y - 0.5), withAlpha(Qt::black, 160));
        drawFadingLine(p, QPointF(0, y + 0.5), QPointF(width, y + 0.5), Palette::EdgeLight);
    });
}

// The same groove turned upright. At width 2 the lines are centred on 0.5 and 1.5 and fill one
// column each.
QImage verticalRule(int width, int height)
{
    return paint(width, height, [width, height](QPainter& p) {
        const qreal x = width / 2.0;
        drawFadingLine(p, QPointF(x - 0.5, 0), QPointF(x - 0.5, height), withAlpha(Qt::black, 160));
        drawFadingLine(p, QPointF(x + 0.5, 0), QPointF(x + 0.5, height), Palette::EdgeLight);
    });
}

// The strip under the graph: one cell per band editor (31 of them, 31 px
// apart), each with a colour mark running from warm bass to cool treble.
QImage bandStrip()
{
    return paint(962, 26, [](QPainter& p) {
        for (int band = 0; band < 31; ++band) {
            // Band 0 covers x 1 to 30 and band 30 covers 931 to 960, inside the width of 962.
            const QRectF cell(band * 31 + 1, 2, 29, 22);
            p.setPen(QPen(withAlpha(Palette::Edge, 200), 1));
            p.setBrush(withAlpha(Palette::PanelLight, 200));
            p.drawRoundedRect(cell.adjusted(0.5, 0.5, -0.5, -0.5), 2, 2);
            // Dividing by 30.0 gives exactly 0 for the first band and 1 for the last, so the hue
            // runs from 0.10 (orange) through 0.325 (green) at band 15 to 0.55 (blue).
            const qreal t = band / 30.0;
            const QColor mark = QColor::fromHsvF(0.10 + 0.45 * t, 0.55, 0.85);
            p.setPen(Qt::NoPen);
            p.setBrush(mark);
            p.drawRoundedRect(QRectF(cell.left() + 6, cell.bottom() - 4, cell.width() - 12, 2), 1, 1);
        }
    });
}
}

QList<Picture> panelPictures()
{
    // titleBar() draws text, so a QGuiApplication must exist before this call. File names must be
    // unique across the lists, since main.cpp writes them into one folder and a later picture
    // would replace an earlier one.
    return {
        {QStringLiteral("bg_img.png"), windowBackground()},
        {QStringLiteral("title.png"), titleBar()},
        {QStringLiteral("bg2.png"), eqArea()},
        {QStringLiteral("bg3.png"), graphPanel()},
        {QStringLiteral("bg4.png"), filterPanel(202)},
        {QStringLiteral("bg5.png"), filterPanel(200)},
        {QStringLiteral("DEQ_bg_2.png"), plainPanel(364, 160)},
        {QStringLiteral("DEQ_bg_3.png"), plainPanel(999, 161)},
        {QStringLiteral("DEQ_line.png"), horizontalRule(1187, 3)},
        {QStringLiteral("CH_short_cross_line.png"), horizontalRule(100, 3)},
        {QStringLiteral("CH_line.png"), verticalRule(2, 198)},
        {QStringLiteral("EQ_line.png"), verticalRule(2, 170)},
        {QStringLiteral("sound_bg.png"), bandStrip()},
    };
}
