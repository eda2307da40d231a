#!/usr/bin/env python3
"""Writes forms/ZK905Form.ui, the designer form of the main window.

The widget tree, the stacking order and the style sheet are kept here as
tables, so the form can be checked and changed line by line; the .ui written
from them is committed and is what the build compiles.

    python3 tools/form/make_zk905_form.py [path of ZK905Form.ui]
    python3 tools/form/make_zk905_form.py --check   (the committed form is up to date)
"""

import sys
import xml.etree.ElementTree as ET
from collections import Counter
from pathlib import Path

# Own classes: base class and header, one line each, so a header that moves
# is a one-line change.
PROMOTED = {
    "ZrWidget": ("QWidget", "controls/widgets/ZrWidget.h"),
    "ZrRadioButton": ("QRadioButton", "controls/widgets/ZrRadioButton.h"),
    "ZrCheckBox": ("QCheckBox", "controls/widgets/ZrCheckBox.h"),
    "ZrLineEdit": ("QLineEdit", "controls/widgets/ZrLineEdit.h"),
    "ZrSlider": ("QSlider", "controls/widgets/ZrSlider.h"),
    "QLabelDSPSwitch": ("QLabel", "controls/widgets/QLabelDSPSwitch.h"),
    "EQPanel": ("QWidget", "controls/eqgraph/EQPanel.h"),
    "ZrCombinationWidgetTitle": ("QWidget", "controls/editors/ZrCombinationWidgetTitle.h"),
    "ZrCombinationWidgetEQParams": ("QWidget", "controls/editors/ZrCombinationWidgetEQParams.h"),
    "ZrCombinationWidgetCH": ("QWidget", "controls/editors/ZrCombinationWidgetCH.h"),
    "ZrCombinationWidgetFilter": ("QWidget", "controls/editors/ZrCombinationWidgetFilter.h"),
    "ZrCombinationWidgetSC": ("QWidget", "controls/editors/ZrCombinationWidgetSC.h"),
    "ZrDelayRegulator": ("QWidget", "controls/editors/ZrDelayRegulator.h"),
    "ZrEQReset": ("QPushButton", "dialogs/ZrEQReset.h"),
    "ZrPushButtonResetOutput": ("QPushButton", "dialogs/ZrPushButtonResetOutput.h"),
    "ZrADCheckbox": ("QCheckBox", "dialogs/ZrADCheckbox.h"),
    "ZrFreeLinkWidget": ("QWidget", "dialogs/ZrFreeLinkWidget.h"),
}

# Classes whose children are laid out in the form itself.
CONTAINERS = {"ZrWidget", "ZrCombinationWidgetTitle", "ZrCombinationWidgetSC"}

FORM = "ZK905Form"
# Our own product caption; a fixed name, never translated.
PRODUCT_CAPTION = "ZK905 DSP"

COMBO_POPUP_SHEET = (
    "QComboBox QAbstractItemView::item{\n"
    "\tbackground:#1D1D33;\n"
    "\tborder-color:#8CC10b;\n"
    "}\n"
    "QComboBox QAbstractItemView::item:hover {\n"
    "\tbackground:#8CC10b;\n"
    "\tcolor:#FF95949D;\n"
    "}"
)

RIGHT = "Qt::AlignRight|Qt::AlignVCenter"
CENTRE = "Qt::AlignCenter"


class Widget:
    """One row of the widget table."""

    def __init__(self, name, cls, parent, rect, text=None, style=None, **settings):
        self.name = name
        self.cls = cls
        self.parent = parent
        self.rect = rect
        self.text = text
        self.style = style
        self.settings = settings
        self.children = []


WIDGETS = []  # in creation order


def add(name, cls, parent, rect, text=None, style=None, **settings):
    WIDGETS.append(Widget(name, cls, parent, rect, text, style, **settings))


# ---------------------------------------------------------------- title bar
T = "main_widget_title"
add(T, "ZrCombinationWidgetTitle", FORM, (0, 0, 1202, 56))
add("title_label_img", "QLabel", T, (20, 10, 131, 37), "")
add("title_btn_min", "QPushButton", T, (1098, 2, 27, 22), "", flat=True)
add("title_btn_max", "QPushButton", T, (1131, 2, 27, 22), "", flat=True)
add("title_btn_close", "QPushButton", T, (1164, 2, 27, 22), "", flat=True)
add("title_btn_normal", "QPushButton", T, (1131, 2, 27, 22), "", flat=True)
add("title_btn_option", "QPushButton", T, (999, 31, 88, 22), "选项", "titleBtn", font="黑体", flat=True)
add("title_btn_save", "QPushButton", T, (1094, 31, 47, 22), "保存", "titleBtn", flat=True)
add("title_btn_load", "QPushButton", T, (1146, 31, 47, 22), "调用", "titleBtn", flat=True)
add("title_combo_level", "QComboBox", T, (891, 32, 101, 22), None, "chPos", sheet=COMBO_POPUP_SHEET)
add("title_label_Lowss", "QLabel", T, (782, 33, 101, 20), "低优先级音源", "textSize1", align=RIGHT)
add("title_combo_ss", "QComboBox", T, (670, 32, 88, 22), None, "chPos", sheet=COMBO_POPUP_SHEET)
add("title_label_hightSS", "QLabel", T, (560, 33, 101, 20), "高优先级音源", "textSize1", align=RIGHT)
add("title_rbtn_hs", "ZrRadioButton", T, (556, 29, 28, 28), "RadioButton", "RBTNPlaySource", checked=True)
add("title_rbtn_ls", "ZrRadioButton", T, (780, 29, 28, 28), "RadioButton", "RBTNPlaySource")

