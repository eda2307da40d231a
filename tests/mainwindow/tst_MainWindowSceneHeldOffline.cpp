#include "tests/mainwindow/support/HeldScenes.h"

#include <QtTest>

// A scene loaded with no amplifier connected is held as it came (the same
// while connected: tst_MainWindowSceneHeldConnected).
class tst_MainWindowSceneHeldOffline : public QObject
{
    Q_OBJECT

private slots:
    void aLoadedSceneIsHeldAsItCame_data() { HeldScenes::addRows(false); }
    void aLoadedSceneIsHeldAsItCame() { HeldScenes::checkHeldAsItCame(); }
};

QTEST_MAIN(tst_MainWindowSceneHeldOffline)
#include "tst_MainWindowSceneHeldOffline.moc"
