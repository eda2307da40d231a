/*
 * Declares a dialog that owns its generated form through a pointer, so the form's header stays out
 * of this one.
 */
#pragma once

#include <QDialog>

#include <memory>

class Ui_formDEQModeDescription;

// Read-only help on the dynamic-EQ work modes.
class formDEQModeDescription : public QDialog
{
    Q_OBJECT

public:
    explicit formDEQModeDescription(QWidget* parent = nullptr);
    ~formDEQModeDescription() override;

    void mRetranslateUi();

private:
    std::unique_ptr<Ui_formDEQModeDescription> m_ui;
};