# ------------------------------------------------------------------ EQ area
EQ = "main_widget_eqParams"
PP = "eqParams_widget_pp"
EQS = "eqParams_widget_eqs"
BANDS = "eqs_widget_eqs"
add(EQ, "ZrWidget", FORM, (0, 56, 1200, 404))
add(PP, "ZrWidget", EQ, (12, 10, 1021, 386))
add(EQS, "ZrWidget", PP, (7, 219, 999, 170))
# The row captions' boxes reach 2 px beyond the 12 px line each way, with
# the text where a 12 px box centres it: room for a sans face's descenders
# and the tail of the "Q".
add("eqs_label_number", "QLabel", EQS, (5, -3, 24, 16), "标号", "textSize1")
add("eqs_label_gain", "QLabel", EQS, (5, 48, 24, 16), "增益", "textSize1")
add("eqs_label_q", "QLabel", EQS, (5, 31, 24, 16), "Q值", "textSize1")
add("eqs_label_freq", "QLabel", EQS, (5, 14, 24, 16), "频率", "textSize1")
add("eqParams_label_reset", "QLabel", EQS, (0, 99, 37, 25), "重置", align=CENTRE)
add("eqParams_btn_reset", "ZrEQReset", EQS, (0, 99, 37, 25), "重置", flat=True)
add("eqParams_checkbox_pass", "ZrCheckBox", EQS, (0, 67, 37, 25), "RadioButton")
add("eqParams_label_pass", "QLabel", EQS, (0, 67, 37, 25), "直通", align=CENTRE)
add(BANDS, "ZrWidget", EQS, (38, 0, 961, 170))
# The editors' x follows their band number, not the order they are made in.
for n in (11, 3, 2, 12, 9, 7, 4, 6, 8, 1, 13, 14, 10, 15, 5, 20, 26, 27, 23, 24, 22, 29, 25, 17, 18, 30,
          28, 21, 19, 16, 31):
    add(f"eq{n}", "ZrCombinationWidgetEQParams", BANDS, (31 * (n - 1), 0, 30, 170))
add("eqParam_label_eqpass", "QLabel", PP, (0, 0, 1000, 180), "直通", align=CENTRE)
add("eqParams_label_dspSwitch", "QLabelDSPSwitch", PP, (50, 3, 201, 31), "DSP开启")
add("eqParams_eqpannel_pannel", "EQPanel", PP, (0, 0, 980, 180), None, "widgetOfMainT")
add("label_2", "QLabel", PP, (45, 190, 962, 26), "")
add("eqs_checkBox_lockfq", "QCheckBox", PP, (5, 180, 37, 36), "CheckBox")
add("label_4", "QLabel", PP, (5, 180, 37, 36), "参量\n均衡", align=CENTRE)
CURVE_Y = (8, 28, 48, 68, 87, 107, 127, 147)
for n, y in enumerate(CURVE_Y, 1):
    add(f"pp_ck_curveCH{n}", "ZrCheckBox", PP, (985, y, 28, 16), f"CH{n}", "curverEQCH")
add("eqsParam_widget_slop", "ZrWidget", EQ, (1029, 0, 166, 404))
add("main_widget_HFilter", "ZrCombinationWidgetFilter", "eqsParam_widget_slop", (1, 0, 166, 200))
add("main_widget_LFilter", "ZrCombinationWidgetFilter", "eqsParam_widget_slop", (1, 202, 166, 202))

# ---------------------------------------------- output area and everything below
SC = "main_widget_chcontrol"
add(SC, "ZrCombinationWidgetSC", FORM, (968, 470, 220, 233))
add("main_checkbox_ms", "QRadioButton", SC, (0, 0, 71, 20), "毫秒", "DelayUintRadioButtons")
add("main_checkbox_cm", "QRadioButton", SC, (81, 0, 56, 20), "厘米", "DelayUintRadioButtons", ltr=True)
add("main_checkbox_inch", "QRadioButton", SC, (162, 0, 56, 20), "英寸", "DelayUintRadioButtons")
for n, rect in enumerate(((12, 69, 31, 16), (180, 69, 31, 16), (12, 140, 31, 16), (180, 140, 41, 16)), 1):
    add(f"main_label_ch{n}", "QLabel", SC, rect, f"CH{n}")

VOL = "main_widget_mainVolume"
add(VOL, "ZrWidget", FORM, (10, 470, 81, 198))
add("mainVolume_checkbox_mute", "ZrCheckBox", VOL, (29, 152, 17, 15), "CheckBox", "mute")
add("mainVolume_lineedit_gain", "ZrLineEdit", VOL, (15, 173, 48, 22), None, "editLineStyle", align=CENTRE)
add("mainVolume_vslider_mainVolume", "ZrSlider", VOL, (0, 24, 75, 123), orientation="Qt::Vertical")
add("mainVolume_label_mainVolume", "QLabel", VOL, (0, 0, 81, 16), "主音量", align=CENTRE)

STRIP_X = {1: 101, 2: 191, 3: 281, 4: 372, 5: 463, 6: 553, 7: 643, 8: 733}


def strip(n):
    add(f"main_widget_ch{n}", "ZrCombinationWidgetCH", FORM, (STRIP_X[n], 465, 80, 200))


for n in (3, 2, 1, 4, 5, 6):
    strip(n)
add("main_label_delayuint", "QLabel", FORM, (60, 830, 100, 14), "延时单位：")
add("main_btn_resetOutput", "ZrPushButtonResetOutput", FORM, (827, 496, 125, 24), "重置输出", flat=True)
add("main_checkbox_outputJA", "ZrADCheckbox", FORM, (850, 1120, 90, 36), "CheckBox")
add("main_label_outputJA", "QLabel", FORM, (90, 1030, 90, 36), "输出联调", align=CENTRE)
add("main_label_line1", "QLabel", FORM, (93, 467, 2, 198), "", "mainLine")
add("main_label_line2", "QLabel", FORM, (810, 930, 2, 231), "", "mainLine")
add("main_label_line3", "QLabel", FORM, (441, 720, 3, 203), "", "mainLine")
add("main_label_line4", "QLabel", FORM, (950, 930, 2, 231), "", "mainLine")
add("main_label_line5", "QLabel", FORM, (770, 950, 2, 231), "", "mainLine")
add("main_label_line6", "QLabel", FORM, (802, 720, 3, 203), "", "mainLine")
add("main_label_line7", "QLabel", FORM, (923, 720, 3, 203), "", "mainLine")
add("main_label_line8", "QLabel", FORM, (930, 850, 100, 3), None, "mainLineH")

