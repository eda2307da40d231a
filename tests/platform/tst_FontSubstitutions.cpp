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
};

QTEST_MAIN(tst_FontSubstitutions)
#include "tst_FontSubstitutions.moc"
