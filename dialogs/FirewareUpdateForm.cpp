/*
 * Lets the user choose a firmware file, hands its path to the updater and shows the updater's
 * progress and status. An update starts from the update button or from the device's LinkEnd()
 * signal, and both ways end in mStartUpdate(). The last status is remembered so that its text can
 * be rebuilt when the language changes.
 */
#include "dialogs/FirewareUpdateForm.h"

#include "ui_FirewareUpdateForm.h"

#include <QFileDialog>

FirewareUpdateForm::FirewareUpdateForm(QWidget* parent)
    : QDialog(parent)
    , m_ui(new Ui_FirewareUpdateForm)
{
    m_ui->setupUi(this);
    m_ui->upStatus->hide();
    setWindowFlags(Qt::FramelessWindowHint);
    connect(m_ui->title_btn_close, &QPushButton::clicked, this, &QWidget::close);
    connect(m_ui->main_btn_cancel, &QPushButton::clicked, this, &QWidget::close);
    connect(m_ui->main_btn_path, &QPushButton::clicked, this, &FirewareUpdateForm::mDealOpenFile);
    connect(m_ui->main_btn_ok, &QPushButton::clicked, this, &FirewareUpdateForm::mDealUpdate);
    connect(&m_updater, &FirmwareUpdater::mProgressChanged, m_ui->main_prog_prog,
            &QProgressBar::setValue);
    connect(&m_updater, &FirmwareUpdater::mStatusChanged, this, &FirewareUpdateForm::mShowStatus);
}

FirewareUpdateForm::~FirewareUpdateForm() = default;

void FirewareUpdateForm::mSetDevice(QObject* device)
{
    // The device is known only as a QObject, so these connections are matched by name and
    // signature at run time; renaming either side breaks them without a compile error. Calling
    // this twice for one device would double them.
    connect(this, SIGNAL(Link(bool)), device, SLOT(tmpConnect(bool)));
    connect(device, SIGNAL(LinkEnd()), this, SLOT(UpStart()));
}

int FirewareUpdateForm::exec()
{
    // The dialog object outlives one showing, so the status text of an earlier update is hidden
    // first.
    m_ui->upStatus->hide();
    return QDialog::exec();
}

void FirewareUpdateForm::mDealOpenFile()
{
    const QString fileName = QFileDialog::getOpenFileName(nullptr, QString(), QString(),
                                                          QStringLiteral("*.fw *.qzv"));
    // A cancelled file dialog returns an empty name, and the path chosen before stays.
    if (!fileName.isEmpty())
        m_ui->main_edit_path->setText(fileName);
}

void FirewareUpdateForm::mDealUpdate()
{
    mStartUpdate();
}

void FirewareUpdateForm::mRetranslateUi(bool en)
{
    m_chinese = en;
    m_ui->retranslateUi(this);
    // A status on display is written again in the new language. isHidden() tests the label's own
    // flag, so this also works while the whole dialog is closed.
    if (!m_ui->upStatus->isHidden())
        m_ui->upStatus->setText(mStatusText(m_status));
}

void FirewareUpdateForm::UpStart()
{
    mStartUpdate();
    m_ui->main_btn_ok->setEnabled(true);
}

void FirewareUpdateForm::mStartUpdate()
{
    m_ui->main_prog_prog->setRange(0, 100);
    m_updater.mStartUpdate(m_ui->main_edit_path->text());
}

void FirewareUpdateForm::mShowStatus(FirmwareUpdater::Status status)
{
    m_status = status;
    m_ui->upStatus->setText(mStatusText(status));
    m_ui->upStatus->show();
    // The transfer keeps the event loop waiting; paint the text now.
    m_ui->upStatus->repaint();
}

QString FirewareUpdateForm::mStatusText(FirmwareUpdater::Status status) const
{
    // Failure is the default: every status other than Started and Completed shows this text. The
    // Chinese source strings double as translation keys, so Chinese needs no lookup.
    const char* text = QT_TR_NOOP("升级失败");
    if (status == FirmwareUpdater::Status::Started)
        text = QT_TR_NOOP("升级中...");
    else if (status == FirmwareUpdater::Status::Completed)
        text = QT_TR_NOOP("升级完成");
    return m_chinese ? QString::fromUtf8(text) : tr(text);
}
