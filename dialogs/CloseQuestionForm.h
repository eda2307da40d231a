#pragma once

#include "dialogs/ResetOutputForm.h"

// exec() result of the question whether to save the scene; 0 means the
// dialog was closed with its title-bar button.
enum CloseQuestionResult {
    CloseQuestionResult_Cancel = 1,
    CloseQuestionResult_Save = 2,
    CloseQuestionResult_Discard = 3,
};

// Asks "是否保存场景" when the window is closed with unsaved changes.
class CloseQuestionForm : public ResetOutputForm
{
    Q_OBJECT

public:
    explicit CloseQuestionForm(QWidget* parent = nullptr);

public slots:
    void mDealSelectedResult();
};
