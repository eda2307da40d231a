#pragma once

#include "firmware/FirmwareUpdater.h"

#include <QDialog>

#include <memory>

class Ui_FirewareUpdateForm;

// The firmware update dialog: the user picks a firmware file and presses
// "更新"; the first press restarts an amplifier in normal operation into its
// boot loader, a press with the boot loader present transfers the file.
class FirewareUpdateForm : public QDialog
{
    Q_OBJECT

public:
    explicit FirewareUpdateForm(QWidget* parent = nullptr);
    ~FirewareUpdateForm() override;

    // Links the dialog to the device model's tmpConnect(bool) and LinkEnd().
    void mSetDevice(QObject* device);
    FirmwareUpdater& mUpdater() { return m_updater; }

signals:
    void Link(bool);

public slots:
    void mDealOpenFile();
    void mDealUpdate();
    // true while the user interface is Chinese, false while it is English.
    void mRetranslateUi(bool en);
    void UpStart();
    int exec() override;

private:
    void mStartUpdate();
    void mShowStatus(FirmwareUpdater::Status status);
    QString mStatusText(FirmwareUpdater::Status status) const;

    std::unique_ptr<Ui_FirewareUpdateForm> m_ui;
    bool m_chinese = true;
    FirmwareUpdater::Status m_status = FirmwareUpdater::Status::Started;
    FirmwareUpdater m_updater;
};
