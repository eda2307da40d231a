/*
 * Drives the noise gate dialog with button clicks and checks what reaches the simulated amplifier,
 * what the amplifier then holds and what the edit shows. Before a test, init() binds a fresh
 * dialog to the fixture's device, connects and empties the frame log, so a test counts just its
 * own traffic. A press waits until the device is idle, which lets the lines after it look at
 * frames and state directly. The measuring button leads to a write of 24 and a read of 18; the set
 * button then writes 18.
 */
#include "controls/widgets/ZrLineEdit.h"
#include "device/parameters/ZrDeviceAttribute.h"
#include "dialogs/FormNoiseGateThreshold.h"
#include "tests/support/SimulatedDeviceFixture.h"

#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include <cstring>
#include <memory>

namespace {

// Copies the bytes with memcpy, since a payload pointer need not be aligned for a float. A payload
// under 4 bytes gives 0, which matches none of the thresholds expected here.
float floatOf(const QByteArray& payload)
{
    float value = 0;
    if (payload.size() >= 4)
        std::memcpy(&value, payload.constData(), sizeof value);
    return value;
}

} // namespace

// The dialog on the device model, which talks to the simulated amplifier;
// the amplifier reports measuredNoiseGate as parameter 18 after a write of 24.
class tst_FormNoiseGateThreshold : public QObject
{
    Q_OBJECT

    std::unique_ptr<SimulatedDeviceFixture> m_fix;
    std::unique_ptr<FormNoiseGateThreshold> m_dialog;

    QPushButton* button(const char* name) const { return m_dialog->findChild<QPushButton*>(name); }
    ZrLineEdit* edit() const { return m_dialog->findChild<ZrLineEdit*>("main_edit_edit"); }

    // When the wait fails, QVERIFY leaves just this helper: the calling test is marked as failed
    // but runs on.
    void press(const char* name)
    {
        QTest::mouseClick(button(name), Qt::LeftButton);
        QVERIFY(m_fix->waitForIdle());
    }

private slots:
    void init()
    {
        m_fix = std::make_unique<SimulatedDeviceFixture>();
        m_dialog = std::make_unique<FormNoiseGateThreshold>();
        // Binding comes before the connection, so the dialog is already attached while the first
        // values are read.
        m_dialog->mSetDevice(&m_fix->device());
        QVERIFY(m_fix->connectAndReadAll());
        m_fix->amp().clearFrames();
    }
    void cleanup()
    {
        // The dialog was given a pointer into the fixture, so it has to go first.
        m_dialog.reset();
        m_fix.reset();
    }

    void newDialog()
    {
        FormNoiseGateThreshold fresh;
        QVERIFY(!fresh.findChild<QPushButton*>("main_btn_set")->isEnabled());
        QVERIFY(fresh.findChild<ZrLineEdit*>("main_edit_edit")->isReadOnly());
        QCOMPARE(fresh.findChild<QLabel*>("main_label_tip")->text(), QString("把主机音量调到最小"));
        QCOMPARE(fresh.size(), QSize(315, 137));
    }

    void editFollowsTheDeviceThreshold()
    {
        m_fix->device().mGetAttribute(18)->mSetValue(-61.5f);
        QCOMPARE(edit()->mGetValue(), -61.5f);
    }

    void measureThenSet_data()
    {
        QTest::addColumn<float>("measured");
        QTest::addColumn<float>("written");
        // The written value is the measured one plus 3, but at most -55: -70 gives -67, -58 gives
        // exactly -55, and -40 would give -37 and is held at -55.
        QTest::newRow("3 dB above the noise") << -70.0f << -67.0f;
        QTest::newRow("-55 reached") << -58.0f << -55.0f;
        QTest::newRow("capped at -55") << -40.0f << -55.0f;
    }
    void measureThenSet()
    {
        QFETCH(float, measured);
        QFETCH(float, written);
        m_fix->amp().state().measuredNoiseGate = measured;

        press("main_btn_get");
        QCOMPARE(m_fix->framesAt(0, 24).size(), 1);
        QVERIFY(m_fix->framesAt(0, 24).first().isWrite());
        QCOMPARE(m_fix->framesAt(0, 18).size(), 1);
        QVERIFY(m_fix->framesAt(0, 18).first().isRead());
        QCOMPARE(edit()->mGetValue(), measured);
        QVERIFY(button("main_btn_set")->isEnabled());

        press("main_btn_set");
        // The two frames at 18 are the read that ended the measurement and this write, so the last
        // one is the write.
        QCOMPARE(m_fix->framesAt(0, 18).size(), 2);
        const SimulatedFrame write = m_fix->framesAt(0, 18).last();
        QVERIFY(write.isWrite());
        QCOMPARE(floatOf(write.payload), written);
        QCOMPARE(m_fix->amp().state().floatValue(0, 18), written);
        QCOMPARE(edit()->mGetValue(), written);
        QVERIFY(!button("main_btn_set")->isEnabled());
    }

    // The measurement is started by writing false to 24, and the threshold is
    // read only behind that write.
    void getWritesFalseThenReads()
    {
        press("main_btn_get");
        QList<SimulatedFrame> frames;
        for (const SimulatedFrame& f : m_fix->amp().frames()) {
            if (f.isAt(0, 24) || f.isAt(0, 18))
                frames.append(f);
        }
        QCOMPARE(frames.size(), 2);
        QVERIFY(frames.at(0).isAt(0, 24) && frames.at(0).isWrite());
        // An empty payload would equal a zero-filled array of length 0, so this check is what
        // gives the next comparison its meaning.
        QVERIFY(!frames.at(0).payload.isEmpty());
        QCOMPARE(frames.at(0).payload, QByteArray(frames.at(0).payload.size(), '\0'));
        QVERIFY(frames.at(1).isAt(0, 18) && frames.at(1).isRead());
    }

    void getTwiceMeasuresTwice()
    {
        press("main_btn_get");
        press("main_btn_get");
        QCOMPARE(m_fix->framesAt(0, 24).size(), 2);
        QCOMPARE(m_fix->framesAt(0, 18).size(), 2);
    }

    void setOnlyOncePerMeasurement()
    {
        press("main_btn_get");
        press("main_btn_set");
        // The first set has disabled the button, and a disabled QPushButton ignores the click.
        // Counting writes alone leaves out the measurement's read of 18.
        press("main_btn_set");
        const QList<SimulatedFrame> frames = m_fix->framesAt(0, 18);
        QCOMPARE(std::count_if(frames.begin(), frames.end(), [](const SimulatedFrame& f) { return f.isWrite(); }), 1);
    }
};

QTEST_MAIN(tst_FormNoiseGateThreshold)
#include "tst_FormNoiseGateThreshold.moc"
