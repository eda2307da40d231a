#include "platform/FontSubstitutions.h"

#include <QFont>
#include <QStringList>

namespace {
// Candidates in order of preference; Qt takes the first one installed.
const QStringList CjkSans = {
    QStringLiteral("Noto Sans CJK SC"), QStringLiteral("Source Han Sans SC"),
    QStringLiteral("WenQuanYi Micro Hei"), QStringLiteral("Droid Sans Fallback"),
};
// SimHei's lines are one em high and its Latin letters half a Chinese
// character wide, and the forms' boxes are sized for that: two 14 px lines in
// a 36 px caption, 12 px captions in 12 px rows, "Num" in 24 px, five-digit
// figures in the 30 px band edits. Of the CJK faces Debian packages, AR PL
// UMing alone keeps both (the sans faces need 16 to 21 px a line at 14 px);
// without it, the monospaced sans face still keeps the Latin widths.
const QStringList SimHeiMetrics = {
    QStringLiteral("AR PL UMing CN"), QStringLiteral("Noto Sans Mono CJK SC"), QStringLiteral("Source Han Sans HW SC"),
};
const QStringList CjkSerif = {
    QStringLiteral("Noto Serif CJK SC"), QStringLiteral("Source Han Serif SC"),
    QStringLiteral("AR PL UMing CN"),
};
const QStringList LatinSans = {
    QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans"), QStringLiteral("Noto Sans"),
};

struct Substitution
{
    QStringList windowsNames;
    QStringList families;
};

QList<Substitution> substitutions()
{
    return {
        // Both fill the same boxes: the plain texts and the band edits' figures.
        {{QStringLiteral("黑体"), QStringLiteral("SimHei")}, SimHeiMetrics + CjkSans + LatinSans},
        {{QStringLiteral("微软雅黑"), QStringLiteral("Microsoft YaHei")}, SimHeiMetrics + CjkSans + LatinSans},
        // Song faces are serif; the sans face still beats a missing glyph.
        {{QStringLiteral("宋体"), QStringLiteral("SimSun")}, CjkSerif + CjkSans + LatinSans},
        // Arial captions also carry Chinese text, hence the CJK fallback.
        {{QStringLiteral("Arial")}, LatinSans + CjkSans},
    };
}
}

void installFontSubstitutions()
{
    for (const Substitution& substitution : substitutions()) {
        for (const QString& name : substitution.windowsNames)
            QFont::insertSubstitutions(name, substitution.families);
    }
}
