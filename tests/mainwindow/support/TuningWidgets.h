#pragma once

#include <QMap>
#include <QString>

class MainWindowFixture;

// What the amplifier's sound effects switched off disable.
namespace TuningWidgets {

// Their object names, in the window's order.
inline constexpr const char* const Names[] = {
    "main_widget_eqParams", "main_widget_mainVolume", "main_widget_ch1", "main_widget_ch2", "main_widget_ch3",
    "main_widget_ch4", "main_widget_ch5", "main_widget_ch6", "main_widget_ch7", "main_widget_ch8",
    "main_btn_resetOutput", "main_checkbox_configLock", "main_widget_chcontrol", "title_combo_ss",
    "title_combo_mode", "title_label_mode", "title_combo_level", "title_btn_option", "title_btn_save",
    "title_btn_load", "title_ck_mode", "label_10", "label_11", "main_widget_freellink", "title_label_modeSelect",
    "label_5", "eqParam_label_eqpass"};

// Whether each is enabled, by name.
QMap<QString, bool> enabled(MainWindowFixture& fix);

} // namespace TuningWidgets
