/*
 * Checks two lookups of the resource center: embedded resources by name and type, and product
 * details from an executable's version block. Tests register their own resources and blocks under
 * made-up names and paths, ask the resource center for them and compare the answers. Both
 * registries outlive a single test, so they are emptied after each one.
 */
#include "mainwindow/ResourceCenter.h"
#include "platform/ExecutableResource.h"
#include "platform/VersionBlock.h"

#include <QTemporaryFile>
#include <QtTest>

// Lets a VersionBlock travel through a QTest data column and QFETCH, which store values as
// QVariant.
Q_DECLARE_METATYPE(VersionBlock)

namespace {
const QString NoBlockPath = QStringLiteral("/nonexistent/other.exe");

// The table's name goes into its strings, so a result such as "Name 040704E4" tells which table
// was read. Translations and table are passed separately so that a row can make them disagree.
VersionBlock blockWith(const QVector<VersionBlock::Translation>& translations, const QString& table)
{
    VersionBlock block;
    for (const VersionBlock::Translation& translation : translations)
        block.addTranslation(translation.language, translation.codePage);
    block.setString(table, QStringLiteral("ProductName"), QStringLiteral("Name ") + table);
    block.setString(table, QStringLiteral("ProductVersion"), QStringLiteral("Version ") + table);
    return block;
}
}

