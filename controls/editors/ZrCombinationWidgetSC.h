#pragma once

#include "controls/editors/ZrCombinationWidget.h"

#include <QCoreApplication>
#include <QVector>

class QLabel;
class ZrCombinationWidgetSCItem;
class ZrLineEdit;
class ZrRadioButton;

// The speaker-delay panel: the car picture with one delay item per output
// channel around it, all switched together between ms, cm and inches.
class ZrCombinationWidgetSC : public ZrCombinationWidget
{
    Q_DECLARE_TR_FUNCTIONS(ZrCombinationWidgetSC)

public:
    explicit ZrCombinationWidgetSC(QWidget* parent = nullptr);

    // By channel index: 0 FL, 1 FR, 2 RL, 3 RR, 4 Center, 5 Center2, 6 Sub2, else Sub.
    ZrCombinationWidgetSCItem* mItem(int index) const;
    ZrRadioButton* mButtonFL() const;
    ZrRadioButton* mButtonFR() const;
    ZrRadioButton* mButtonRL() const;
    ZrRadioButton* mButtonRR() const;
    ZrRadioButton* mButtonCenter() const;
    ZrRadioButton* mButtonSub() const;
    ZrRadioButton* mButtonCenter2() const;
    ZrRadioButton* mButtonSub2() const;
    ZrLineEdit* mEditFL() const;
    ZrLineEdit* mEditFR() const;
    ZrLineEdit* mEditRL() const;
    ZrLineEdit* mEditRR() const;
    ZrLineEdit* mEditCenter() const;
    ZrLineEdit* mEditSub() const;
    ZrLineEdit* mEditCenter2() const;
    ZrLineEdit* mEditSub2() const;
    QLabel* mCarLabel() const { return m_carLabel; }

    void mShowMs();
    void mShowCM();
    void mShowInch();
    void mPlaceItemsForRegulator();
    void mPlaceItemsDefault();
    void mRetranslateUi();

private:
    enum Place { FL, FR, RL, RR, Center, Sub, Center2, Sub2, PlaceCount };

    ZrCombinationWidgetSCItem* addItem(int layoutMode, const QPoint& place);

    QLabel* m_carLabel;
    QVector<ZrCombinationWidgetSCItem*> m_items;
};