AIS = "eqsParams_widget_ais"
add(AIS, "ZrWidget", FORM, (110, 1180, 364, 160))
add("ais_label_ais", "QLabel", AIS, (9, 73, 126, 16), "输入功放灵敏度设置")
add("ais_btn_question", "QPushButton", AIS, (28, 123, 18, 18), "", "qustion", flat=True)
add("ais_label_deqWorkMode", "QLabel", AIS, (58, 126, 77, 14), "DEQ工作模式")
add("ais_rbtn_above", "QRadioButton", AIS, (270, 123, 58, 22), "RadioButton", "aisRBTN")
add("ais_rbtn_below", "QRadioButton", AIS, (211, 123, 58, 22), "RadioButton", "aisRBTN")
add("ais_label_below", "QLabel", AIS, (211, 123, 58, 22), "Below", align=CENTRE)
add("ais_label_above", "QLabel", AIS, (270, 123, 58, 22), "Above", align=CENTRE)
add("ais_edit_ais", "ZrLineEdit", AIS, (155, 70, 170, 22), None, "eqEditStyle", align=CENTRE)
add("ais_rbtn_a1", "QRadioButton", AIS, (153, 19, 58, 22), "RadioButton", "aisRBTN")
add("ais_label_a2", "QLabel", AIS, (211, 19, 58, 22), "02", align=CENTRE)
add("ais_rbtn_a2", "QRadioButton", AIS, (211, 19, 58, 22), "RadioButton", "aisRBTN")
add("ais_rbtn_a3", "QRadioButton", AIS, (269, 19, 58, 22), "RadioButton", "aisRBTN")
add("ais_label_a3", "QLabel", AIS, (269, 19, 58, 22), "03", align=CENTRE)
add("ais_label_a1", "QLabel", AIS, (153, 19, 58, 22), "01", align=CENTRE)
add("ais_label_ais_2", "QLabel", AIS, (8, 20, 126, 16), "均衡选择", align=RIGHT)
add("ais_rbtn_off", "QRadioButton", AIS, (153, 123, 58, 22), "RadioButton", "aisRBTN")
add("ais_label_off", "QLabel", AIS, (153, 123, 58, 22), "Off", align=CENTRE)
add("main_label_lineH", "QLabel", FORM, (10, 810, 1187, 3), "")

DEQ = "eqsParams_widget_deqParams"
add(DEQ, "ZrWidget", FORM, (100, 1380, 999, 161))
add("deqParams_label_line", "QLabel", DEQ, (44, 22, 2, 170), "", "lineStyle")
add("deqParams_label_number", "QLabel", DEQ, (12, 23, 24, 12), "标号", "fontStyle1")
add("deqParams_label_gain", "QLabel", DEQ, (12, 67, 24, 12), "增益", "fontStyle1")
add("deqParams_label_freq", "QLabel", DEQ, (12, 177, 24, 12), "频率", "fontStyle1")
add("deqParams_label_q", "QLabel", DEQ, (12, 45, 24, 12), "Q值", "fontStyle1")
add("deq3", "ZrCombinationWidgetEQParams", DEQ, (269, 22, 89, 167))
add("deq2", "ZrCombinationWidgetEQParams", DEQ, (166, 22, 89, 167))
add("deq1", "ZrCombinationWidgetEQParams", DEQ, (62, 22, 89, 167))

add("eqParams_btn_m1", "ZrEQReset", FORM, (546, 1489, 36, 36), "", flat=True)
add("eqParams_label_m1", "QLabel", FORM, (550, 1530, 28, 13), "频响", align=CENTRE)
add("ais_rbtn_0p775", "QRadioButton", FORM, (280, 1670, 58, 22), "RadioButton", "aisRBTN")
add("ais_label_1", "QLabel", FORM, (338, 1670, 58, 22), "1V", align=CENTRE)
add("ais_rbtn_1", "QRadioButton", FORM, (338, 1670, 58, 22), "RadioButton", "aisRBTN")
add("ais_rbtn_1p4", "QRadioButton", FORM, (396, 1670, 58, 22), "RadioButton", "aisRBTN")
add("ais_label_1p4", "QLabel", FORM, (396, 1670, 58, 22), "1.4V", align=CENTRE)
add("ais_label_0p775", "QLabel", FORM, (280, 1670, 58, 22), "0.775V", align=CENTRE)
add("main_label_line9", "QLabel", FORM, (1053, 720, 3, 203), "", "mainLine")
add("title_btn_flush", "QPushButton", FORM, (970, 1080, 26, 26), "")
add("eqs_label_line", "QLabel", FORM, (20, 710, 2, 170), "", "lineStyle")
add("main_combo_jaOverall4", "QComboBox", FORM, (60, 980, 125, 24), None, "chPos")
add("main_label_jaOverall", "QLabel", FORM, (67, 959, 80, 12), "整车联调：")
add("main_combo_jaOverall1", "QComboBox", FORM, (183, 1135, 125, 24), None, "chPos")
add("main_label_jaOverall_2", "QLabel", FORM, (92, 1140, 80, 12), "前声场联调：")
add("main_combo_jaOverall2", "QComboBox", FORM, (421, 1135, 125, 24), None, "chPos")
add("main_label_jaOverall_3", "QLabel", FORM, (330, 1140, 80, 12), "后声场联调：")
add("main_combo_jaOverall3", "QComboBox", FORM, (658, 1135, 125, 24), None, "chPos")
add("main_label_jaOverall_4", "QLabel", FORM, (567, 1140, 80, 12), "中低音联调：")


