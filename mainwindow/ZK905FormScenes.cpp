#include "mainwindow/ZK905Form.h"

#include "ui_ZK905Form.h"

#include "device/parameters/AttributeID.h"
#include "device/parameters/RangeRefusal.h"
#include "device/parameters/ZrDeviceAttribute.h"
#include "device/parameters/ZrDeviceAttributeMode.h"
#include "dialogs/CloseQuestionForm.h"

#include <QAction>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>

#include <algorithm>

namespace {

const QString SceneFilter = QStringLiteral("*.sce");
const QString SceneSuffix = QStringLiteral(".sce");

constexpr int AllChannels = 255;
constexpr int DynamicEQFields = 3; // work mode, level, point

// As short as it reads exactly: 6, 21500, 19.7, 0.04, nan.
QString number(float value)
{
    return QString::number(double(value), 'g', 7);
}

QString withUnit(const QString& number, const QString& unit)
{
    return unit.isEmpty() ? number : number + QLatin1Char(' ') + unit;
}

// The box's label holds one line; one of several lines grows about it.
void growAboutItsMiddle(QLabel* label)
{
    label->ensurePolished();
    const QRect line = label->geometry();
    const int height = label->sizeHint().height();
    label->setGeometry(line.x(), line.center().y() - height / 2, line.width(), height);
}

QString partName(RangeRefusal::Part part)
{
    switch (part) {
    case RangeRefusal::Part_Frequency:
        return ZK905Form::tr("频率");
    case RangeRefusal::Part_Gain:
        return ZK905Form::tr("增益");
    case RangeRefusal::Part_Q:
        return ZK905Form::tr("Q值");
    case RangeRefusal::Part_Type:
        return ZK905Form::tr("类型");
    default:
        return QString();
    }
}

QString valueUnit(const SceneRefusal& refusal)
{
    switch (refusal.range.part) {
    case RangeRefusal::Part_Frequency:
        return QStringLiteral("Hz");
    case RangeRefusal::Part_Gain:
        return QStringLiteral("dB");
    case RangeRefusal::Part_Value:
        break;
    default:
        return QString();
    }
    if (refusal.k == AttributeID_ZK905_ChGain)
        return QStringLiteral("dB");
    if (refusal.k == AttributeID_ZK905_ChDelay)
        return QStringLiteral("ms");
    return QString();
}

} // namespace

QString ZK905Form::mAskSaveFileNameByDialog(QWidget* parent, const QString& caption, const QString& dir,
                                            const QString& filter)
{
    return QFileDialog::getSaveFileName(parent, caption, dir, filter);
}

QString ZK905Form::mAskOpenFileNameByDialog(QWidget* parent, const QString& caption, const QString& dir,
                                            const QString& filter)
{
    return QFileDialog::getOpenFileName(parent, caption, dir, filter);
}

void ZK905Form::mSetFileNameQuestions(FileNameQuestion askSave, FileNameQuestion askOpen)
{
    m_askSaveFileName = std::move(askSave);
    m_askOpenFileName = std::move(askOpen);
}

void ZK905Form::mDealSaveFile()
{
    mSaveSceneToFile();
    m_sceneSaveDialog.hide();
}

void ZK905Form::mDealLoadFile()
{
    const QString path = m_askOpenFileName(nullptr, QString(), QString(), SceneFilter);
    if (!path.isEmpty() && !m_device->mLoadFile(path))
        mShowSceneMessage(mSceneLoadError(path));
    m_sceneLoadDialog.hide();
}

// True once the scene is in a file; a value a scene file cannot hold, a
// cancelled dialog or a file that could not be written is false, and the
// modified flag stays as it was. Such a value is named before a file is
// asked for, so the user can set it first.
bool ZK905Form::mSaveSceneToFile()
{
    if (const auto refusal = m_device->mSceneRefusal()) {
        mShowSceneMessage(mSceneRefusalText(*refusal));
        return false;
    }
    const QString path = mAskSceneFileNameToSave();
    if (path.isEmpty())
        return false;
    if (!m_device->mSaveFile(path)) {
        mShowSceneMessage(tr("场景文件保存失败"));
        return false;
    }
    return true;
}

// The dialog adds no suffix here: a name typed without one gets ".sce". The
// dialog asked about replacing the name typed, not this one, so an existing
// file of that name is replaced only when the user says so.
QString ZK905Form::mAskSceneFileNameToSave()
{
    const QString typed = m_askSaveFileName(nullptr, QString(), QString(), SceneFilter);
    if (typed.isEmpty() || !QFileInfo(typed).suffix().isEmpty())
        return typed;
    const QString path = typed + SceneSuffix;
    if (QFileInfo::exists(path) && !mConfirmReplace(QFileInfo(path).fileName()))
        return QString();
    return path;
}

bool ZK905Form::mConfirmReplace(const QString& fileName)
{
    ResetEQDialog question;
    question.mSet2FUpText(tr("%1 已存在").arg(fileName));
    question.mSet2FBottomText(tr("是否替换？"));
    return question.exec() != 0;
}

