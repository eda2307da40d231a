/*
 * Takes one table row through its test: the row's bytes are brought into channel 1, the edit that
 * shows them is found, text is typed there and the model's value is read back. heldIn() comes
 * first, as it also picks the delay unit, and typeInto() then works on the edit it returned.
 */
#include "tests/mainwindow/support/TypedValueWindow.h"

#include "tests/mainwindow/support/SceneBytes.h"
#include "tests/mainwindow/support/UserInput.h"
#include "tests/mainwindow/support/WindowParts.h"

#include "controls/editors/ZrCombinationWidgetCH.h"
#include "controls/editors/ZrCombinationWidgetEQParams.h"
#include "controls/editors/ZrCombinationWidgetSC.h"
#include "controls/widgets/ZrLineEdit.h"

#include <QRadioButton>
#include <QtTest>

void TypedValueWindow::addColumns()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<int>("k");
    QTest::addColumn<QByteArray>("held");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("shown");
}

TypedValueWindow::Row TypedValueWindow::fetchRow()
{
    QFETCH(QString, from);
    QFETCH(int, k);
    QFETCH(QByteArray, held);
    QFETCH(QString, control);
    QFETCH(QString, shown);
    // Columns are fetched by name, so "value" may stand anywhere among those the test adds itself.
    QFETCH(QString, value);
    return {from, k, held, control, shown, value};
}

TypedValueWindow::TypedValueWindow()
{
    if (!m_window.activate())
        qFatal("TypedValueWindow: the window never became active");
}

ZrLineEdit* TypedValueWindow::heldIn(const Row& row)
{
    // The edit is looked up, and a delay unit clicked, after the value has arrived; a failed
    // hold() leaves the unit alone.
    return m_window.hold(row.from, {{1, row.k, row.held}}) ? edit(row.control) : nullptr;
}

ZrLineEdit* TypedValueWindow::edit(const QString& control)
{
    if (control == "band 1 gain")
        return WindowParts::bandEditor(fix(), 1)->mGainEdit();
    if (control == "band 1 Q")
        return WindowParts::bandEditor(fix(), 1)->mQEdit();
    if (control == "gain")
        return WindowParts::strip(fix(), 1)->mGainEdit();
    // No unit button is clicked for milliseconds: the edit is taken in the unit the window has at
    // that moment.
    if (control == "delay, ms")
        return WindowParts::delays(fix())->mEditFL();
    // Any name but "delay, cm" yields the inch button here, so the check below has to come before
    // the click.
    const QString unit = control == "delay, cm" ? "main_checkbox_cm" : "main_checkbox_inch";
    if (control != "delay, cm" && control != "delay, in")
        qFatal("TypedValueWindow: no edit for %s", qPrintable(control));
    UserInput::click(fix().widget<QRadioButton>(unit));
    return WindowParts::delays(fix())->mEditFL();
}

bool TypedValueWindow::typeInto(ZrLineEdit* edit, const QString& text)
{
    // The focus has to come from the click: QTest delivers keys to the widget it is given even
    // without focus, which would hide that a user could not type there.
    QTest::mouseClick(edit, Qt::LeftButton, {}, edit->rect().center());
    if (!edit->hasFocus()) {
        qWarning("the click gave %s no focus", qPrintable(edit->objectName()));
        return false;
    }
    UserInput::enter(edit, text);
    return fix().waitForIdle();
}

QString TypedValueWindow::valueText(int k)
{
    return SceneBytes::channelValueText(fix(), 1, k);
}