def band_type(kind, name, rect, text):
    if kind == "rbtn":
        add(name, "QRadioButton", FORM, rect, text, "eqsRBTN", enabled=True)
    else:
        add(name, "QLabel", FORM, rect, text, "fontStyle1", enabled=True, align=CENTRE)


band_type("rbtn", "eqs_rbtn_peqL", (220, 1040, 32, 18), "PEQ")
band_type("label", "eqs_label_peqL", (220, 1040, 32, 18), "PEQ")
band_type("label", "eqs_label_peqH", (2776, 1040, 32, 18), "PEQ")
band_type("rbtn", "eqs_rbtn_lsH", (2776, 1063, 32, 18), "LS")
band_type("rbtn", "eqs_rbtn_lsL", (220, 1063, 32, 18), "LS")
band_type("label", "eqs_label_lsL", (220, 1063, 32, 18), "LS")
band_type("label", "eqs_label_lsH", (2776, 1063, 32, 18), "LS")
band_type("rbtn", "eqs_rbtn_peqH", (2776, 1040, 32, 18), "PEQ")

add("eqs_scrollArea_eqs", "QScrollArea", FORM, (140, 690, 961, 161), resizable=True)
add("scrollAreaWidgetContents", "ZrWidget", "eqs_scrollArea_eqs", (0, 0, 961, 161))

add("title_label_text", "QLabel", FORM, (440, 1000, 200, 16), "DSP调音台")
CH_SELECT_Y = {1: 1955, 2: 1996, 3: 2037, 4: 2079, 5: 2120, 6: 2162}


def channel_select(kind, n):
    rect = (260, CH_SELECT_Y[n], 57, 39)
    if kind == "rbtn":
        add(f"eqParams_rbtn_ch{n}", "ZrRadioButton", FORM, rect, f"CH{n}", "chRadiobuttons",
            **({"checked": True} if n == 1 else {}))
    else:
        add(f"eqParams_label_ch{n}", "QLabel", FORM, rect, f"CH{n}", align=CENTRE)


for kind, n in (("label", 1), ("label", 4), ("rbtn", 1), ("rbtn", 6), ("label", 3), ("label", 6), ("rbtn", 4),
                ("rbtn", 3), ("label", 2), ("label", 5), ("rbtn", 2), ("rbtn", 5)):
    channel_select(kind, n)
add("title_label_description", "QLabel", FORM, (440, 1030, 275, 17), "一首歌的时间，让你知道我的实力")
add("main_widget_regulator", "ZrDelayRegulator", FORM, (1020, 512, 116, 158))
add("main_checkbox_delayCustomMode", "QCheckBox", FORM, (660, 1230, 125, 24), "延时自定义", "DelayCostom", ltr=True)
for n, (x, y) in enumerate(((979, 502), (1155, 502), (979, 670), (1155, 671)), 1):
    add(f"main_label_horn{n}", "QLabel", FORM, (x, y, 22, 22), "", "horn")
add("label_3", "QLabel", FORM, (660, 1230, 125, 24), "延时自定义", align=CENTRE)
strip(8)
strip(7)
add("title_btn_scenes", "QPushButton", FORM, (712, 915, 60, 22), "场景", "optionAndScenes", flat=True)
add("title_rbtn_hl", "QCheckBox", FORM, (305, 919, 91, 24), "高电平", "titleSoundSource", checked=False)
add("title_rbtn_bt", "QCheckBox", FORM, (406, 919, 101, 24), "Bluetooth", "titleSoundSource", checked=True)
add("title_rbtn_usb", "QCheckBox", FORM, (534, 919, 91, 24), "USB", "titleSoundSource")
add("label", "QLabel", FORM, (230, 920, 71, 20), "电平选择：", align=RIGHT)
add("title_label_deq", "QLabel", FORM, (1081, 910, 78, 22), "DEQ", align=CENTRE)
add("title_label_peq", "QLabel", FORM, (990, 910, 78, 22), "PEQ", align=CENTRE)
add("title_rbtn_deq", "QRadioButton", FORM, (1061, 970, 78, 22), "DEQ", "deqBtn")
add("title_rbtn_peq", "QRadioButton", FORM, (970, 970, 78, 22), "PEQ", "deqBtn")
add("main_checkbox_configLock", "ZrCheckBox", FORM, (827, 466, 125, 24), "配置关锁", "DelayCostom", ltr=True)
add("label_5", "QLabel", FORM, (827, 466, 125, 24), "配置关锁", align=CENTRE)
for n, x in enumerate((461, 551, 640, 730, 819, 909, 998, 1088), 1):
    add(f"main_checkbox_linkch{n}", "QCheckBox", FORM, (x, 1280, 56, 20), f"CH{n}", "DelayUintRadioButtons")
add("title_combo_soundInput", "QComboBox", FORM, (700, 1050, 102, 22), None, "chPos")
add("title_combo_ReleaseTime", "QComboBox", FORM, (565, 1890, 64, 22), None, "chPos")
add("label_6", "QLabel", FORM, (170, 1894, 55, 13), "限幅器>>", "textSize1")
add("title_edit_LimitingLevel", "ZrLineEdit", FORM, (296, 1890, 64, 22), None, "editLineStyle", align=CENTRE)
add("label_9", "QLabel", FORM, (505, 1895, 55, 12), "释放时间:", "textSize1")
add("label_7", "QLabel", FORM, (235, 1894, 54, 12), "限幅电平:", "textSize1")
add("title_edit_ResponseTime", "ZrLineEdit", FORM, (432, 1890, 64, 22), None, "editLineStyle", align=CENTRE)
add("label_8", "QLabel", FORM, (371, 1895, 54, 12), "响应时间:", "textSize1")
for name, x, text in (("title_label_description_shp", 1126, "超高音"), ("pp_label_vlv", 290, "超低音"),
                      ("title_label_description_mhp", 926, "中高音"), ("pp_label_m", 747, "中音"),
                      ("pp_label_lv", 452, "低音"), ("pp_label_mb", 569, "中低音")):
    add(name, "QLabel", FORM, (x, 2280, 80, 14), text, "labelScale")
