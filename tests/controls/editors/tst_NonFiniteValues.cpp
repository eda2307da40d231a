#include "controls/editors/ZrCombinationWidgetCH.h"
#include "controls/editors/ZrCombinationWidgetEQParams.h"
#include "controls/editors/ZrCombinationWidgetFilter.h"
#include "controls/editors/ZrCombinationWidgetSC.h"
#include "controls/eqgraph/ZrBall.h"
#include "controls/eqgraph/ZrTwoWayRegulator.h"
#include "controls/widgets/ZrLineEdit.h"
#include "controls/widgets/ZrSlider.h"
#include "device/model/ZrVirtualDeviceZK905.h"
#include "device/parameters/AttributeID.h"
#include "device/parameters/ZrMetaTypes.h"
#include "device/scene/SceneFile.h"
#include "tests/controls/eqgraph/EQPanelFixture.h"

#include <QLabel>
#include <QtEndian>
#include <QtTest>

#include <cmath>
#include <limits>

using namespace eqfixture;

// NaN or an infinity in one of channel 1's floats reaches the model as it is
// (a scene file is refused for it, a device's block is not checked); the
// controls bound to that value as the main window binds them show a value
// inside their range instead. Under the sanitizer build a float reaching an
// int conversion aborts.
namespace {

// Where channel 1's floats lie in a scene file: the magic, then the block.
enum Site { ChannelGain = 8, ChannelDelay = 12, HighPassFrequency = 16, BandFrequency = 31,
            BandGain = 35, BandQ = 39 };

const float kNaN = std::numeric_limits<float>::quiet_NaN();
const float kInfinity = std::numeric_limits<float>::infinity();

// What the scene file holds at the site, read back through the model.
float modelValue(ZrVirtualDeviceZK905& device, Site site)
{
    const QVariant gain = device.mGetAttributeValue(channelAttributeID(1, AttributeID_ZK905_ChGain));
    const QVariant delay = device.mGetAttributeValue(channelAttributeID(1, AttributeID_ZK905_ChDelay));
    const auto band = device.mGetAttributeValue(channelPEQAttributeID(1, 1)).value<EQPointValue>();
    const auto highPass =
        device.mGetAttributeValue(channelAttributeID(1, AttributeID_ZK905_ChHighPass)).value<EQPointValueSlope>();
    switch (site) {
    case ChannelGain: return gain.toFloat();
    case ChannelDelay: return delay.toFloat();
    case HighPassFrequency: return highPass.frequency;
    case BandFrequency: return band.frequency;
    case BandGain: return band.gain;
    case BandQ: return band.q;
    }
    return 0;
}

bool sameFloat(float a, float b)
{
    return a == b || (std::isnan(a) && std::isnan(b));
}

// The graph, the band editor on band 1, the high-pass panel, channel 1's
// strip and the delay panel, bound to a device model as the window binds
// them (device to control); the points show channel 2 until `showChannel1`.
struct BoundControls
{
    BoundControls()
    {
        setUpPanel(panel);
        panel.show();
        panel.grab();
        for (int i = 0; i < panel.mPointSets()[0]->mCount(); ++i)
            panel.mPointSets()[0]->mPoint(i)->mChangeState(1);
        bandEditor.mBindEQPoint(band());
        highPassPanel.mBindEQPoint(highPass(), EQPointPassType_HighPass);
        for (int c = 1; c <= 8; ++c) {
            for (int b = 1; b <= kBands; ++b)
                QObject::connect(device.mGetAttribute(channelPEQAttributeID(c, b)),
                                 SIGNAL(mValueChanged(EQPointValue)),
                                 panel.mPointSets()[0]->mPoint(b - 1)->mStateValue(c - 1),
                                 SLOT(mSetValue(EQPointValue)));
            QObject::connect(device.mGetAttribute(channelAttributeID(c, AttributeID_ZK905_ChHighPass)),
                             SIGNAL(mValueChanged(EQPointValueSlope)), highPass()->mStateValue(c - 1),
                             SLOT(mSetValue(EQPointValueSlope)));
        }
        QObject::connect(device.mGetAttribute(channelAttributeID(1, AttributeID_ZK905_ChGain)),
                         SIGNAL(mValueChanged(float)), strip.mGainEdit(), SLOT(mSetValue(float)));
        QObject::connect(device.mGetAttribute(channelAttributeID(1, AttributeID_ZK905_ChDelay)),
                         SIGNAL(mValueChanged(float)), delays.mEditFL(), SLOT(mSetValue(float)));
    }

    GraphicsEQPoint* band() const { return panel.mPointSets()[0]->mPoint(0); }
    GraphicsEQPoint* highPass() const { return panel.mPointSets()[0]->mPoint(kHighPass); }

