/*
 * Starts a Chinese window on a simulated amplifier and gives tests its scene menu, its shown
 * values and the block requests that reached the amplifier. Both file dialogs answer from strings
 * that the test sets beforehand, and they note the filter they were asked with. checkLoadsBack()
 * joins these parts: it imports a file, waits for idle, compares the amplifier and the window,
 * then exports and compares the bytes.
 */
#include "tests/mainwindow/support/SceneWindow.h"

#include "tests/mainwindow/support/DialogScript.h"
#include "tests/mainwindow/support/DynamicEQControls.h"
#include "tests/mainwindow/support/SceneBytes.h"
#include "tests/mainwindow/support/UserInput.h"
#include "tests/mainwindow/support/WindowParts.h"

#include "controls/editors/ZrCombinationWidgetCH.h"
#include "controls/editors/ZrCombinationWidgetEQParams.h"
#include "controls/editors/ZrCombinationWidgetFilter.h"
#include "controls/editors/ZrCombinationWidgetSC.h"
#include "controls/widgets/ZrLineEdit.h"
#include "controls/widgets/ZrRadioButton.h"
#include "device/parameters/AttributeID.h"
#include "device/parameters/ZrDeviceAttribute.h"
#include "platform/VersionBlock.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QPushButton>
#include <QtTest>

const QList<int> SceneWindow::ChannelBlocks = {1, 2, 3, 4, 5, 6, 7, 8};
// Block 0 is the system block and comes second, after channel 1. The order counts, because
// blockReads() keeps the order of arrival.
const QList<int> SceneWindow::AllBlocks = {1, 0, 2, 3, 4, 5, 6, 7, 8};

SceneWindow::SceneWindow()
{
    if (!m_dir.isValid())
        qFatal("SceneWindow: no temporary folder: %s", qPrintable(m_dir.errorString()));
    // Registered before the window is built, since the language is chosen at its start.
    MainWindowFixture::registerChineseStart();
    startWindow();
}

SceneWindow::~SceneWindow()
{
    // The window ends before the version block it was started with is taken away.
    m_fix.reset();
    clearVersionBlocks();
}

void SceneWindow::startWindow()
{
    // The old fixture must be gone before a new one is made: its destructor clears the global
    // backend and hot-plug factory, and would otherwise clear those of the new one.
    m_fix.reset();
    m_fix = std::make_unique<MainWindowFixture>();
    form().mSetFileNameQuestions(fileDialog(&m_saveAnswer), fileDialog(&m_openAnswer));
}

ZK905Form::FileNameQuestion SceneWindow::fileDialog(const QString* answer)
{
    // The answer is read through the pointer at the time of the question, so answerSave() and
    // answerOpen() also work on a window already running.
    return [this, answer](QWidget*, const QString&, const QString&, const QString& filter) {
        m_dialogFilters << filter;
        if (*answer == QLatin1String("-"))
            qWarning("a file dialog was asked that should not be");
        // The mark "-" never reaches the window as a file name; it gets an empty string, as from a
        // cancelled dialog.
        return *answer == QLatin1String("-") ? QString() : *answer;
    };
}

QMenu* SceneWindow::sceneMenu()
{
    return m_fix->widget<QPushButton>("title_btn_scenes")->menu();
}

QAction* SceneWindow::importAction()
{
    // Found by position, with separators counted, so an entry added above it in the menu shifts
    // the number.
    return sceneMenu()->actions().at(3);
}

QAction* SceneWindow::exportAction()
{
    return sceneMenu()->actions().at(4);
}

QAction* SceneWindow::presetAction(int menu, int data)
{
    for (QAction* action : sceneMenu()->actions().at(menu)->menu()->actions()) {
        // A separator without data would read as 0 and be taken for the preset with data 0.
        if (!action->isSeparator() && action->data().toInt() == data)
            return action;
    }
    qFatal("SceneWindow: no preset action with the data %d", data);
    return nullptr;
}

QStringList SceneWindow::checkedPresets()
{
    QStringList checked;
    for (QAction* action : sceneMenu()->actions().at(0)->menu()->actions()) {
        if (action->isChecked())
            checked << action->text();
    }
    return checked;
}

QAbstractButton* SceneWindow::channelButton(int channel)
{
    return m_fix->widget<ZrCombinationWidgetCH>(QStringLiteral("main_widget_ch%1").arg(channel))->mChannelButton();
}