add("pp_label_t", "QLabel", FORM, (1057, 2280, 81, 16), "高音", "labelScale")
add("main_label_line1_2", "QLabel", FORM, (820, 467, 2, 198), "", "mainLine")
add("main_label_line1_3", "QLabel", FORM, (957, 467, 2, 198), "", "mainLine")
add("main_widget_freellink", "ZrFreeLinkWidget", FORM, (113, 672, 680, 20))
add("main_label_resetOutput", "QLabel", FORM, (1020, 1080, 125, 24), "重置输出", align=CENTRE)
add("title_ck_usb", "QCheckBox", FORM, (580, 1232, 54, 16), "CheckBox", "usb_switch", checked=False)
add("title_label_usb", "QLabel", FORM, (540, 1230, 31, 20), "USB>>", "textSize1")
add("title_btn_connect", "QPushButton", FORM, (827, 630, 127, 26), "未连接")
add("title_label_emptyUSB", "QLabel", FORM, (827, 590, 125, 24), " 设备未就绪")
add("comboBox", "QComboBox", FORM, (827, 590, 125, 24), None, "chPos", sheet=COMBO_POPUP_SHEET)
add("title_btn_disconnect", "QPushButton", FORM, (827, 630, 127, 26), "已连接", flat=False)
add("title_label_text_2", "QLabel", FORM, (780, 1090, 121, 16), PRODUCT_CAPTION,
    sheet="font-size:16px;\nfont-family : Arial; ")
add("label_10", "QLabel", FORM, (320, 1090, 111, 20), "数字音源>>", "textSize1", align=RIGHT)
add("title_label_modeSelect", "QLabel", FORM, (526, 1090, 111, 20), "切换音源", "textSize1", align=RIGHT)
add("title_combo_mode", "QComboBox", FORM, (646, 1089, 101, 22), None, "chPos")
add("title_label_mode", "QLabel", FORM, (610, 960, 125, 24), "混音模式", align=CENTRE)
add("title_ck_mode", "QCheckBox", FORM, (640, 990, 125, 24), "配置关锁", "DelayCostom", ltr=True)
add("label_11", "QLabel", FORM, (11, 672, 81, 16), "输出联调>>")
add("main_combo_link", "QComboBox", FORM, (850, 980, 81, 22), None, "chPos")
add("label_12", "QLabel", FORM, (827, 550, 125, 24), "左右联调", align=CENTRE)
add("main_checkbox_lrLink", "ZrCheckBox", FORM, (827, 550, 125, 24), "配置关锁", "DelayCostom", ltr=True)

# ------------------------------------------------------------------ stacking
# Raised in this order, the last on top; parents not listed keep creation order.
RAISES = {
    PP: ["eqParams_widget_eqs", "eqParams_eqpannel_pannel", "eqParam_label_eqpass", "eqParams_label_dspSwitch",
         "label_2", "eqs_checkBox_lockfq", "label_4"] + [f"pp_ck_curveCH{n}" for n in range(1, 9)],
}


def ais_raises():
    """Creation order, each caption label after the radio button it names."""
    order = [w.name for w in WIDGETS if w.parent == AIS]
    order.remove("ais_label_a2")
    order.insert(order.index("ais_rbtn_a2") + 1, "ais_label_a2")
    return order


def form_raises():
    """Creation order, with the overlapping pairs put right."""
    order = [w.name for w in WIDGETS if w.parent == FORM]
    for lowest in ("comboBox", "main_checkbox_lrLink"):
        order.remove(lowest)
        order.insert(0, lowest)
    order.remove("ais_label_1")
    order.insert(order.index("main_label_line9") + 1, "ais_label_1")
    for below in ("title_label_emptyUSB", "title_btn_disconnect"):
        order.remove(below)
        order.insert(order.index("title_btn_connect"), below)
    return order


RAISES[AIS] = ais_raises()
RAISES[FORM] = form_raises()

# -------------------------------------------------------------- style sheet


def url(picture):
    return f"url(:/Resource/Images/{picture})"


def image(picture):
    return f"border-image:{url(picture)};"


def states(selector, base, hover=None, pressed=None, extra=""):
    """A picture with the pictures of its hover and pressed states."""
    rules = [(selector, image(f"{base}.png") + extra)]
    if hover:
        rules.append((f"{selector}:hover", image(f"{base}{hover}.png") + extra))
    if pressed:
        rules.append((f"{selector}:pressed", image(f"{base}{pressed}.png") + extra))
    return rules


def indicator(selector, size, unchecked, hover=None, pressed=None, checked=None, unchecked_pressed=None):
    """An indicator of a fixed size with a picture per state; checked wins over hover."""
    ind = f"{selector}::indicator"
    rules = [(ind, f"width:{size[0]}px;height:{size[1]}px;"),
             (f"{ind}:unchecked", image(unchecked))]
    if unchecked_pressed:
        rules.append((f"{ind}:unchecked:pressed", image(unchecked_pressed)))
    if hover:
        rules.append((f"{ind}:hover", image(hover)))
    if pressed:
        rules.append((f"{ind}:pressed", image(pressed)))
    if checked:
        rules.append((f"{ind}:checked", image(checked)))
    return rules


def slider(selector, groove, handle):
    """A groove picture and a handle drawn as an image, which gives the handle its length."""
    return [(f"{selector}::groove", image(groove)),
            (f"{selector}::handle", f"image:{url(handle + '.png')};"),
            (f"{selector}::handle:pressed", f"image:{url(handle + '_click.png')};")]


CURVE_COLOURS = ("#D8B56A", "#56A510", "#10A595", "#2E64E0", "#A32EE0", "#D22874", "#8B3A3A", "#D27C28")

