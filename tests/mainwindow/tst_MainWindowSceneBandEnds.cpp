#include "tests/mainwindow/support/SceneWireEnds.h"

#include <QtTest>

// The band codes and the filters' slopes and families the amplifier reports
// at their ends, through a scene saved and loaded back (the routing bytes:
// tst_MainWindowSceneRoutingEnds).
class tst_MainWindowSceneBandEnds : public QObject
{
    Q_OBJECT

private slots:
    void aSceneOfTheAmplifiersWireEndsLoadsBack_data()
    {
        SceneWireEnds::addRows(SceneWireEnds::Fields::BandsAndFilters);
    }
    void aSceneOfTheAmplifiersWireEndsLoadsBack() { SceneWireEnds::checkLoadsBack(); }
};

QTEST_MAIN(tst_MainWindowSceneBandEnds)
#include "tst_MainWindowSceneBandEnds.moc"
