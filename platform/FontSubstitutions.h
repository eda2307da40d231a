#pragma once

// Maps the Windows font families that the style sheets and forms name
// ("黑体"/SimHei, "微软雅黑", SimSun, Arial and their other spellings) to
// fonts installed here, so Chinese text renders in a CJK face. Call once at
// start-up, after the QGuiApplication exists and before any window is built.
void installFontSubstitutions();
