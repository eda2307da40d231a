#include "dialogs/FormVersion.h"

#include "ui_FormVersion.h"

FormVersion::FormVersion(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui_FormVersion)
{
    ui->setupUi(this);
    setWindowFlags(Qt::FramelessWindowHint);
    connect(ui->title_btn_close, &QPushButton::clicked, this, &QWidget::hide);
}

FormVersion::~FormVersion()
{
    delete ui;
}

QLabel* FormVersion::mGetTextLabel() const
{
    return ui->main_label_text;
}

void FormVersion::mRetranslateUi()
{
    ui->title_label_tip->setText(tr("提示"));
}
