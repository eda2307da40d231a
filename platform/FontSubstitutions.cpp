#include "platform/FontSubstitutions.h"

#include <QFont>
#include <QStringList>

namespace {
// Candidates in order of preference; Qt takes the first one installed.
const QStringList CjkSans = {
    QStringLiteral("Noto Sans CJK SC"), QStringLiteral("Source Han Sans SC"),
    QStringLiteral("WenQuanYi Micro Hei"), QStringLiteral("Droid Sans Fallback"),
};
const QStringList CjkSansHalfWidthLatin = {
    QStringLiteral("Noto Sans Mono CJK SC"), QStringLiteral("Source Han Sans HW SC"),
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
        // SimHei draws Latin at half the width of a Chinese character, and the
        // forms' narrow captions are sized for that: the monospaced CJK face
        // keeps those proportions.
        {{QStringLiteral("黑体"), QStringLiteral("SimHei")}, CjkSansHalfWidthLatin + CjkSans + LatinSans},
        {{QStringLiteral("微软雅黑"), QStringLiteral("Microsoft YaHei")}, CjkSans + LatinSans},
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
