#pragma once

#include <QDialog>

#include <memory>

class Ui_ADForm;

// Asks in which direction the left and right channels are made equal
// before they are linked. exec() returns 0; the choice is signalled.
class ADForm : public QDialog
{
    Q_OBJECT

public:
    explicit ADForm(QWidget* parent = nullptr);
    ~ADForm() override;

    void mRetranslateUi();
    void mSetChineseLayout();
    // Moves the choices left to make room for the longer English texts.
    void mSetEnglishLayout();

signals:
    void mLeftToRightSelected();
    void mRightToLeftSelected();

public slots:
    void mDealOK();

private:
    void mPlaceChoices(int x);

    std::unique_ptr<Ui_ADForm> m_ui;
};
