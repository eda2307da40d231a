/*
 * Checks that the cn.qm translation is reachable under its Qt resource path and that QTranslator
 * accepts its contents.
 */
#include <QFile>
#include <QTranslator>
#include <QtTest>

class tst_Resources : public QObject
{
    Q_OBJECT

private slots:
    void translationIsCompiledIn()
    {
        QVERIFY(QFile::exists(":/Resource/Globalization/cn.qm"));
        QTranslator translator;
        QVERIFY(translator.load(":/Resource/Globalization/cn.qm"));
    }
};

QTEST_MAIN(tst_Resources)
#include "tst_Resources.moc"
