/*
 * Passes each call straight to the generated form's member of the same name.
 */
#include "mainwindow/ZK905FormUi.h"

#include "ui_ZK905Form.h"

void ZK905FormUi::setupUi(Ui_ZK905Form& form, QWidget* widget)
{
    form.setupUi(widget);
}

void ZK905FormUi::retranslateUi(Ui_ZK905Form& form, QWidget* widget)
{
    form.retranslateUi(widget);
}
