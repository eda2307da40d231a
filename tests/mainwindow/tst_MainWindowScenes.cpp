/*
 * Runs the window against a simulated amplifier and follows scenes, closing, presets and resets
 * from a click to the files, parameters and frames they lead to. init() gives each test a new
 * folder and window, and startWindow() hooks the file dialogs to m_saveAnswer and m_openAnswer,
 * which a test sets before it triggers an action. Message boxes are answered by a DialogScript
 * filled beforehand. Tests that look at the traffic wait for idle, clear the frames, act, wait
 * again and then read the frames by their two-part address.
 */
#include "tests/mainwindow/support/DialogScript.h"
#include "tests/mainwindow/support/DynamicEQControls.h"
#include "tests/mainwindow/support/MainWindowFixture.h"
#include "tests/mainwindow/support/UserInput.h"
#include "tests/mainwindow/support/WindowParts.h"

#include "controls/editors/ZrCombinationWidgetCH.h"
#include "controls/editors/ZrCombinationWidgetEQParams.h"
#include "controls/editors/ZrCombinationWidgetFilter.h"
#include "controls/editors/ZrCombinationWidgetSC.h"
#include "controls/eqgraph/CoordinateSerialGraphicsPoint.h"
#include "controls/eqgraph/EQPanel.h"
#include "controls/eqgraph/GraphicsEQPoint.h"
#include "controls/widgets/ZrLineEdit.h"
#include "controls/widgets/ZrRadioButton.h"
#include "device/parameters/AttributeID.h"
#include "device/parameters/ZrDeviceAttribute.h"
#include "platform/VersionBlock.h"
#include "tests/support/FifoWatchdog.h"
#include "tests/support/SimulatedAmplifierState.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QWindow>
#include <QtTest>

#include <cmath>

namespace {

// A path into the program's built-in Qt resources, so it is read through QFile like any file but
// cannot be written.
const QString DefaultScene = QStringLiteral(":/Resource/defualt.sce");
// The 5 magic bytes and eight channel blocks of 515 bytes: 5 + 8 * 515 = 4125.
constexpr int SceneSize = 4125;
// Channel 1's high-pass family in a scene file: after the magic, the
// high-pass filter at 11, behind its frequency and slope.
constexpr int HighPassFamilyOfChannel1 = 5 + 11 + 5;

// The lists are compared in order, so they state the sequence of the block reads as well as which
// blocks are read.
const QList<int> ChannelBlocks = {1, 2, 3, 4, 5, 6, 7, 8};
// Expected after a factory reset, where block 0 is read as well, second after block 1.
const QList<int> AllBlocks = {1, 0, 2, 3, 4, 5, 6, 7, 8};

// Ends the whole test program when the file cannot be opened, so a comparison never runs on an
// empty array that only stands for a failed read.
QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(path));
    return file.readAll();
}

// Replaces what the file held, since opening for writing alone truncates it. A short write is as
// fatal as a failed open, because a cut file would test something else than its row says.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

// Takes a snapshot of every parameter, for tests that compare the device before and after an
// action that must change nothing.
QList<QVariant> parameterValues(ZrVirtualDeviceZK905& device)
{
    QList<QVariant> values;
    // The loop starts at 0 and leaves no gap, so an entry's index is its attribute ID. The import
    // test during a connect relies on this when it looks up channel 2's gain.
    for (quint16 id = 0; id < AttributeCount_ZK905; ++id)
        values << device.mGetAttributeValue(id);
    return values;
}

// Works on its own copy of the scene. The two lists go together by position and bytes needs at
// least as many entries as offsets; with empty lists the scene comes back unchanged.
QByteArray withBytes(QByteArray scene, const QList<int>& offsets, const QByteArrayList& bytes)
{
    // As many bytes are taken out as are put in, so the length stays the same and the later
    // offsets still hold.
    for (int i = 0; i < offsets.size(); ++i)
        scene.replace(offsets.at(i), bytes.at(i).size(), bytes.at(i));
    return scene;
}

// Copies the four bytes as the machine holds them. On a little-endian one 1.0f gives 00 00 80 3f,
// the order in which a scene stores its floats.
QByteArray floatBytes(float value)
{
    return QByteArray(reinterpret_cast<const char*>(&value), 4);
}

// The one parameter most tests change or look for. It is taken from the device it is given, so it
// works on the window's device and on a separate one alike.
ZrDeviceAttribute* gainOfChannel2(ZrVirtualDeviceZK905& device)
{
    return device.mGetAttribute(quint16(channelAttributeID(2, AttributeID_ZK905_ChGain)));
}

// Where a field of channel 1 to 8 lies in a scene file.
int sceneOffset(int channel, int offsetInBlock)
{
    // Channels count from 1, so channel 1 adds no block. The gain of channel 2, for example, is at
    // 5 + 515 * 1 + 3 = 523.
    return 5 + 515 * (channel - 1) + offsetInBlock;
}

// Offsets in a scene's channel block (up to the bands, the device's too).
enum BlockField { Routing = 0, Gain = 3, Delay = 7, HighPass = 11, LowPass = 17, Band1 = 24, DynamicEQ1Level = 459 };
// Mode, level and point of one dynamic-EQ band.
constexpr int DynamicEQBandSize = 19;

// Six bytes: a 4-byte frequency, then slope and family in one byte each. That is why LowPass (17)
// follows HighPass (11) by 6. A value such as 0xFF fills its byte whole.
QByteArray slopeBytes(float frequency, int slope, int family)
{
    return floatBytes(frequency) + char(slope) + char(family);
}

// A band as a scene holds it: reserved byte 0, peaking.
QByteArray bandBytes(float frequency, float gain, float q)
{
    // Fourteen bytes: 2 zero bytes and three floats. The gain is thus 6 bytes in, and a dynamic-EQ
    // band's 19 bytes are such a point, a 4-byte level and one byte of mode.
    return QByteArray(2, '\0') + floatBytes(frequency) + floatBytes(gain) + floatBytes(q);
}

// k numbers a parameter within its channel. The amplifier's setValue() takes the same number, so
// one row can both set a value there and find it here.
QVariant channelValue(ZrVirtualDeviceZK905& device, int channel, int k)
{
    return device.mGetAttributeValue(quint16(channelAttributeID(channel, k)));
}

// The value of a channel parameter as a text that tells every field.
QString valueText(const QVariant& value)
{
    if (value.userType() == qMetaTypeId<EQPointValue>()) {
        const auto p = value.value<EQPointValue>();
        // Nine significant digits are enough to tell any two floats apart, so equal texts mean
        // equal values. This is also why 4.3f appears in the rows as 4.30000019.
        return QString::asprintf("point type %d, %.9g Hz, %.9g dB, Q %.9g", p.type, double(p.frequency),
                                 double(p.gain), double(p.q));
    }
    if (value.userType() == qMetaTypeId<EQPointValueSlope>()) {
        const auto f = value.value<EQPointValueSlope>();
        return QString::asprintf("filter %.9g Hz, slope %d, family %d", double(f.frequency), f.slope, f.family);
    }
    if (value.userType() == QMetaType::Float)
        return QString::asprintf("float %.9g", double(value.toFloat()));
    // The type's name is part of the text, so a routing byte must arrive as an int: "int -1" for
    // 0xFF would not match the same number held in another type.
    return QString::fromLatin1(value.typeName()) + ' ' + value.toString();
}

} // namespace

// Scene files, the question on closing, presets and resets, through the
// window's own menus, buttons and dialogs, on the simulated amplifier.
class tst_MainWindowScenes : public QObject
{
    Q_OBJECT

private:
    // Owns the window, its device and the simulated amplifier together. startWindow() replaces all
    // of it, so pointers to widgets taken earlier are dead after that call.
    std::unique_ptr<MainWindowFixture> m_fix;
    // The test's own folder, removed with all its files when the object is destroyed.
    std::unique_ptr<QTemporaryDir> m_dir;
    // What the file dialogs answer; "-" fails the test when one is asked.
    QString m_saveAnswer = QStringLiteral("-");
    // An empty answer stands for a dialog the user cancelled, which is why "-" and not the empty
    // text marks a dialog that must not appear.
    QString m_openAnswer = QStringLiteral("-");
    // Gets one entry for each file dialog asked, so its size also tells how many there were.
    QStringList m_dialogFilters;

