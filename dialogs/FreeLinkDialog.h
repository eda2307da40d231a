#pragma once

#include "dialogs/FreeJointRelations.h"

#include <QDialog>

#include <memory>

class Ui_FreeLinkDialog;
class ZrFreeJointDevice;

// Modal editor of the eight channels' free-link groups, drawn on a canvas of
// channel balls. Confirming hands the groups back as a relations record.
class FreeLinkDialog : public QDialog
{
    Q_OBJECT

public:
    explicit FreeLinkDialog(QWidget* parent = nullptr);
    ~FreeLinkDialog() override;

    ZrFreeJointDevice* mGetJointDevice() const;
    void mRetranslateUi();

signals:
    // r is the dialog's own record, valid until the next confirmation.
    void mRelationChanged(FreeJointRelations* r);

public slots:
    void mDealCancel();
    void mDealOK();

private:
    FreeJointRelations m_relations;
    std::unique_ptr<Ui_FreeLinkDialog> m_ui;
};