TYPE_RULES = [
    ("QWidget", "font-family: 黑体;font-size:14px;color:white;"),
    ("QWidget:disabled", "color:gray;"),
    ("QPushButton:disabled", "color:rgb(0, 0, 0);"),
    ("QComboBox QAbstractItemView",
     "selection-background-color:rgba(216,181,106,1);background-color:#3c3d41;font-size:14px;color:#fefefe;"),
    ("QComboBox:focus", "border:1px solid #D8B56A;"),
    ("QComboBox:editable", "left:10px;"),
    ("QMenu", "background-color:#057e80;border:1px solid  #D8B56A;"),
    ("QMenu::item", "background-color:#3c3d41;"),
    ("QMenu::item:selected", "background-color:rgba(216,181,106,1);"),
    ("QScrollArea", "background:transparent;border:none;"),
    ("QScrollArea QWidget", "background:transparent;border:none;"),
    ("QScrollBar::horizontal", "height:11px;"),
    ("QScrollBar::handle", "background:#d8b466;border-radius:4px;"),
    ("QScrollBar::sub-page, QScrollBar::add-page", "background:#141414;border-radius:1px;"),
    ("QPushButton::menu-indicator", image("dropDown.png") + "background-repeat:no-repeat;"),
]

NAME_RULES = (
    [(f"#{FORM}", image("bg_img.png")),
     ("#main_widget_title", image("title.png")),
     ("#main_widget_eqParams", image("bg2.png")),
     ("#eqParams_widget_pp", image("bg3.png")),
     ("#main_widget_HFilter", image("bg5.png")),
     ("#main_widget_LFilter", image("bg4.png")),
     ("#eqsParams_widget_ais", image("DEQ_bg_2.png")),
     ("#eqsParams_widget_deqParams", image("DEQ_bg_3.png")),
     ("#main_label_lineH", image("DEQ_line.png")),
     ("#label_2", image("sound_bg.png")),
     ("#main_widget_regulator", image("speaker_bg.png"))]
    + [(f"#main_label_horn{n}", image(f"horn{n}.png")) for n in range(1, 5)]
    + states("#title_btn_min", "top_small_but", pressed="_click", extra="border-style:inside;")
    + states("#title_btn_max", "top_big_but", pressed="_click", extra="border-style:inside;")
    + states("#title_btn_normal", "narrow", pressed="_click")
    + states("#title_btn_close", "top_close_but", pressed="_click", extra="border-style:inside;")
    + [("#title_btn_flush", image("refresh_ico.png")),
       ("#title_btn_flush:pressed", image("refresh_ico_move.png")),
       ("#title_btn_flush:disabled", image("refresh_ico_no.png"))]
    + states("#eqParams_btn_m1", "DQE_M1_but", hover="_move", pressed="_click")
    + [("#eqParams_btn_reset", image("EQ_pass.png")),
       ("#eqParams_btn_reset:hover", image("EQ_pass.png")),
       ("#eqParams_btn_reset:pressed", image("EQ_pass_click.png"))]
    + states("#main_btn_resetOutput, #main_label_resetOutput", "channel_but")
    + [("#main_btn_resetOutput:hover, #main_label_resetOutput:hover", image("channel_but_move.png")),
       ("#main_btn_resetOutput:pressed, #main_label_resetOutput:pressed", image("channel_but_click.png"))]
    + [(f"#title_btn_{state}",
        image(picture) + "color:#ffffff;font-family:黑体;font-size:16px;font-weight:normal;")
       for state, picture in (("connect", "ununited_but.png"), ("disconnect", "connected_but.png"))]
    + [("#title_btn_connect:disabled, #title_btn_disconnect:disabled", "color:rgb(0, 0, 0);")]
    + indicator("#eqParams_checkbox_pass", (37, 25), "EQ_pass.png", unchecked_pressed="EQ_pass_click.png",
                checked="EQ_pass_click.png")
    + indicator("#eqs_checkBox_lockfq", (37, 36), "EQ_pass.png", checked="EQ_pass_click.png")
    + indicator("#main_checkbox_outputJA", (70, 22), "output_return.png", checked="output_return_click.png")
    + slider("#mainVolume_vslider_mainVolume", "volume_scale.png", "CH_slider")
    + [(f"#pp_ck_curveCH{n}::indicator:checked", f"background:{colour};")
       for n, colour in enumerate(CURVE_COLOURS, 1)]
    + [("#eqParams_label_dspSwitch", "font-size:16px;color:red;"),
       ("#eqParam_label_eqpass", "font-family: SimSun;font-size: 77px;color: rgba(254, 254, 254, 0.6);"),
       ("#title_label_text", "font-family:Arial;font-size:18px;font-weight:800;color:#f7901e;"),
       ("#title_label_description", "font-size:16px;color:#f7901e;")]
)

