#include "dialogs/formDEQModeDescription.h"

#include "ui_formDEQModeDescription.h"

formDEQModeDescription::formDEQModeDescription(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui_formDEQModeDescription)
{
    ui->setupUi(this);
    setWindowFlags(Qt::FramelessWindowHint);
    ui->main_widget_title->mSetCloseButton(ui->title_btn_close);
}

formDEQModeDescription::~formDEQModeDescription()
{
    delete ui;
}

void formDEQModeDescription::mRetranslateUi()
{
    ui->retranslateUi(this);
}
