/*
 * Builds eight delay items around a picture and gives access to them by place or by channel index.
 * The items sit in one list whose positions are the Place values, so the named getters, the moves
 * and the naming all depend on the order in which the constructor adds them. A unit switch is
 * passed on to each item, and the edit getters then return whichever edit that item currently
 * shows.
 */
#include "controls/editors/ZrCombinationWidgetSC.h"

#include "controls/editors/ZrCombinationWidgetSCItem.h"
#include "controls/widgets/ZrLineEdit.h"

#include <QLabel>

ZrCombinationWidgetSC::ZrCombinationWidgetSC(QWidget* parent)
    : ZrCombinationWidget(parent)
    , m_carLabel(new QLabel(this))
{
    mAddWidget(m_carLabel);
    m_carLabel->setGeometry(68, 30, 78, 165);
    m_carLabel->setProperty("class", QStringList { tr("scCar") });
    // These calls must follow the order of Place, because addItem appends and the list is later
    // indexed by Place. Mode 1 in the left column and 0 in the right turn the buttons towards the
    // picture: a left item at x 0 has its button at 34 to 58, just before the picture starts at
    // 68, and a right one at 152 begins with its button. The last pair lies at y 201, below the
    // picture's end at 195.
    addItem(1, { 0, 47 });
    addItem(0, { 152, 47 });
    addItem(1, { 0, 97 });
    addItem(0, { 152, 97 });
    addItem(1, { 0, 149 });
    addItem(0, { 152, 149 });
    addItem(1, { 14, 201 });
    addItem(0, { 143, 201 });
    // Needs the items to exist already, since it indexes the list up to Sub.
    mRetranslateUi();
    m_items[Center2]->mSetName(tr("中置"));
    m_items[Sub2]->mSetName(tr("超低"));
}

ZrCombinationWidgetSCItem* ZrCombinationWidgetSC::addItem(int layoutMode, const QPoint& place)
{
    auto* item = new ZrCombinationWidgetSCItem(this, layoutMode);
    mAddWidget(item);
    item->move(place);
    m_items.append(item);
    return item;
}

ZrCombinationWidgetSCItem* ZrCombinationWidgetSC::mItem(int index) const
{
    // Channel order differs from the order of the places: channel 6 is the
    // second centre item, channel 7 the second sub item, channel 8 the sub.
    static const Place byChannel[] = { FL, FR, RL, RR, Center, Center2, Sub2 };
    // The index counts from 0, the channels in the comment above from 1. Index 5 reads Center2
    // from the table and so returns list entry 6, not entry 5.
    if (index >= 0 && index < int(sizeof byChannel / sizeof byChannel[0]))
        return m_items.at(byChannel[index]);
    // Index 7 lands here, as does any other value outside the table, so the caller gets the Sub
    // item and not null.
    return m_items.at(Sub);
}

ZrRadioButton* ZrCombinationWidgetSC::mButtonFL() const { return m_items.at(FL)->mButton(); }
ZrRadioButton* ZrCombinationWidgetSC::mButtonFR() const { return m_items.at(FR)->mButton(); }
ZrRadioButton* ZrCombinationWidgetSC::mButtonRL() const { return m_items.at(RL)->mButton(); }
ZrRadioButton* ZrCombinationWidgetSC::mButtonRR() const { return m_items.at(RR)->mButton(); }
ZrRadioButton* ZrCombinationWidgetSC::mButtonCenter() const { return m_items.at(Center)->mButton(); }
ZrRadioButton* ZrCombinationWidgetSC::mButtonSub() const { return m_items.at(Sub)->mButton(); }
ZrRadioButton* ZrCombinationWidgetSC::mButtonCenter2() const { return m_items.at(Center2)->mButton(); }
ZrRadioButton* ZrCombinationWidgetSC::mButtonSub2() const { return m_items.at(Sub2)->mButton(); }
// The edit getters return the edit of the unit shown at the time of the call. After a unit switch
// the same getter gives another widget, so a stored pointer or a connection made through it stays
// with the old unit.
ZrLineEdit* ZrCombinationWidgetSC::mEditFL() const { return m_items.at(FL)->mCurrentEdit(); }
ZrLineEdit* ZrCombinationWidgetSC::mEditFR() const { return m_items.at(FR)->mCurrentEdit(); }
ZrLineEdit* ZrCombinationWidgetSC::mEditRL() const { return m_items.at(RL)->mCurrentEdit(); }
ZrLineEdit* ZrCombinationWidgetSC::mEditRR() const { return m_items.at(RR)->mCurrentEdit(); }
ZrLineEdit* ZrCombinationWidgetSC::mEditCenter() const { return m_items.at(Center)->mCurrentEdit(); }
ZrLineEdit* ZrCombinationWidgetSC::mEditSub() const { return m_items.at(Sub)->mCurrentEdit(); }
ZrLineEdit* ZrCombinationWidgetSC::mEditCenter2() const { return m_items.at(Center2)->mCurrentEdit(); }
ZrLineEdit* ZrCombinationWidgetSC::mEditSub2() const { return m_items.at(Sub2)->mCurrentEdit(); }

void ZrCombinationWidgetSC::mShowMs()
{
    for (ZrCombinationWidgetSCItem* item : m_items)
        item->mShowMs();
}

void ZrCombinationWidgetSC::mShowCM()
{
    for (ZrCombinationWidgetSCItem* item : m_items)
        item->mShowCM();
}

void ZrCombinationWidgetSC::mShowInch()
{
    for (ZrCombinationWidgetSCItem* item : m_items)
        item->mShowInch();
}

// Only the four front and rear items move, for example FL from (0, 47) to (6, 86); the other four
// stay where the constructor put them.
void ZrCombinationWidgetSC::mPlaceItemsForRegulator()
{
    m_items.at(FL)->move(6, 86);
    m_items.at(FR)->move(150, 86);
    m_items.at(RL)->move(6, 160);
    m_items.at(RR)->move(150, 160);
}

// Repeats the constructor's positions for these four items, so a change to one set of numbers must
// be made in the other too.
void ZrCombinationWidgetSC::mPlaceItemsDefault()
{
    m_items.at(FL)->move(0, 47);
    m_items.at(FR)->move(152, 47);
    m_items.at(RL)->move(0, 97);
    m_items.at(RR)->move(152, 97);
}

// The second centre and sub items keep the names they were given at construction.
void ZrCombinationWidgetSC::mRetranslateUi()
{
    m_items.at(FL)->mSetName(tr("前左"));
    m_items.at(FR)->mSetName(tr("前右"));
    m_items.at(RL)->mSetName(tr("后左"));
    m_items.at(RR)->mSetName(tr("后右"));
    m_items.at(Center)->mSetName(tr("中置"));
    m_items.at(Sub)->mSetName(tr("超低"));
}
