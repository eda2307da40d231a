#include "tests/dialogs/ModalAnswer.h"

#include "dialogs/ADForm.h"
#include "dialogs/CloseQuestionForm.h"
#include "dialogs/formDEQModeDescription.h"
#include "dialogs/FormNoiseGateThreshold.h"
#include "dialogs/FormVersion.h"
#include "dialogs/FreeLinkDialog.h"
#include "dialogs/ResetEQDialog.h"
#include "dialogs/ResetOutputForm.h"
#include "dialogs/SystemParam.h"
#include "dialogs/ZrEQReset.h"
#include "dialogs/ZrSaveLoadDialog.h"

#include <QLabel>
#include <QTextEdit>
#include <QTranslator>
#include <QtTest>

#include <memory>

namespace {

using Texts = QList<QPair<QString, QString>>; // object name, English text

Texts textsOf(const QWidget* dialog, const Texts& expected)
{
    Texts shown;
    for (const auto& entry : expected) {
        const QString name = entry.first;
        if (auto* label = dialog->findChild<QLabel*>(name))
            shown.append({name, label->text()});
        else if (auto* button = dialog->findChild<QAbstractButton*>(name))
            shown.append({name, button->text()});
        else
            shown.append({name, QStringLiteral("<missing>")});
    }
    return shown;
}

} // namespace

class tst_DialogTexts : public QObject
{
    Q_OBJECT

    QTranslator m_english;

    template <typename Dialog>
    void expectTexts(const Texts& expected)
    {
        Dialog dialog;
        QCOMPARE(textsOf(&dialog, expected), expected);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_english.load(QStringLiteral(":/Resource/Globalization/cn.qm")));
        QVERIFY(QCoreApplication::installTranslator(&m_english));
    }

    void resetEQDialog()
    {
        expectTexts<ResetEQDialog>({{"title_label_tip", "Tip"}, {"main_btn_ok", "Yes"}, {"main_btn_cancel", "No"}});
    }

    void resetOutputForm()
    {
        expectTexts<ResetOutputForm>({{"title_label_tip", "Tip"},
                                      {"main_label_uptext", "Output configuration clear or restore default"},
                                      {"main_btn_clear", "Empty"},
                                      {"main_btn_defualt", "Defualt"},
                                      {"main_btn_cancel", "Cancel"}});
    }

    void closeQuestion()
    {
        expectTexts<CloseQuestionForm>({{"main_label_uptext", "Whether to save the scene"},
                                        {"main_btn_clear", "Yes"},
                                        {"main_btn_defualt", "No"},
                                        {"main_btn_cancel", "Cancel"}});
    }

    void formVersion() { expectTexts<FormVersion>({{"title_label_tip", "Tip"}}); }

    void deqHelpTitleOnly()
    {
        formDEQModeDescription help;
        QCOMPARE(help.findChild<QLabel*>("title_label_tip")->text(), QString("DEQ work mode"));
        // The help text has no English version.
        QVERIFY(help.findChild<QTextEdit*>("textEdit")->toPlainText().startsWith("1.选择"));
    }

    void copyDirection()
    {
        expectTexts<ADForm>({{"title_label_tip", "Tip"},
                             {"main_label_uptext", "synchronize left and right channels"},
                             {"main_label_downtext", "Please select a sync method"},
                             {"main_check_leftToRight", "Copy from left to right"},
                             {"main_check_rightToLeft", "Copy from right to left"},
                             {"main_btn_ok", "OK"},
                             {"main_btn_cancel", "Cancel"}});
    }

    void inputGain()
    {
        expectTexts<SystemParam>({{"title_label_tip", "High level signal gain"},
                                  {"main_btn_ok", "Yes"},
                                  {"main_btn_cancel", "Cancel"},
                                  {"main_label_label", "dB"}});
    }

    void noiseGate()
    {
        expectTexts<FormNoiseGateThreshold>({{"title_label_tip", "Tip"},
                                             {"main_btn_get", "Get"},
                                             {"main_btn_set", "Set"},
                                             {"main_label_tip", "Turn the host volume to a minimum"}});
    }

    void sceneChooser()
    {
        expectTexts<ZrSaveLoadDialog>({{"title_label_tip", "Load"},
                                       {"main_label_label1", "Load built-in sound"},
                                       {"main_label_label2", "Load computer file"},
                                       {"main_btn_btn", "Import"},
                                       {"main_label_m1", "M1"}});
    }

    void freeLinkDialog()
    {
        expectTexts<FreeLinkDialog>({{"title_label_tip", "Tip"}, {"main_btn_ok", "Confirm"}, {"main_btn_cancel", "Cancel"}});
    }

    void eqResetQuestions()
    {
        ZrEQReset reset;
        Texts first, second;
        QTimer::singleShot(0, [&] {
            QWidget* form = QApplication::activeModalWidget();
            first = textsOf(form, {{"main_label_uptext", ""}, {"main_btn_clear", ""}, {"main_btn_defualt", ""}});
            QTimer::singleShot(0, [&] {
                QWidget* confirm = QApplication::activeModalWidget();
                second = textsOf(confirm, {{"main_label_2Fuptext", ""}, {"main_label_2Fbottomtext", ""}});
                confirm->close();
            });
            form->findChild<QAbstractButton*>("main_btn_clear")->click();
        });
        reset.click();
        QCOMPARE(first, (Texts{{"main_label_uptext", "Reset all or current EQ?"},
                               {"main_btn_clear", "All"},
                               {"main_btn_defualt", "Current"}}));
        QCOMPARE(second, (Texts{{"main_label_2Fuptext", "Warnning!"},
                                {"main_label_2Fbottomtext", " All EQ data will be reset and will continue"}}));
    }

    void retranslationFollowsTheLanguage()
    {
        QCoreApplication::removeTranslator(&m_english);
        FreeLinkDialog dialog;
        auto* ok = dialog.findChild<QAbstractButton*>("main_btn_ok");
        QCOMPARE(ok->text(), QString("确认"));
        QCoreApplication::installTranslator(&m_english);
        dialog.mRetranslateUi();
        QCOMPARE(ok->text(), QString("Confirm"));
        QCOMPARE(dialog.property("class").toStringList(), QStringList{"main"});
    }
};

QTEST_MAIN(tst_DialogTexts)
#include "tst_DialogTexts.moc"
