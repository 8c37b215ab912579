// The example host as a host's developer runs it: it takes the skin and
// refuses anything else, and its page shows readable text and widgets in the
// skin's colours.

#include "SkinHost.h"
#include "SkinTestSupport.h"

#include <QHash>
#include <QLibraryInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>

namespace {

SkinTest::ProgramRun runHost(const QStringList &arguments)
{
    return SkinTest::runProgram(QStringLiteral(CORVETH_EXAMPLE_HOST), arguments, 60000);
}

// Relative luminance and contrast ratio, as accessibility guidelines define
// them: 4.5 is the least for body text, 7 the enhanced level.
double luminance(const QColor &colour)
{
    auto linear = [](double channel) {
        return channel <= 0.03928 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) + 0.0722 * linear(colour.blueF());
}

double contrast(const QColor &a, const QColor &b)
{
    const double lighter = qMax(luminance(a), luminance(b)), darker = qMin(luminance(a), luminance(b));
    return (lighter + 0.05) / (darker + 0.05);
}

QColor mostCommonColour(const QImage &image)
{
    QHash<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ++counts[image.pixel(x, y)];
    QRgb common = 0;
    int most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > most)
            most = it.value(), common = it.key();
    return QColor::fromRgba(common);
}

QColor lightestColour(const QImage &image)
{
    QColor lightest = SkinTest::pixel(image, 0, 0);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (luminance(SkinTest::pixel(image, x, y)) > luminance(lightest))
                lightest = SkinTest::pixel(image, x, y);
    return lightest;
}

} // namespace

class ExampleHost : public QObject
{
    Q_OBJECT

    QTemporaryDir m_output;
    QImage m_page;
    QHash<QString, QRect> m_widgets;  // by object name, in page coordinates

    QImage widgetPicture(const QString &name) const { return m_page.copy(m_widgets.value(name)); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_output.isValid());
        const QString file = m_output.filePath(QStringLiteral("page.png"));
        const SkinTest::ProgramRun run = runHost({QStringLiteral("--screenshot"), file});
        QVERIFY2(run.exitCode == 0, qPrintable(run.standardError));
        QVERIFY2(run.standardError.isEmpty(), qPrintable(run.standardError));
        for (const QString &line : run.standardOutput.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
            const QStringList fields = line.split(QLatin1Char(' '));
            QCOMPARE(fields.size(), 5);
            m_widgets.insert(fields[0], QRect(fields[1].toInt(), fields[2].toInt(), fields[3].toInt(), fields[4].toInt()));
        }
        m_page = QImage(file).convertToFormat(QImage::Format_ARGB32);
        QVERIFY(!m_page.isNull());
        for (const QRect &where : qAsConst(m_widgets))
            QVERIFY(m_page.rect().contains(where));
    }

    void pageIsTheHostsBackground()
    {
        SKIN_COMPARE_COLOUR(SkinTest::pixel(m_page, 2, 2), SkinHost::pageBackground());
    }

    // Light text on the dark page: the label's text against its background.
    void labelTextIsReadable()
    {
        const QImage label = widgetPicture(QStringLiteral("cameraLabel"));
        QVERIFY(!label.isNull());
        const QColor background = mostCommonColour(label);
        SKIN_COMPARE_COLOUR(background, SkinHost::pageBackground());
        const QColor text = lightestColour(label);
        QVERIFY2(luminance(text) > luminance(background), qPrintable(SkinTest::describe(text)));
        // The text's own colour, not an odd pixel of it.
        QVERIFY(SkinTest::countNear(label, text, 8) >= 20);
        const double ratio = contrast(text, background);
        QVERIFY2(ratio >= 7.0, qPrintable(QStringLiteral("contrast %1 of %2 on %3")
                                              .arg(ratio).arg(SkinTest::describe(text), SkinTest::describe(background))));
    }

    // Colours that only the skin's sheets give these widgets.
    void widgetsAreSkinned_data()
    {
        QTest::addColumn<QString>("widget");
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<int>("leastPixels");
        // A 96 x 30 button: more than its two long edges.
        QTest::newRow("CPushButton border") << "cancelButton" << QColor(0x99, 0x99, 0x99) << 150;
        // Half the button at least: the face, not a line.
        QTest::newRow("CCommandButton face") << "applyButton" << QColor(0x07, 0x8D, 0xF5) << 96 * 30 / 2;
        // The checked indicator's SVG picture, drawn through Qt's SVG plugin.
        QTest::newRow("CCheckBox mark") << "recordCheck" << QColor(0xF5, 0x25, 0x2C) << 50;
    }

    void widgetsAreSkinned()
    {
        QFETCH(QString, widget);
        QFETCH(QColor, colour);
        QFETCH(int, leastPixels);
        const QImage picture = widgetPicture(widget);
        QVERIFY(!picture.isNull());
        const int found = SkinTest::countNear(picture, colour, 3);
        QVERIFY2(found >= leastPixels, qPrintable(QStringLiteral("%1 pixels of %2").arg(found).arg(colour.name())));
    }

    void refusesWhatIsNotTheSkin_data()
    {
        QTest::addColumn<QString>("plugin");
        QTest::addColumn<QString>("reason");
        QTest::newRow("missing file") << "/nonexistent/libCorvethSkin.so" << "not found";
        QTest::newRow("another Qt plugin")
            << QLibraryInfo::location(QLibraryInfo::PluginsPath) + "/platforms/libqoffscreen.so" << "not a skin";
        QTest::newRow("a skin of another name") << CORVETH_OTHER_SKIN << "is the skin \"EmptySkin\", not CorvethSkin";
    }

    void refusesWhatIsNotTheSkin()
    {
        QFETCH(QString, plugin);
        QFETCH(QString, reason);
        const QString file = m_output.filePath(QStringLiteral("refused.png"));
        const SkinTest::ProgramRun run = runHost({QStringLiteral("--skin"), plugin, QStringLiteral("--screenshot"), file});
        QCOMPARE(run.exitCode, 2);
        QVERIFY2(run.standardError.contains(reason), qPrintable(run.standardError));
        QVERIFY(!QFile::exists(file));
    }
};

QTEST_GUILESS_MAIN(ExampleHost)
#include "tst_examplehost.moc"
