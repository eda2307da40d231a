#pragma once

#include <QDialog>

#include <memory>

class QLabel;
class Ui_FormVersion;

// Message box with one centred text that its owner fills.
class FormVersion : public QDialog
{
    Q_OBJECT

public:
    explicit FormVersion(QWidget* parent = nullptr);
    ~FormVersion() override;

    QLabel* mGetTextLabel() const;
    // Only the title: the message is the owner's and stays as it is.
    void mRetranslateUi();

private:
    std::unique_ptr<Ui_FormVersion> m_ui;
};
