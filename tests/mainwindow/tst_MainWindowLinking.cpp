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
#include "dialogs/FreeLinkDialog.h"
#include "dialogs/ZrFreeJointDevice.h"
#include "dialogs/ZrFreeLinkBall.h"
#include "dialogs/ZrFreeLinkWidget.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSet>
#include <QTimer>
#include <QtTest>

#include <algorithm>
#include <functional>

namespace {

using Fixture = MainWindowFixture;
using UserInput::click;
using WindowParts::strip;

const QByteArray PairMasks = QByteArray::fromHex("03020C083020C080");
const QByteArray UnlinkedMasks = QByteArray::fromHex("0102040810204080");

void select(Fixture& f, int channel)
{
    click(strip(f, channel)->mChannelButton());
}

float gain(Fixture& f, int channel)
{
    return strip(f, channel)->mGainEdit()->mGetValue();
}

QByteArray freeLinks(Fixture& f)
{
    const auto masks = f.device().mGetAttributeValue(AttributeID_ZK905_FreeLink).value<FreeLinkBit8Channel>();
    return QByteArray(reinterpret_cast<const char*>(masks.masks), 8);
}

QStringList writesAt(Fixture& f, int group, int index)
{
    QStringList found;
    for (const SimulatedFrame& frame : f.framesAt(group, index)) {
        if (frame.isWrite())
            found << QString::fromLatin1(frame.bytes.toHex().toUpper());
    }
    return found;
}

QStringList writes(Fixture& f)
{
    QStringList found;
    for (const SimulatedFrame& frame : f.amp().frames()) {
        if (frame.isWrite())
            found << QString::fromLatin1(frame.bytes.toHex().toUpper());
    }
    return found;
}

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

// The device reports new free links, as in a read of the system block.
void deviceReportsLinks(Fixture& f, const QByteArray& masks)
{
    f.amp().state().setValue(0, 33, masks);
    f.device().mReadBlock(0);
    if (!f.waitForIdle())
        qFatal("tst_MainWindowLinking: the system block was not read");
}

constexpr int ChannelParameters = 48;

bool isBand(int k)
{
    return k >= AttributeID_ZK905_ChPEQ1 && k <= AttributeID_ZK905_ChPEQ31;
}

QVector<QVariant> channelParameters(Fixture& f, int channel)
{
    QVector<QVariant> values;
    for (int k = 0; k < ChannelParameters; ++k)
        values << f.device().mGetAttributeValue(quint16(channelAttributeID(channel, k)));
    return values;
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

QList<int> flaggedStrips(Fixture& f, QLabel* (ZrCombinationWidgetCH::*flag)() const = &ZrCombinationWidgetCH::mLinkFlagLabel)
{
    QList<int> flagged;
    for (int channel = 1; channel <= 8; ++channel) {
        if (!(strip(f, channel)->*flag)()->isHidden())
            flagged << channel;
    }
    return flagged;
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
        qFatal("tst_MainWindowLinking: band %d of channel %d holds no EQ point", band, channel);
    return value.value<EQPointValue>().gain;
}

// Acts in the free-link dialog once its modal loop runs; done tells whether it did.
void inFreeLinkDialog(std::function<void(FreeLinkDialog*)> act, bool* done)
{
    *done = false;
    QTimer::singleShot(0, [act, done] {
        for (FreeLinkDialog* dialog : Fixture::topLevels<FreeLinkDialog>()) {
            if (dialog->isVisible()) {
                act(dialog);
                *done = true;
                return;
            }
        }
    });
}

QPushButton* dialogButton(FreeLinkDialog* dialog, const char* name)
{
    auto* button = dialog->findChild<QPushButton*>(QLatin1String(name));
    if (!button)
        qFatal("tst_MainWindowLinking: the free-link dialog has no %s", name);
    return button;
}

} // namespace

// Channel linking as the window applies it: the left/right switch, the joint
// selectors, the free-link masks and their groups, the link boxes and dialog.
class tst_MainWindowLinking : public QObject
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

