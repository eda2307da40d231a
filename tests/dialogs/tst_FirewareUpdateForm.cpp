/*
 * Drives the firmware update form against a simulated amplifier and checks both the form and what
 * the simulated boot loader received. Every test gets a new amplifier, installed as the global HID
 * back end, and a new form; a test writes a firmware file, enters its path and presses the update
 * button. The transfer runs inside that click, so results can be checked on the next line. File
 * names are relative to a temporary directory made current before each test.
 */
#include "tests/support/ModalAnswer.h"

#include "device/model/ZrVirtualDeviceZK905.h"
#include "dialogs/FirewareUpdateForm.h"
#include "tests/support/FirmwareFileBuilder.h"
#include "tests/support/SimulatedAmplifier.h"
#include "tests/support/WidgetLook.h"

#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

// Most tests start with the amplifier already in its boot loader, where a single press transfers
// the file. The case of a running device is covered by secondPressTransfersAfterTheRestart().
class tst_FirewareUpdateForm : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // pickFile() writes and enters a bare file name, which resolves against this directory.
        QVERIFY(QDir::setCurrent(m_dir.path()));
        m_amplifier.reset(new SimulatedAmplifier);
        m_amplifier->restartIntoBootLoader();
        // Installed before the form exists, so the form never works against the back end of an
        // earlier test.
        setHidBackend(m_amplifier.get());
        m_form.reset(new FirewareUpdateForm);
        // Replaces the updater's waiting with nothing, so transfers finish without real delays.
        m_form->mUpdater().mSetPause([](int) {});
        // The expected geometries belong to this size.
        m_form->resize(426, 221);
    }

    void cleanup()
    {
        // The form goes first because it uses the back end, then the global pointer is cleared,
        // and only then is the amplifier it pointed to deleted.
        m_form.reset();
        setHidBackend(nullptr);
        m_amplifier.reset();
    }

    void formFollowsTheDialogConventions_data()
    {
        // Geometries are relative to the parent: those of names starting with title_ count from
        // the title strip, the others from the form.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<QStringList>("styleClass");

        QTest::newRow("title strip") << "main_widget_title" << QRect(0, 0, 426, 37)
                                     << QStringList{"title"};
        QTest::newRow("title") << "title_label_tip" << QRect(20, 12, 120, 14)
                               << QStringList{"titleText"};
        QTest::newRow("close") << "title_btn_close" << QRect(393, 8, 27, 22) << QStringList{"close"};
        QTest::newRow("path") << "main_edit_path" << QRect(38, 70, 271, 26) << QStringList{};
        QTest::newRow("file") << "main_btn_path" << QRect(317, 70, 73, 26)
                              << QStringList{"mainText", "mainBtn"};
        QTest::newRow("progress") << "main_prog_prog" << QRect(37, 109, 351, 26) << QStringList{};
        // Fills the gap between the buttons exactly: update ends at 37 + 120 = 157, where the
        // status starts, and 157 + 112 = 269 is where cancel starts.
        QTest::newRow("status") << "upStatus" << QRect(157, 152, 112, 26) << QStringList{};
        QTest::newRow("cancel") << "main_btn_cancel" << QRect(269, 152, 120, 26)
                                << QStringList{"mainText", "mainBtn"};
        QTest::newRow("update") << "main_btn_ok" << QRect(37, 152, 120, 26)
                                << QStringList{"mainText", "mainBtn"};
    }

    void formFollowsTheDialogConventions()
    {
        QFETCH(QString, name);
        QFETCH(QRect, geometry);
        QFETCH(QStringList, styleClass);

        QWidget* widget = m_form->findChild<QWidget*>(name);
        // Stops the row here if the name is unknown, before the pointer is used.
        QVERIFY(widget);
        QCOMPARE(widget->geometry(), geometry);
        QCOMPARE(classOf(widget), styleClass);
        QCOMPARE(m_form->size(), QSize(426, 221));
        QCOMPARE(classOf(m_form.get()), QStringList{"main"});
        QVERIFY(m_form->windowFlags() & Qt::FramelessWindowHint);
        // main_widget_title itself begins with "main_", so the strip is expected directly on the
        // form, while title_btn_close must sit inside the strip.
        QCOMPARE(widget->parentWidget()->objectName(),
                 QString(name.startsWith("title_") ? "main_widget_title" : "FirewareUpdateForm"));
    }

    void statusIsHiddenUntilAnUpdateRuns()
    {
        QVERIFY(status()->isHidden());
        QCOMPARE(button("main_btn_ok")->text(), QString("更新"));
        QCOMPARE(m_form->findChild<QLabel*>("title_label_tip")->text(), QString("固件更新"));
        QCOMPARE(progress()->value(), 0);
    }

    void updateShowsCompletion()
    {
        // 8197 bytes, so the image does not end on a multiple of 4096 and the short remainder has
        // to arrive intact too.
        const QByteArray image = FirmwareFileBuilder::mPattern(2 * 4096 + 5);
        pickFile(FirmwareFileBuilder().mAddCode(image));
        // Returns after the whole update has run, so nothing has to be waited for.
        QTest::mouseClick(button("main_btn_ok"), Qt::LeftButton);

        QCOMPARE(m_amplifier->bootLoader().mCodeImage(), image);
        QCOMPARE(progress()->value(), 100);
        QVERIFY(!status()->isHidden());
        QCOMPARE(status()->text(), QString("升级完成"));
    }

    // The status text has a place of its own, off the progress bar's
    // percentage and the buttons, in a colour that reads on the dark dialog.
    void statusIsReadableBesideTheProgress()
    {
        pickFile(FirmwareFileBuilder().mAddCode("abc"));
        QTest::mouseClick(button("main_btn_ok"), Qt::LeftButton);
        QVERIFY(!status()->isHidden());
        QVERIFY(m_form->rect().contains(status()->geometry()));
        // The casts give the list a single element type, which the loop needs to deduce it.
        for (const QWidget* other : {static_cast<QWidget*>(progress()), static_cast<QWidget*>(button("main_btn_ok")),
                                     static_cast<QWidget*>(button("main_btn_cancel"))})
            QVERIFY2(!status()->geometry().intersects(other->geometry()), qPrintable(other->objectName()));
        // The form is never shown in this test, so the style has to be applied explicitly before
        // the palette is read.
        status()->ensurePolished();
        // Lightness runs from 0 to 255, so anything above 200 is close to white.
        QVERIFY(status()->palette().color(QPalette::WindowText).lightness() > 200);
    }

    void unacknowledgedBlockShowsFailure()
    {
        // Set before the press, because the transfer takes place within the click.
        m_amplifier->bootLoader().mRefuseBlock(1);
        pickFile(FirmwareFileBuilder().mAddCode(FirmwareFileBuilder::mPattern(3 * 4096)));
        QTest::mouseClick(button("main_btn_ok"), Qt::LeftButton);

        // The failure is reported in two places: the device is sent the closing result "er", and
        // the user sees the failed status.
        QCOMPARE(m_amplifier->bootLoader().mClosingResult(), QByteArray("er"));
        QCOMPARE(status()->text(), QString("升级失败"));
    }

    void lostClosingRecordShowsFailure()
    {
        // Every block went through, so the bar stands at 100, but "upinfo ok" never arrived.
        m_amplifier->unplugAfterWrites(18);
        // The write count has to let the last block through but cut off the closing record. If the
        // number of writes per update changes, the count of 18 must follow; the checks on the bar
        // and the log show when it no longer fits.
        pickFile(FirmwareFileBuilder().mAddCode("abc"));
        QTest::mouseClick(button("main_btn_ok"), Qt::LeftButton);

        QCOMPARE(progress()->value(), 100);
        QVERIFY(!m_amplifier->bootLoader().mLog().contains("upinfo ok"));
        QCOMPARE(status()->text(), QString("升级失败"));
    }

    void badFileShowsFailureAndResetsProgress()
    {
        // A good update first brings the bar to 100, so the 0 after the bad file is a real reset
        // and not the initial value.
        pickFile(FirmwareFileBuilder().mAddCode("abc"));
        QTest::mouseClick(button("main_btn_ok"), Qt::LeftButton);
        QCOMPARE(progress()->value(), 100);

        pickFile(FirmwareFileBuilder().mAddPackage(4, "12"));
        QTest::mouseClick(button("main_btn_ok"), Qt::LeftButton);
        QCOMPARE(progress()->value(), 0);
        QCOMPARE(status()->text(), QString("升级失败"));
        // The one entry stems from the first update. A second would mean that the bad file had got
        // as far as the device.
        QCOMPARE(m_amplifier->bootLoader().mLog().count("cxxx"), 1);
    }

    void secondPressTransfersAfterTheRestart()
    {
        // Unlike the fixture's amplifier, this one is not put into its boot loader, so the first
        // press can only ask for the restart.
        SimulatedAmplifier amplifier;
        setHidBackend(&amplifier);
        const QByteArray image = FirmwareFileBuilder::mPattern(4096);
        pickFile(FirmwareFileBuilder().mAddCode(image));

        QTest::mouseClick(button("main_btn_ok"), Qt::LeftButton);
        // The first press sends one feature report and shows no status, since nothing has been
        // transferred yet.
        QCOMPARE(amplifier.normalFeatureReports().size(), 1);
        QVERIFY(status()->isHidden());
        QTest::mouseClick(button("main_btn_ok"), Qt::LeftButton);
        QCOMPARE(amplifier.bootLoader().mCodeImage(), image);
        QCOMPARE(status()->text(), QString("升级完成"));
        // Points the global back end at the fixture's amplifier again before the local one goes
        // out of scope.
        setHidBackend(m_amplifier.get());
    }

    void englishTexts()
    {
        QTranslator english;
        QVERIFY(english.load(":/Resource/Globalization/cn.qm"));
        QCoreApplication::installTranslator(&english);
        // false selects English and true Chinese, as the texts expected after each call show.
        m_form->mRetranslateUi(false);
        const QList<QPair<QString, QString>> expected{{"title_label_tip", "Firmware update"},
                                                      {"main_btn_path", "File"},
                                                      {"main_btn_cancel", "Cancel"},
                                                      {"main_btn_ok", "Update"}};
        for (const auto& entry : expected) {
            // The list mixes labels and buttons. A name that is not a label gives null here and is
            // looked up as a button instead.
            auto* label = m_form->findChild<QLabel*>(entry.first);
            QCOMPARE(label ? label->text() : button(entry.first)->text(), entry.second);
        }

        pickFile(FirmwareFileBuilder().mAddCode("abc"));
        QTest::mouseClick(button("main_btn_ok"), Qt::LeftButton);
        QCOMPARE(status()->text(), QString("Complete"));
        m_amplifier->bootLoader().mRefuseBlock(1);
        QTest::mouseClick(button("main_btn_ok"), Qt::LeftButton);
        QCOMPARE(status()->text(), QString("Failure"));

        // A status already on display must be translated as well. The English translator is still
        // installed at this point, so the Chinese wording follows from the argument.
        m_form->mRetranslateUi(true);
        QCOMPARE(status()->text(), QString("升级失败"));
        QCoreApplication::removeTranslator(&english);
    }

    void cancelAndCloseEndTheDialog_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("cancel") << "main_btn_cancel";
        QTest::newRow("close") << "title_btn_close";
    }

    // Runs an update first so that there is a status to clear. Once the dialog has been opened and
    // ended, the old result must be gone.
    void cancelAndCloseEndTheDialog()
    {
        QFETCH(QString, name);
        pickFile(FirmwareFileBuilder().mAddCode("abc"));
        QTest::mouseClick(button("main_btn_ok"), Qt::LeftButton);
        QVERIFY(!status()->isHidden());

        answerModal(QStringList{name});
        QCOMPARE(m_form->exec(), 0);
        QVERIFY(status()->isHidden());
        QVERIFY(!m_form->isVisible());
    }

    void deviceModelLinkEndStartsTheUpdate()
    {
        // The restart chain through the device model: Link(bool) asks it to
        // disconnect, its LinkEnd() starts the update.
        ZrVirtualDeviceZK905 device;
        m_form->mSetDevice(&device);
        pickFile(FirmwareFileBuilder().mAddCode("abc"));
        // Disabled by hand so that finding it enabled at the end shows that the update triggered
        // by the device ran to completion.
        button("main_btn_ok")->setEnabled(false);

        // A LinkEnd that no Link preceded must not start an update, so the boot loader's log stays
        // empty.
        device.mEmitLinkEnd();
        QVERIFY(m_amplifier->bootLoader().mLog().isEmpty());
        // Emitted from the test in place of the form. Only after this request does the next
        // LinkEnd start the transfer.
        emit m_form->Link(true);
        device.mEmitLinkEnd();
        QCOMPARE(m_amplifier->bootLoader().mCodeImage(), QByteArray("abc"));
        QVERIFY(button("main_btn_ok")->isEnabled());
    }

private:
    // Sets the path field directly, which avoids the file chooser. The same name is used for every
    // file, so the field's text does not change on a second pick.
    void pickFile(const FirmwareFileBuilder& builder)
    {
        QVERIFY(builder.mWriteTo("update.fw"));
        m_form->findChild<QLineEdit*>("main_edit_path")->setText("update.fw");
    }

    // Gives null if the name is missing or belongs to another kind of widget; englishTexts()
    // therefore tries labels first.
    QPushButton* button(const QString& name) const { return m_form->findChild<QPushButton*>(name); }
    QLabel* status() const { return m_form->findChild<QLabel*>("upStatus"); }
    QProgressBar* progress() const { return m_form->findChild<QProgressBar*>("main_prog_prog"); }

    // One directory serves all tests and is removed with the test object. Members are destroyed in
    // reverse order, so the form goes before the amplifier, as in cleanup().
    QTemporaryDir m_dir;
    std::unique_ptr<SimulatedAmplifier> m_amplifier;  // restarted into its boot loader
    std::unique_ptr<FirewareUpdateForm> m_form;
};

QTEST_MAIN(tst_FirewareUpdateForm)
#include "tst_FirewareUpdateForm.moc"
