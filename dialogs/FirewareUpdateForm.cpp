#include "dialogs/FirewareUpdateForm.h"

#include "ui_FirewareUpdateForm.h"

#include <QFileDialog>

FirewareUpdateForm::FirewareUpdateForm(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui_FirewareUpdateForm)
{
    ui->setupUi(this);
    ui->upStatus->hide();
    setWindowFlags(Qt::FramelessWindowHint);
    connect(ui->title_btn_close, &QPushButton::clicked, this, &QWidget::close);
    connect(ui->main_btn_cancel, &QPushButton::clicked, this, &QWidget::close);
    connect(ui->main_btn_path, &QPushButton::clicked, this, &FirewareUpdateForm::mDealOpenFile);
    connect(ui->main_btn_ok, &QPushButton::clicked, this, &FirewareUpdateForm::mDealUpdate);
    connect(&m_updater, &FirmwareUpdater::mProgressChanged, ui->main_prog_prog,
            &QProgressBar::setValue);
    connect(&m_updater, &FirmwareUpdater::mStatusChanged, this, &FirewareUpdateForm::mShowStatus);
}

FirewareUpdateForm::~FirewareUpdateForm()
{
    delete ui;
}

void FirewareUpdateForm::mSetDevice(QObject* device)
{
    connect(this, SIGNAL(Link(bool)), device, SLOT(tmpConnect(bool)));
    connect(device, SIGNAL(LinkEnd()), this, SLOT(UpStart()));
}

int FirewareUpdateForm::exec()
{
    ui->upStatus->hide();
    return QDialog::exec();
}

void FirewareUpdateForm::mDealOpenFile()
{
    const QString fileName = QFileDialog::getOpenFileName(nullptr, QString(), QString(),
                                                          QStringLiteral("*.fw *.qzv"));
    if (!fileName.isEmpty())
        ui->main_edit_path->setText(fileName);
}

void FirewareUpdateForm::mDealUpdate()
{
    mStartUpdate();
}

void FirewareUpdateForm::mRetranslateUi(bool en)
{
    m_chinese = en;
    ui->retranslateUi(this);
    if (!ui->upStatus->isHidden())
        ui->upStatus->setText(mStatusText(m_status));
}

void FirewareUpdateForm::UpStart()
{
    mStartUpdate();
    ui->main_btn_ok->setEnabled(true);
}

void FirewareUpdateForm::mStartUpdate()
{
    ui->main_prog_prog->setRange(0, 100);
    m_updater.mStartUpdate(ui->main_edit_path->text());
}

void FirewareUpdateForm::mShowStatus(FirmwareUpdater::Status status)
{
    m_status = status;
    ui->upStatus->setText(mStatusText(status));
    ui->upStatus->show();
    // The transfer keeps the event loop waiting; paint the text now.
    ui->upStatus->repaint();
}

QString FirewareUpdateForm::mStatusText(FirmwareUpdater::Status status) const
{
    const char* text = QT_TR_NOOP("升级失败");
    if (status == FirmwareUpdater::Status::Started)
        text = QT_TR_NOOP("升级中...");
    else if (status == FirmwareUpdater::Status::Completed)
        text = QT_TR_NOOP("升级完成");
    return m_chinese ? QString::fromUtf8(text) : tr(text);
}
