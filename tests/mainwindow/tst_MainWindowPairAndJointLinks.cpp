#include "tests/mainwindow/support/ChannelLinks.h"
#include "tests/mainwindow/support/MainWindowFixture.h"
#include "tests/mainwindow/support/UserInput.h"
#include "tests/mainwindow/support/WindowParts.h"

#include "controls/editors/ZrCombinationWidgetCH.h"
#include "controls/editors/ZrCombinationWidgetEQParams.h"
#include "controls/editors/ZrCombinationWidgetSC.h"
#include "controls/editors/ZrCombinationWidgetSCItem.h"
#include "controls/eqgraph/CoordinateSerialCurve.h"
#include "controls/eqgraph/EQPanel.h"
#include "controls/widgets/ZrCheckBox.h"
#include "controls/widgets/ZrLineEdit.h"
#include "controls/widgets/ZrRadioButton.h"
#include "device/parameters/AttributeID.h"
#include "device/parameters/ZrDeviceAttribute.h"
#include "dialogs/ZrFreeLinkWidget.h"

#include <QComboBox>
#include <QLabel>
#include <QSet>
#include <QtTest>

#include <algorithm>

using namespace ChannelLinks;

namespace {

using Fixture = MainWindowFixture;
using UserInput::click;
using WindowParts::strip;

// The groups (channels) that writes went to.
QSet<int> writtenGroups(Fixture& f)
{
    QSet<int> groups;
    for (const SimulatedFrame& frame : f.amp().frames()) {
        if (frame.isWrite())
            groups << frame.group;
    }
    return groups;
}

QList<int> blockReads(Fixture& f)
{
    QList<int> blocks;
    for (const SimulatedFrame& frame : f.framesAt(0, AttributeID_ZK905_ReadBlock))
        blocks << int(quint8(frame.payload.at(0)));
    return blocks;
}

// The delay item's two flags, the link flag and the joint flag.
bool itemFlagShown(ZrCombinationWidgetSCItem* item)
{
    for (QLabel* label : item->findChildren<QLabel*>()) {
        if (label->property("class").toStringList().contains("scItemChannelLabel") && !label->isHidden())
            return true;
    }
    return false;
}

QList<int> flaggedDelayItems(Fixture& f)
{
    auto* delays = f.widget<ZrCombinationWidgetSC>("main_widget_chcontrol");
    QList<int> flagged;
    for (int item = 0; item < 8; ++item) {
        if (itemFlagShown(delays->mItem(item)))
            flagged << item;
    }
    return flagged;
}

float bandGain(Fixture& f, int channel, int band)
{
    const QVariant value = f.device().mGetAttributeValue(
        quint16(channelAttributeID(channel, AttributeID_ZK905_ChPEQ1 + band - 1)));
    if (!value.canConvert<EQPointValue>())
        qFatal("tst_MainWindowPairAndJointLinks: band %d of channel %d holds no EQ point", band, channel);
    return value.value<EQPointValue>().gain;
}

} // namespace

// The left/right switch, the link modes and the joint selectors as the
// window applies them.
class tst_MainWindowPairAndJointLinks : public QObject
{
    Q_OBJECT

private slots:
    // The pair masks go out, the blocks come back, and channel 2 follows
    // channel 1 on the screen while only channel 1 is written.
    void leftRightSwitchLinksThePairs()
    {
        Fixture fix;
        QVERIFY(fix.connectAmplifier());
        fix.amp().clearFrames();
        auto* freeLinkPanel = fix.widget<ZrFreeLinkWidget>("main_widget_freellink");
        click(fix.widget<ZrCheckBox>("main_checkbox_lrLink"));
        QVERIFY(fix.waitForIdle());
        QCOMPARE(writesAt(fix, 0, 33), QStringList{"E0A20C00B7002103020C083020C08061"});
        QCOMPARE(blockReads(fix), (QList<int>{1, 2, 3, 4, 5, 6, 7, 8}));
        QVERIFY(!freeLinkPanel->isEnabled());

        fix.amp().clearFrames();
        UserInput::enter(strip(fix, 1)->mGainEdit(), "-6");
        QVERIFY(fix.waitForIdle());
        QCOMPARE(gain(fix, 2), -6.0f);
        QCOMPARE(gain(fix, 3), 0.0f);
        QCOMPARE(writesAt(fix, 1, AttributeID_ZK905_ChGain).size(), 1);
        QCOMPARE(writesAt(fix, 2, AttributeID_ZK905_ChGain), QStringList());

        fix.amp().clearFrames();
        click(fix.widget<ZrCheckBox>("main_checkbox_lrLink"));
        QVERIFY(fix.waitForIdle());
        QCOMPARE(writesAt(fix, 0, 33), QStringList{"E0A20C00B700210102040810204080B7"});
        QVERIFY(freeLinkPanel->isEnabled());
        const float alone = gain(fix, 2);
        UserInput::enter(strip(fix, 1)->mGainEdit(), "-9");
        QCOMPARE(gain(fix, 2), alone);
    }

