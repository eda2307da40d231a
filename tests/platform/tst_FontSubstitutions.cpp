#include "platform/FontSubstitutions.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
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
        QTest::addColumn<bool>("chineseFace"); // a Chinese face on Windows
        for (const char* name : {"黑体", "SimHei", "微软雅黑", "Microsoft YaHei", "宋体", "SimSun"})
            QTest::newRow(name) << QString::fromUtf8(name) << true;
        QTest::newRow("Arial") << QStringLiteral("Arial") << false;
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

    // The forms' narrow captions ("Num" in 24 px at 12 px) are sized for
    // SimHei, whose Latin letters are half as wide as a Chinese character.
    void simHeiLatinIsHalfWidth_data()
    {
        QTest::addColumn<QString>("windowsName");
        QTest::addColumn<int>("pixelSize");
        for (const char* name : {"黑体", "SimHei"}) {
            for (int pixelSize : {12, 14})
                QTest::addRow("%s %d px", name, pixelSize) << QString::fromUtf8(name) << pixelSize;
        }
    }
    void simHeiLatinIsHalfWidth()
    {
        QFETCH(QString, windowsName);
        QFETCH(int, pixelSize);
        QFont font(windowsName);
        font.setPixelSize(pixelSize);
        const QFontMetrics metrics(font);
        const int chinese = metrics.horizontalAdvance(QChar(0x8C03)); // 调
        for (const QString& latin : {QStringLiteral("N"), QStringLiteral("m"), QStringLiteral("8")})
            QCOMPARE(metrics.horizontalAdvance(latin) * 2, chinese);
    }
};

QTEST_MAIN(tst_FontSubstitutions)
#include "tst_FontSubstitutions.moc"
