#include "tests/mainwindow/support/SceneWireEnds.h"

#include <QtTest>

// The routing bytes the amplifier reports at their ends, through a scene
// saved and loaded back (the bands and filters: tst_MainWindowSceneBandEnds).
class tst_MainWindowSceneRoutingEnds : public QObject
{
    Q_OBJECT

private slots:
    void aSceneOfTheAmplifiersWireEndsLoadsBack_data() { SceneWireEnds::addRows(SceneWireEnds::Fields::Routing); }
    void aSceneOfTheAmplifiersWireEndsLoadsBack() { SceneWireEnds::checkLoadsBack(); }
};

QTEST_MAIN(tst_MainWindowSceneRoutingEnds)
#include "tst_MainWindowSceneRoutingEnds.moc"
