#pragma once

#include <QRadioButton>

// A radio button whose indicator always fills the whole button.
class ZrRadioButton : public QRadioButton
{
public:
    explicit ZrRadioButton(QWidget* parent = nullptr);

protected:
    void resizeEvent(QResizeEvent* event) override;
};