    ZK905Form& window() { return m_fix->window(); }
    ZrVirtualDeviceZK905& device() { return m_fix->device(); }
    QString path(const QString& name) const { return m_dir->filePath(name); }

    // Builds the function that stands in for a file dialog. It keeps a pointer to the answer and
    // not its text, so a test can set the answer long after the window was started. The member
    // pointed to has to outlive the window.
    ZK905Form::FileNameQuestion fileDialog(const QString* answer)
    {
        return [this, answer](QWidget*, const QString&, const QString&, const QString& filter) {
            m_dialogFilters << filter;
            // An unexpected question is reported and then treated as cancelled, so the action can
            // end without touching a file.
            if (*answer == QLatin1String("-"))
                qWarning("a file dialog was asked that should not be");
            return *answer == QLatin1String("-") ? QString() : *answer;
        };
    }

    // The entries are found by their place in the menu: 0 recalls presets, 1 stores them, 3
    // imports and 4 exports. A new entry placed before them shifts these numbers.
    QMenu* sceneMenu() { return m_fix->widget<QPushButton>("title_btn_scenes")->menu(); }
    QAction* importAction() { return sceneMenu()->actions().at(3); }
    QAction* exportAction() { return sceneMenu()->actions().at(4); }
    QAction* presetAction(int menu, int data)
    {
        for (QAction* action : sceneMenu()->actions().at(menu)->menu()->actions()) {
            // Separators are skipped because their empty data also reads as 0 and could pass for a
            // preset with that number.
            if (!action->isSeparator() && action->data().toInt() == data)
                return action;
        }
        // qFatal() ends the program, so callers may use the result without checking it.
        qFatal("no preset action with the data %d", data);
        return nullptr;
    }
    // Returns the texts of all checked recall entries, so a test also notices when an old entry
    // stays checked beside the new one.
    QStringList checkedPresets()
    {
        QStringList checked;
        for (QAction* action : sceneMenu()->actions().at(0)->menu()->actions()) {
            if (action->isChecked())
                checked << action->text();
        }
        return checked;
    }
    QAbstractButton* channelButton(int channel)
    {
        return m_fix->widget<ZrCombinationWidgetCH>(QStringLiteral("main_widget_ch%1").arg(channel))
            ->mChannelButton();
    }

    // The panels show the selected channel, so a test that means another channel has to click its
    // button first.
    ZrCombinationWidgetFilter* filterPanel(bool highPass)
    {
        return m_fix->widget<ZrCombinationWidgetFilter>(highPass ? "main_widget_HFilter" : "main_widget_LFilter");
    }

    // What a control of the shown channel (or channel n's strip) shows; the
    // dynamic-EQ band 2 is chosen first, as the user does.
    QString shownText(const QString& control)
    {
        if (control == "high-pass" || control == "low-pass")
            return filterPanel(control == "high-pass")->mFreqEdit()->text();
        if (control == "band 1")
            return WindowParts::bandEditor(*m_fix, 1)->mFreqEdit()->text();
        if (control == "band 1 Q")
            return WindowParts::bandEditor(*m_fix, 1)->mQEdit()->text();
        if (control == "delay")
            return WindowParts::delays(*m_fix)->mEditFL()->text();
        if (control == "gain")
            return WindowParts::strip(*m_fix, 1)->mGainEdit()->text();
        if (control == "dynamic-EQ level")
            return DynamicEQControls::levelEdit(*m_fix)->text();
        if (control == "dynamic-EQ band 2 level") {
            // This changes the window: band 2 stays chosen afterwards, and a later "dynamic-EQ
            // level" would read that band.
            UserInput::click(DynamicEQControls::bandButton(*m_fix, 2));
            return DynamicEQControls::levelEdit(*m_fix)->text();
        }
        // The number behind the space selects the strip, so "position 4" reads strip 4 whichever
        // channel is shown.
        if (control.startsWith("position "))
            return WindowParts::strip(*m_fix, control.section(' ', 1).toInt())->mPositionComboBox()->currentText();
        // A misspelt control name in a row stops the run instead of comparing as an empty text,
        // which is a valid result for a position.
        qFatal("no control %s", qPrintable(control));
        return QString();
    }

    // A change of the user's, as the bound gain edit of strip 2 makes it.
    void changeSomething() { gainOfChannel2(device())->mSetValue(-6.0f); }

    // A folder no file can be written into: a read-only one. Root writes
    // there all the same, so for root a folder of /proc, which takes no files.
    QString unwritableFolder()
    {
        const QString folder = path("read-only");
        QDir().mkpath(folder);
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
        // Only trying tells whether the permissions bind this user. If the probe opens they do
        // not, and the file it made is removed again.
        QFile probe(folder + "/probe");
        if (!probe.open(QIODevice::WriteOnly))
            return folder;
        probe.remove();
        return QStringLiteral("/proc/sys");
    }

    // A scene as another tuning left it: channel 2's gain at -6 dB.
    QString otherScene()
    {
        // A device of its own, so preparing the file changes neither the parameters nor the
        // modified mark of the window under test.
        ZrVirtualDeviceZK905 other;
        if (!other.mLoadFile(DefaultScene))
            qFatal("no default scene");
        gainOfChannel2(other)->mSetValue(-6.0f);
        if (!other.mSaveFile(path("other.sce")))
            qFatal("cannot save the other scene");
        return path("other.sce");
    }

    // The window as the program starts it, its file dialogs answered by the test.
    void startWindow()
    {
        // The old window is destroyed first. Assigning alone would build the new one while the old
        // one still existed, because the right side is evaluated before the pointer lets go.
        m_fix.reset();
        m_fix = std::make_unique<MainWindowFixture>();
        // The dialogs belong to the new window and have to be hooked up again after each start.
        window().mSetFileNameQuestions(fileDialog(&m_saveAnswer), fileDialog(&m_openAnswer));
    }

    // Names the state of the link from two buttons: the one that is not hidden tells the
    // direction, and whether it is enabled tells if that step is still running. A visible but
    // disabled connect button, for example, means "connecting".
    QString connectionLook()
    {
        auto* connect = m_fix->widget<QPushButton>("title_btn_connect");
        auto* disconnect = m_fix->widget<QPushButton>("title_btn_disconnect");
        // isHidden() looks at the button's own state, so the answer does not depend on whether the
        // window around it is on screen.
        if (!connect->isHidden())
            return connect->isEnabled() ? "disconnected" : "connecting";
        return disconnect->isEnabled() ? "connected" : "disconnecting";
    }

    // Lists the blocks requested since the frames were last cleared, in order. Tests clear the
    // frames after connecting, because the connect reads blocks as well.
    QList<int> blockReads()
    {
        QList<int> blocks;
        // A request without a payload becomes -1, a number no expected list holds. The cast keeps
        // a byte above 127 from turning negative.
        for (const SimulatedFrame& frame : m_fix->framesAt(0, 4))
            blocks << (frame.payload.isEmpty() ? -1 : quint8(frame.payload.at(0)));
        return blocks;
    }

private slots:
    // A Chinese start: the window shows its texts as written in the program.
    void init()
    {
        MainWindowFixture::registerChineseStart();
        m_dir = std::make_unique<QTemporaryDir>();
        // Both answers go back to "-", so a test that forgets to set one does not inherit a file
        // name from the test before.
        m_saveAnswer = m_openAnswer = QStringLiteral("-");
        m_dialogFilters.clear();
        startWindow();
    }
    void cleanup()
    {
        // The window goes before the folder it may have files in, and the version blocks go last,
        // when no window is left.
        m_fix.reset();
        m_dir.reset();
        clearVersionBlocks();
    }

