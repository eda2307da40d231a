/*
 * Runs the main window against a simulated amplifier and checks its first appearance, the values
 * in its model, how registered version blocks and logos change it, and the frames sent when it
 * closes. A MainWindowFixture builds the window, so whatever the start reads, such as a version
 * block or logo, is registered before the fixture is made. Tests then act on the widgets or the
 * fixture's device and read the result from widgets, model or recorded frames. The closing tests
 * destroy the window first and inspect the amplifier afterwards, since the fixture and its frame
 * record outlive the window. The registries are shared by the whole process and are emptied after
 * each test row.
 */
#include "tests/mainwindow/support/MainWindowFixture.h"
#include "tests/mainwindow/support/UserInput.h"
#include "tests/mainwindow/support/WindowParts.h"
#include "tests/mainwindow/support/WireFrames.h"

#include "controls/editors/ZrCombinationWidgetCH.h"
#include "controls/editors/ZrCombinationWidgetSC.h"
#include "controls/eqgraph/CoordinateSerialCurve.h"
#include "controls/eqgraph/EQPanel.h"
#include "controls/widgets/ZrLineEdit.h"
#include "controls/widgets/ZrRadioButton.h"
#include "device/parameters/AttributeID.h"
#include "device/parameters/ZrDeviceAttribute.h"
#include "dialogs/FormVersion.h"
#include "platform/ExecutableResource.h"
#include "platform/VersionBlock.h"

#include <QAction>
#include <QBuffer>
#include <QElapsedTimer>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSet>
#include <QtTest>

namespace {

// The two frames differ in their last two bytes alone, and both are found with framesAt(0, 3). The
// closing tests therefore compare whole frames to tell a connect from a disconnect.
const QByteArray DisconnectFrame = QByteArray::fromHex("e0a20500b70003aa44");
const QByteArray ConnectFrame = QByteArray::fromHex("e0a20500b7000311ab");

// Finds the first action whose text matches exactly, without descending into submenus. The result
// is null when nothing matches, so callers check it before use.
QAction* actionNamed(QMenu* menu, const QString& text)
{
    for (QAction* action : menu->actions()) {
        if (action->text() == text)
            return action;
    }
    return nullptr;
}

// A version block for the test program itself, read by the window at start.
void registerOwnVersionBlock(quint16 language)
{
    // The string table's key is the language and the code page as four zero-padded hex digits
    // each: 0x0804 with 0x04B0 gives "080404b0". The same pair goes to addTranslation below, so
    // the translation and its strings belong together.
    const QString table = QStringLiteral("%1%2").arg(language, 4, 16, QLatin1Char('0')).arg(0x04B0, 4, 16,
                                                                                             QLatin1Char('0'));
    VersionBlock block;
    block.addTranslation(language, 0x04B0);
    block.setString(table, QStringLiteral("ProductName"), QStringLiteral("P9"));
    block.setString(table, QStringLiteral("ProductVersion"), QStringLiteral("V 7.1"));
    registerVersionBlock(QCoreApplication::applicationFilePath(), block);
}

// Collects the label text of each FormVersion among the top-level widgets. There can be several
// such dialogs, so the caller looks for its version in the list rather than at a fixed place.
QStringList versionDialogTexts()
{
    QStringList texts;
    for (FormVersion* dialog : MainWindowFixture::topLevels<FormVersion>())
        texts << dialog->mGetTextLabel()->text();
    return texts;
}

QByteArray pngOf(const QSize& size)
{
    // A new QImage holds uninitialised pixels, hence the fill. The PNG is encoded in memory
    // through the buffer, which writes straight into the returned array.
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

} // namespace

// The window as the program starts it, its start language and what closing
// it puts on the wire.
class tst_MainWindowStart : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls this after each data row, also after a failed one. Without it, a block or logo
    // registered for one row would still be there when the next row starts its window.
    void cleanup()
    {
        clearVersionBlocks();
        clearExecutableResources();
    }

