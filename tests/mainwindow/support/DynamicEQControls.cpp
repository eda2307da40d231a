/*
 * Maps band and mode numbers to parameters and buttons of the dynamic-EQ controls, and fills the
 * device model with values that tell the bands apart. Tests use the same formulas for filling and
 * for checking, so a control showing the wrong band or channel can be noticed.
 */
#include "tests/mainwindow/support/DynamicEQControls.h"

#include "controls/widgets/ZrLineEdit.h"
#include "device/parameters/AttributeID.h"
#include "device/parameters/ZrDeviceAttribute.h"
#include "tests/mainwindow/support/MainWindowFixture.h"

#include <QRadioButton>

namespace DynamicEQControls {

namespace {

// The two parameters are relative to a channel and become full IDs through channelAttributeID();
// button is the object name of the band's radio button.
struct Band
{
    int mode;
    int level;
    const char* button;
};

const Band BandsByNumber[Bands] = {
    {AttributeID_ZK905_ChDEQ1Mode, AttributeID_ZK905_ChDEQ1Level, "ais_rbtn_a1"},
    {AttributeID_ZK905_ChDEQ2Mode, AttributeID_ZK905_ChDEQ2Level, "ais_rbtn_a2"},
    {AttributeID_ZK905_ChDEQ3Mode, AttributeID_ZK905_ChDEQ3Level, "ais_rbtn_a3"},
};

// The index is the mode number, so the order must stay off, below, above.
const char* const ModeButtons[] = {"ais_rbtn_off", "ais_rbtn_below", "ais_rbtn_above"};

const Band& bandNumbered(int band)
{
    // Bands count from 1 and the table from 0: band 3 reads entry 2, and band 0 would read before
    // its start.
    if (band < 1 || band > Bands)
        qFatal("DynamicEQControls: there is no band %d", band);
    return BandsByNumber[band - 1];
}

// As a reply applies it: the parameter changes and nothing is written.
void applyAsAReply(MainWindowFixture& fix, int id, const QVariant& value)
{
    // Suppression covers just this one change. It is switched off afterwards whatever it was
    // before, so a caller's own suppression does not survive this call.
    fix.device().mSetSendSuppressed(true);
    fix.device().mGetAttribute(quint16(id))->mSetValue(value);
    fix.device().mSetSendSuppressed(false);
}

} // namespace

int modeParameter(int band)
{
    return bandNumbered(band).mode;
}

int levelParameter(int band)
{
    return bandNumbered(band).level;
}

QRadioButton* bandButton(MainWindowFixture& fix, int band)
{
    return fix.widget<QRadioButton>(bandNumbered(band).button);
}

QRadioButton* modeButton(MainWindowFixture& fix, int mode)
{
    if (mode < 0 || mode > 2)
        qFatal("DynamicEQControls: there is no mode %d", mode);
    return fix.widget<QRadioButton>(ModeButtons[mode]);
}

ZrLineEdit* levelEdit(MainWindowFixture& fix)
{
    return fix.widget<ZrLineEdit>("ais_edit_ais");
}

float levelOf(int channel, int band)
{
    // Distinct for each channel and band, because the band adds less than 1: channel 2, band 3
    // gives 2.75. Quarters are exact in a float, so exact comparison works.
    return float(channel) + float(band) / 4;
}

int modeOf(int channel, int band)
{
    // Stays within 0 to 2, and the three bands of one channel get three different modes: channel 2
    // gives 0, 1, 2. Modes repeat between channels; the level tells those apart.
    return (channel + band) % 3;
}

void giveEveryBandItsOwnValues(MainWindowFixture& fix)
{
    for (int channel = 1; channel <= Channels; ++channel) {
        for (int band = 1; band <= Bands; ++band) {
            applyAsAReply(fix, channelAttributeID(channel, levelParameter(band)), levelOf(channel, band));
            applyAsAReply(fix, channelAttributeID(channel, modeParameter(band)), modeOf(channel, band));
        }
    }
}

} // namespace DynamicEQControls
