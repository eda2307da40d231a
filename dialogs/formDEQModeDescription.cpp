/*
 * Builds the help dialog without a window frame and hands its title widget the form's close
 * button.
 */
#include "dialogs/formDEQModeDescription.h"

#include "ui_formDEQModeDescription.h"

formDEQModeDescription::formDEQModeDescription(QWidget* parent)
    : QDialog(parent)
    , m_ui(new Ui_formDEQModeDescription)
{
    m_ui->setupUi(this);
    setWindowFlags(Qt::FramelessWindowHint);
    m_ui->main_widget_title->mSetCloseButton(m_ui->title_btn_close);
}

// Defaulted here because unique_ptr needs the complete form class to delete it.
formDEQModeDescription::~formDEQModeDescription() = default;

void formDEQModeDescription::mRetranslateUi()
{
    m_ui->retranslateUi(this);
}
