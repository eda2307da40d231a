#pragma once

#include <QString>

class MainWindowFixture;

// How the window's connection widgets look: the connect and disconnect
// buttons, the device list and its refresh button.
namespace ConnectionLook {

// In words: each button hidden ("-") or its text, "(off)" when disabled; then
// the device list and its refresh button together.
QString lookOf(MainWindowFixture& fix);

// The four looks, in words as lookOf() gives them.
struct Looks
{
    QString disconnected, connecting, connected, disconnecting;
};
// "Chinese" or "English"; any other stops the test program.
Looks looksIn(const QString& language);

} // namespace ConnectionLook