    // The default scene and the saved one differ in a single byte. Offsets 0 to 20 and everything
    // from 22 on are compared as they are; byte 21 is checked by itself on both sides.
    void savingRightAfterStartWritesTheDefaultScene()
    {
        m_saveAnswer = path("start");
        DialogScript none;
        exportAction()->trigger();
        QVERIFY2(none.problems().isEmpty(), qPrintable(none.problems()));
        QCOMPARE(m_dialogFilters, QStringList{"*.sce"});

        const QByteArray saved = fileBytes(path("start.sce"));
        const QByteArray scene = fileBytes(DefaultScene);
        QCOMPARE(saved.size(), SceneSize);
        QCOMPARE(saved.left(HighPassFamilyOfChannel1), scene.left(HighPassFamilyOfChannel1));
        QCOMPARE(saved.mid(HighPassFamilyOfChannel1 + 1), scene.mid(HighPassFamilyOfChannel1 + 1));
        // Checking both values keeps the test honest: if the built-in scene changed its family,
        // the line fails here and not as a puzzling difference elsewhere.
        QCOMPARE(int(scene.at(HighPassFamilyOfChannel1)), int(CurverType_Butterworth));
        QCOMPARE(int(saved.at(HighPassFamilyOfChannel1)), int(CurverType_Linkwitz));
        QVERIFY(!device().mIsModified());
    }