    // Which strips follow a gain change of each channel: group i is the
    // channels of byte i, with channel i first; "-" for none.
    void masksMakeGroups_data()
    {
        QTest::addColumn<QByteArray>("masks");
        QTest::addColumn<QStringList>("followers");
        QTest::newRow("left/right pairs") << PairMasks
                                          << QStringList{"2", "1", "4", "3", "6", "5", "8", "7"};
        QTest::newRow("unlinked") << UnlinkedMasks << QStringList{"-", "-", "-", "-", "-", "-", "-", "-"};
        QTest::newRow("0x0B on channel 1") << QByteArray::fromHex("0B02040810204080")
                                           << QStringList{"24", "14", "-", "12", "-", "-", "-", "-"};
        QTest::newRow("channel 8 leads channel 1") << QByteArray::fromHex("0102040810204081")
                                                   << QStringList{"8", "-", "-", "-", "-", "-", "-", "1"};
    }
    void masksMakeGroups()
    {
        QFETCH(QByteArray, masks);
        QFETCH(QStringList, followers);
        Fixture fix;
        QVERIFY(fix.connectAmplifier());
        deviceReportsLinks(fix, masks);
        for (int channel = 1; channel <= 8; ++channel) {
            const float value = -1.0f - float(channel);
            UserInput::enter(strip(fix, channel)->mGainEdit(), QString::number(value));
            QString moved;
            for (int other = 1; other <= 8; ++other) {
                if (other != channel && gain(fix, other) == value)
                    moved += QString::number(other);
            }
            QCOMPARE(moved.isEmpty() ? QStringLiteral("-") : moved, followers.at(channel - 1));
        }
    }

    // The flags show the channels that move with the selected one, seen from
    // the channel it follows; the selected strip carries none.
    void linkFlagsFollowTheSelection_data()
    {
        QTest::addColumn<QByteArray>("masks");
        QTest::addColumn<int>("selected");
        QTest::addColumn<QList<int>>("flagged");
        const QByteArray masks = QByteArray::fromHex("0B02040810204080");
        QTest::newRow("0x0B, channel 1 selected") << masks << 1 << QList<int>{2, 4};
        QTest::newRow("0x0B, channel 2 selected") << masks << 2 << QList<int>{1, 4};
        QTest::newRow("0x0B, channel 3 selected") << masks << 3 << QList<int>{};
        QTest::newRow("pairs, channel 6 selected") << PairMasks << 6 << QList<int>{5};
        QTest::newRow("channel 2 in two groups, the later counts")
            << QByteArray::fromHex("0302040A10204080") << 2 << QList<int>{4};
    }
    void linkFlagsFollowTheSelection()
    {
        QFETCH(QByteArray, masks);
        QFETCH(int, selected);
        QFETCH(QList<int>, flagged);
        Fixture fix;
        QVERIFY(fix.connectAmplifier());
        deviceReportsLinks(fix, masks);
        select(fix, selected);
        QCOMPARE(flaggedStrips(fix), flagged);
    }

    // Ticking a link box opens the dialog on the present groups with that
    // channel in the centre; cancelling unticks the box and writes nothing.
    void linkBoxDialogCancelled()
    {
        Fixture fix;
        QVERIFY(fix.connectAmplifier());
        deviceReportsLinks(fix, QByteArray::fromHex("0B02040810204080"));
        fix.amp().clearFrames();
        auto* box = fix.widget<QCheckBox>("main_checkbox_linkch3");
        bool shown = false;
        int current = -1;
        bool ballTwoFollowsBallOne = false;
        inFreeLinkDialog(
            [&](FreeLinkDialog* dialog) {
                ZrFreeJointDevice* canvas = dialog->mGetJointDevice();
                current = canvas->mCurrentBall()->mIndex();
                ballTwoFollowsBallOne = canvas->mBall(0)->mHasRelation(canvas->mBall(1));
                click(dialogButton(dialog, "main_btn_cancel"));
            },
            &shown);
        click(box);
        QVERIFY(shown);
        QCOMPARE(current, 2);
        QVERIFY(ballTwoFollowsBallOne);
        QVERIFY(!box->isChecked());
        QVERIFY(fix.waitForIdle());
        QCOMPARE(writesAt(fix, 0, 33), QStringList());
    }

    // A group {3, 6} drawn in the dialog lands in channel 3's byte.
    void linkBoxDialogConfirmed()
    {
        Fixture fix;
        QVERIFY(fix.connectAmplifier());
        fix.amp().clearFrames();
        bool shown = false;
        inFreeLinkDialog(
            [](FreeLinkDialog* dialog) {
                click(dialog->mGetJointDevice()->mBall(5));
                click(dialogButton(dialog, "main_btn_ok"));
            },
            &shown);
        click(fix.widget<QCheckBox>("main_checkbox_linkch3"));
        QVERIFY(shown);
        QVERIFY(fix.waitForIdle());
        QCOMPARE(writesAt(fix, 0, 33), QStringList{"E0A20C00B700210102240810204080D7"});
    }

