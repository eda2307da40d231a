#pragma once

#include <QButtonGroup>
#include <QDialog>

#include <memory>

class Ui_ZrSaveLoadDialog;

// Where a scene goes to or comes from: one of six device slots "M1" to
// "M6", or a file on the PC. The owner gives the texts of saving or loading.
// A slot is taken by a click, Space or Enter; the arrow keys only move the
// focus between the slots, since taking a slot stores or loads a scene.
class ZrSaveLoadDialog : public QDialog
{
    Q_OBJECT

public:
    explicit ZrSaveLoadDialog(QWidget* parent = nullptr);
    ~ZrSaveLoadDialog() override;

    void mSetTexts(const QString& title, const QString& label1, const QString& label2, const QString& button);
    // The device slots can be taken only while a device is there; the file
    // button always can.
    void mSetSlotsEnabled(bool enabled);
    // No slot checked: the device that reported one is gone.
    void mClearMode();

signals:
    void mModesChecked(int);
    void mButtonClicked();

public slots:
    void mSetMode(int nID);
    void mDealModesChecked(int nID);
    void mDealButtonClicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool mDealSlotKey(QAbstractButton* slot, int key);

    QButtonGroup m_slots;
    std::unique_ptr<Ui_ZrSaveLoadDialog> m_ui;
};
