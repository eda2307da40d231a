/*
 * Checks the resources built into the test program: the translation, the pictures, the default
 * scene and the size of two pictures. The pictures come from a table of base names and suffixes,
 * which pictureInUse_data expands into one row per file, so that a missing picture is reported by
 * name while the other rows still run.
 */
#include <QFile>
#include <QImage>
#include <QTranslator>
#include <QtTest>

namespace {
// One base name with the suffixes appended to it, so a family with three suffixes stands for three
// files.
struct PictureFamily
{
    const char* base;
    QStringList suffixes; // "" the base picture, "_move" hover, "_click" pressed or checked
};

// These lists must be defined above PicturesInUse, whose entries copy them during static
// initialisation, which runs in order of definition within a file. The base picture needs its own
// entry, because a family without suffixes would produce no test row.
const QStringList Base = {""};
const QStringList Pressed = {"", "_click"};
const QStringList AllStates = {"", "_move", "_click"};

// Every picture that a style sheet or widget of the program names.
const QList<PictureFamily> PicturesInUse = {
    // Window and panel backgrounds, lines and decorations.
    {"bg_img", Base}, {"title", Base}, {"bg2", Base}, {"bg3", Base}, {"bg4", Base}, {"bg5", Base},
    {"DEQ_bg_2", Base}, {"DEQ_bg_3", Base}, {"DEQ_line", Base}, {"sound_bg", Base}, {"speaker_bg", Base},
    {"horn1", Base}, {"horn2", Base}, {"horn3", Base}, {"horn4", Base}, {"car_img", Base},
    {"CH_line", Base}, {"CH_short_cross_line", Base}, {"EQ_line", Base}, {"indicate_img", Base},
    {"speaker_but", Base}, {"speaker_waves", Base},
    // Title bar and window buttons.
    {"top_small_but", Pressed}, {"top_big_but", Pressed}, {"narrow", Pressed}, {"top_close_but", Pressed},
    {"save_but", Pressed}, {"dropDown", Pressed}, {"help_but", Pressed},
    {"refresh_ico", {"", "_move", "_no"}}, {"ununited_but", Base}, {"connected_but", Base},
    // Buttons and indicators of the window and its editors.
    {"DQE_M1_but", AllStates}, {"EQ_pass", Pressed}, {"channel_but", AllStates}, {"output_return", AllStates},
    {"playsoure_off", Base}, {"playsoure_on", Base}, {"unit_select_but", AllStates}, {"delay_dot", Pressed},
    {"delay_but", AllStates}, {"voice_but", Pressed}, {"DEQ_V_but", AllStates}, {"dB_but", AllStates},
    {"DEQ_but", AllStates}, {"EQ_light_line", {"", "_checked"}}, {"EQ_circle", Pressed}, {"DEQ_LS", AllStates},
    {"CH_but", AllStates}, {"volume_box3", AllStates}, {"left_but", AllStates}, {"right_but", AllStates},
    {"arrow_left", Pressed}, {"arrow_right", Pressed},
    // Slider grooves and handles.
    {"volume_scale", Base}, {"CH_scale", Base}, {"EQ_scale", Base}, {"channel_scale", Base},
    {"CH_slider", Pressed}, {"EQ_slider", Pressed},
    // Dialogs.
    {"small_close", {"", "_move"}}, {"close_but", Pressed}, {"round_but", Pressed}, {"confirm_but", Pressed},
};

QString picturePath(const QString& name)
{
    return QStringLiteral(":/Resource/Images/") + name + QStringLiteral(".png");
}
}

class tst_Resources : public QObject
{
    Q_OBJECT

private slots:
    void translationIsCompiledIn()
    {
        // Checked apart from load(), so that a missing file can be told from one that QTranslator
        // rejects.
        QVERIFY(QFile::exists(":/Resource/Globalization/cn.qm"));
        QTranslator translator;
        QVERIFY(translator.load(":/Resource/Globalization/cn.qm"));
    }

    void pictureInUse_data()
    {
        QTest::addColumn<QString>("name");
        for (const PictureFamily& family : PicturesInUse) {
            for (const QString& suffix : family.suffixes) {
                // For example "CH_but" with "_move" gives the row "CH_but_move", looked up as
                // ":/Resource/Images/CH_but_move.png".
                const QString name = QLatin1String(family.base) + suffix;
                QTest::newRow(qPrintable(name)) << name;
            }
        }
    }
    void pictureInUse()
    {
        QFETCH(QString, name);
        QVERIFY2(QFile::exists(picturePath(name)), qPrintable(picturePath(name)));
        // A file can exist and still not decode; QImage is null in that case.
        QVERIFY(!QImage(picturePath(name)).isNull());
    }

    // An image that fails to load has size 0 x 0, so this also fails when the picture is missing.
    void carFillsItsLabel() { QCOMPARE(QImage(picturePath("car_img")).size(), QSize(78, 165)); }

    // The regulator cuts the waves at the distance to the listening position,
    // which grows with the window.
    void defaultSceneIsCompiledIn()
    {
        QFile scene(":/Resource/defualt.sce");
        QVERIFY(scene.open(QIODevice::ReadOnly));
        QCOMPARE(scene.size(), qint64(4125));
        // size() does not move the read position, so these are the first five bytes of the scene.
        QCOMPARE(scene.read(5), QByteArray("US001"));
    }

    // A lower bound only: a wider picture passes, while one that fails to load has width 0 and
    // does not.
    void wavesAreWideEnoughToCrop() { QVERIFY(QImage(picturePath("speaker_waves")).width() >= 400); }
};

QTEST_MAIN(tst_Resources)
#include "tst_Resources.moc"