    // The file dialog adds no suffix: a name typed without one gets ".sce".
    void savedNamesEndInTheSuffix_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("written");
        QTest::newRow("no suffix") << "live" << "live.sce";
        QTest::newRow("the suffix") << "live.sce" << "live.sce";
        QTest::newRow("another suffix") << "live.bak" << "live.bak";
    }
    void savedNamesEndInTheSuffix()
    {
        QFETCH(QString, typed);
        QFETCH(QString, written);
        m_saveAnswer = path(typed);
        exportAction()->trigger();
        // The folder must hold this one file and nothing else, so a leftover under the typed name
        // would fail too.
        QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files), QStringList{written});
        QCOMPARE(fileBytes(path(written)).size(), SceneSize);
    }

    // The dialog asked about the name typed; the name with the suffix is
    // another file, which is replaced only when the user says so.
    void replacingTheFileWithTheSuffixIsAsked_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("replaced");
        QTest::newRow("是") << "main_btn_ok" << true;
        QTest::newRow("否") << "main_btn_cancel" << false;
        QTest::newRow("closed") << "title_btn_close" << false;
    }
    void replacingTheFileWithTheSuffixIsAsked()
    {
        QFETCH(QString, button);
        QFETCH(bool, replaced);
        writeFile(path("live.sce"), "an older scene");
        changeSomething();
        // The name typed has no suffix and no such file exists. The question must therefore be
        // about live.sce, the name the export makes of it.
        m_saveAnswer = path("live");
        DialogScript script;
        script.click("ResetEQDialog", button);
        exportAction()->trigger();
        QVERIFY2(script.problems().isEmpty(), qPrintable(script.problems()));
        QVERIFY2(script.texts().contains("live.sce 已存在"), qPrintable(script.texts().join('|')));
        // "an older scene" has 14 bytes. That size after the export means the old file was left
        // alone, and 4125 means a whole scene took its place.
        QCOMPARE(fileBytes(path("live.sce")).size(), replaced ? SceneSize : 14);
        // Declining leaves the change unsaved, so the mark has to stay along with the old file.
        QCOMPARE(device().mIsModified(), !replaced);
    }

    void aSceneThatCannotBeWrittenIsReported_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::newRow("read-only folder") << "read-only";
        QTest::newRow("missing folder") << "missing/folder";
    }
    void aSceneThatCannotBeWrittenIsReported()
    {
        QFETCH(QString, folder);
        // For root unwritableFolder() answers with a folder under /proc, so the target need not
        // lie in the test's own folder.
        const QString target = folder == "read-only" ? unwritableFolder() : path(folder);
        changeSomething();
        m_saveAnswer = target + "/scene.sce";
        DialogScript script;
        script.click("FormVersion", "title_btn_close");
        exportAction()->trigger();
        QVERIFY2(script.problems().isEmpty(), qPrintable(script.problems()));
        // The full list is compared, title first and message second, so a further box would be
        // noticed.
        QCOMPARE(script.texts(), (QStringList{"提示", "场景文件保存失败"}));
        QVERIFY(device().mIsModified());
        QVERIFY(!QFile::exists(m_saveAnswer));
    }

    // A file of another size, or one whose values no parameter can hold, is
    // refused before anything is changed or sent.
    void aFileThatIsNoSceneChangesNothing_data()
    {
        QTest::addColumn<int>("size"); // -1: no such file
        QTest::addColumn<QList<int>>("offsets");
        QTest::addColumn<QByteArrayList>("bytes");
        QTest::addColumn<bool>("connected");
        QTest::addColumn<QString>("message");
        // Offset 8 is the gain of channel 1 and 523 that of channel 2. Two bad values in different
        // blocks also show that the first channel is not taken over before the second is looked
        // at.
        const QList<int> gains = {5 + 3, 5 + 515 + 3};
        const QByteArrayList nanAnd1e30 = {floatBytes(std::nanf("")), floatBytes(1e30f)};
        // Band 1's gain in the file: 5 magic bytes, 24 to the band, 2 leading bytes and the 4-byte
        // frequency make 35.
        const QList<int> band1Gain = {35};
        const QByteArrayList nan = {QByteArray::fromHex("0000c07f")};
        // One byte too few and, in the next row, one too many. The rest of the file is a good
        // scene, so only the size can be the reason for refusing it.
        QTest::newRow("4,124 bytes") << 4124 << QList<int>() << QByteArrayList() << false << "不是场景文件";
        QTest::newRow("4,126 bytes") << 4126 << QList<int>() << QByteArrayList() << false << "不是场景文件";
        QTest::newRow("4,124 bytes, connected") << 4124 << QList<int>() << QByteArrayList() << true << "不是场景文件";
        QTest::newRow("gone") << -1 << QList<int>() << QByteArrayList() << false << "场景文件无法读取";
        QTest::newRow("gains NaN and 1e30") << SceneSize << gains << nanAnd1e30 << false << "不是场景文件";
        QTest::newRow("gains NaN and 1e30, connected") << SceneSize << gains << nanAnd1e30 << true << "不是场景文件";
        QTest::newRow("band gain NaN") << SceneSize << band1Gain << nan << false << "不是场景文件";
        QTest::newRow("band gain NaN, connected") << SceneSize << band1Gain << nan << true << "不是场景文件";
    }
    void aFileThatIsNoSceneChangesNothing()
    {
        QFETCH(int, size);
        QFETCH(QList<int>, offsets);
        QFETCH(QByteArrayList, bytes);
        QFETCH(bool, connected);
        QFETCH(QString, message);
        // With size -1 nothing is written and the import meets a name without a file. Otherwise
        // the patched scene is cut or filled with zero bytes to the row's size.
        if (size >= 0)
            writeFile(path("bad.sce"), withBytes(fileBytes(otherScene()), offsets, bytes).leftJustified(size, '\0', true));
        if (connected)
            QVERIFY(m_fix->connectAmplifier());
        // Moves the device away from its start values, so a refused import that reset them would
        // show up in the comparison.
        changeSomething();
        device().mClearModified();
        // The change must have reached a connected amplifier before the frames are cleared, or its
        // frame would arrive later and look like the import's.
        QVERIFY(m_fix->waitForIdle());
        m_fix->amp().clearFrames();
        const QList<QVariant> before = parameterValues(device());
        const QString shownGain = WindowParts::strip(*m_fix, 1)->mGainEdit()->text();

        m_openAnswer = path("bad.sce");
        DialogScript script;
        script.click("FormVersion", "title_btn_close");
        importAction()->trigger();
        QVERIFY2(script.problems().isEmpty(), qPrintable(script.problems()));
        QVERIFY2(script.texts().contains(message), qPrintable(script.texts().join('|')));
        // Frames sent with a delay get the chance to appear before the list is checked for being
        // empty.
        QVERIFY(m_fix->waitForIdle());
        QVERIFY(parameterValues(device()) == before);
        QCOMPARE(WindowParts::strip(*m_fix, 1)->mGainEdit()->text(), shownGain);
        QVERIFY(!device().mIsModified());
        QVERIFY(m_fix->amp().frames().isEmpty());
    }

    // A FIFO chosen as the scene file is never opened, which would hold the
    // window until something wrote to it: the box of a file that cannot be
    // read or written comes, the FIFO stays, nothing is changed or sent.
    void aFifoAsTheSceneFileIsRefused_data()
    {
        QTest::addColumn<bool>("saving");
        QTest::addColumn<bool>("connected");
        QTest::addColumn<QString>("message");
        QTest::newRow("import") << false << false << "场景文件无法读取";
        QTest::newRow("import, connected") << false << true << "场景文件无法读取";
        QTest::newRow("export") << true << false << "场景文件保存失败";
        QTest::newRow("export, connected") << true << true << "场景文件保存失败";
    }
    void aFifoAsTheSceneFileIsRefused()
    {
        QFETCH(bool, saving);
        QFETCH(bool, connected);
        QFETCH(QString, message);
        // Made before the window is told the name, so the action finds a FIFO and not a free name.
        const FifoWatchdog fifo(path("pipe.sce"));
        if (connected)
            QVERIFY(m_fix->connectAmplifier());
        changeSomething();
        QVERIFY(m_fix->waitForIdle());
        m_fix->amp().clearFrames();
        const QList<QVariant> before = parameterValues(device());
        const QString shownGain = WindowParts::strip(*m_fix, 2)->mGainEdit()->text();

        (saving ? m_saveAnswer : m_openAnswer) = path("pipe.sce");
        DialogScript script;
        script.click("FormVersion", "title_btn_close");
        // The action runs inside the watchdog, which turns a blocked open into a failed check.
        QVERIFY(fifo.runsUnblocked([&] { (saving ? exportAction() : importAction())->trigger(); }));
        QVERIFY2(script.problems().isEmpty(), qPrintable(script.problems()));
        QCOMPARE(script.texts(), (QStringList{"提示", message}));
        QVERIFY(fifo.isStillFifo());
        QVERIFY(m_fix->waitForIdle());
        QVERIFY(parameterValues(device()) == before);
        QCOMPARE(WindowParts::strip(*m_fix, 2)->mGainEdit()->text(), shownGain);
        // Unlike in the test of bad files, the mark was not cleared before. It has to survive the
        // refused import or export.
        QVERIFY(device().mIsModified());
        QVERIFY(m_fix->amp().frames().isEmpty());
    }

    // What the user can set, at the ends the controls take, is saved into a
    // scene that a newly started window loads as it was: it saves the same bytes.
    void aSceneSavedAtTheControlsEndsLoadsBack()
    {
        using WindowParts::bandEditor;
        using WindowParts::strip;
        auto* highPass = m_fix->widget<ZrCombinationWidgetFilter>("main_widget_HFilter");
        auto* lowPass = m_fix->widget<ZrCombinationWidgetFilter>("main_widget_LFilter");
        // From here on the controls are worked as a user would, so their limits and rounding apply
        // before a value reaches the device.
        UserInput::enter(strip(*m_fix, 1)->mGainEdit(), "-60");
        // Picking entry 7 stores the value 7, and entry 0 on strip 2 covers the other end of the
        // list.
        UserInput::pick(strip(*m_fix, 1)->mPositionComboBox(), 7);
        UserInput::pick(strip(*m_fix, 2)->mPositionComboBox(), 0);
        UserInput::enter(WindowParts::delays(*m_fix)->mEditFL(), "20");
        UserInput::enter(bandEditor(*m_fix, 1)->mFreqEdit(), "19.7");
        UserInput::enter(bandEditor(*m_fix, 1)->mQEdit(), "0.4");
        UserInput::enter(bandEditor(*m_fix, 1)->mGainEdit(), "12");
        UserInput::enter(bandEditor(*m_fix, 2)->mFreqEdit(), "21000");
        UserInput::enter(bandEditor(*m_fix, 2)->mQEdit(), "20");
        auto* graph = m_fix->widget<EQPanel>("eqParams_eqpannel_pannel");
        // The graph is rendered once before the point's centre is read as the start of the drag.
        graph->grab();
        // mPoint() counts from 0: point 2 is band 3, whose value is read below at
        // AttributeID_ZK905_ChPEQ1 + 2.
        UserInput::drag(graph, graph->mPointSets().at(0)->mPoint(2)->mCenter().toPoint(), QPoint(0, 1000));
        UserInput::enter(highPass->mFreqEdit(), "19.6");
        UserInput::pick(highPass->mCurverTypeComboBox(), 2);
        // The button's number is not the slope's code. Button 3 sets SlopeType_48dB, while the
        // code 3 is what SlopeType_24dB reads as in theConnectReadOutIsHeldAsItCame.
        UserInput::click(highPass->mSlopeButton(3));
        UserInput::enter(lowPass->mFreqEdit(), "20600");

        const auto value = [this](int k) {
            return device().mGetAttributeValue(quint16(channelAttributeID(1, k)));
        };
        // Checked before the export, so a control that clipped its value is told apart from a file
        // that lost it.
        QCOMPARE(value(AttributeID_ZK905_ChGain).toFloat(), -60.0f);
        QCOMPARE(value(AttributeID_ZK905_ChInputRouting).toInt(), 7);
        QCOMPARE(value(AttributeID_ZK905_ChDelay).toFloat(), 20.0f);
        const EQPointValue band1 = value(AttributeID_ZK905_ChPEQ1).value<EQPointValue>();
        const EQPointValue band2 = value(AttributeID_ZK905_ChPEQ1 + 1).value<EQPointValue>();
        const EQPointValue band3 = value(AttributeID_ZK905_ChPEQ1 + 2).value<EQPointValue>();
        QCOMPARE((QVector<float>{band1.frequency, band1.q, band1.gain}), (QVector<float>{19.7f, 0.4f, 12.0f}));
        QCOMPARE((QVector<float>{band2.frequency, band2.q}), (QVector<float>{21000.0f, 20.0f}));
        QCOMPARE(float(band3.gain), -12.0f);  // the drag stops at the axis' end
        const EQPointValueSlope high = value(AttributeID_ZK905_ChHighPass).value<EQPointValueSlope>();
        QCOMPARE(high, (EQPointValueSlope{19.6f, SlopeType_48dB, CurverType_Butterworth}));
        QCOMPARE(float(value(AttributeID_ZK905_ChLowPass).value<EQPointValueSlope>().frequency), 20600.0f);

        m_saveAnswer = path("ends.sce");
        exportAction()->trigger();
        const QByteArray saved = fileBytes(path("ends.sce"));
        QCOMPARE(saved.size(), SceneSize);

        // The new window starts from its own defaults, and highPass, lowPass and graph point into
        // the old one and may not be used any more.
        startWindow();
        m_openAnswer = path("ends.sce");
        DialogScript none;
        importAction()->trigger();
        QVERIFY2(none.problems().isEmpty(), qPrintable(none.problems()));
        // The edit shows -60 dB as a word. The comparison of the two files below makes sure that
        // the number itself survived.
        QCOMPARE(strip(*m_fix, 1)->mGainEdit()->text(), QStringLiteral("关闭"));
        QCOMPARE(m_fix->widget<EQPanel>("eqParams_eqpannel_pannel")->mPointSets().at(0)->mPoint(2)->mY(), -12.0f);
        m_saveAnswer = path("again.sce");
        exportAction()->trigger();
        // Saving once more after the load proves every byte of the scene at once, including fields
        // no control here has touched. Hex text keeps a failure readable.
        QCOMPARE(fileBytes(path("again.sce")).toHex(' '), saved.toHex(' '));
    }

    // Whatever the amplifier reports at the ends its channel block can carry
    // is held, saved, and loaded back as it was, offline and connected. One
    // step beyond each end is refused: tst_BlockCodecs::sceneFieldRanges.
    void aSceneOfTheAmplifiersWireEndsLoadsBack_data()
    {
        QTest::addColumn<int>("channel");
        QTest::addColumn<int>("k");
        QTest::addColumn<QByteArray>("held");   // what the amplifier holds, as the PC writes it
        QTest::addColumn<QString>("expected");  // the parameter's value read out
        // Builds a one-byte value, so 0x80 and 0xFF keep their bit pattern although char may be
        // signed.
        const auto byte = [](int value) { return QByteArray(1, char(value)); };
        // Routing is read as a signed byte: 0xFF gives -1, 0x7F gives 127 and 0x80 gives -128, the
        // two ends of its range.
        QTest::newRow("routing 0xFF, none") << 2 << 0 << byte(0xFF) << "int -1";
        QTest::newRow("routing 8") << 3 << 0 << byte(8) << "int 8";
        QTest::newRow("routing 0x7F") << 4 << 0 << byte(0x7F) << "int 127";
        QTest::newRow("routing 0x80") << 5 << 0 << byte(0x80) << "int -128";
        // The gains of this row and the next are the ends of one byte of codes. From -12 to 13.5
        // dB are 25.5 dB over 255 steps, 0.1 dB each.
        QTest::newRow("gain code 0") << 1 << 8 << bandBytes(1000, -12, 4.3f)
                                     << "point type 0, 1000 Hz, -12 dB, Q 4.30000019";
        QTest::newRow("gain code 255") << 8 << 9 << bandBytes(1000, 13.5f, 4.3f)
                                       << "point type 0, 1000 Hz, 13.5 dB, Q 4.30000019";
        QTest::newRow("Q code 0") << 6 << 38 << bandBytes(20000, 0, 0) << "point type 0, 20000 Hz, 0 dB, Q 0";
        // The Q ends work the same way: code 0 is 0 and code 255 is 25.5, again 0.1 for each step.
        QTest::newRow("Q code 255") << 1 << 23 << bandBytes(160, 0, 25.5f) << "point type 0, 160 Hz, 0 dB, Q 25.5";
        // Slope and family are read as unsigned bytes, so 0xFF is 255 here and not -1 as it is for
        // the routing.
        QTest::newRow("high-pass slope and family 0xFF")
            << 7 << 5 << slopeBytes(50, 0xFF, 0xFF) << "filter 50 Hz, slope 255, family 255";
        QTest::newRow("low-pass slope and family 8 and 3")
            << 1 << 6 << slopeBytes(20600, 8, 3) << "filter 20600 Hz, slope 8, family 3";
    }
    void aSceneOfTheAmplifiersWireEndsLoadsBack()
    {
        QFETCH(int, channel);
        QFETCH(int, k);
        QFETCH(QByteArray, held);
        QFETCH(QString, expected);
        // Set before connecting, so the value enters the window through the read-out. Set later it
        // would stay unknown to the device.
        m_fix->amp().state().setValue(channel, k, held);
        QVERIFY(m_fix->connectAmplifier());
        QCOMPARE(valueText(channelValue(device(), channel, k)), expected);
        m_saveAnswer = path("amplifier.sce");
        exportAction()->trigger();
        const QByteArray saved = fileBytes(path("amplifier.sce"));
        QCOMPARE(saved.size(), SceneSize);

        // Offline the file is decoded by the window alone; connected it travels to the amplifier
        // and comes back through the block reads. Both ways must end in the same value and the
        // same file.
        for (bool connected : {false, true}) {
            // The fixture's amplifier is new as well and no longer holds the value set above, so
            // only the file can supply it.
            startWindow();
            if (connected)
                QVERIFY(m_fix->connectAmplifier());
            m_openAnswer = path("amplifier.sce");
            DialogScript none;
            importAction()->trigger();
            QVERIFY2(none.problems().isEmpty(), qPrintable(none.problems()));
            QVERIFY(m_fix->waitForIdle());
            // The amplifier must have received the file's very bytes, not a scene encoded afresh
            // from the parameters.
            if (connected)
                QCOMPARE(m_fix->amp().normal().lastScene().toHex(' '), saved.toHex(' '));
            QCOMPARE(valueText(channelValue(device(), channel, k)), expected);
            m_saveAnswer = path("again.sce");
            exportAction()->trigger();
            QCOMPARE(fileBytes(path("again.sce")).toHex(' '), saved.toHex(' '));
        }
    }

    // A scene is held as it came, over any state of the window: the controls
    // show its values as near as they can and never write them back; the
    // crossover limits, the frequency lock and the steps are the user's.
    void aLoadedSceneIsHeldAsItCame_data()
    {
        QTest::addColumn<bool>("connected");
        QTest::addColumn<int>("shown");      // the channel shown
        QTest::addColumn<QString>("before"); // what the user does first
        QTest::addColumn<int>("channel");    // the channel the file changes
        QTest::addColumn<QList<int>>("offsets");
        QTest::addColumn<QByteArrayList>("bytes");
        QTest::addColumn<QStringList>("shownTexts"); // control=text
        // Each state of the window is tried with and without a link, and the crossover and lock
        // rows also on channels 1, 3 and 6, since the controls are bound to the channel shown.
        for (bool connected : {false, true}) {
            const QByteArray how = connected ? ", connected" : ", offline";
            for (int shown : {1, 3, 6}) {
                const QByteArray on = " on channel " + QByteArray::number(shown);
                // The user's low-pass of 100 Hz lies below the 1000 Hz high-pass in the file. If
                // the limit between the two edits were applied while loading, one of the values
                // would be pushed aside.
                QTest::newRow("crossovers crossing the shown low-pass" + on + how)
                    << connected << shown << "low-pass 100 Hz" << shown << QList<int>{HighPass, LowPass}
                    << QByteArrayList{floatBytes(1000), floatBytes(20000)}
                    << QStringList{"high-pass=1000.0Hz", "low-pass=20000.0Hz"};
                // 19 and 22000 Hz lie outside the 19.6 and 20600 Hz that are typed as the edits'
                // ends in the test above. The edits show OFF for them and the frequencies stay in
                // the scene.
                QTest::newRow("the amplifier's own crossovers" + on + how)
                    << connected << shown << "" << shown << QList<int>{HighPass, LowPass}
                    << QByteArrayList{floatBytes(19.0f), floatBytes(22000)}
                    << QStringList{"high-pass=OFF", "low-pass=OFF"};
                QTest::newRow("the frequency lock on" + on + how)
                    << connected << shown << "lock" << shown << QList<int>{Band1}
                    << QByteArrayList{bandBytes(1000, 3, 2)} << QStringList{"band 1=1000.0", "band 1 Q=2.0"};
            }
            // Channel 1 is shown and channel 2 changes, so no control has anything to show. The
            // comparison of the saved bytes alone has to catch a wrong value.
            QTest::newRow("another channel's crossovers crossing" + how)
                << connected << 1 << "low-pass 100 Hz" << 2 << QList<int>{HighPass, LowPass}
                << QByteArrayList{floatBytes(1000), floatBytes(20000)} << QStringList{};
            QTest::newRow("delay and gain between their steps" + how)
                << connected << 1 << "" << 1 << QList<int>{Delay, Gain}
                << QByteArrayList{floatBytes(1.0f), floatBytes(-23.45f)}
                << QStringList{"delay=0.989", "gain=-23.5"};
            // The value 8 comes after the last position picked in these tests, 7. The box shows an
            // empty text and the routing byte remains 8.
            QTest::newRow("routing beyond the position list" + how)
                << connected << 1 << "" << 4 << QList<int>{Routing} << QByteArrayList{QByteArray(1, 8)}
                << QStringList{"position 4="};
        }
        // The device's block carries no dynamic EQ: only a file brings it.
        // Beyond the holders' four decimals, and beyond the edit's three.
        QTest::newRow("dynamic-EQ level 0.00004, offline")
            << false << 1 << "" << 1 << QList<int>{DynamicEQ1Level} << QByteArrayList{floatBytes(0.00004f)}
            << QStringList{"dynamic-EQ level=0.000"};
        // Band 2's level lies one band further: 459 + 19 = 478 in the block. It is read only after
        // the user switches to band 2, so that switching, too, must not write the rounded -19.000
        // back.
        QTest::newRow("dynamic-EQ level -19.0004, band 2 shown later, offline")
            << false << 1 << "" << 1 << QList<int>{DynamicEQ1Level + DynamicEQBandSize}
            << QByteArrayList{floatBytes(-19.0004f)} << QStringList{"dynamic-EQ band 2 level=-19.000"};
    }
    void aLoadedSceneIsHeldAsItCame()
    {
        QFETCH(bool, connected);
        QFETCH(int, shown);
        QFETCH(QString, before);
        QFETCH(int, channel);
        QFETCH(QList<int>, offsets);
        QFETCH(QByteArrayList, bytes);
        QFETCH(QStringList, shownTexts);
        if (connected)
            QVERIFY(m_fix->connectAmplifier());
        // The channel is chosen before anything is entered, because the filter edits and the lock
        // act on the channel shown.
        UserInput::click(channelButton(shown));
        if (before == "low-pass 100 Hz")
            UserInput::enter(filterPanel(false)->mFreqEdit(), "100");
        else if (before == "lock")
            UserInput::click(m_fix->widget<QAbstractButton>("eqs_checkBox_lockfq"));
        QVERIFY(m_fix->waitForIdle());
        // The test scene is made from the window's own state and differs from it only in the row's
        // bytes. Whatever else changes in the final file was then changed by the loading.
        m_saveAnswer = path("before.sce");
        exportAction()->trigger();
        QList<int> at;
        // Turns offsets within a block into offsets in the file. The high-pass of channel 3, for
        // example, is at 5 + 515 * 2 + 11 = 1046.
        for (int offset : offsets)
            at << sceneOffset(channel, offset);
        const QByteArray scene = withBytes(fileBytes(path("before.sce")), at, bytes);
        writeFile(path("scene.sce"), scene);

        m_openAnswer = path("scene.sce");
        DialogScript none;
        importAction()->trigger();
        QVERIFY2(none.problems().isEmpty(), qPrintable(none.problems()));
        QVERIFY(m_fix->waitForIdle());
        // Compared before the window saves anything again, so this shows what the import itself
        // sent.
        if (connected)
            QCOMPARE(m_fix->amp().normal().lastScene().toHex(' '), scene.toHex(' '));
        // The control's name is put in front of both texts, so a failure names the control. A row
        // such as "position 4=" expects an empty text.
        for (const QString& expected : shownTexts)
            QCOMPARE(expected.section('=', 0, 0) + '=' + shownText(expected.section('=', 0, 0)), expected);
        // Saved only after the controls were read, because reading may click a band button, and
        // that must leave the values alone as well.
        m_saveAnswer = path("after.sce");
        exportAction()->trigger();
        QCOMPARE(fileBytes(path("after.sce")).toHex(' '), scene.toHex(' '));
    }

    // What the amplifier reports on connecting is held as it came, whatever
    // the window showed before.
    void theConnectReadOutIsHeldAsItCame()
    {
        // Leaves the window with a low-pass below the high-pass it is about to receive and with
        // the frequency lock on, the two states that could bend incoming values.
        UserInput::enter(filterPanel(false)->mFreqEdit(), "100");
        UserInput::click(m_fix->widget<QAbstractButton>("eqs_checkBox_lockfq"));
        SimulatedAmplifierState& amp = m_fix->amp().state();
        // The amplifier is filled by numbers within the channel: 5 and 6 are the filters, 4 the
        // delay, 3 the gain and 0 the routing, as the checks by attribute name below confirm.
        amp.setValue(1, 5, slopeBytes(1000, SlopeType_24dB, CurverType_Bessel));
        amp.setValue(1, 6, slopeBytes(20000, SlopeType_24dB, CurverType_Bessel));
        amp.setBand(1, 1, 1000, 3, 2);
        amp.setFloat(1, 4, 1.0f);
        amp.setFloat(1, 3, -23.45f);
        amp.setByte(1, 0, 8);
        QVERIFY(m_fix->connectAmplifier());
        QCOMPARE(valueText(channelValue(device(), 1, AttributeID_ZK905_ChHighPass)),
                 QStringLiteral("filter 1000 Hz, slope 3, family 1"));
        QCOMPARE(valueText(channelValue(device(), 1, AttributeID_ZK905_ChLowPass)),
                 QStringLiteral("filter 20000 Hz, slope 3, family 1"));
        QCOMPARE(valueText(channelValue(device(), 1, AttributeID_ZK905_ChPEQ1)),
                 QStringLiteral("point type 0, 1000 Hz, 3 dB, Q 2"));
        QCOMPARE(valueText(channelValue(device(), 1, AttributeID_ZK905_ChDelay)), QStringLiteral("float 1"));
        // The float nearest to -23.45. The edit shows -23.5, so a value written back from it would
        // differ here.
        QCOMPARE(valueText(channelValue(device(), 1, AttributeID_ZK905_ChGain)), QStringLiteral("float -23.4500008"));
        QCOMPARE(valueText(channelValue(device(), 1, AttributeID_ZK905_ChInputRouting)), QStringLiteral("int 8"));
        const QStringList shown = {"high-pass", "low-pass", "band 1", "band 1 Q", "delay", "gain", "position 1"};
        QStringList texts;
        for (const QString& control : shown)
            texts << shownText(control);
        // What the same values look like in the controls: 1 appears as 0.989, -23.45 as -23.5, and
        // routing 8 leaves the position empty.
        QCOMPARE(texts, (QStringList{"1000.0Hz", "20000.0Hz", "1000.0", "2.0", "0.989", "-23.5", ""}));
    }

    // A scene imported while a connect or a disconnect runs would be lost to
    // the read-out or the closing link: it is refused with a message, and
    // nothing is changed or sent.
    void aSceneImportedWhileConnectingOrDisconnectingIsRefused_data()
    {
        QTest::addColumn<bool>("connecting");
        QTest::addColumn<QString>("during");
        QTest::addColumn<QString>("after");
        QTest::newRow("connecting") << true << "connecting" << "connected";
        QTest::newRow("disconnecting") << false << "disconnecting" << "disconnected";
    }
    void aSceneImportedWhileConnectingOrDisconnectingIsRefused()
    {
        QFETCH(bool, connecting);
        QFETCH(QString, during);
        QFETCH(QString, after);
        m_openAnswer = otherScene();
        // The link for the disconnecting row is made before the reply is delayed, so only the step
        // under test is slowed down.
        if (!connecting)
            QVERIFY(m_fix->connectAmplifier());
        device().mClearModified();
        // With one reply held back the window stays between its two states while the import is
        // tried. It has to be set before the button is clicked.
        m_fix->amp().delayReply(300, SimulatedFrame::at(0, 3));
        if (connecting)
            QVERIFY(m_fix->clickConnect());
        else
            UserInput::click(m_fix->widget<QPushButton>("title_btn_disconnect"));
        // Makes sure the import really meets a link in passing and not one that has already
        // settled.
        QCOMPARE(connectionLook(), during);
        const QList<QVariant> before = parameterValues(device());

        DialogScript script;
        script.click("FormVersion", "title_btn_close");
        importAction()->trigger();
        QVERIFY2(script.problems().isEmpty(), qPrintable(script.problems()));
        QCOMPARE(script.texts(), (QStringList{"提示", "正在连接或断开，请稍后再导入"}));
        // The snapshot's index is the attribute ID, so this compares the gain with its value from
        // just before the import.
        QCOMPARE(gainOfChannel2(device())->mGetValue(), before.at(channelAttributeID(2, AttributeID_ZK905_ChGain)));
        QVERIFY(!device().mIsModified());

        // The wait of up to 3 seconds leaves ample room for the delayed reply. Only afterwards can
        // the checks below rule out that the scene was kept back and sent later.
        QVERIFY(QTest::qWaitFor([&] { return connectionLook() == after; }, 3000));
        QVERIFY(m_fix->waitForIdle());
        QVERIFY(m_fix->framesAt(0, 5).isEmpty());
        QCOMPARE(m_fix->amp().normal().scenesApplied(), 0);
        // The refused file holds -6 dB for this strip, so 0 shows that it never reached the
        // control.
        QCOMPARE(WindowParts::strip(*m_fix, 2)->mGainEdit()->mGetValue(), 0.0f);
    }

    // Without a link the import goes straight into the parameters, so the gain can be read as soon
    // as trigger() returns, with no waiting for idle.
    void loadingWhileDisconnectedDecodesTheScene()
    {
        m_openAnswer = otherScene();
        DialogScript none;
        importAction()->trigger();
        QVERIFY2(none.problems().isEmpty(), qPrintable(none.problems()));
        QCOMPARE(m_dialogFilters, QStringList{"*.sce"});
        QCOMPARE(gainOfChannel2(device())->mGetValue().toFloat(), -6.0f);
        // A loaded scene counts as an unsaved change, so closing the window after it would ask.
        QVERIFY(device().mIsModified());
    }

    // The bytes go to the device as a header and pieces; the channels the
    // device then holds are read back.
    void loadingWhileConnectedUploadsTheScene()
    {
        m_openAnswer = otherScene();
        QVERIFY(m_fix->connectAmplifier());
        // Connecting has read the channel blocks already. Without clearing, blockReads() would
        // list those reads along with the ones after the upload.
        m_fix->amp().clearFrames();
        importAction()->trigger();
        QVERIFY(m_fix->waitForIdle());
        const QList<SimulatedFrame> upload = m_fix->framesAt(0, 5);
        // One header and 22 pieces. The header announces the length with the low byte first: 4125
        // is 0x101d, which gives 1d 10 00 00.
        QCOMPARE(upload.size(), 23);
        QCOMPARE(upload.first().payload, QByteArray::fromHex("1d100000"));
        QCOMPARE(m_fix->amp().normal().scenesApplied(), 1);
        QCOMPARE(blockReads(), ChannelBlocks);
        QCOMPARE(gainOfChannel2(device())->mGetValue().toFloat(), -6.0f);
    }

    // Both ways of closing ask about unsaved changes; a "是" whose scene does
    // not reach a file keeps the window open.
    void closingAsksAboutUnsavedChanges_data()
    {
        QTest::addColumn<QString>("way");
        QTest::addColumn<bool>("changed");
        QTest::addColumn<QStringList>("dialogs"); // class/button, in order
        QTest::addColumn<QString>("fileName");   // "-": no file dialog, "": cancelled
        QTest::addColumn<bool>("closes");
        QTest::addColumn<bool>("saved");
        // The button names do not tell what they answer: in this form main_btn_clear is 是 and
        // main_btn_defualt, used below, is 否.
        const QString yes = "CloseQuestionForm/main_btn_clear";
        // The same seven cases run for both ways, because a close button and a close event from
        // outside enter the window by different paths.
        for (const QString way : {"close button", "window manager"}) {
            const QByteArray name = way.toUtf8() + ": ";
            QTest::newRow(name + "nothing unsaved") << way << false << QStringList() << "-" << true << false;
            QTest::newRow(name + "否") << way << true << QStringList{"CloseQuestionForm/main_btn_defualt"} << "-"
                                      << true << false;
            QTest::newRow(name + "取消") << way << true << QStringList{"CloseQuestionForm/main_btn_cancel"} << "-"
                                        << false << false;
            QTest::newRow(name + "question closed") << way << true << QStringList{"CloseQuestionForm/title_btn_close"}
                                                    << "-" << false << false;
            QTest::newRow(name + "是") << way << true << QStringList{yes} << "scene" << true << true;
            QTest::newRow(name + "是, file dialog cancelled") << way << true << QStringList{yes} << "" << false << false;
            // The save fails in a folder that does not exist, so a second box reports it. It needs
            // its own click in the script, after the one on the question.
            QTest::newRow(name + "是, scene not written")
                << way << true << QStringList{yes, "FormVersion/title_btn_close"} << "missing/scene" << false << false;
        }
    }
    void closingAsksAboutUnsavedChanges()
    {
        QFETCH(QString, way);
        QFETCH(bool, changed);
        QFETCH(QStringList, dialogs);
        QFETCH(QString, fileName);
        QFETCH(bool, closes);
        QFETCH(bool, saved);
        // The start itself must not count as a change, or the row without unsaved changes would be
        // asked about some.
        device().mClearModified();
        if (changed)
            changeSomething();
        // The two markers are kept as they are, since path() would turn them into names in the
        // folder. A real name is completed: "scene" is saved as scene.sce, which is looked for
        // below.
        m_saveAnswer = fileName.isEmpty() || fileName == "-" ? fileName : path(fileName);
        DialogScript script;
        for (const QString& dialog : dialogs)
            script.click(dialog.section('/', 0, 0), dialog.section('/', 1));

        if (way == "close button")
            m_fix->widget<QPushButton>("title_btn_close")->click();
        else
            window().windowHandle()->close();

        QVERIFY2(script.problems().isEmpty(), qPrintable(script.problems()));
        // A recorded filter means a file dialog was asked. It has to happen once after 是 and not
        // at all in the other rows.
        QCOMPARE(m_dialogFilters.size(), fileName == "-" ? 0 : 1);
        QCOMPARE(window().isVisible(), !closes);
        QCOMPARE(QFile::exists(path("scene.sce")), saved);
        // Only a written scene clears the mark. Closing with 否 drops the window and leaves the
        // change marked.
        QCOMPARE(device().mIsModified(), changed && !saved);
    }

    // The device's preset slot checks its recall entry; a store command, or
    // a slot without an entry, changes nothing.
    void presetFromTheDeviceChecksItsEntry_data()
    {
        QTest::addColumn<int>("before"); // 0: none
        QTest::addColumn<int>("mode");
        QTest::addColumn<QStringList>("checked");
        QTest::newRow("15") << 0 << 15 << QStringList{"摇滚"};
        QTest::newRow("8") << 0 << 8 << QStringList{"大厅"};
        QTest::newRow("user slot 1") << 0 << 1 << QStringList{"1"};
        QTest::newRow("user slot 6") << 0 << 6 << QStringList{"6"};
        QTest::newRow("0") << 0 << 0 << QStringList();
        QTest::newRow("7") << 0 << 7 << QStringList();
        QTest::newRow("16") << 0 << 16 << QStringList();
        // The value goes in as the int 131, while the store row below uses the negative form, -126
        // for 0x82. Neither may check an entry.
        QTest::newRow("0x83") << 0 << 0x83 << QStringList();
        QTest::newRow("16 after 15") << 15 << 16 << QStringList{"摇滚"};
        // A store command comes after a recall here, so the entry recalled before has to stay
        // checked.
        QTest::newRow("a store after 15") << 15 << -126 << QStringList{"摇滚"};
        QTest::newRow("9 after 15") << 15 << 9 << QStringList{"古典"};
    }
    void presetFromTheDeviceChecksItsEntry()
    {
        QFETCH(int, before);
        QFETCH(int, mode);
        QFETCH(QStringList, checked);
        ZrDeviceAttribute* preset = device().mGetAttribute(AttributeID_ZK905_Mode);
        // With 0 the first step is left out and the slot keeps its start state, in which no entry
        // is checked.
        if (before)
            preset->mSetValue(before);
        preset->mSetValue(mode);
        // The menu follows the parameter at once: nothing is triggered or waited for between
        // setting the slot and reading the checks.
        QCOMPARE(checkedPresets(), checked);
    }

    void presetEntriesWriteTheSlot_data()
    {
        QTest::addColumn<int>("menu"); // 0: recall, 1: store
        QTest::addColumn<int>("data");
        QTest::addColumn<int>("value");
        QTest::addColumn<QByteArray>("payload");
        QTest::addColumn<QList<int>>("blocks");
        QTest::addColumn<QStringList>("checked");
        // The byte sent is 0x82, or 130; read as a signed byte that is 130 - 256 = -126, the value
        // the entry and the parameter hold. Storing leaves the sound as it is, so no block is read
        // again.
        QTest::newRow("store into slot 2") << 1 << -126 << -126 << QByteArray::fromHex("82") << QList<int>()
                                           << QStringList();
        QTest::newRow("recall 摇滚") << 0 << 15 << 15 << QByteArray::fromHex("0f") << ChannelBlocks
                                    << QStringList{"摇滚"};
        QTest::newRow("recall user slot 3") << 0 << 3 << 3 << QByteArray::fromHex("03") << ChannelBlocks
                                           << QStringList{"3"};
    }
    void presetEntriesWriteTheSlot()
    {
        QFETCH(int, menu);
        QFETCH(int, data);
        QFETCH(int, value);
        QFETCH(QByteArray, payload);
        QFETCH(QList<int>, blocks);
        QFETCH(QStringList, checked);
        QVERIFY(m_fix->connectAmplifier());
        // Channel 3 is selected so that the last check means something: without this, channel 1
        // might just have been selected all along.
        channelButton(3)->click();
        m_fix->amp().clearFrames();

        presetAction(menu, data)->trigger();
        QVERIFY(m_fix->waitForIdle());
        const QList<SimulatedFrame> written = m_fix->framesAt(0, 6);
        // Exactly one write is expected, so a value echoed back by the changed parameter would
        // fail.
        QCOMPARE(written.size(), 1);
        QCOMPARE(written.first().payload, payload);
        QCOMPARE(device().mGetAttributeValue(AttributeID_ZK905_Mode).toInt(), value);
        // A recall gives the amplifier new channel values, so all eight blocks have to be read
        // again for the window to match it.
        QCOMPARE(blockReads(), blocks);
        QCOMPARE(checkedPresets(), checked);
        QVERIFY(channelButton(1)->isChecked());
    }

    void factoryResetOnlyWithOK_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QByteArray>("frame");
        QTest::addColumn<QList<int>>("blocks");
        // The whole frame is compared here and not just its payload. Afterwards block 0 is read
        // too, as a reset reaches further than the channels.
        QTest::newRow("是") << "main_btn_ok" << QByteArray::fromHex("e0a20500b70001cc64") << AllBlocks;
        QTest::newRow("否") << "main_btn_cancel" << QByteArray() << QList<int>();
        QTest::newRow("closed") << "title_btn_close" << QByteArray() << QList<int>();
    }
    void factoryResetOnlyWithOK()
    {
        QFETCH(QString, button);
        QFETCH(QByteArray, frame);
        QFETCH(QList<int>, blocks);
        QVERIFY(m_fix->connectAmplifier());
        m_fix->amp().clearFrames();
        DialogScript script;
        script.click("ResetEQDialog", button);
        m_fix->widget<QPushButton>("title_btn_option")->menu()->actions().at(2)->trigger();
        QVERIFY2(script.problems().isEmpty(), qPrintable(script.problems()));
        QVERIFY(m_fix->waitForIdle());
        const QList<SimulatedFrame> reset = m_fix->framesAt(0, 1);
        // An empty expected frame stands for "no reset sent", so closing the question counts the
        // same as answering 否.
        QCOMPARE(reset.size(), frame.isEmpty() ? 0 : 1);
        if (!frame.isEmpty())
            QCOMPARE(reset.first().bytes, frame);
        QCOMPARE(blockReads(), blocks);
    }

    // "所有" needs a second yes; "当前" is the selected channel.
    void eqResetWritesAllOrTheSelectedChannel_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("channel");
        QTest::addColumn<QStringList>("dialogs");
        QTest::addColumn<int>("index"); // 0: nothing written
        QTest::addColumn<int>("value");
        // In this form main_btn_clear stands for all channels and main_btn_defualt for the
        // selected one. Only the first leads to the second question, hence two clicks here and one
        // in the list below.
        const QStringList all = {"ResetOutputForm/main_btn_clear", "ResetEQDialog/main_btn_ok"};
        const QStringList current = {"ResetOutputForm/main_btn_defualt"};
        // Each reset button writes to its own place, 7 or 23. The value is 255 for all channels
        // and otherwise the channel's number.
        QTest::newRow("all") << "eqParams_btn_reset" << 1 << all << 7 << 255;
        QTest::newRow("all, second button") << "eqParams_btn_m1" << 1 << all << 23 << 255;
        QTest::newRow("current, channel 3") << "eqParams_btn_reset" << 3 << current << 7 << 3;
        QTest::newRow("current, channel 8") << "eqParams_btn_reset" << 8 << current << 7 << 8;
        QTest::newRow("current, second button") << "eqParams_btn_m1" << 5 << current << 23 << 5;
        QTest::newRow("all, then 否") << "eqParams_btn_reset" << 1
                                     << QStringList{"ResetOutputForm/main_btn_clear", "ResetEQDialog/main_btn_cancel"}
                                     << 0 << 0;
        QTest::newRow("取消") << "eqParams_btn_reset" << 1 << QStringList{"ResetOutputForm/main_btn_cancel"} << 0 << 0;
    }
    void eqResetWritesAllOrTheSelectedChannel()
    {
        QFETCH(QString, button);
        QFETCH(int, channel);
        QFETCH(QStringList, dialogs);
        QFETCH(int, index);
        QFETCH(int, value);
        QVERIFY(m_fix->connectAmplifier());
        // The reset takes its channel from the selected button, so this comes first. Frames it may
        // cause are cleared before the reset is tried.
        channelButton(channel)->click();
        m_fix->amp().clearFrames();
        DialogScript script;
        for (const QString& dialog : dialogs)
            script.click(dialog.section('/', 0, 0), dialog.section('/', 1));
        m_fix->widget<QPushButton>(button)->click();
        QVERIFY2(script.problems().isEmpty(), qPrintable(script.problems()));
        QVERIFY(m_fix->waitForIdle());

        // Both places are gathered into one list. A single frame in it therefore also shows that
        // the other button's reset was not sent.
        QList<SimulatedFrame> resets = m_fix->framesAt(0, 7) + m_fix->framesAt(0, 23);
        QCOMPARE(resets.size(), index ? 1 : 0);
        if (index) {
            QCOMPARE(int(resets.first().index), index);
            // One byte: 255 becomes 0xFF, and channel 3 becomes 0x03.
            QCOMPARE(resets.first().payload, QByteArray(1, char(value)));
            // Even a reset of one channel is followed by reading all eight channel blocks.
            QCOMPARE(blockReads(), ChannelBlocks);
        }
    }
};

// The test class is declared in this source file itself, so its moc code has to be included below,
// after the class is complete.
QTEST_MAIN(tst_MainWindowScenes)
#include "tst_MainWindowScenes.moc"
