#include "dialogs/ZrSaveLoadDialog.h"

#include "ui_ZrSaveLoadDialog.h"

ZrSaveLoadDialog::ZrSaveLoadDialog(QWidget* parent)
    : QDialog(parent)
    , m_ui(new Ui_ZrSaveLoadDialog)
{
    m_ui->setupUi(this);
    const QList<QRadioButton*> buttons{m_ui->main_rbtn_m1, m_ui->main_rbtn_m2, m_ui->main_rbtn_m3,
                                       m_ui->main_rbtn_m4, m_ui->main_rbtn_m5, m_ui->main_rbtn_m6};
    for (int i = 0; i < buttons.size(); ++i)
        m_slots.addButton(buttons.at(i), i + 1);
    // The "Mn" labels lie on the slot buttons; clicks go through to them.
    for (QLabel* label : {m_ui->main_label_m1, m_ui->main_label_m2, m_ui->main_label_m3, m_ui->main_label_m4,
                          m_ui->main_label_m5, m_ui->main_label_m6})
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_ui->main_widget_title->mSetCloseButton(m_ui->title_btn_close);
    setWindowFlags(Qt::FramelessWindowHint);
    connect(&m_slots, &QButtonGroup::idClicked, this, &ZrSaveLoadDialog::mDealModesChecked);
    connect(m_ui->main_btn_btn, &QPushButton::clicked, this, &ZrSaveLoadDialog::mDealButtonClicked);
}

ZrSaveLoadDialog::~ZrSaveLoadDialog() = default;

void ZrSaveLoadDialog::mSetTexts(const QString& title, const QString& label1, const QString& label2,
                                 const QString& button)
{
    m_ui->title_label_tip->setText(title);
    m_ui->main_label_label1->setText(label1);
    m_ui->main_label_label2->setText(label2);
    m_ui->main_btn_btn->setText(button);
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
