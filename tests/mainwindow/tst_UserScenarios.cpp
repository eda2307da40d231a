#include "tests/mainwindow/support/DialogScript.h"
#include "tests/mainwindow/support/MainWindowFixture.h"
#include "tests/mainwindow/support/UserInput.h"
#include "tests/mainwindow/support/WindowParts.h"
#include "tests/mainwindow/support/WireFrames.h"

#include "controls/editors/ZrCombinationWidgetCH.h"
#include "controls/editors/ZrCombinationWidgetEQParams.h"
#include "controls/eqgraph/CoordinateSerialGraphicsPoint.h"
#include "controls/eqgraph/EQPanel.h"
#include "controls/eqgraph/GraphicsEQPoint.h"
#include "controls/eqgraph/ZrBall.h"
#include "controls/eqgraph/ZrTwoWayRegulator.h"
#include "controls/widgets/ZrCheckBox.h"
#include "controls/widgets/ZrLineEdit.h"
#include "controls/widgets/ZrRadioButton.h"
#include "controls/widgets/ZrSlider.h"
#include "device/parameters/AttributeID.h"
#include "device/parameters/EQPointValue.h"
#include "dialogs/FirewareUpdateForm.h"
#include "tests/support/FirmwareFileBuilder.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QRadioButton>
#include <QPushButton>
#include <QTemporaryDir>
#include <QVector>
#include <QtTest>

#include <memory>

namespace {

using Fixture = MainWindowFixture;
using UserInput::click;
using WindowParts::bandEditor;
using WindowParts::strip;

const QByteArray ConnectFrame = QByteArray::fromHex("e0a20500b7000311ab");
const QByteArray DisconnectFrame = QByteArray::fromHex("e0a20500b70003aa44");
const QList<int> ReadOutBlocks = {1, 0, 2, 3, 4, 5, 6, 7, 8};
const QList<int> ChannelBlocks = {1, 2, 3, 4, 5, 6, 7, 8};
const QString DefaultScene = QStringLiteral(":/Resource/defualt.sce");

EQPanel* graph(Fixture& fix)
{
    return fix.widget<EQPanel>("eqParams_eqpannel_pannel");
}

// The point of the graph that shows a band of the selected channel.
GraphicsEQPoint* bandPoint(Fixture& fix, int band)
{
    return graph(fix)->mPointSets().at(0)->mPoint(band - 1);
}

void selectChannel(Fixture& fix, int channel)
{
    click(strip(fix, channel)->mChannelButton());
}

// Disconnected with no device listed, the connect button is disabled too:
// the device list tells that look from connecting.
QString connectionLook(Fixture& fix)
{
    auto* connect = fix.widget<QPushButton>("title_btn_connect");
    auto* disconnect = fix.widget<QPushButton>("title_btn_disconnect");
    if (!connect->isHidden())
        return fix.widget<QComboBox>("comboBox")->isEnabled() ? "disconnected" : "connecting";
    return disconnect->isEnabled() ? "connected" : "disconnecting";
}

QStringList deviceList(Fixture& fix)
{
    auto* list = fix.widget<QComboBox>("comboBox");
    QStringList items;
    for (int i = 0; i < list->count(); ++i)
        items << list->itemText(i);
    return items;
}

QList<int> blockReads(Fixture& fix)
{
    QList<int> blocks;
    for (const SimulatedFrame& frame : fix.framesAt(0, AttributeID_ZK905_ReadBlock))
        blocks << (frame.payload.isEmpty() ? -1 : int(quint8(frame.payload.at(0))));
    return blocks;
}

QList<QByteArray> writesAt(Fixture& fix, int group, int index)
{
    QList<QByteArray> payloads;
    for (const SimulatedFrame& frame : fix.framesAt(group, index)) {
        if (frame.isWrite())
            payloads << frame.payload;
    }
    return payloads;
}

EQPointValue bandOf(Fixture& fix, int channel, int band)
{
    return fix.device().mGetAttributeValue(quint16(channelPEQAttributeID(channel, band))).value<EQPointValue>();
}

// The fields as plain floats: the packed ones cannot be bound to the
// references a comparison takes.
QVector<float> fieldsOf(const EQPointValue& value)
{
    return {value.frequency, value.gain, value.q};
}

QVector<float> shownBy(const GraphicsEQPoint* point)
{
    return {point->mX(), point->mY(), point->mQ()};
}

QByteArray bytesOf(const EQPointValue& value)
{
    return QByteArray(reinterpret_cast<const char*>(&value), sizeof(value));
}

// What a channel's band looks like in words: frequency, gain and Q, as the
// device holds the gain and Q (tenths).
QString described(const EQPointValue& value)
{
    return QStringLiteral("%1 Hz %2 dB Q %3")
        .arg(double(value.frequency), 0, 'f', 1)
        .arg(double(value.gain), 0, 'f', 1)
        .arg(double(value.q), 0, 'f', 1);
}

// The band editor shows the point within its edits' rounding.
void checkEditorShows(Fixture& fix, int band, const EQPointValue& value)
{
    ZrCombinationWidgetEQParams* editor = bandEditor(fix, band);
    QVERIFY2(qAbs(editor->mFreqEdit()->mGetValue() - value.frequency) <= 0.5f, qPrintable(editor->mFreqEdit()->text()));
    QVERIFY2(qAbs(editor->mGainEdit()->mGetValue() - value.gain) <= 0.05f, qPrintable(editor->mGainEdit()->text()));
    QVERIFY2(qAbs(editor->mQEdit()->mGetValue() - value.q) <= 0.05f, qPrintable(editor->mQEdit()->text()));
}

// A drag on the graph as the mouse makes it; the graph places its points
// when it paints.
void dragOnGraph(Fixture& fix, GraphicsEQPoint* point, QPoint travel)
{
    graph(fix)->grab();
    UserInput::drag(graph(fix), point->mCenter().toPoint(), travel);
}

void dragBall(ZrBall* ball, int dx)
{
    const QPoint grab(6, 7);
    UserInput::drag(ball, grab, QPoint(dx, 0));
}

int gainOf(Fixture& fix, int channel)
{
    return qRound(strip(fix, channel)->mGainEdit()->mGetValue() * 10);
}

// Counts the frames the matcher sees, for a fault at the n-th of them.
SimulatedFrame::Matcher nthFrame(const SimulatedFrame::Matcher& matches, int n)
{
    auto seen = std::make_shared<int>(0);
    return [matches, n, seen](const SimulatedFrame& frame) { return matches(frame) && ++*seen == n; };
}

} // namespace