// The model only says that the file was refused; the window tells why. A
// scene is refused while a connect or disconnect runs, whose read-out or
// closing link would lose it; the user imports it again afterwards.
QString ZK905Form::mSceneLoadError(const QString& path) const
{
    const int state = m_device->mGetConnectState();
    if (state == ConnectState_Connecting || state == ConnectState_Disconnecting)
        return tr("正在连接或断开，请稍后再导入");
    const QFileInfo file(path);
    if (file.isFile() && file.isReadable())
        return tr("不是场景文件");
    return tr("场景文件无法读取");
}

// A scene sent while connected that the amplifier did not take (a piece
// refused, the link lost): the model and the window hold what they held.
void ZK905Form::mShowSceneNotTaken()
{
    mShowSceneMessage(tr("场景未能载入功放"));
}

// The value as it is held and the range that loads, as the check has them.
QString ZK905Form::mSceneRefusalText(const SceneRefusal& refusal)
{
    const QString unit = valueUnit(refusal);
    const RangeRefusal& range = refusal.range;
    return tr("场景文件保存失败：\n%1 %2为 %3，\n只能载入 %4 至 %5，请改后再保存")
        .arg(QStringLiteral("CH%1").arg(refusal.channel), mSceneValueName(refusal),
             withUnit(number(range.value), unit), number(range.minimum), withUnit(number(range.maximum), unit));
}

// What the window calls the value: the strip's gain, a filter's frequency,
// a band's or a dynamic-EQ band's part (the routing byte and the switches
// are never refused).
QString ZK905Form::mSceneValueName(const SceneRefusal& refusal)
{
    const int k = refusal.k;
    switch (k) {
    case AttributeID_ZK905_ChGain:
        return tr("增益");
    case AttributeID_ZK905_ChDelay:
        return tr("延时");
    case AttributeID_ZK905_ChHighPass:
        return tr("高通滤波器频率");
    case AttributeID_ZK905_ChLowPass:
        return tr("低通滤波器频率");
    default:
        break;
    }
    const RangeRefusal::Part part = refusal.range.part;
    if (k >= AttributeID_ZK905_ChPEQ1 && k <= AttributeID_ZK905_ChPEQ31)
        return QStringLiteral("EQ%1 ").arg(k - AttributeID_ZK905_ChPEQ1 + 1) + partName(part);
    const int field = (k - AttributeID_ZK905_ChDEQ1Mode) % DynamicEQFields;
    const QString name = field == 0 ? tr("工作模式") : field == 1 ? tr("电平") : partName(part);
    return QStringLiteral("DEQ%1 ").arg((k - AttributeID_ZK905_ChDEQ1Mode) / DynamicEQFields + 1) + name;
}

void ZK905Form::mShowSceneMessage(const QString& text)
{
    FormVersion message;
    QLabel* label = message.mGetTextLabel();
    label->setText(text);
    if (text.contains(QLatin1Char('\n')))
        growAboutItsMiddle(label);
    message.exec();
}

// The question is closeEvent's, so the window manager's close asks it too.
void ZK905Form::mDealClose()
{
    close();
}

// Nothing unsaved is thrown away without the user's "否".
bool ZK905Form::mMayClose()
{
    if (!m_device->mIsModified())
        return true;
    CloseQuestionForm question;
    switch (question.exec()) {
    case CloseQuestionResult_Save:
        return mSaveSceneToFile();
    case CloseQuestionResult_Discard:
        return true;
    default:
        return false;
    }
}

// The action's data is the slot, with the top bit set for storing.
void ZK905Form::mDealMode()
{
    auto* action = qobject_cast<QAction*>(sender());
    if (!action)
        return;
    m_device->mGetAttribute(AttributeID_ZK905_Mode)->mSetValue(action->data());
    m_ui->main_widget_ch1->mChannelButton()->setChecked(true);
}

void ZK905Form::mDealCurrentMode(int nValue)
{
    if (nValue & ZrDeviceAttributeMode::SaveFlag)
        return;
    const int slot = nValue & ZrDeviceAttributeMode::SlotMask;
    if (slot >= 1 && slot <= ZrDeviceAttributeMode::UserSlots)
        m_recallActions.at(slot - 1)->setChecked(true);
    else if (slot >= ZrDeviceAttributeMode::FirstEffectSlot && slot <= ZrDeviceAttributeMode::LastEffectSlot)
        m_recallActions.at(slot - 2)->setChecked(true);
}

void ZK905Form::mDealReset(bool bReset)
{
    if (bReset)
        m_device->mGetAttribute(AttributeID_ZK905_FactoryReset)->mSetValue(0xCC);
}

// The first button resets through one command, the second through the other;
// "current" is the selected channel, channel 8 when no strip up to 7 is.
void ZK905Form::mDealEQParamsReset(bool bResetAll)
{
    int channels = AllChannels;
    if (!bResetAll) {
        const auto strips = mChannelStrips();
        const auto checked = std::find_if(strips.begin(), strips.end() - 1, [](ZrCombinationWidgetCH* strip) {
            return strip->mChannelButton()->isChecked();
        });
        channels = int(checked - strips.begin()) + 1;
    }
    const quint16 id = sender() == m_ui->eqParams_btn_reset ? AttributeID_ZK905_EQReset : AttributeID_ZK905_EQResetM1;
    m_device->mGetAttribute(id)->mSetValue(channels);
}
