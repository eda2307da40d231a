#include "tests/mainwindow/support/ChannelParameterNames.h"
#include "tests/mainwindow/support/SceneBytes.h"
#include "tests/mainwindow/support/SceneFileWindow.h"
#include "tests/mainwindow/support/UserInput.h"
#include "tests/mainwindow/support/WindowParts.h"

#include "controls/editors/ZrCombinationWidgetSC.h"
#include "controls/editors/ZrDelayRegulator.h"
#include "controls/eqgraph/ZrBall.h"
#include <QCheckBox>
#include "controls/widgets/ZrLineEdit.h"
#include "tests/support/SimulatedAmplifierState.h"

#include <QtTest>

using namespace ChannelParameterNames;
using namespace SceneBytes;

// The listening position sets the corner delays for the user: what it gives
// a seat is written whenever it differs from the delay held, also where the
// seat's edit already shows it (a delay held beyond the edit's end), and is
// then the delay held.
class tst_MainWindowListeningPosition : public QObject
{
    Q_OBJECT

private slots:
    // Front left held at 25 ms, shown at the edit's end 20.000; the ball in
    // the far corner gives it 20 ms.
    void theBallWritesTheDelayItsEditShows()
    {
        SceneFileWindow window;
        QVERIFY(window.activate());
        MainWindowFixture& fix = window.fix();
        QVERIFY(window.hold("amplifier", {{1, Delay, floatBytes(25)}}));
        ZrLineEdit* frontLeft = WindowParts::delays(fix)->mEditFL();
        QCOMPARE(frontLeft->text(), QStringLiteral("20.000"));

        auto* mode = fix.widget<QCheckBox>("main_checkbox_delayCustomMode");
        UserInput::click(mode);
        ZrBall* ball = fix.widget<ZrDelayRegulator>("main_widget_regulator")->mBall();
        UserInput::drag(ball, ball->rect().center(), QPoint(400, 400));
        QVERIFY(fix.waitForIdle());
        QCOMPARE(fix.amp().state().floatValue(1, Delay), 20.0f);
        QCOMPARE(channelValueText(fix, 1, Delay), QStringLiteral("float 20"));
        QCOMPARE(frontLeft->text(), QStringLiteral("20.000"));

        UserInput::click(mode);
        fix.amp().clearFrames();
        QTest::mouseClick(frontLeft, Qt::LeftButton, {}, frontLeft->rect().center());
        UserInput::enter(frontLeft, QStringLiteral("20"));
        QVERIFY(fix.waitForIdle());
        QCOMPARE(window.writtenAt(1, Delay), QList<QByteArray>{});
        QVERIFY2(!fix.device().mSceneRefusal(), "the next save is refused");
    }
};

QTEST_MAIN(tst_MainWindowListeningPosition)
#include "tst_MainWindowListeningPosition.moc"
