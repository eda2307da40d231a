/*
 * Puts the state of the connection widgets into one line of text and supplies the expected lines
 * for two languages, so a test checks a whole look with a single string comparison.
 */
#include "tests/mainwindow/support/ConnectionLook.h"

#include "tests/mainwindow/support/MainWindowFixture.h"

#include <QComboBox>
#include <QPushButton>

namespace ConnectionLook {

QString lookOf(MainWindowFixture& fix)
{
    const auto button = [&fix](const char* name) {
        auto* widget = fix.widget<QPushButton>(name);
        // A hidden button gives only "-", whatever its text or enabled state.
        if (widget->isHidden())
            return QStringLiteral("-");
        return widget->text() + (widget->isEnabled() ? "" : " (off)");
    };
    const bool listOn = fix.widget<QComboBox>("comboBox")->isEnabled();
    const bool refreshOn = fix.widget<QPushButton>("title_btn_flush")->isEnabled();
    // The list and its refresh button are expected to be enabled together. When they are not, the
    // text matches none of the looks below, so the comparison fails and names the reason.
    const QString list = listOn == refreshOn ? (listOn ? "list" : "list (off)") : "list and refresh differ";
    return button("title_btn_connect") + " | " + button("title_btn_disconnect") + " | " + list;
}

Looks looksIn(const QString& language)
{
    // The values follow the field order of Looks: disconnected, connecting, connected,
    // disconnecting.
    if (language == "Chinese")
        return {"未连接 | - | list", "连接中... (off) | - | list (off)", "- | 已连接 | list (off)",
                "- | 断开中... (off) | list (off)"};
    if (language != "English")
        qFatal("looksIn: no language %s", qPrintable(language));
    return {"Disconnect | - | list", "Connectting (off) | - | list (off)", "- | Connected | list (off)",
            "- | Disconnectting (off) | list (off)"};
}

} // namespace ConnectionLook