    // A device in pair mode ticks the left/right switch, which locks the
    // free-link panel and writes nothing, its masks being the pairs already.
    // Other masks from the device untick it and stay as the device has them.
    void deviceReportsThePairs()
    {
        Fixture fix;
        QVERIFY(fix.connectAmplifier());
        auto* box = fix.widget<ZrCheckBox>("main_checkbox_lrLink");
        auto* panel = fix.widget<ZrFreeLinkWidget>("main_widget_freellink");
        fix.amp().clearFrames();
        deviceReportsLinks(fix, PairMasks);
        QVERIFY(box->isChecked());
        QVERIFY(!panel->isEnabled());
        QCOMPARE(writesAt(fix, 0, 33), QStringList());

        const QByteArray freeGroups = QByteArray::fromHex("0B02040810204080");
        deviceReportsLinks(fix, freeGroups);
        QVERIFY(!box->isChecked());
        QVERIFY(panel->isEnabled());
        QCOMPARE(freeLinks(fix), freeGroups);
        QCOMPARE(writesAt(fix, 0, 33), QStringList());
        QCOMPARE(fix.amp().state().value(0, 33), freeGroups);
    }

    // Index 2 of the front selector takes channel 2 as the reference: it is
    // selected, the pair is flagged and linked; index 0 undoes it.
    void frontJointSelector()
    {
        Fixture fix;
        QVERIFY(fix.connectAmplifier());
        auto* front = fix.widget<QComboBox>("main_combo_jaOverall1");
        QCOMPARE(front->count(), 3);

        fix.amp().clearFrames();
        UserInput::pick(front, 2);
        QVERIFY(fix.waitForIdle());
        QVERIFY(strip(fix, 2)->mChannelButton()->isChecked());
        QCOMPARE(fix.widget<EQPanel>("eqParams_eqpannel_pannel")->mCurves().at(0)->mGetLineColor(), QColor("#56A510"));
        QCOMPARE(flaggedStrips(fix), (QList<int>{1, 2}));
        auto* delays = fix.widget<ZrCombinationWidgetSC>("main_widget_chcontrol");
        for (int item = 0; item < 8; ++item)
            QCOMPARE(itemFlagShown(delays->mItem(item)), item < 2);
        QCOMPARE(writesAt(fix, 0, 29), QStringList{"E0A20500B7001D02B6"});
        QCOMPARE(blockReads(fix), (QList<int>{1, 2}));
        UserInput::enter(strip(fix, 2)->mGainEdit(), "-4");
        QCOMPARE(gain(fix, 1), -4.0f);

        fix.amp().clearFrames();
        UserInput::pick(front, 0);
        QVERIFY(fix.waitForIdle());
        QCOMPARE(flaggedStrips(fix), QList<int>());
        QVERIFY(!itemFlagShown(delays->mItem(0)) && !itemFlagShown(delays->mItem(1)));
        QCOMPARE(writesAt(fix, 0, 29), QStringList{"E0A20500B7001D00B4"});
        UserInput::enter(strip(fix, 2)->mGainEdit(), "-8");
        QCOMPARE(gain(fix, 1), -4.0f);
    }

