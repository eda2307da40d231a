#include "platform/FontSubstitutions.h"

#include <QFont>
#include <QStringList>

namespace {
// Candidates in order of preference; Qt takes the first one installed.
const QStringList CjkSans = {
    QStringLiteral("Noto Sans CJK SC"), QStringLiteral("Source Han Sans SC"),
    QStringLiteral("WenQuanYi Micro Hei"), QStringLiteral("Droid Sans Fallback"),
};
// The forms' boxes are sized for SimHei: one-em lines, Latin letters half a
// Chinese character wide ("Num" in 24 px at 12 px, five-digit figures in the
// 30 px band edits). A narrow sans draws the Latin letters that narrow; Qt
// takes from the Hei face behind it only the glyphs it lacks, the Chinese
// ones, whose 16 px lines at 14 px keep the two-line captions apart in their
// 36 px.
const QStringList HeiNarrow = {
    QStringLiteral("Liberation Sans Narrow"), QStringLiteral("WenQuanYi Micro Hei"),
};
const QStringList CjkSerif = {
    QStringLiteral("Noto Serif CJK SC"), QStringLiteral("Source Han Serif SC"),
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
        {{QStringLiteral("黑体"), QStringLiteral("SimHei")}, HeiNarrow + CjkSans + LatinSans},
        {{QStringLiteral("微软雅黑"), QStringLiteral("Microsoft YaHei")}, HeiNarrow + CjkSans + LatinSans},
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