    // What the dialog's confirmation hands over: its groups, each in its first member's byte.
    void dialogGroupsBecomeMasks()
    {
        Fixture fix;
        QVERIFY(fix.connectAmplifier());
        fix.amp().clearFrames();
        FreeJointRelations relations;
        relations.mAppendGroup({2, 5});
        fix.window().mDealFreeLinkChanged(&relations);
        QVERIFY(fix.waitForIdle());
        QCOMPARE(writesAt(fix, 0, 33), QStringList{"E0A20C00B700210102240810204080D7"});
        QCOMPARE(freeLinks(fix).at(5), char(0x20));
    }

    // Unticking a link box leaves its channel alone and every other byte as it was.
    void untickingALinkBoxFreesItsChannel()
    {
        Fixture fix;
        QVERIFY(fix.connectAmplifier());
        deviceReportsLinks(fix, QByteArray::fromHex("03022C0810204080"));
        auto* box = fix.widget<QCheckBox>("main_checkbox_linkch3");
        bool shown = false;
        inFreeLinkDialog([](FreeLinkDialog* dialog) { click(dialogButton(dialog, "main_btn_ok")); }, &shown);
        click(box);
        QVERIFY(shown);
        QVERIFY(box->isChecked());
        QVERIFY(fix.waitForIdle());
        fix.amp().clearFrames();
        click(box);
        QVERIFY(fix.waitForIdle());
        QCOMPARE(writesAt(fix, 0, 33), QStringList{"E0A20C00B700210302040810204080B9"});
    }

    // Offline the first channel of a new group gives it its EQ points, gain
    // and EQ pass, nothing else; online the window copies nothing (what the
    // device made of the link comes with the blocks it sends back).
    void linkingCopiesOnlyOffline_data()
    {
        QTest::addColumn<bool>("connected");
        QTest::newRow("disconnected") << false;
        QTest::newRow("connected") << true;
    }
    void linkingCopiesOnlyOffline()
    {
        QFETCH(bool, connected);
        Fixture fix;
        if (connected)
            QVERIFY(fix.connectAmplifier());
        select(fix, 1);
        UserInput::enter(strip(fix, 1)->mGainEdit(), "-7");
        UserInput::enter(fix.widget<ZrCombinationWidgetEQParams>("eq1")->mGainEdit(), "4.5");
        click(fix.widget<ZrCheckBox>("eqParams_checkbox_pass"));
        UserInput::enter(strip(fix, 2)->mGainEdit(), "-2");
        UserInput::enter(fix.widget<ZrCombinationWidgetSC>("main_widget_chcontrol")->mEditFL(), "2.3");
        QVERIFY(fix.waitForIdle());
        const QVector<QVariant> first = channelParameters(fix, 1);
        const QVector<QVariant> second = channelParameters(fix, 2);
        fix.amp().clearFrames();

        click(fix.widget<ZrCheckBox>("main_checkbox_lrLink"));

        const QVector<QVariant> linked = channelParameters(fix, 2);
        const QSet<int> followed = {AttributeID_ZK905_ChGain, AttributeID_ZK905_ChHighPass,
                                    AttributeID_ZK905_ChLowPass, AttributeID_ZK905_ChEQPass};
        for (int k = 0; k < ChannelParameters; ++k) {
            const bool copied = !connected && (followed.contains(k) || isBand(k));
            QVERIFY2(linked.at(k) == (copied ? first.at(k) : second.at(k)), qPrintable(QString::number(k)));
        }
        QVERIFY(first.at(AttributeID_ZK905_ChPEQ1) != second.at(AttributeID_ZK905_ChPEQ1));
        QCOMPARE(gain(fix, 2), connected ? -2.0f : -7.0f);
        QVERIFY(fix.waitForIdle());
        for (const SimulatedFrame& frame : fix.amp().frames())
            QVERIFY(!(frame.isWrite() && frame.group == 2));
    }

    // Offline the channel whose byte holds the group leads it, whatever its
    // number: channel 2 drawn at the head of {2, 1} gives channel 1 its gain.
    void groupHeadLeadsOffline()
    {
        Fixture fix;
        UserInput::enter(strip(fix, 1)->mGainEdit(), "-7");
        UserInput::enter(strip(fix, 2)->mGainEdit(), "-2");
        bool shown = false;
        inFreeLinkDialog(
            [](FreeLinkDialog* dialog) {
                click(dialog->mGetJointDevice()->mBall(0));
                click(dialogButton(dialog, "main_btn_ok"));
            },
            &shown);
        click(fix.widget<QCheckBox>("main_checkbox_linkch2"));
        QVERIFY(shown);
        QCOMPARE(freeLinks(fix), QByteArray::fromHex("0103040810204080"));
        QCOMPARE(gain(fix, 1), -2.0f);
        QCOMPARE(gain(fix, 2), -2.0f);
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

QTEST_MAIN(tst_MainWindowLinking)
#include "tst_MainWindowLinking.moc"
