#include "platform/FontSubstitutions.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QTextLayout>
#include <QtTest>

// Which family each name ends up with depends on the machine's fonts; what
// must hold is that it is an installed one and that it draws Chinese.
class tst_FontSubstitutions : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { installFontSubstitutions(); }

    void windowsFamilies_data()
    {
        QTest::addColumn<QString>("windowsName");
        QTest::addColumn<bool>("chineseFace"); // its first face a Chinese one (the Hei names lead with a Latin one)
        for (const char* name : {"黑体", "SimHei", "微软雅黑", "Microsoft YaHei", "Arial"})
            QTest::newRow(name) << QString::fromUtf8(name) << false;
        for (const char* name : {"宋体", "SimSun"})
            QTest::newRow(name) << QString::fromUtf8(name) << true;
    }
    void windowsFamilies()
    {
        QFETCH(QString, windowsName);
        QFETCH(bool, chineseFace);
        const QStringList installed = QFontDatabase().families();
        const QStringList substitutes = QFont::substitutes(windowsName);
        // Qt keeps substitutes in lower case.
        QVERIFY(std::any_of(substitutes.cbegin(), substitutes.cend(),
                            [&](const QString& family) { return installed.contains(family, Qt::CaseInsensitive); }));

        const QFont font(windowsName, 14);
        const QString family = QFontInfo(font).family();
        QVERIFY(installed.contains(family));
        if (chineseFace)
            QVERIFY(QFontDatabase().writingSystems(family).contains(QFontDatabase::SimplifiedChinese));
        QVERIFY(QFontMetrics(font).inFont(QChar(0x8C03))); // 调
    }

    // The Hei names draw Latin letters from a narrow sans, as narrow as the
    // forms' boxes want them, and Chinese from a Hei face, not from a serif
    // or typewriter face whose "l" reads as "1".
    void heiFaces_data()
    {
        QTest::addColumn<QString>("windowsName");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("face");
        for (const char* name : {"黑体", "SimHei", "微软雅黑", "Microsoft YaHei"}) {
            QTest::addRow("%s Latin", name) << QString::fromUtf8(name) << "Cancel Bessel Slope 01" << "Liberation Sans Narrow";
            QTest::addRow("%s Chinese", name) << QString::fromUtf8(name) << "参量均衡" << "WenQuanYi Micro Hei";
        }
    }
    void heiFaces()
    {
        QFETCH(QString, windowsName);
        QFETCH(QString, text);
        QFETCH(QString, face);
        QFont font(windowsName);
        font.setPixelSize(14);
        QTextLayout layout(text, font);
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        const QList<QGlyphRun> runs = layout.glyphRuns();
        QVERIFY(!runs.isEmpty());
        for (const QGlyphRun& run : runs)
            QCOMPARE(run.rawFont().familyName().toLower(), face.toLower());
    }

    // Two 14 px lines of Chinese fit the forms' 36 px two-line captions with
    // room between them.
    void heiLinesApart()
    {
        QFont font(QStringLiteral("黑体"));
        font.setPixelSize(14);
        const int lineSpacing = QFontMetrics(font).lineSpacing();
        QVERIFY2(lineSpacing > 14 && 2 * lineSpacing <= 36, qPrintable(QString::number(lineSpacing)));
    }
};

QTEST_MAIN(tst_FontSubstitutions)
#include "tst_FontSubstitutions.moc"
