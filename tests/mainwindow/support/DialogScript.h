#pragma once

#include <QDialog>
#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <functional>

// Answers, in order, the modal dialogs that an action of the test is expected
// to run, from a timer that keeps looking while they run. A dialog of another
// class, or one more than expected, is closed, so that no test hangs in
// exec(), and counts as a problem; so does an expected dialog that never
// showed. The test checks problems() after the action.
class DialogScript : public QObject
{
public:
    using Answer = std::function<void(QDialog*)>;

    DialogScript();
    ~DialogScript() override;

    // The next dialog is of that class (exactly); its named button is clicked.
    DialogScript& click(const QString& className, const QString& buttonName);
    DialogScript& answer(const QString& className, const Answer& answer);
    // The next dialog is a file dialog; the path is typed as its file name
    // and confirmed with Enter.
    DialogScript& chooseFile(const QString& path);

    // Empty when every expected dialog came, in order, and no other.
    QString problems() const;
    // The label texts of every dialog answered, in order.
    QStringList texts() const { return m_texts; }

private:
    struct Step
    {
        QString className;
        Answer answer;
    };
    void look();

    static constexpr int AnswerTimeMs = 1000;

    QTimer m_timer;
    QList<Step> m_steps;
    QStringList m_problems;
    QStringList m_texts;
    bool m_answering = false;
    QList<QPointer<QDialog>> m_answered;
    QElapsedTimer m_sinceAnswer;
};