ZrCombinationWidgetFilter* SceneWindow::filterPanel(bool highPass)
{
    return m_fix->widget<ZrCombinationWidgetFilter>(highPass ? "main_widget_HFilter" : "main_widget_LFilter");
}

QString SceneWindow::shownText(const QString& control)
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
        // The click stays in force: band 2 is still the chosen one after this returns, and a later
        // "dynamic-EQ level" reads that band.
        UserInput::click(DynamicEQControls::bandButton(*m_fix, 2));
        return DynamicEQControls::levelEdit(*m_fix)->text();
    }
    // The number after the space is the strip, so "position 3" reads strip 3.
    if (control.startsWith("position "))
        return WindowParts::strip(*m_fix, control.section(' ', 1).toInt())->mPositionComboBox()->currentText();
    qFatal("SceneWindow: no control %s", qPrintable(control));
    return QString();
}

QString SceneWindow::connectionLook()
{
    auto* connect = m_fix->widget<QPushButton>("title_btn_connect");
    auto* disconnect = m_fix->widget<QPushButton>("title_btn_disconnect");
    // One button is taken to be hidden while the other shows, and a disabled one means its action
    // is under way. isHidden() asks about the button itself, whatever the state of the window
    // around it.
    if (!connect->isHidden())
        return connect->isEnabled() ? "disconnected" : "connecting";
    return disconnect->isEnabled() ? "connected" : "disconnecting";
}

QList<int> SceneWindow::blockReads()
{
    QList<int> blocks;
    // The first payload byte names the block. It is read unsigned, so no block can be mistaken for
    // the -1 of an empty payload.
    for (const SimulatedFrame& frame : m_fix->framesAt(0, 4))
        blocks << (frame.payload.isEmpty() ? -1 : quint8(frame.payload.at(0)));
    return blocks;
}

QList<QVariant> SceneWindow::parameterValues()
{
    QList<QVariant> values;
    for (quint16 id = 0; id < AttributeCount_ZK905; ++id)
        values << device().mGetAttributeValue(id);
    return values;
}

ZrDeviceAttribute* SceneWindow::gainOfChannel2(ZrVirtualDeviceZK905& device)
{
    return device.mGetAttribute(quint16(channelAttributeID(2, AttributeID_ZK905_ChGain)));
}

void SceneWindow::changeSomething()
{
    gainOfChannel2(device())->mSetValue(-6.0f);
}

// A read-only folder; root writes there all the same, so for root a folder of
// /proc, which takes no files.
QString SceneWindow::unwritableFolder()
{
    const QString folder = path("read-only");
    QDir().mkpath(folder);
    // The owner keeps the right to read and enter the folder but not to write; the probe file then
    // shows whether that holds for this user.
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
    QFile probe(folder + "/probe");
    if (!probe.open(QIODevice::WriteOnly))
        return folder;
    probe.remove();
    return QStringLiteral("/proc/sys");
}

QString SceneWindow::otherScene()
{
    // A model of its own, apart from the window's, so making the file changes nothing the test
    // looks at.
    ZrVirtualDeviceZK905 other;
    if (!other.mLoadFile(QStringLiteral(":/Resource/defualt.sce")))
        qFatal("SceneWindow: no default scene");
    gainOfChannel2(other)->mSetValue(-6.0f);
    if (!other.mSaveFile(path("other.sce")))
        qFatal("SceneWindow: cannot save the other scene");
    return path("other.sce");
}

void SceneWindow::checkLoadsBack(const QString& name, bool connected, const std::function<void()>& checkShown)
{
    // The bytes are taken before the import, so both later comparisons are against the file as it
    // was.
    const QByteArray file = SceneBytes::fileBytes(path(name));
    answerOpen(path(name));
    DialogScript none;
    importAction()->trigger();
    QVERIFY2(none.problems().isEmpty(), qPrintable(none.problems()));
    QVERIFY(m_fix->waitForIdle());
    // Compared only after the wait, when no write to the amplifier is still queued. Hex text makes
    // a mismatch readable in the log.
    if (connected)
        QCOMPARE(m_fix->amp().normal().lastScene().toHex(' '), file.toHex(' '));
    checkShown();
    // A failed check inside checkShown() returns only from that callback, so it has to be asked
    // for here.
    if (QTest::currentTestFailed())
        return;
    answerSave(path("again.sce"));
    exportAction()->trigger();
    QCOMPARE(SceneBytes::fileBytes(path("again.sce")).toHex(' '), file.toHex(' '));
}
