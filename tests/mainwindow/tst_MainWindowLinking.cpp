#include "tests/mainwindow/support/ChannelLinks.h"
#include "tests/mainwindow/support/MainWindowFixture.h"
#include "tests/mainwindow/support/UserInput.h"
#include "tests/mainwindow/support/WindowParts.h"

#include "controls/editors/ZrCombinationWidgetCH.h"
#include "controls/editors/ZrCombinationWidgetEQParams.h"
#include "controls/editors/ZrCombinationWidgetSC.h"
#include "controls/widgets/ZrCheckBox.h"
#include "controls/widgets/ZrLineEdit.h"
#include "controls/widgets/ZrRadioButton.h"
#include "device/parameters/AttributeID.h"
#include "dialogs/FreeLinkDialog.h"
#include "dialogs/ZrFreeJointDevice.h"
#include "dialogs/ZrFreeLinkBall.h"

#include <QCheckBox>
#include <QPushButton>
#include <QSet>
#include <QTimer>
#include <QtTest>

#include <functional>

using namespace ChannelLinks;

namespace {

using Fixture = MainWindowFixture;
using UserInput::click;
using WindowParts::strip;

const QByteArray UnlinkedMasks = QByteArray::fromHex("0102040810204080");

void select(Fixture& f, int channel)
{
    click(strip(f, channel)->mChannelButton());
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

// Free links as the window applies them: the masks and their groups, the
// link flags, the link boxes and their dialog, and what linking copies.
class tst_MainWindowLinking : public QObject
{
    Q_OBJECT

private slots:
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
};

QTEST_MAIN(tst_MainWindowLinking)
#include "tst_MainWindowLinking.moc"