# Classes the form gives its widgets. "optionAndScenes" names pictures that do
# not exist, so it has no rule; "horn", "widgetOfMainT" and "usb_switch" have none either.
FORM_CLASS_RULES = (
    states(".titleBtn", "save_but", pressed="_click")
    + [(".chPos", "background:#1A1B1D;border-radius:2px;border:1px solid #939495;font-size:14px;"),
       (".chPos::drop-down", "width:20px;height:20px;" + image("dropDown.png")),
       (".chPos::drop-down:hover", image("dropDown_click.png")),
       (".chPos::drop-down:pressed", image("dropDown_click.png")),
       (".textSize1", "font-size:12px;"),
       (".labelScale", "font-weight:800;"),
       (".fontStyle1:focus", "background:#d8b466;border:1px solid #333333;"),
       (".editLineStyle", "background:transparent;border-radius:2px;border:1px solid rgba(100,101,103,1);"),
       (".editLineStyle:focus", "border:1px solid rgba(216,181,106,1);"),
       (".eqEditStyle", "background:#1A1A1A;border:none;font-size:9px;font-family:微软雅黑;"),
       (".eqEditStyle:focus", "background:rgba(216,181,106,1);"),
       (".mainLine", f"background-image:{url('CH_line.png')};"),
       (".mainLineH", f"background-image:{url('CH_short_cross_line.png')};"),
       (".lineStyle", image("EQ_line.png"))]
    + indicator(".RBTNPlaySource", (28, 28), "playsoure_off.png", checked="playsoure_on.png")
    + [(".curverEQCH", "color:white;"),
       (".curverEQCH::indicator", "width:28px;height:16px;"),
       (".curverEQCH::indicator:unchecked", "background:#1a1a1a;")]
    + indicator(".DelayUintRadioButtons", (24, 24), "unit_select_but.png", hover="unit_select_but_move.png",
                checked="unit_select_but_click.png")
    + indicator(".titleSoundSource", (24, 24), "delay_dot.png", checked="delay_dot_click.png")
    + indicator(".DelayCostom", (125, 24), "delay_but.png", hover="delay_but_move.png",
                checked="delay_but_click.png")
    + indicator(".mute", (21, 19), "voice_but.png", checked="voice_but_click.png")
    + indicator(".aisRBTN", (58, 22), "DEQ_V_but.png", hover="DEQ_V_but_move.png", pressed="DEQ_V_but_click.png",
                checked="DEQ_V_but_click.png")
    + indicator(".eqsRBTN", (38, 22), "dB_but.png", hover="dB_but_move.png", checked="dB_but_click.png")
    + indicator(".deqBtn", (78, 22), "DEQ_but.png", hover="DEQ_but_move.png", pressed="DEQ_but_click.png",
                checked="DEQ_but_click.png")
    + indicator(".chRadiobuttons", (46, 40), "EQ_light_line.png", checked="EQ_light_line_checked.png")
    + states(".qustion", "help_but", pressed="_click")
)

# Classes the composite editors give their own inner widgets.
EDITOR_CLASS_RULES = (
    slider(".eqSlider", "EQ_scale.png", "EQ_slider")
    + [(".eqNumber", "color:white;")]
    + indicator(".ckRestore", (10, 10), "EQ_circle.png", checked="EQ_circle_click.png")
    + indicator(".deqType", (32, 18), "DEQ_LS.png", hover="DEQ_LS_move.png", pressed="DEQ_LS_click.png",
                checked="DEQ_LS_click.png")
    + indicator(".chChannel", (104, 28), "CH_but.png", hover="CH_but_move.png", checked="CH_but_click.png")
    + indicator(".chPN", (37, 26), "volume_box3.png", hover="volume_box3_move.png",
                checked="volume_box3_click.png")
    + slider(".chSlider", "CH_scale.png", "CH_slider")
    + [(".chChannelLabelFlag", image("CH_but_click.png"))]
    # Stretched like the other grooves, so that the handle, which runs the
    # slider's whole length, stays on it at every window size.
    + slider(".filterSllider", "channel_scale.png", "EQ_slider")
    + states(".filterBtnLeft", "left_but", hover="_move", pressed="_click")
    + states(".filterBtnRight", "right_but", hover="_move", pressed="_click")
    + [(".filterFlag", image("indicate_img.png")),
       (".filterLine", "background:#333333;")]
    + states(".twoWayRegulatorLeft", "arrow_left", pressed="_click")
    + states(".twoWayRegulatorRight", "arrow_right", pressed="_click")
    + [(".twoWayRegulatorLabel", "font-weight:800;color:#bad1e8;"),
       (".scCar", image("car_img.png"))]
    + indicator(".scItemChannel", (24, 24), "delay_dot.png", checked="delay_dot_click.png")
    + [(".scItemChannelLabel", image("delay_dot_click.png")),
       (".scItemLabelName", "color:white;"),
       (".DelayRegulatorBall", image("speaker_but.png")),
       (".ADBtn:hover", image("output_return_move.png")),
       (".ADBtn:pressed", image("output_return_click.png"))]
)


# The type of the widgets that carry a class, written before it. Qt files a
# rule under its type or object name and tries every other rule on every
# widget at each restyle (each height change of the window), so a bare class
# costs a check for all of the window's widgets. The type adds one to a rule's
# weight, which changes no outcome for these classes; the others stay bare:
# the window's scaled rules must still win over theirs (chPos, textSize1,
# eqEditStyle, chPN, DelayUintRadioButtons, deqBtn), "QWidget:disabled" must
# still grey their text (curverEQCH, eqNumber, scItemLabelName,
# twoWayRegulatorLabel), and a few have no widget in the window.
CLASS_TYPES = {
    "ADBtn": "QPushButton", "DelayCostom": "QCheckBox", "DelayRegulatorBall": "ZrBall",
    "RBTNPlaySource": "QRadioButton", "aisRBTN": "QRadioButton", "chChannel": "QRadioButton",
    "chChannelLabelFlag": "QLabel", "chRadiobuttons": "QRadioButton", "chSlider": "ZrSlider",
    "ckRestore": "ZrCheckBox", "deqType": "QRadioButton", "editLineStyle": "ZrLineEdit", "eqSlider": "ZrSlider",
    "eqsRBTN": "QRadioButton", "filterBtnLeft": "QPushButton", "filterBtnRight": "QPushButton",
    "filterFlag": "QLabel", "filterLine": "QLabel", "filterSllider": "ZrSlider", "fontStyle1": "QLabel",
    "labelScale": "QLabel", "lineStyle": "QLabel", "mainLine": "QLabel", "mainLineH": "QLabel", "mute": "ZrCheckBox",
    "qustion": "QPushButton", "scCar": "QLabel", "scItemChannel": "QRadioButton", "scItemChannelLabel": "QLabel",
    "titleBtn": "QPushButton", "titleSoundSource": "QCheckBox", "twoWayRegulatorLeft": "ZrBall",
    "twoWayRegulatorRight": "ZrBall",
}


def typed(selector):
    """The selector with the type of its class's widgets written before the class."""
    parts = []
    for part in selector.split(", "):
        name = part[1:].split(":")[0] if part.startswith(".") else None
        parts.append(CLASS_TYPES[name] + part if name in CLASS_TYPES else part)
    return ", ".join(parts)


