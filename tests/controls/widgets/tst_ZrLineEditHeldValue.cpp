#include "controls/values/ZrStateValue.h"
#include "controls/widgets/ZrLineEdit.h"
#include "tests/controls/widgets/LineEditWindow.h"

#include <QApplication>
#include <QSignalSpy>
#include <QtTest>

// An edit shows what it is given as near as its range and decimals allow;
// what it was given stays the value held. What the user confirms is sent
// whenever it differs from that, also when the edit already shows it; steps
// and the shown text read again send nothing that is not shown.
class tst_ZrLineEditHeldValue : public QObject
{
    Q_OBJECT

private:
    // Typed as keys into the edit's whole text, its range -12 to 12.
    struct Window : LineEditWindow
    {
        Window() { edit->mSetRange(-12.0f, 12.0f); }
        void type(const QString& text) override
        {
            QTest::mouseClick(edit, Qt::LeftButton, {}, edit->rect().center());
            QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(edit, text);
        }
    };

private slots:
    void theShownValueTypedIsSentOnce_data()
    {
        QTest::addColumn<float>("given");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<float>("sent");
        QTest::newRow("above the range") << 13.5f << "12.0" << 12.0f;
        QTest::newRow("below the range") << -13.0f << "-12.0" << -12.0f;
        QTest::newRow("between the decimals") << 2.34f << "2.3" << 2.3f;
    }
    void theShownValueTypedIsSentOnce()
    {
        QFETCH(float, given);
        QFETCH(QString, shown);
        QFETCH(float, sent);
        Window w;
        w.edit->mSetValue(given);
        QCOMPARE(w.edit->text(), shown);
        QCOMPARE(w.edit->mHeldValue(), given);
        QSignalSpy spy(w.edit, &ZrLineEdit::mValueChanged);

        w.enter(shown);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toFloat(), sent);
        QCOMPARE(w.edit->text(), shown);
        w.enter(shown);
        QCOMPARE(spy.count(), 1);
    }

    // Only a confirmed value: an end stepped beyond, Enter on the shown text
    // and unconfirmed text dropped with the focus keep the value held.
    void nothingButATypedValueIsSent()
    {
        Window w;
        w.edit->mSetValue(13.5f);
        QSignalSpy spy(w.edit, &ZrLineEdit::mValueChanged);
        w.edit->setFocus();
        QTest::keyClick(w.edit, Qt::Key_Up);
        QTest::keyClick(w.edit, Qt::Key_Return);
        w.type("12.0");
        w.other->setFocus();
        QCOMPARE(w.edit->text(), QStringLiteral("12.0"));
        QCOMPARE(spy.count(), 0);
        QCOMPARE(w.edit->mHeldValue(), 13.5f);

        QTest::keyClick(w.edit, Qt::Key_Down);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(w.edit->mHeldValue(), 11.9f);
    }

    // A holder's value beyond the range stays in it until the user confirms
    // what the edit shows; the holder's echo of a written value is no new
    // value held. A value given to the edit goes into the holder as it came.
    void aHolderGetsTheShownValueTyped()
    {
        Window w;
        ZrStateValue* holder = w.edit->mAddStateValue(25.0f);
        w.edit->mChangeState(0);
        QCOMPARE(w.edit->text(), QStringLiteral("12.0"));
        QCOMPARE(holder->mToFloat(), 25.0f);
        w.enter("12.0");
        QCOMPARE(holder->mToFloat(), 12.0f);
        QCOMPARE(w.edit->mHeldValue(), 12.0f);

        w.edit->mSetValue(-13.0f);  // from its parameter: into the holder as it came
        QCOMPARE(holder->mToFloat(), -13.0f);
        QCOMPARE(w.edit->mHeldValue(), -13.0f);
        QSignalSpy spy(w.edit, &ZrLineEdit::mValueChanged);
        w.enter("-12.0");
        QCOMPARE(spy.count(), 1);
        QCOMPARE(w.edit->mHeldValue(), -12.0f);
    }

    // A holder's new value from elsewhere (a linked channel's edit copied in)
    // is held and passed on whenever it differs from the value held, also
    // where the edit shows it already; the same value again passes nothing.
    void aCopyIntoTheHolderIsPassedOn_data()
    {
        QTest::addColumn<float>("held");
        QTest::addColumn<float>("copied");
        QTest::newRow("held beyond the end the edit shows") << 13.5f << 12.0f;
        QTest::newRow("held off the decimals the edit shows") << 2.34f << 2.3f;
        QTest::newRow("copied beyond the end") << 0.0f << 25.0f;
    }
    void aCopyIntoTheHolderIsPassedOn()
    {
        QFETCH(float, held);
        QFETCH(float, copied);
        Window w;
        ZrStateValue* holder = w.edit->mAddStateValue(held);
        w.edit->mChangeState(0);
        QSignalSpy spy(w.edit, &ZrLineEdit::mValueChanged);

        holder->mSetValue(copied);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toFloat(), copied);
        QCOMPARE(w.edit->mHeldValue(), copied);
        holder->mSetValue(copied);
        QCOMPARE(spy.count(), 1);
    }
};

QTEST_MAIN(tst_ZrLineEditHeldValue)
#include "tst_ZrLineEditHeldValue.moc"
