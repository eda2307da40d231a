/*
 * Frameless message dialog whose owner writes the message through the returned label; the close
 * button hides it, and a language change renews only the title.
 */
#include "dialogs/FormVersion.h"

#include "ui_FormVersion.h"

FormVersion::FormVersion(QWidget* parent)
    : QDialog(parent)
    , m_ui(new Ui_FormVersion)
{
    m_ui->setupUi(this);
    setWindowFlags(Qt::FramelessWindowHint);
    connect(m_ui->title_btn_close, &QPushButton::clicked, this, &QWidget::hide);
}

FormVersion::~FormVersion() = default;

QLabel* FormVersion::mGetTextLabel() const
{
    return m_ui->main_label_text;
}

void FormVersion::mRetranslateUi()
{
    m_ui->title_label_tip->setText(tr("提示"));
}
