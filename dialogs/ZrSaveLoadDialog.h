#pragma once

#include <QButtonGroup>
#include <QDialog>

#include <memory>

class Ui_ZrSaveLoadDialog;

// Where a scene goes to or comes from: one of six device slots "M1" to
// "M6", or a file on the PC. The owner gives the texts of saving or loading.
class ZrSaveLoadDialog : public QDialog
{
    Q_OBJECT

public:
    explicit ZrSaveLoadDialog(QWidget* parent = nullptr);
    ~ZrSaveLoadDialog() override;

    void mSetTexts(const QString& title, const QString& label1, const QString& label2, const QString& button);

signals:
    void mModesChecked(int);
    void mButtonClicked();

public slots:
    void mSetMode(int nID);
    void mDealModesChecked(int nID);
    void mDealButtonClicked();

private:
    QButtonGroup m_slots;
    std::unique_ptr<Ui_ZrSaveLoadDialog> m_ui;
};
