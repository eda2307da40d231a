#include "dialogs/ZrSaveLoadDialog.h"

#include "ui_ZrSaveLoadDialog.h"

ZrSaveLoadDialog::ZrSaveLoadDialog(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui_ZrSaveLoadDialog)
{
    ui->setupUi(this);
    const QList<QRadioButton*> buttons{ui->main_rbtn_m1, ui->main_rbtn_m2, ui->main_rbtn_m3,
                                       ui->main_rbtn_m4, ui->main_rbtn_m5, ui->main_rbtn_m6};
    for (int i = 0; i < buttons.size(); ++i)
        m_slots.addButton(buttons.at(i), i + 1);
    // The "Mn" labels lie on the slot buttons; clicks go through to them.
    for (QLabel* label : {ui->main_label_m1, ui->main_label_m2, ui->main_label_m3, ui->main_label_m4,
                          ui->main_label_m5, ui->main_label_m6})
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
    ui->main_widget_title->mSetCloseButton(ui->title_btn_close);
    setWindowFlags(Qt::FramelessWindowHint);
    connect(&m_slots, &QButtonGroup::idClicked, this, &ZrSaveLoadDialog::mDealModesChecked);
    connect(ui->main_btn_btn, &QPushButton::clicked, this, &ZrSaveLoadDialog::mDealButtonClicked);
}

ZrSaveLoadDialog::~ZrSaveLoadDialog()
{
    delete ui;
}

void ZrSaveLoadDialog::mSetTexts(const QString& title, const QString& label1, const QString& label2,
                                 const QString& button)
{
    ui->title_label_tip->setText(title);
    ui->main_label_label1->setText(label1);
    ui->main_label_label2->setText(label2);
    ui->main_btn_btn->setText(button);
}

void ZrSaveLoadDialog::mSetMode(int nID)
{
    if (QAbstractButton* button = m_slots.button(nID))
        button->setChecked(true);
}

void ZrSaveLoadDialog::mDealModesChecked(int nID)
{
    emit mModesChecked(nID);
    hide();
}

void ZrSaveLoadDialog::mDealButtonClicked()
{
    emit mButtonClicked();
}
