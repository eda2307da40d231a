#pragma once

#include <QDialog>

#include <memory>

class Ui_ResetEQDialog;

// Yes/no warning with a one-line or two-line message. exec() returns 1 for
// "是" and 0 for "否" or the close button; the answer is also signalled.
class ResetEQDialog : public QDialog
{
    Q_OBJECT

public:
    explicit ResetEQDialog(QWidget* parent = nullptr);
    ~ResetEQDialog() override;

    void mSetUpText(const QString& text);
    void mSet2FUpText(const QString& text);
    void mSet2FBottomText(const QString& text);
    void mRetranslateUi();

signals:
    void mResetAll(bool);

public slots:
    void mDealSelected();

private:
    std::unique_ptr<Ui_ResetEQDialog> m_ui;
};
