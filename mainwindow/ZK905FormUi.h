#pragma once

class QWidget;
class Ui_ZK905Form;

// The designer form's generated set-up and texts, compiled in one place: the
// window, the plain form, the form's preview and its tests call these rather
// than each compiling the form's thousand statements again.
namespace ZK905FormUi {

void setupUi(Ui_ZK905Form& form, QWidget* widget);
void retranslateUi(Ui_ZK905Form& form, QWidget* widget);

} // namespace ZK905FormUi