    // The default scene, then channel 1's block of it with `raw` written over
    // the four bytes at `site`, applied as it stands.
    bool loadScene(Site site, float raw)
    {
        QFile defaultScene(":/Resource/defualt.sce");
        if (!defaultScene.open(QIODevice::ReadOnly) || !device.mLoadFile(defaultScene.fileName()))
            return false;
        QByteArray scene = defaultScene.readAll();
        qToLittleEndian(raw, scene.data() + site);
        device.mDecodeFileBlock(scene.constData() + SceneFile::mBlockOffset(1), 1);
        return true;
    }

    void showChannel1()
    {
        for (int i = 0; i < panel.mPointSets()[0]->mCount(); ++i)
            panel.mPointSets()[0]->mPoint(i)->mChangeState(0);
    }

    // A click on the band's point, which puts the Q handles on it.
    void clickBand()
    {
        panel.grab();
        const QPoint centre = band()->mCenter().toPoint();
        QTest::mousePress(&panel, Qt::LeftButton, {}, centre);
        QTest::mouseRelease(&panel, Qt::LeftButton, {}, centre);
        panel.grab();
    }

    ZrVirtualDeviceZK905 device;
    EQPanel panel;
    ZrCombinationWidgetEQParams bandEditor;
    ZrCombinationWidgetFilter highPassPanel;
    ZrCombinationWidgetCH strip;
    ZrCombinationWidgetSC delays;
};

} // namespace

class tst_NonFiniteValues : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { zrRegisterMetaTypes(); }

    void controlsShowAValueInTheirRange_data()
    {
        QTest::addColumn<int>("site");
        QTest::addColumn<bool>("shownWhileLoading");
        QTest::addColumn<float>("raw");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("position");

        // shown: the control's text; position: its slider's position, or the Q handles'.
        const struct {
            const char* name;
            Site site;
            QString nan, infinity, minusInfinity;
            int nanPosition, infinityPosition, minusInfinityPosition;
        } sites[] = {
            {"band Q, Q handles", BandQ, "0.4", "20.0", "0.4", 0, 120, 0},
            {"band gain, band editor", BandGain, "-12.0", "12.0", "-12.0", -120, 120, -120},
            {"band frequency, band editor", BandFrequency, "19.7", "21000", "19.7", 0, 0, 0},
            {"high-pass frequency, filter panel", HighPassFrequency, "OFF", "20600.0Hz", "OFF", 196, 206000, 196},
            {"channel gain, channel strip", ChannelGain, "关闭", "0.0", "关闭", -600, 0, -600},
            {"channel delay, delay panel", ChannelDelay, "0.000", "20.000", "0.000", 0, 0, 0},
        };
        for (const auto& s : sites) {
            for (bool shown : {true, false}) {
                const char* when = shown ? "shown while loading" : "shown after loading";
                QTest::addRow("%s, NaN, %s", s.name, when) << int(s.site) << shown << kNaN << s.nan << s.nanPosition;
                QTest::addRow("%s, infinity, %s", s.name, when)
                    << int(s.site) << shown << kInfinity << s.infinity << s.infinityPosition;
                QTest::addRow("%s, minus infinity, %s", s.name, when)
                    << int(s.site) << shown << -kInfinity << s.minusInfinity << s.minusInfinityPosition;
            }
        }
    }

    void controlsShowAValueInTheirRange()
    {
        QFETCH(int, site);
        QFETCH(bool, shownWhileLoading);
        QFETCH(float, raw);
        QFETCH(QString, shown);
        QFETCH(int, position);

        BoundControls c;
        if (shownWhileLoading)
            c.showChannel1();
        QVERIFY(c.loadScene(Site(site), raw));
        QVERIFY2(sameFloat(modelValue(c.device, Site(site)), raw), "the value reaches the model as it is");
        if (!shownWhileLoading)
            c.showChannel1();

        switch (site) {
        case BandQ: {
            c.clickBand();
            ZrTwoWayRegulator* handles = c.panel.mRegulator();
            QVERIFY(handles->mLeftBall()->isVisible());
            QCOMPARE(QString::number(handles->mValue(), 'f', 1), shown);
            QCOMPARE(handles->mPos(), position);
            QCOMPARE(c.bandEditor.mQEdit()->text(), shown);
            break;
        }
        case BandGain:
            QCOMPARE(c.bandEditor.mGainEdit()->text(), shown);
            QCOMPARE(c.bandEditor.mGainSlider()->value(), position);
            break;
        case BandFrequency:
            QCOMPARE(c.bandEditor.mFreqEdit()->text(), shown);
            break;
        case HighPassFrequency:
            QCOMPARE(c.highPassPanel.mFreqEdit()->text(), shown);
            QCOMPARE(c.highPassPanel.mFreqSlider()->value(), position);
            break;
        case ChannelGain:
            QCOMPARE(c.strip.mGainEdit()->text(), shown);
            QCOMPARE(c.strip.mGainSlider()->value(), position);
            break;
        case ChannelDelay:
            QCOMPARE(c.delays.mEditFL()->text(), shown);
            break;
        }
        QVERIFY(!c.panel.grab().isNull());
    }
};

QTEST_MAIN(tst_NonFiniteValues)
#include "tst_NonFiniteValues.moc"
