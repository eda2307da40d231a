#pragma once

#include "controls/widgets/ZrWidget.h"

#include <QString>

#include <memory>

class Ui_ZK905Form;

// The main window's form as plain Qt shows it: the designer form under the
// window's style sheet (the form's own and the rules scaled to the height),
// with its pictures and none of the window's logic. What the window's
// start-up and its resize steps are measured against.
class PlainZK905Form : public ZrWidget
{
public:
    PlainZK905Form();
    ~PlainZK905Form() override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    std::unique_ptr<Ui_ZK905Form> m_ui;
    QString m_formSheet;
};
