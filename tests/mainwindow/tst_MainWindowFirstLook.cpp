#include "tests/mainwindow/support/MainWindowFixture.h"

#include <QLabel>
#include <QRadioButton>
#include <QStyleOption>
#include <QtTest>

namespace {

// The first pixel where two pictures differ, or none when they are equal.
QString firstDifference(const QImage& a, const QImage& b)
{
    if (a.size() != b.size())
        return QStringLiteral("sizes %1x%2 and %3x%4").arg(a.width()).arg(a.height()).arg(b.width()).arg(b.height());
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (a.pixel(x, y) != b.pixel(x, y))
                return QStringLiteral("first at %1,%2 (%3 and %4)")
                    .arg(x)
                    .arg(y)
                    .arg(a.pixelColor(x, y).name(), b.pixelColor(x, y).name());
        }
    }
    return QString();
}

// The window as drawn, everything in it at once. A blinking text cursor
// would draw differently from one grab to the next: the focus goes first.
QImage grabWindow(QWidget& window)
{
    if (QWidget* focused = window.focusWidget())
        focused->clearFocus();
    QCoreApplication::processEvents();
    return window.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

int indicatorWidth(QRadioButton* button)
{
    QStyleOptionButton option;
    option.initFrom(button);
    return button->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, &option, button);
}

} // namespace

// The window looks at start as it does once resized and back: its own style
// sheet, at the start size, is what the widgets show from the first paint.
class tst_MainWindowFirstLook : public QObject
{
    Q_OBJECT

private slots:
    // There and back by one pixel keeps every size of the sheet, by 50
    // pixels the font sizes change and come back.
    void startLooksAsAfterAResizeRoundTrip_data()
    {
        QTest::addColumn<int>("height");
        QTest::newRow("701 and back") << 701;
        QTest::newRow("750 and back") << 750;
    }
    void startLooksAsAfterAResizeRoundTrip()
    {
        QFETCH(int, height);
        MainWindowFixture fix;
        ZK905Form& window = fix.window();
        QCOMPARE(window.size(), QSize(1200, 700));
        const QImage atStart = grabWindow(window);
        // The two places where the form's own sizes showed through.
        const int titleFont = fix.widget<QLabel>("title_label_text")->font().pixelSize();
        const int unitIndicator = indicatorWidth(fix.widget<QRadioButton>("main_checkbox_ms"));

        for (const QSize size : {QSize(1200, height), QSize(1200, 700)}) {
            window.resize(size);
            QTRY_COMPARE(window.size(), size);
        }
        const QImage afterRoundTrip = grabWindow(window);

        const QString difference = firstDifference(atStart, afterRoundTrip);
        if (!difference.isEmpty()) {
            atStart.save(QDir::temp().filePath("zk905-first-look-start.png"));
            afterRoundTrip.save(QDir::temp().filePath("zk905-first-look-round-trip.png"));
        }
        QVERIFY2(difference.isEmpty(), qPrintable(QStringLiteral("the grabs differ: %1 (both saved to %2)")
                                                       .arg(difference, QDir::tempPath())));
        QCOMPARE(titleFont, fix.widget<QLabel>("title_label_text")->font().pixelSize());
        QCOMPARE(unitIndicator, indicatorWidth(fix.widget<QRadioButton>("main_checkbox_ms")));
    }
};

QTEST_MAIN(tst_MainWindowFirstLook)
#include "tst_MainWindowFirstLook.moc"
