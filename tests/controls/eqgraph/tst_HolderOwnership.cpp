/*
 * Builds one control of a chosen kind, destroys it, and checks that the holders it made are gone
 * while a holder from outside survives. Each data row feeds a kind to makeControl, which returns
 * the control and lists the two holders made by it. The test watches those through QPointer before
 * resetting the control. The outside holder and the radio button belong to the test and are
 * declared before the control, so they outlive it even when a check returns early.
 */
#include "controls/eqgraph/GraphicsEQPoint.h"
#include "controls/values/ZrStateValue.h"
#include "controls/widgets/ZrButtonGroup.h"
#include "controls/widgets/ZrCheckBox.h"
#include "controls/widgets/ZrLineEdit.h"
#include "controls/widgets/ZrSlider.h"
#include "device/parameters/ZrMetaTypes.h"

#include <QPointer>
#include <QRadioButton>
#include <QtTest>

#include <memory>

// The holders a control makes for itself (one per channel) live as long as
// the control; a holder appended from elsewhere stays its owner's.
namespace {

enum Control { Edit, Slider, CheckBox, ButtonGroup, EQPoint, EQPassPoint };

// The control with two holders of its own and, where it takes one, a holder
// appended from outside.
std::unique_ptr<QObject> makeControl(Control kind, QList<ZrStateValue*>& made, ZrStateValue* appended,
                                     QRadioButton* button)
{
    switch (kind) {
    case Edit: {
        auto edit = std::make_unique<ZrLineEdit>();
        made = {edit->mAddStateValue(1.0f), edit->mAddStateValue(2.0f)};
        edit->mAppendStateValue(appended);
        return edit;
    }
    case Slider: {
        auto slider = std::make_unique<ZrSlider>();
        made = {slider->mAddStateValue(1.0f), slider->mAddStateValue(2)};
        slider->mAppendStateValue(appended);
        return slider;
    }
    case CheckBox: {
        auto box = std::make_unique<ZrCheckBox>();
        made = {box->mAddStateValue(true), box->mAddStateValue(false)};
        box->mAppendStateValue(appended);
        return box;
    }
    case ButtonGroup: {
        auto group = std::make_unique<ZrButtonGroup>();
        group->addButton(button, 0);
        made = {group->mAddStateValue(button), group->mAddStateValue(button)};
        group->mAttachStateValue(appended);
        return group;
    }
    case EQPoint:
    case EQPassPoint: {
        auto point = std::make_unique<GraphicsEQPoint>(nullptr);
        if (kind == EQPoint) {
            point->mAddStateValue(EQPointValue{});
            point->mAddStateValue(EQPointValue{});
        } else {
            point->mAddStateValue(EQPointValueSlope{});
            point->mAddStateValue(EQPointValueSlope{});
        }
        // The point's holders are looked up by index here, and appended is left out: this branch
        // hands the point nothing from outside.
        made = {point->mStateValue(0), point->mStateValue(1)};
        // The point is thus destroyed after a switch to its second state, not fresh from
        // construction.
        point->mChangeState(1);
        return point;
    }
    }
    // Reached when kind is no Control value; made then stays empty and the caller's size check
    // fails.
    return nullptr;
}

} // namespace

class tst_HolderOwnership : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { zrRegisterMetaTypes(); }

    void madeHoldersDieWithTheControl_data()
    {
        // The kind travels as an int, which QtTest can store without a metatype declaration, and
        // is cast back before makeControl.
        QTest::addColumn<int>("kind");
        QTest::newRow("numeric edit") << int(Edit);
        QTest::newRow("slider") << int(Slider);
        QTest::newRow("check box") << int(CheckBox);
        QTest::newRow("button group") << int(ButtonGroup);
        QTest::newRow("EQ point") << int(EQPoint);
        QTest::newRow("pass-filter point") << int(EQPassPoint);
    }

    void madeHoldersDieWithTheControl()
    {
        QFETCH(int, kind);
        ZrStateValue appended;
        QRadioButton button;
        QList<ZrStateValue*> made;
        std::unique_ptr<QObject> control = makeControl(Control(kind), made, &appended, &button);
        QCOMPARE(made.size(), 2);
        // A QPointer turns null when its object is destroyed, so the check after the reset reads
        // no freed memory.
        QList<QPointer<ZrStateValue>> watched;
        for (ZrStateValue* holder : made) {
            QVERIFY(holder);
            watched << holder;
        }
        control.reset();
        for (const QPointer<ZrStateValue>& holder : watched)
            QVERIFY(holder.isNull());
        appended.mSetValue(3.0f); // still alive, still usable
        QCOMPARE(appended.mToFloat(), 3.0f);
    }
};

QTEST_MAIN(tst_HolderOwnership)
#include "tst_HolderOwnership.moc"
