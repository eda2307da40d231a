#include "dialogs/ZrSaveLoadDialog.h"

#include "ui_ZrSaveLoadDialog.h"

#include <QGraphicsOpacityEffect>
#include <QKeyEvent>

namespace {
constexpr qreal DimmedOpacity = 0.35;
}

ZrSaveLoadDialog::ZrSaveLoadDialog(QWidget* parent)
    : QDialog(parent)
    , m_ui(new Ui_ZrSaveLoadDialog)
{
    m_ui->setupUi(this);
    const QList<QRadioButton*> buttons{m_ui->main_rbtn_m1, m_ui->main_rbtn_m2, m_ui->main_rbtn_m3,
                                       m_ui->main_rbtn_m4, m_ui->main_rbtn_m5, m_ui->main_rbtn_m6};
    for (int i = 0; i < buttons.size(); ++i) {
        m_slots.addButton(buttons.at(i), i + 1);
        buttons.at(i)->installEventFilter(this);
    }
    // The "Mn" labels lie on the slot buttons; clicks go through to them.
    for (QLabel* label : {m_ui->main_label_m1, m_ui->main_label_m2, m_ui->main_label_m3, m_ui->main_label_m4,
                          m_ui->main_label_m5, m_ui->main_label_m6})
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_ui->main_widget_title->mSetCloseButton(m_ui->title_btn_close);
    setWindowFlags(Qt::FramelessWindowHint);
    connect(&m_slots, &QButtonGroup::idClicked, this, &ZrSaveLoadDialog::mDealModesChecked);
    connect(m_ui->main_btn_btn, &QPushButton::clicked, this, &ZrSaveLoadDialog::mDealButtonClicked);
}

ZrSaveLoadDialog::~ZrSaveLoadDialog() = default;

void ZrSaveLoadDialog::mSetTexts(const QString& title, const QString& label1, const QString& label2,
                                 const QString& button)
{
    m_ui->title_label_tip->setText(title);
    m_ui->main_label_label1->setText(label1);
    m_ui->main_label_label2->setText(label2);
    m_ui->main_btn_btn->setText(button);
}

// The slots are pictures, alike enabled or not: dimmed, with their caption,
// they show that they cannot be taken.
void ZrSaveLoadDialog::mSetSlotsEnabled(bool enabled)
{
    const QList<QWidget*> slotRow{m_ui->main_label_label1, m_ui->main_rbtn_m1, m_ui->main_rbtn_m2,
                                  m_ui->main_rbtn_m3,      m_ui->main_rbtn_m4, m_ui->main_rbtn_m5,
                                  m_ui->main_rbtn_m6,      m_ui->main_label_m1, m_ui->main_label_m2,
                                  m_ui->main_label_m3,     m_ui->main_label_m4, m_ui->main_label_m5,
                                  m_ui->main_label_m6};
    for (QWidget* part : slotRow) {
        part->setEnabled(enabled);
        QGraphicsOpacityEffect* dimmed = nullptr;
        if (!enabled) {
            dimmed = new QGraphicsOpacityEffect;
            dimmed->setOpacity(DimmedOpacity);
        }
        part->setGraphicsEffect(dimmed);
    }
}

void ZrSaveLoadDialog::mSetMode(int nID)
{
    if (QAbstractButton* button = m_slots.button(nID))
        button->setChecked(true);
}

// An exclusive group keeps one button checked; it lets go only while it is not.
void ZrSaveLoadDialog::mClearMode()
{
    QAbstractButton* checked = m_slots.checkedButton();
    if (!checked)
        return;
    m_slots.setExclusive(false);
    checked->setChecked(false);
    m_slots.setExclusive(true);
}

void ZrSaveLoadDialog::mDealModesChecked(int nID)
{
    emit mModesChecked(nID);
    hide();
}

void ZrSaveLoadDialog::mDealButtonClicked()
{
    emit mButtonClicked();
}

bool ZrSaveLoadDialog::eventFilter(QObject* watched, QEvent* event)
{
    auto* slot = qobject_cast<QAbstractButton*>(watched);
    if (event->type() == QEvent::KeyPress && slot && m_slots.id(slot) > 0
        && mDealSlotKey(slot, static_cast<QKeyEvent*>(event)->key()))
        return true;
    return QDialog::eventFilter(watched, event);
}

// In an exclusive group Qt's arrow keys click the next button, which would
// take that slot unasked; here they move the focus only. Enter, which the
// dialog would give to its default button, takes the focused slot.
bool ZrSaveLoadDialog::mDealSlotKey(QAbstractButton* slot, int key)
{
    const int id = m_slots.id(slot);
    switch (key) {
    case Qt::Key_Left:
    case Qt::Key_Up:
        if (QAbstractButton* previous = m_slots.button(id - 1))
            previous->setFocus(Qt::TabFocusReason);
        return true;
    case Qt::Key_Right:
    case Qt::Key_Down:
        if (QAbstractButton* next = m_slots.button(id + 1))
            next->setFocus(Qt::TabFocusReason);
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        slot->click();
        return true;
    default:
        return false;
    }
}