def style_sheet():
    rules = TYPE_RULES + NAME_RULES + FORM_CLASS_RULES + EDITOR_CLASS_RULES
    return "\n".join(f"{typed(selector)}{{{declarations}}}" for selector, declarations in rules)


# ---------------------------------------------------------------- writing


def prop(parent, name, kind, value, stdset=True, notr=False):
    element = ET.SubElement(parent, "property", name=name)
    if not stdset:
        element.set("stdset", "0")
    if kind == "rect":
        rect = ET.SubElement(element, "rect")
        for tag, number in zip(("x", "y", "width", "height"), value):
            ET.SubElement(rect, tag).text = str(number)
    elif kind == "size":
        size = ET.SubElement(element, "size")
        ET.SubElement(size, "width").text = str(value[0])
        ET.SubElement(size, "height").text = str(value[1])
    elif kind == "string":
        string = ET.SubElement(element, "string")
        if notr:
            string.set("notr", "true")
        if value:
            string.text = value
    elif kind == "stringlist":
        strings = ET.SubElement(element, "stringlist")
        ET.SubElement(strings, "string").text = value
    elif kind == "bool":
        ET.SubElement(element, "bool").text = "true" if value else "false"
    elif kind == "font":
        ET.SubElement(ET.SubElement(element, "font"), "family").text = value
    else:
        ET.SubElement(element, kind).text = value


def write_settings(element, widget):
    """Properties set in setupUi, in a fixed order; texts and classes come last (retranslateUi)."""
    s = widget.settings
    prop(element, "geometry", "rect", widget.rect)
    if "enabled" in s:
        prop(element, "enabled", "bool", s["enabled"])
    if "font" in s:
        prop(element, "font", "font", s["font"])
    if s.get("ltr"):
        prop(element, "layoutDirection", "enum", "Qt::LeftToRight")
    if "sheet" in s:
        prop(element, "styleSheet", "string", s["sheet"], notr=True)
    if "flat" in s:
        prop(element, "flat", "bool", s["flat"])
    if "checked" in s:
        prop(element, "checked", "bool", s["checked"])
    if "orientation" in s:
        prop(element, "orientation", "enum", s["orientation"])
    if "align" in s:
        prop(element, "alignment", "set", s["align"])
    if s.get("resizable"):
        prop(element, "widgetResizable", "bool", True)
    if widget.text is not None:
        prop(element, "text", "string", widget.text)
    if widget.style:
        prop(element, "class", "stringlist", widget.style, stdset=False)


def write_widget(parent_element, widget):
    element = ET.SubElement(parent_element, "widget", {"class": widget.cls, "name": widget.name})
    write_settings(element, widget)
    for child in widget.children:
        write_widget(element, child)
    for name in RAISES.get(widget.name, []):
        ET.SubElement(element, "zorder").text = name


def build_tree():
    by_name = {}
    roots = []
    for widget in WIDGETS:
        assert widget.name not in by_name, f"{widget.name} twice"
        by_name[widget.name] = widget
        if widget.parent == FORM:
            roots.append(widget)
        else:
            by_name[widget.parent].children.append(widget)
    return roots


def creation_order(roots):
    for widget in roots:
        yield widget.name
        yield from creation_order(widget.children)


def check(roots):
    """uic creates depth first: the table's order must be that order."""
    assert list(creation_order(roots)) == [w.name for w in WIDGETS], "creation order is not depth first"
    for parent, order in RAISES.items():
        siblings = [w.name for w in WIDGETS if w.parent == parent]
        assert sorted(order) == sorted(siblings), f"raises of {parent} miss a child"
    counts = Counter(w.cls for w in WIDGETS)
    assert len(WIDGETS) == 240, len(WIDGETS)
    assert counts["QLabel"] == 95 and counts["ZrCombinationWidgetEQParams"] == 34, counts
    assert set(counts) <= set(PROMOTED) | {"QLabel", "QPushButton", "QCheckBox", "QRadioButton", "QComboBox",
                                           "QScrollArea"}, counts


def form_xml():
    roots = build_tree()
    check(roots)
    ui = ET.Element("ui", version="4.0")
    ET.SubElement(ui, "class").text = FORM
    form = ET.SubElement(ui, "widget", {"class": "QWidget", "name": FORM})
    prop(form, "windowModality", "enum", "Qt::NonModal")
    prop(form, "geometry", "rect", (0, 0, 1200, 2354))
    prop(form, "minimumSize", "size", (200, 200))
    prop(form, "windowTitle", "string", "Form")
    prop(form, "styleSheet", "string", style_sheet(), notr=True)
    for widget in roots:
        write_widget(form, widget)
    for name in RAISES[FORM]:
        ET.SubElement(form, "zorder").text = name
    used = {w.cls for w in WIDGETS}
    custom = ET.SubElement(ui, "customwidgets")
    for cls, (base, header) in PROMOTED.items():
        if cls not in used:
            continue
        entry = ET.SubElement(custom, "customwidget")
        ET.SubElement(entry, "class").text = cls
        ET.SubElement(entry, "extends").text = base
        ET.SubElement(entry, "header").text = header
        if cls in CONTAINERS:
            ET.SubElement(entry, "container").text = "1"
    ET.SubElement(ui, "resources")
    ET.SubElement(ui, "connections")
    ET.indent(ui, space="  ")
    return '<?xml version="1.0" encoding="UTF-8"?>\n' + ET.tostring(ui, encoding="unicode") + "\n"


def main():
    args = sys.argv[1:]
    check_only = "--check" in args
    paths = [a for a in args if a != "--check"]
    root = Path(__file__).resolve().parents[2]
    target = Path(paths[0]) if paths else root / "forms" / f"{FORM}.ui"
    if check_only:
        if not target.exists() or target.read_text(encoding="utf-8") != form_xml():
            sys.exit(f"{target} is not what {Path(__file__).name} writes; run it and commit the result")
        return
    target.write_text(form_xml(), encoding="utf-8")
    print(f"{len(WIDGETS)} widgets written to {target}")


if __name__ == "__main__":
    main()