    // The other joint selectors: the reference channel is selected, the
    // linked strips and delay items are flagged, the link is written; an
    // edit of the reference's gain and EQ shows on every linked channel and
    // goes out on the leading channel only (the amplifier follows with the
    // others). Back at index 0 the flags go and the channels move apart.
    void jointSelectors_data()
    {
        QTest::addColumn<QString>("selector");
        QTest::addColumn<int>("index");
        QTest::addColumn<QList<int>>("linked"); // the reference first
        QTest::addColumn<bool>("wholeCar");     // flagged with the joint flag
        QTest::addColumn<QList<int>>("items");  // delay items, in the panel's numbering
        QTest::addColumn<int>("written");
        QTest::addColumn<QString>("on");
        QTest::addColumn<QString>("off");
        QTest::newRow("rear, on the rear right") << "main_combo_jaOverall2" << 2 << QList<int>{4, 3} << false
                                                 << QList<int>{2, 3} << 3 << "E0A20500B7001E02B7"
                                                 << "E0A20500B7001E00B5";
        QTest::newRow("centre and sub, on the centre") << "main_combo_jaOverall3" << 1 << QList<int>{5, 6} << false
                                                       << QList<int>{4, 7} << 5 << "E0A20500B7001F01B7"
                                                       << "E0A20500B7001F00B6";
        QTest::newRow("whole car, on the rear left") << "main_combo_jaOverall4" << 3 << QList<int>{3, 1, 2, 4}
                                                     << true << QList<int>{0, 1, 2, 3} << 1 << "E0A20500B7002003BA"
                                                     << "E0A20500B7002000B7";
    }
    void jointSelectors()
    {
        QFETCH(QString, selector);
        QFETCH(int, index);
        QFETCH(QList<int>, linked);
        QFETCH(bool, wholeCar);
        QFETCH(QList<int>, items);
        QFETCH(int, written);
        QFETCH(QString, on);
        QFETCH(QString, off);
        Fixture fix;
        QVERIFY(fix.connectAmplifier());
        auto* combo = fix.widget<QComboBox>(selector);
        const int reference = linked.first();
        QList<int> sorted = linked;
        std::sort(sorted.begin(), sorted.end());

        fix.amp().clearFrames();
        UserInput::pick(combo, index);
        QVERIFY(fix.waitForIdle());
        QCOMPARE(writes(fix), QStringList{on});
        QVERIFY(strip(fix, reference)->mChannelButton()->isChecked());
        QCOMPARE(flaggedStrips(fix), wholeCar ? QList<int>() : sorted);
        QCOMPARE(flaggedStrips(fix, &ZrCombinationWidgetCH::mJointFlagLabel), wholeCar ? sorted : QList<int>());
        QCOMPARE(flaggedDelayItems(fix), items);

        fix.amp().clearFrames();
        UserInput::enter(strip(fix, reference)->mGainEdit(), "-5");
        UserInput::enter(fix.widget<ZrCombinationWidgetEQParams>("eq7")->mGainEdit(), "3");
        QVERIFY(fix.waitForIdle());
        for (int channel = 1; channel <= 8; ++channel) {
            const bool follows = linked.contains(channel);
            QVERIFY2((gain(fix, channel) == -5.0f) == follows, qPrintable(QString::number(channel)));
            QVERIFY2((bandGain(fix, channel, 7) == 3.0f) == follows, qPrintable(QString::number(channel)));
        }
        QCOMPARE(writtenGroups(fix), QSet<int>{written});

        fix.amp().clearFrames();
        UserInput::pick(combo, 0);
        QVERIFY(fix.waitForIdle());
        QCOMPARE(writes(fix), QStringList{off});
        QCOMPARE(flaggedStrips(fix), QList<int>());
        QCOMPARE(flaggedStrips(fix, &ZrCombinationWidgetCH::mJointFlagLabel), QList<int>());
        QCOMPARE(flaggedDelayItems(fix), QList<int>());
        const float apart = gain(fix, linked.at(1));
        UserInput::enter(strip(fix, reference)->mGainEdit(), "-8");
        QCOMPARE(gain(fix, linked.at(1)), apart);
    }

    // A joint link that arrives from the device turns its selector, which
    // selects and flags as a pick does, and writes nothing back.
    void jointLinkFromTheDevice()
    {
        Fixture fix;
        QVERIFY(fix.connectAmplifier());
        fix.amp().clearFrames();
        fix.device().mSetSendSuppressed(true);
        fix.device().mGetAttribute(AttributeID_ZK905_LinkRear)->mSetValue(1);
        fix.device().mSetSendSuppressed(false);
        QVERIFY(fix.waitForIdle());
        QCOMPARE(fix.widget<QComboBox>("main_combo_jaOverall2")->currentIndex(), 1);
        QVERIFY(strip(fix, 3)->mChannelButton()->isChecked());
        QCOMPARE(flaggedStrips(fix), (QList<int>{3, 4}));
        QCOMPARE(writes(fix), QStringList());
    }

    // Mode 1 links left and right and locks the free-link panel; another
    // mode frees the panel and keeps the links.
    void linkModeLeftAndRight()
    {
        Fixture fix;
        auto* panel = fix.widget<ZrFreeLinkWidget>("main_widget_freellink");
        fix.window().mDealLinkMode(1);
        QVERIFY(!panel->isEnabled());
        QCOMPARE(freeLinks(fix), PairMasks);
        fix.window().mDealLinkMode(0);
        QVERIFY(panel->isEnabled());
        QCOMPARE(freeLinks(fix), PairMasks);
    }
};

QTEST_MAIN(tst_MainWindowPairAndJointLinks)
#include "tst_MainWindowPairAndJointLinks.moc"