// What users do with the program from start to end, through the window's
// own buttons, menus, graph and dialogs, on the simulated amplifier.
class tst_UserScenarios : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

    QString path(const QString& name) const { return m_dir.filePath(name); }

    // Channel 2 at -6 dB, channel 4's band 3 raised by 4 dB.
    QString otherScene()
    {
        ZrVirtualDeviceZK905 other;
        if (!other.mLoadFile(DefaultScene))
            qFatal("tst_UserScenarios: no default scene");
        other.mGetAttribute(quint16(channelAttributeID(2, AttributeID_ZK905_ChGain)))->mSetValue(-6.0f);
        if (!other.mSaveFile(path("other.sce")))
            qFatal("tst_UserScenarios: cannot save the other scene");
        return path("other.sce");
    }

    // The scene file through the "调用" chooser and the file dialog.
    void loadSceneFile(Fixture& fix, const QString& file, DialogScript& script)
    {
        script.click("ZrSaveLoadDialog", "main_btn_btn").chooseFile(file);
        click(fix.widget<QPushButton>("title_btn_load"));
    }

    // Slot Mn of the chooser that the title button opens.
    void chooseSlot(Fixture& fix, const char* button, int slot)
    {
        DialogScript script;
        script.click("ZrSaveLoadDialog", QStringLiteral("main_rbtn_m%1").arg(slot));
        click(fix.widget<QPushButton>(button));
        QVERIFY2(script.problems().isEmpty(), qPrintable(script.problems()));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // The firmware update leaves a copy of the code in the working folder.
        QVERIFY(QDir::setCurrent(m_dir.path()));
    }

    // The program starts before the amplifier is plugged in; the arrival
    // fills the list, and the connect reads out what the amplifier holds.
    void startWithoutAmplifierThenPlugInAndConnect()
    {
        Fixture fix(Fixture::Amplifier::Absent);
        auto* connect = fix.widget<QPushButton>("title_btn_connect");
        auto* notReady = fix.widget<QLabel>("title_label_emptyUSB");
        QCOMPARE(deviceList(fix), QStringList());
        QVERIFY(!connect->isEnabled());
        QVERIFY(notReady->isVisible());

        fix.amp().state().setFloat(3, AttributeID_ZK905_ChGain, -4.5f);
        fix.amp().state().setBand(3, 10, 160.0f, -3.5f, 2.0f);
        fix.amp().state().setFloat(0, AttributeID_ZK905_MainVolume, -12.5f);
        fix.amp().plugIn();
        fix.hotplug().announceArrival();
        QCOMPARE(deviceList(fix), QStringList{"USB1"});
        QVERIFY(connect->isEnabled());
        QVERIFY(!notReady->isVisible());

        click(connect);
        QCOMPARE(connectionLook(fix), QString("connecting"));
        QVERIFY(fix.waitForIdle());
        QCOMPARE(connectionLook(fix), QString("connected"));
        QCOMPARE(fix.amp().frames().first().bytes, ConnectFrame);
        QCOMPARE(blockReads(fix), ReadOutBlocks);

        QCOMPARE(gainOf(fix, 3), -45);
        QCOMPARE(fix.widget<ZrLineEdit>("mainVolume_lineedit_gain")->mGetValue(), -12.5f);
        QCOMPARE(fix.widget<QSlider>("mainVolume_vslider_mainVolume")->value(), -125);
        selectChannel(fix, 3);
        QCOMPARE(described(bandOf(fix, 3, 10)), QString("160.0 Hz -3.5 dB Q 2.0"));
        checkEditorShows(fix, 10, bandOf(fix, 3, 10));
        QCOMPARE(bandPoint(fix, 10)->mX(), 160.0f);
    }

    // A band point dragged up and right, then its Q handle: the editor shows
    // each step, and the amplifier ends up holding what the window shows.
    void dragBandPointAndItsQHandle()
    {
        Fixture fix;
        QVERIFY(fix.connectAmplifier());
        selectChannel(fix, 2);
        fix.amp().clearFrames();
        GraphicsEQPoint* point = bandPoint(fix, 10);
        const EQPointValue before = bandOf(fix, 2, 10);

        dragOnGraph(fix, point, QPoint(30, -20));
        const EQPointValue dragged = bandOf(fix, 2, 10);
        QVERIFY2(dragged.frequency > before.frequency && dragged.gain > before.gain, qPrintable(described(dragged)));
        QCOMPARE(fieldsOf(dragged).at(2), fieldsOf(before).at(2));
        QCOMPARE(shownBy(point), fieldsOf(dragged));
        checkEditorShows(fix, 10, dragged);

        ZrTwoWayRegulator* handles = graph(fix)->mRegulator();
        graph(fix)->grab();
        QVERIFY(handles->mRightBall()->isVisible());
        dragBall(handles->mRightBall(), 25);
        const EQPointValue widened = bandOf(fix, 2, 10);
        QVERIFY2(widened.q != dragged.q, qPrintable(described(widened)));
        QCOMPARE(fieldsOf(widened).mid(0, 2), fieldsOf(dragged).mid(0, 2));
        QCOMPARE(shownBy(point), fieldsOf(widened));
        checkEditorShows(fix, 10, widened);

        QVERIFY(fix.waitForIdle());
        const QList<QByteArray> writes = writesAt(fix, 2, AttributeID_ZK905_ChPEQ1 + 9);
        QVERIFY(!writes.isEmpty());
        QCOMPARE(writes.last(), bytesOf(widened));
        QCOMPARE(fix.amp().state().value(2, AttributeID_ZK905_ChPEQ1 + 9), bytesOf(widened));
        for (const SimulatedFrame& frame : fix.amp().frames())
            QVERIFY2(frame.isWrite() && frame.isAt(2, AttributeID_ZK905_ChPEQ1 + 9), frame.bytes.toHex().constData());
    }

    // Left and right linked, channel 1's gain typed and a band dragged:
    // channel 2 follows on the screen, and on the amplifier, which was told
    // the link before the edits and follows it itself.
    void linkLeftAndRightThenEditChannel1()
    {
        Fixture fix;
        QVERIFY(fix.connectAmplifier());
        fix.amp().clearFrames();
        click(fix.widget<ZrCheckBox>("main_checkbox_lrLink"));
        QVERIFY(fix.waitForIdle());
        UserInput::enter(strip(fix, 1)->mGainEdit(), "-6");
        dragOnGraph(fix, bandPoint(fix, 5), QPoint(0, -30));
        QVERIFY(fix.waitForIdle());

        QCOMPARE(gainOf(fix, 2), -60);
        const EQPointValue band = bandOf(fix, 1, 5);
        QVERIFY2(band.gain > 0, qPrintable(described(band)));
        QCOMPARE(bandOf(fix, 2, 5), band);
        const QList<SimulatedFrame> writes = WireFrames::writesOf(fix.amp().frames());
        QVERIFY(!writes.isEmpty());
        QVERIFY2(writes.first().isAt(0, 33), "the link did not go first");
        for (const SimulatedFrame& frame : writes)
            QVERIFY2(frame.group != 2, "channel 2 was written as well");
        QCOMPARE(fix.amp().state().floatValue(2, AttributeID_ZK905_ChGain), -6.0f);
        QCOMPARE(fix.amp().state().value(2, AttributeID_ZK905_ChPEQ1 + 4), bytesOf(band));

        // What the amplifier made of it comes back on the next connect.
        QVERIFY(fix.disconnectAmplifier());
        QVERIFY(fix.connectAmplifier());
        QCOMPARE(gainOf(fix, 2), -60);
        QCOMPARE(described(bandOf(fix, 2, 5)), described(bandOf(fix, 1, 5)));
        QVERIFY(fix.widget<ZrCheckBox>("main_checkbox_lrLink")->isChecked());
        selectChannel(fix, 2);
        checkEditorShows(fix, 5, bandOf(fix, 1, 5));
    }

    // Through the "调用" chooser and the file dialog: the scene goes up in
    // pieces, and the window shows what the amplifier then holds.
    void loadSceneFileWhileConnected()
    {
        Fixture fix;
        QVERIFY(fix.connectAmplifier());
        fix.amp().clearFrames();
        DialogScript script;
        loadSceneFile(fix, otherScene(), script);
        QVERIFY2(script.problems().isEmpty(), qPrintable(script.problems()));
        QVERIFY(fix.waitForIdle());

        const QList<QByteArray> upload = writesAt(fix, 0, AttributeID_ZK905_PresetData);
        QCOMPARE(upload.size(), 23);
        QCOMPARE(upload.first(), QByteArray::fromHex("1d100000"));
        QCOMPARE(fix.amp().normal().scenesApplied(), 1);
        QCOMPARE(blockReads(fix), ChannelBlocks);
        QCOMPARE(gainOf(fix, 2), -60);
        QCOMPARE(connectionLook(fix), QString("connected"));
    }

    // The program ended while a scene goes up to a slow amplifier: the rest
    // of the upload is written, then the disconnect, however long the queue.
    void endTheProgramDuringASceneUpload()
    {
        Fixture fix;
        QVERIFY(fix.connectAmplifier());
        fix.device().mClearModified();
        fix.amp().clearFrames();
        // Together longer than a reply time-out of the program's own.
        fix.amp().delayReply(100, SimulatedFrame::at(0, AttributeID_ZK905_PresetData), 23);
        DialogScript script;
        loadSceneFile(fix, otherScene(), script);
        QVERIFY2(script.problems().isEmpty(), qPrintable(script.problems()));
        click(fix.widget<QPushButton>("title_btn_close"));
        QVERIFY(!fix.window().isVisible());
        fix.destroyWindow();

        QCOMPARE(writesAt(fix, 0, AttributeID_ZK905_PresetData).size(), 23);
        QCOMPARE(fix.framesAt(0, AttributeID_ZK905_Connection).size(), 1);
        QCOMPARE(fix.amp().frames().constLast().bytes, DisconnectFrame);
        QCOMPARE(fix.amp().openHandles(), 0);
    }

    // Stored into M2 from the "保存" chooser, changed, recalled from M2 of
    // the "调用" chooser: the gain the user stored is back.
    void storeAPresetAndRecallIt()
    {
        Fixture fix;
        QVERIFY(fix.connectAmplifier());
        UserInput::enter(strip(fix, 1)->mGainEdit(), "-5");
        QVERIFY(fix.waitForIdle());
        fix.amp().clearFrames();
        chooseSlot(fix, "title_btn_save", 2);
        QVERIFY(fix.waitForIdle());
        QCOMPARE(writesAt(fix, 0, AttributeID_ZK905_Mode), QList<QByteArray>{QByteArray::fromHex("82")});
        QCOMPARE(blockReads(fix), QList<int>());

        UserInput::enter(strip(fix, 1)->mGainEdit(), "-9");
        QVERIFY(fix.waitForIdle());
        QCOMPARE(gainOf(fix, 1), -90);
        fix.amp().clearFrames();
        chooseSlot(fix, "title_btn_load", 2);
        QVERIFY(fix.waitForIdle());
        QCOMPARE(writesAt(fix, 0, AttributeID_ZK905_Mode), QList<QByteArray>{QByteArray::fromHex("02")});
        QCOMPARE(blockReads(fix), ChannelBlocks);
        QCOMPARE(gainOf(fix, 1), -50);
    }

    // From the main menu: the file is chosen, the first press restarts the
    // amplifier into its boot loader, the second transfers the file. The
    // window finds its link gone; once the amplifier runs again it connects.
    void updateTheFirmwareFromTheMenu()
    {
        Fixture fix;
        fix.device().mSetStatusInterval(100);
        QVERIFY(fix.connectAmplifier());
        const QByteArray image = FirmwareFileBuilder::mPattern(4096 + 10);
        QVERIFY(FirmwareFileBuilder().mAddCode(image).mWriteTo(path("update.fw")));

        int progress = -1;
        QString status;
        DialogScript script;
        script.answer("FirewareUpdateForm", [&](QDialog* dialog) {
            click(dialog->findChild<QPushButton*>("main_btn_path"));
            auto* update = dialog->findChild<QPushButton*>("main_btn_ok");
            click(update);
            // What the system announces as the amplifier restarts.
            fix.hotplug().announceRemoval();
            fix.hotplug().announceArrival();
            click(update);
            progress = dialog->findChild<QProgressBar*>("main_prog_prog")->value();
            status = dialog->findChild<QLabel*>("upStatus")->text();
            click(dialog->findChild<QPushButton*>("title_btn_close"));
        });
        script.chooseFile(path("update.fw"));
        UserInput::chooseFromMenu(fix.widget<QPushButton>("title_btn_option"), {"Firmware update"});
        QVERIFY2(script.problems().isEmpty(), qPrintable(script.problems()));

        QCOMPARE(fix.amp().normalFeatureReports(), QList<QByteArray>{SimulatedAmplifier::BootLoaderSwitchCommand});
        QCOMPARE(fix.amp().bootLoader().mCodeImage(), image);
        QCOMPARE(fix.amp().bootLoader().mClosingResult(), QByteArray("ok"));
        QCOMPARE(progress, 100);
        QCOMPARE(status, QString("Complete"));

        QTRY_COMPARE_WITH_TIMEOUT(connectionLook(fix), QString("disconnected"), 3000);
        QCOMPARE(fix.amp().openHandles(), 0);
        fix.amp().restartFromBootLoader();
        fix.hotplug().announceArrival();
        QCOMPARE(deviceList(fix), QStringList{"USB1"});
        QVERIFY(fix.connectAmplifier());
    }

    // The amplifier pulled out at a frame of the connect: the window ends
    // disconnected, with nothing left to send, and its list shows the
    // amplifier gone, as the user sees it (the refresh button lies below the
    // window's visible part); plugged in again, it connects from the start.
    void unplugDuringTheConnect_data()
    {
        QTest::addColumn<QString>("at");
        QTest::newRow("connect command") << "connect";
        QTest::newRow("model read") << "model";
        QTest::newRow("third block read") << "block";
    }
    void unplugDuringTheConnect()
    {
        QFETCH(QString, at);
        Fixture fix;
        if (at == "connect")
            fix.amp().vanishOn(SimulatedFrame::at(0, AttributeID_ZK905_Connection));
        else if (at == "model")
            fix.amp().vanishOn(SimulatedFrame::at(0, AttributeID_ZK905_DeviceInfo));
        else
            fix.amp().vanishOn(nthFrame(SimulatedFrame::at(0, AttributeID_ZK905_ReadBlock), 3));
        QVERIFY(fix.clickConnect());
        fix.hotplug().announceRemoval();
        QVERIFY(fix.waitForIdle());

        QCOMPARE(connectionLook(fix), QString("disconnected"));
        QCOMPARE(fix.device().mGetConnectState(), int(ConnectState_Disconnected));
        QCOMPARE(fix.amp().openHandles(), 0);
        QCOMPARE(deviceList(fix), QStringList());
        QVERIFY(!fix.widget<QPushButton>("title_btn_connect")->isEnabled());

        fix.amp().plugIn();
        fix.hotplug().announceArrival();
        fix.amp().clearFrames();
        QVERIFY(fix.connectAmplifier());
        QCOMPARE(fix.amp().frames().first().bytes, ConnectFrame);
        QCOMPARE(blockReads(fix), ReadOutBlocks);
        QCOMPARE(connectionLook(fix), QString("connected"));
    }

    // Pulled out in the middle of a scene upload: the scene is not shown as
    // loaded, the user is told it did not load, and what was left of the
    // upload does not go out on the next connect.
    void unplugDuringASceneUpload()
    {
        Fixture fix;
        QVERIFY(fix.connectAmplifier());
        fix.device().mClearModified();
        fix.amp().clearFrames();
        fix.amp().vanishOn(nthFrame(SimulatedFrame::at(0, AttributeID_ZK905_PresetData), 10));
        DialogScript script;
        script.click("ZrSaveLoadDialog", "main_btn_btn").chooseFile(otherScene()).click("FormVersion", "title_btn_close");
        click(fix.widget<QPushButton>("title_btn_load"));
        fix.hotplug().announceRemoval();
        QVERIFY(fix.waitForIdle());
        QTRY_VERIFY2(script.problems().isEmpty(), qPrintable(script.problems()));
        QVERIFY2(script.texts().contains("The amplifier did not take the scene"), qPrintable(script.texts().join('|')));

        QCOMPARE(connectionLook(fix), QString("disconnected"));
        // The tenth piece was lost with the amplifier.
        QCOMPARE(writesAt(fix, 0, AttributeID_ZK905_PresetData).size(), 9);
        QCOMPARE(fix.amp().normal().scenesApplied(), 0);
        QCOMPARE(gainOf(fix, 2), 0);
        QCOMPARE(fix.amp().openHandles(), 0);

        fix.amp().plugIn();
        fix.hotplug().announceArrival();
        fix.amp().clearFrames();
        QVERIFY(fix.connectAmplifier());
        QCOMPARE(writesAt(fix, 0, AttributeID_ZK905_PresetData), QList<QByteArray>());
        QCOMPARE(blockReads(fix), ReadOutBlocks);
        QCOMPARE(gainOf(fix, 2), 0);
    }

    // Switching to Chinese and back while connected changes the words only:
    // the link, the selected channel and the values stay, nothing is sent.
    void switchTheLanguageWhileConnected()
    {
        Fixture fix;
        QVERIFY(fix.connectAmplifier());
        selectChannel(fix, 3);
        UserInput::enter(strip(fix, 3)->mGainEdit(), "-2.5");
        click(fix.widget<QRadioButton>("main_checkbox_cm"));
        QVERIFY(fix.waitForIdle());
        fix.amp().clearFrames();
        const QList<QVariant> before = [&fix] {
            QList<QVariant> values;
            for (quint16 id = 0; id < AttributeCount_ZK905; ++id)
                values << fix.device().mGetAttributeValue(id);
            return values;
        }();
        auto* option = fix.widget<QPushButton>("title_btn_option");
        auto* disconnect = fix.widget<QPushButton>("title_btn_disconnect");

        UserInput::chooseFromMenu(option, {"中文"});
        QCOMPARE(disconnect->text(), QString("已连接"));
        QCOMPARE(option->menu()->actions().first()->text(), QString("English"));
        QVERIFY(fix.window().windowTitle().endsWith(" 调音软件"));
        UserInput::chooseFromMenu(option, {"English"});
        QCOMPARE(disconnect->text(), QString("Connected"));
        QVERIFY(fix.window().windowTitle().endsWith(" Tuning software"));

        QVERIFY(fix.waitForIdle());
        QCOMPARE(connectionLook(fix), QString("connected"));
        QVERIFY(strip(fix, 3)->mChannelButton()->isChecked());
        QCOMPARE(gainOf(fix, 3), -25);
        for (quint16 id = 0; id < AttributeCount_ZK905; ++id)
            QVERIFY2(fix.device().mGetAttributeValue(id) == before.at(id), qPrintable(QString::number(id)));
        for (const SimulatedFrame& frame : fix.amp().frames())
            QVERIFY2(!frame.isWrite(), frame.bytes.toHex().constData());
    }

    // An edit not saved, then the window's close button: the question, and
    // for "是" the file dialog; the scene holds the edit, and the amplifier
    // is told goodbye once as the program ends.
    void closeWithUnsavedChanges_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("closes");
        QTest::addColumn<bool>("saved");
        QTest::newRow("是") << "main_btn_clear" << true << true;
        QTest::newRow("否") << "main_btn_defualt" << true << false;
        QTest::newRow("取消") << "main_btn_cancel" << false << false;
    }
    void closeWithUnsavedChanges()
    {
        QFETCH(QString, answer);
        QFETCH(bool, closes);
        QFETCH(bool, saved);
        const QString scene = path("closing.sce");
        QFile::remove(scene);
        Fixture fix;
        QVERIFY(fix.connectAmplifier());
        UserInput::enter(strip(fix, 4)->mGainEdit(), "-7");
        QVERIFY(fix.waitForIdle());
        fix.amp().clearFrames();

        DialogScript script;
        script.click("CloseQuestionForm", answer);
        if (saved)
            script.chooseFile(path("closing"));
        click(fix.widget<QPushButton>("title_btn_close"));
        QVERIFY2(script.problems().isEmpty(), qPrintable(script.problems()));
        QCOMPARE(fix.window().isVisible(), !closes);
        QCOMPARE(QFile::exists(scene), saved);
        if (saved) {
            ZrVirtualDeviceZK905 reread;
            QVERIFY(reread.mLoadFile(scene));
            QCOMPARE(reread.mGetAttributeValue(quint16(channelAttributeID(4, AttributeID_ZK905_ChGain))).toFloat(),
                     -7.0f);
        }
        QVERIFY(fix.amp().frames().isEmpty());
        if (!closes) {
            QCOMPARE(connectionLook(fix), QString("connected"));
            return;
        }
        fix.destroyWindow();
        QCOMPARE(fix.amp().frames().size(), 1);
        QCOMPARE(fix.amp().frames().first().bytes, DisconnectFrame);
    }
};

QTEST_MAIN(tst_UserScenarios)
#include "tst_UserScenarios.moc"
