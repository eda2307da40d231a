#pragma once

class MainWindowFixture;

// The window's connections that reach the scene and command slots from its
// menus, dialogs, reset buttons, graph points and device parameters, made
// here where the window does not make them yet. Each is a unique connection,
// which adds nothing once the window has made the same one.
void connectSceneAndCommandSlots(MainWindowFixture& fix);
