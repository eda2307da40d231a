/*
 * Connects the canvas of channel balls with the dialog's own relations record. The constructor
 * sets up the balls and gives the canvas the record; confirming reads the drawn groups back into
 * it and signals its address.
 */
#include "dialogs/FreeLinkDialog.h"

#include "device/parameters/AttributeID.h"
#include "dialogs/ZrFreeJointDevice.h"
#include "ui_FreeLinkDialog.h"

namespace {

// Indexed by channel, so it needs at least ChannelCount_ZK905 entries.
const QColor BallColours[] = {
    QColor(212, 52, 13),  QColor(212, 158, 13), QColor(210, 212, 13), QColor(121, 212, 13),
    QColor(13, 212, 182), QColor(13, 97, 212),  QColor(172, 13, 212), QColor(212, 13, 60),
};

} // namespace

FreeLinkDialog::FreeLinkDialog(QWidget* parent)
    : QDialog(parent)
    , m_ui(new Ui_FreeLinkDialog)
{
    m_ui->setupUi(this);
    connect(m_ui->main_btn_cancel, &QPushButton::clicked, this, &FreeLinkDialog::mDealCancel);
    connect(m_ui->main_btn_ok, &QPushButton::clicked, this, &FreeLinkDialog::mDealOK);
    m_ui->main_widget_title->mSetCloseButton(m_ui->title_btn_close);
    setWindowFlags(Qt::FramelessWindowHint);
    m_ui->main_widget_freelink->mCreateBalls(ChannelCount_ZK905);
    for (int i = 0; i < ChannelCount_ZK905; ++i)
        m_ui->main_widget_freelink->mSetBallColor(i, BallColours[i]);
    m_ui->main_widget_freelink->mSetRelations(&m_relations);
}

FreeLinkDialog::~FreeLinkDialog() = default;

ZrFreeJointDevice* FreeLinkDialog::mGetJointDevice() const
{
    return m_ui->main_widget_freelink;
}

void FreeLinkDialog::mRetranslateUi()
{
    m_ui->retranslateUi(this);
}

void FreeLinkDialog::mDealCancel()
{
    // Cancelling gives 1 and confirming 0, the reverse of QDialog's Accepted and Rejected.
    done(1);
    hide();
}

void FreeLinkDialog::mDealOK()
{
    // The record must be refreshed before the signal, since listeners receive a pointer to it.
    m_ui->main_widget_freelink->mGetRelations(&m_relations);
    emit mRelationChanged(&m_relations);
    done(0);
    hide();
}