    void startsDisconnectedOnChannelOne()
    {
        MainWindowFixture fix(MainWindowFixture::Amplifier::Absent);
        ZK905Form& window = fix.window();
        QCOMPARE(window.windowTitle(), QString("N27 Tuning software"));
        QCOMPARE(window.size(), QSize(1200, 700));
        QVERIFY(window.isWindow());
        QVERIFY(window.windowFlags() & Qt::FramelessWindowHint);

        auto* connect = fix.widget<QPushButton>("title_btn_connect");
        QVERIFY(connect->isVisible());
        // The button's text names the present state, not what a click does: without an amplifier
        // it reads "Disconnect" and is disabled, while the separate disconnect button stays
        // hidden.
        QCOMPARE(connect->text(), QString("Disconnect"));
        QVERIFY(!connect->isEnabled());
        QVERIFY(!fix.widget<QPushButton>("title_btn_disconnect")->isVisible());
        auto* notReady = fix.widget<QLabel>("title_label_emptyUSB");
        QVERIFY(notReady->isVisible());
        QCOMPARE(notReady->text(), QString("Device not ready"));

        for (int channel = 1; channel <= 8; ++channel) {
            auto* strip = fix.widget<ZrCombinationWidgetCH>(QStringLiteral("main_widget_ch%1").arg(channel));
            // Comparing with channel == 1 checks both sides: channel 1 is selected and channels 2
            // to 8 are not.
            QCOMPARE(strip->mChannelButton()->isChecked(), channel == 1);
        }
        QVERIFY(fix.widget<ZrCombinationWidgetSC>("main_widget_chcontrol")->mButtonFL()->isChecked());
        EQPanel* panel = fix.widget<EQPanel>("eqParams_eqpannel_pannel");
        QCOMPARE(panel->mCurves().at(0)->mGetLineColor(), QColor("#D8B56A"));

        const QVariant links = fix.device().mGetAttributeValue(AttributeID_ZK905_FreeLink);
        // value() would quietly return a default-constructed object for a variant of another type,
        // so the type is checked first.
        QVERIFY(links.canConvert<FreeLinkBit8Channel>());
        const FreeLinkBit8Channel masks = links.value<FreeLinkBit8Channel>();
        // Byte n holds just bit n: 0x01 for the first channel, 0x02 for the second, up to 0x80 for
        // the eighth. No two channels share a bit at start.
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(masks.masks), 8), QByteArray::fromHex("0102040810204080"));

        QAction* deq = actionNamed(fix.widget<QPushButton>("title_btn_option")->menu(), "Activation DEQ");
        QVERIFY(deq);
        QVERIFY(deq->isCheckable());
        QVERIFY(!deq->isChecked());
        // The action exists in the menu from the start but is hidden, so finding it by text says
        // nothing about whether the user can see it.
        QVERIFY(!deq->isVisible());
    }

    // The default scene is in the model, except channel 1's high-pass
    // family, which the start sets like a choice of the user.
    void modelHoldsTheDefaultScene()
    {
        MainWindowFixture fix;
        // A second, independent model loads the scene from the resources and serves as the
        // reference for the window's own model.
        ZrVirtualDeviceZK905 scene;
        QVERIFY(scene.mLoadFile(":/Resource/defualt.sce"));
        const quint16 highPass1 = quint16(channelAttributeID(1, AttributeID_ZK905_ChHighPass));
        // The start gives these their first value through their controls: the
        // filled source, joint and release-time combos show item 0, dynamic EQ
        // is switched off.
        const QSet<quint16> setByTheStart = {AttributeID_ZK905_SoundSource,     AttributeID_ZK905_LevelSelect,
                                             AttributeID_ZK905_SwitchSource,    AttributeID_ZK905_DEQActive,
                                             AttributeID_ZK905_LinkFront,       AttributeID_ZK905_LinkRear,
                                             AttributeID_ZK905_LinkCenterSub,   AttributeID_ZK905_LinkAll,
                                             AttributeID_ZK905_LimiterReleaseTime};
        // Walks all attribute ids. Those in setByTheStart must have no value in the scene and read
        // 0 in the window's model, so an id that the scene begins to define fails here until it
        // leaves the set. The others must equal the scene, apart from the high-pass of channel 1,
        // compared field by field below, and the link masks, whose start value
        // startsDisconnectedOnChannelOne checks.
        for (quint16 id = 0; id < AttributeCount_ZK905; ++id) {
            if (setByTheStart.contains(id)) {
                QVERIFY2(!scene.mGetAttributeValue(id).isValid(), qPrintable(QString::number(id)));
                QCOMPARE(fix.device().mGetAttributeValue(id).toInt(), 0);
            } else if (id != highPass1 && id != AttributeID_ZK905_FreeLink)
                QVERIFY2(fix.device().mGetAttributeValue(id) == scene.mGetAttributeValue(id), qPrintable(QString::number(id)));
        }
        const auto inScene = scene.mGetAttributeValue(highPass1).value<EQPointValueSlope>();
        const auto inModel = fix.device().mGetAttributeValue(highPass1).value<EQPointValueSlope>();
        // The scene's family is checked too: if it already were Linkwitz, finding Linkwitz in the
        // model would not show that the start had changed it. Frequency and slope must survive
        // that change.
        QCOMPARE(int(inScene.family), int(CurverType_Butterworth));
        QCOMPARE(inModel.frequency, inScene.frequency);
        QCOMPARE(inModel.slope, inScene.slope);
        QCOMPARE(int(inModel.family), int(CurverType_Linkwitz));
        // The values set during the start count as changes, so a freshly opened window already
        // reports a modified model.
        QVERIFY(fix.device().mIsModified());
    }

    void startLanguageFollowsTheVersionBlock_data()
    {
        QTest::addColumn<int>("language"); // 0: the program's own block
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("connectText");
        QTest::addColumn<QString>("version");
        QTest::newRow("own block, U.S. English") << 0 << "N27 Tuning software" << "Disconnect"
                                                 << QStringLiteral(ZK905_PRODUCT_VERSION);
        QTest::newRow("Simplified Chinese") << 0x0804 << "P9 调音软件" << "未连接" << "V 7.1";
        // A block in a language other than the two named above gives the same Chinese texts as
        // 0x0804, and the version still comes from the block.
        QTest::newRow("a language without a name") << 0x0407 << "P9 调音软件" << "未连接" << "V 7.1";
    }
    void startLanguageFollowsTheVersionBlock()
    {
        QFETCH(int, language);
        QFETCH(QString, title);
        QFETCH(QString, connectText);
        QFETCH(QString, version);
        // With 0 nothing is registered, and the expected version is the constant the program is
        // built with. Otherwise the block must be in place before the fixture creates the window.
        if (language)
            registerOwnVersionBlock(quint16(language));
        MainWindowFixture fix;
        QCOMPARE(fix.window().windowTitle(), title);
        QCOMPARE(fix.widget<QPushButton>("title_btn_connect")->text(), connectText);
        // The software-version dialog shows the block's version, never the fixed text.
        QVERIFY2(versionDialogTexts().contains(version), qPrintable(versionDialogTexts().join(", ")));
    }

    void logoFromTheResources_data()
    {
        QTest::addColumn<QByteArray>("logo"); // null: none registered
        QTest::addColumn<QSize>("shown");     // invalid: no picture
        QTest::newRow("none") << QByteArray() << QSize();
        QTest::newRow("a picture") << pngOf(QSize(40, 12)) << QSize(40, 12);
        QTest::newRow("not a picture") << QByteArray("not an image") << QSize();
    }
    void logoFromTheResources()
    {
        QFETCH(QByteArray, logo);
        QFETCH(QSize, shown);
        if (!logo.isNull())
            registerExecutableResource("LOGO", "DEFAULT", logo);
        MainWindowFixture fix;
        const QPixmap pixmap = fix.widget<QLabel>("title_label_img")->pixmap(Qt::ReturnByValue);
        // A null pixmap reports a size of 0x0, while QSize() is -1x-1. Mapping null to QSize()
        // lets one comparison cover both "no picture" rows and the 40x12 one.
        QCOMPARE(pixmap.isNull() ? QSize() : pixmap.size(), shown);
    }

    // Closing while connected puts exactly one disconnect on the wire, also
    // when a status read is still waiting for its reply; the model and its
    // transport are gone afterwards.
    void closingConnectedSendsOneDisconnect_data()
    {
        QTest::addColumn<bool>("statusInFlight");
        QTest::newRow("idle link") << false;
        QTest::newRow("status read in flight") << true;
    }
    void closingConnectedSendsOneDisconnect()
    {
        QFETCH(bool, statusInFlight);
        MainWindowFixture fix;
        // The shorter status interval is set before connecting, so that a status read comes soon
        // after the link is up.
        if (statusInFlight)
            fix.device().mSetStatusInterval(20);
        QVERIFY(fix.connectAmplifier());
        // Drops the frames of the connect, whose own frame at (0, 3) would otherwise be counted
        // with the disconnect below.
        fix.amp().clearFrames();
        if (statusInFlight) {
            // The reply is held back for longer than it takes to notice the request. Once a frame
            // at (0, 21) is recorded, the window is closed with that read still unanswered.
            fix.amp().delayReply(250, SimulatedFrame::at(0, 21));
            QTRY_VERIFY(!fix.framesAt(0, 21).isEmpty());
        }
        fix.destroyWindow();
        const QList<SimulatedFrame> link = fix.framesAt(0, 3);
        QCOMPARE(link.size(), 1);
        QCOMPARE(link.at(0).bytes, DisconnectFrame);
        // The disconnect is also the last of all recorded frames, so no status read or other
        // request follows it.
        QCOMPARE(fix.amp().frames().constLast().bytes, DisconnectFrame);
        QCOMPARE(fix.amp().openHandles(), 0);
    }

    // Closing while the link changes waits for the change to end, bounded by
    // the reply time-out. A connect under way that is answered brings a link
    // that is ended like any other; one never answered ends with nothing more
    // sent. A disconnect under way, also one queued behind a slow reply, goes
    // out once and is waited for.
    void closingWhileTheLinkChanges_data()
    {
        // The text selects the steps by its beginning: "disconnecting" does not start with
        // "connecting", and "disconnected" matches neither branch, so that row closes an untouched
        // window.
        QTest::addColumn<QString>("state");
        QTest::addColumn<QList<QByteArray>>("linkFrames"); // at (0, 3), from the connect or disconnect on
        QTest::newRow("disconnected") << "disconnected" << QList<QByteArray>{};
        QTest::newRow("connecting, answered late")
            << "connecting" << QList<QByteArray>{ConnectFrame, DisconnectFrame};
        QTest::newRow("connecting, never answered")
            << "connecting to a silent device" << QList<QByteArray>{ConnectFrame};
        QTest::newRow("disconnecting") << "disconnecting" << QList<QByteArray>{DisconnectFrame};
        QTest::newRow("disconnecting behind a slow reply")
            << "disconnecting behind a slow reply" << QList<QByteArray>{DisconnectFrame};
    }
    void closingWhileTheLinkChanges()
    {
        QFETCH(QString, state);
        QFETCH(QList<QByteArray>, linkFrames);
        MainWindowFixture fix;
        // The reply is delayed or dropped before the click. An immediate answer could end the
        // connect before the state is checked and the window closed.
        if (state.startsWith("connecting")) {
            if (state == "connecting")
                fix.amp().delayReply(200, SimulatedFrame::at(0, 3));
            else
                fix.amp().dropReply(SimulatedFrame::at(0, 3));
            QVERIFY(fix.clickConnect());
            QCOMPARE(fix.device().mGetConnectState(), int(ConnectState_Connecting));
        } else if (state.startsWith("disconnecting")) {
            QVERIFY(fix.connectAmplifier());
            // Removes the connect frame of the setup, so the expected list begins with the
            // disconnect.
            fix.amp().clearFrames();
            if (state == "disconnecting") {
                fix.amp().delayReply(200, SimulatedFrame::at(0, 3));
            } else {
                // Here the delay is not tied to one kind of frame. The gain edit sends a request
                // whose reply is slow, and the disconnect clicked next has to queue behind it; the
                // empty (0, 3) list below confirms that it has not gone out yet.
                fix.amp().delayReply(300);
                UserInput::enter(WindowParts::strip(fix, 1)->mGainEdit(), "-5");
            }
            QTest::mouseClick(fix.widget<QPushButton>("title_btn_disconnect"), Qt::LeftButton);
            QCOMPARE(fix.device().mGetConnectState(), int(ConnectState_Disconnecting));
            if (state != "disconnecting")
                QVERIFY(fix.framesAt(0, 3).isEmpty());
        }
        QElapsedTimer closing;
        closing.start();
        fix.destroyWindow();
        // The bound is far above the 200 and 300 ms delays, leaving room for the reply time-out in
        // the silent-device row while still catching a close that hangs.
        QVERIFY2(closing.elapsed() < 5000, qPrintable(QStringLiteral("closed after %1 ms").arg(closing.elapsed())));
        QCOMPARE(WireFrames::bytesOf(fix.framesAt(0, 3)), linkFrames);
        // The "disconnected" row expects no link frames, and constLast() may not be called on an
        // empty list.
        if (!linkFrames.isEmpty())
            QCOMPARE(fix.amp().frames().constLast().bytes, linkFrames.constLast());
        // This holds for all rows, including the one where the connect is answered while the
        // window is closing.
        QVERIFY(fix.framesAt(0, 4).isEmpty());
        QCOMPARE(fix.amp().openHandles(), 0);
    }
};

// Supplies main() with a QApplication, which the widgets need and which must exist before
// registerOwnVersionBlock asks for the program's path. The moc include after it is required
// because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(tst_MainWindowStart)
#include "tst_MainWindowStart.moc"