class tst_ResourceCenter : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this after every data row too, so a LOGO registered by one row is gone before
    // the next.
    void cleanup()
    {
        clearExecutableResources();
        clearVersionBlocks();
    }

    void programCarriesNoLogoAndNoXml()
    {
        QVERIFY(resourceCenter().GetResourceFile("LOGO", "DEFAULT").isEmpty());
        QVERIFY(resourceCenter().GetXMLFile("LOGO").isEmpty());
    }

    void resourceFileBase_data()
    {
        // QByteArray() is null and skips the registration, while QByteArray("") is empty but not
        // null and registers a resource of size 0.
        QTest::addColumn<QByteArray>("stored"); // null: nothing registered
        QTest::addColumn<QString>("askedName");
        QTest::addColumn<bool>("found");
        QTest::addColumn<int>("size");
        QTest::newRow("missing, size untouched") << QByteArray() << "LOGO" << false << 7;
        QTest::newRow("size 0 gives null and 0") << QByteArray("") << "LOGO" << false << 0;
        // The explicit length keeps the zero byte and the x after it; without it the array would
        // end after 4 bytes.
        QTest::newRow("present") << QByteArray("\x89PNG\0x", 6) << "LOGO" << true << 6;
        QTest::newRow("name without case") << QByteArray("abc") << "logo" << true << 3;
    }
    void resourceFileBase()
    {
        QFETCH(QByteArray, stored);
        QFETCH(QString, askedName);
        QFETCH(bool, found);
        QFETCH(int, size);
        if (!stored.isNull())
            registerExecutableResource("LOGO", "DEFAULT", stored);

        // A start value that no stored resource has as its size, so a lookup that leaves the size
        // alone shows as 7, and one that sets it to 0 is told apart.
        int gotSize = 7;
        const char* data = resourceCenter().GetResourceFileBase(askedName, "DEFAULT", gotSize);
        QCOMPARE(data != nullptr, found);
        QCOMPARE(gotSize, size);
        if (found)
            QCOMPARE(QByteArray(data, gotSize), stored);
        QCOMPARE(resourceCenter().GetResourceFile(askedName, "DEFAULT"), found ? stored : QByteArray());
    }

    // The pointer is taken before 100 more registrations and read after them, so the bytes must
    // stay where they are while the registry grows.
    void resourceBytesOutliveLaterRegistrations()
    {
        registerExecutableResource("A", "DEFAULT", "first");
        int size = -1;
        const char* data = resourceCenter().GetResourceFileBase("A", "DEFAULT", size);
        for (int i = 0; i < 100; ++i)
            registerExecutableResource(QString::number(i), "DEFAULT", QByteArray(64, 'x'));
        QCOMPARE(QByteArray(data, size), QByteArray("first"));
    }

    void xmlFileIsTheTypedResourceAsUtf8()
    {
        const QByteArray xml = QStringLiteral("<a>调音 \u00e9</a>").toUtf8() + QByteArray("\0tail", 5);
        registerExecutableResource("SKIN", "CUSTOMIZEXML", xml);
        // Registered under another type, so GetXMLFile() must miss it although the name matches.
        registerExecutableResource("OTHER", "DEFAULT", "<b/>");
        QCOMPARE(resourceCenter().GetXMLFile("SKIN"), xml); // the whole size, past a zero byte
        QVERIFY(resourceCenter().GetXMLFile("OTHER").isEmpty());
    }

    // No block is registered for this path: the expected name, version and language have to come
    // from the running test program itself.
    void ownExecutable()
    {
        const std::unique_ptr<ApplicationInfo> info =
            resourceCenter().GetApplicationInfo(QCoreApplication::applicationFilePath());
        QVERIFY(info);
        QCOMPARE(info->productName, QStringLiteral("N27"));
        QCOMPARE(info->productVersion, QStringLiteral(ZK905_PRODUCT_VERSION));
        QCOMPARE(info->languageName, QStringLiteral("U.S. English"));
    }

    void injectedBlocks_data()
    {
        using T = VersionBlock::Translation;
        QTest::addColumn<VersionBlock>("block");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("version");
        // The table's key is language and code page as four hex digits each: 0x0804 and 0x04B0
        // give 080404B0.
        QTest::newRow("Simplified Chinese")
            << blockWith({T{0x0804, 0x04B0}}, "080404B0") << "Simplified Chinese" << "Name 080404B0"
            << "Version 080404B0";
        // A language without a known name leaves languageName empty but does not stop the strings
        // from being read. The lower-case key must be found as well.
        QTest::newRow("unknown language")
            << blockWith({T{0x0407, 0x04B0}}, "040704b0") << "" << "Name 040704b0" << "Version 040704b0";
        // The second translation would give "U.S. English", so the empty language shows that it is
        // not consulted.
        QTest::newRow("first translation only")
            << blockWith({T{0x0407, 0x04E4}, T{0x0409, 0x04B0}}, "040704E4") << "" << "Name 040704E4"
            << "Version 040704E4";
        QTest::newRow("short numbers padded")
            << blockWith({T{0x0009, 0x0001}}, "00090001") << "" << "Name 00090001" << "Version 00090001";
        // The translation asks for 040904B0 but only 040904E4 exists: the info is still returned,
        // with its language and empty strings.
        QTest::newRow("no table for the translation")
            << blockWith({T{0x0409, 0x04B0}}, "040904E4") << "U.S. English" << "" << "";
    }
    void injectedBlocks()
    {
        QFETCH(VersionBlock, block);
        QFETCH(QString, language);
        QFETCH(QString, name);
        QFETCH(QString, version);
        registerVersionBlock("/test/injected.exe", block);

        const std::unique_ptr<ApplicationInfo> info = resourceCenter().GetApplicationInfo("/test/injected.exe");
        QVERIFY(info);
        QCOMPARE(info->languageName, language);
        QCOMPARE(info->productName, name);
        QCOMPARE(info->productVersion, version);
    }

    void noInfoWithoutBlockOrTranslation()
    {
        // Strings alone are not enough: without a translation there is no key to choose a table
        // by, and the result is null.
        VersionBlock noTranslation;
        noTranslation.setString("040904B0", "ProductName", "N27");
        registerVersionBlock("/test/notranslation.exe", noTranslation);

        QVERIFY(!resourceCenter().GetApplicationInfo("/test/notranslation.exe"));
        QTemporaryFile plainFile;
        // The file exists on disk, and has a name, only once it is opened.
        QVERIFY(plainFile.open());

        QVERIFY(!resourceCenter().GetApplicationInfo(plainFile.fileName()));
        QVERIFY(!resourceCenter().GetApplicationInfo(NoBlockPath));
        QVERIFY(!resourceCenter().GetApplicationInfo(QString()));
    }
};

// Also creates the application object that applicationFilePath() needs in ownExecutable().
QTEST_MAIN(tst_ResourceCenter)
#include "tst_ResourceCenter.moc"
