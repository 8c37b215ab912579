// The high-density build draws every widget at the size and place the default
// build does, only sharper: every gallery page is rendered at scale 2 with
// this build's plugin and with the default build's (built here under another
// name), both are reduced to the means of 4 x 4 device pixels (two logical
// pixels square), and no reduced pixel may differ by more than the bound.
// A twin drawn at another size or place moves whole pictures and fails; a
// twin that only draws the same picture on the finer grid stays within it.

#include "Compare.h"
#include "SkinTestSupport.h"

#include <QPainter>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The reduction and its bound. Measured at scale 2 over the fifteen pages,
// with every twin drawn at its picture's size and place: no reduced pixel
// differs by more than 25 (the time slider's sharper twins; 16 on the tab
// pages, 10 or less elsewhere). A twin drawn at another size or place
// differs by 100 and more at its edges: the calendar's year arrows at twice
// their size 187, the menu's check pictures at 5/4 of theirs 176, the
// custom-layout icons at 5/4 of theirs 136. The bound leaves room for twins
// redrawn sharper on the finer grid.
const int box = 4;
const int bound = 40;

// A page fixture: a dark plate with a light triangle pointing left, `size`
// logical pixels high on either side of its tip at (left, 20), anti-aliased,
// drawn at device scale `scale` and shown at scale 2 (a 1x picture on a
// high-density screen: each pixel a 2 x 2 square).
QImage page(qreal size, qreal left, int scale)
{
    QImage image(QSize(64, 48) * scale, QImage::Format_ARGB32);
    image.fill(QColor(QStringLiteral("#1E2126")));
    {
        QPainter painter(&image);
        painter.scale(scale, scale);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::white);
        painter.drawPolygon(QPolygonF(QVector<QPointF>{{left, 20}, {left + size * 0.6, 20 - size}, {left + size * 0.6, 20 + size}}));
    }
    return scale == 2 ? image : image.scaled(image.size() * 2);
}

} // namespace

class DensityLook : public QObject
{
    Q_OBJECT

private slots:
    // Fixtures on either side of the bound: the same triangle drawn as a
    // 1x staircase doubled or anti-aliased on the finer grid stays within
    // it; drawn half again as large, or two logical pixels to the right,
    // it does not, and the place is named in the page's own pixels.
    void reduction_data()
    {
        QTest::addColumn<QImage>("other");
        QTest::addColumn<bool>("passes");
        QTest::addColumn<QString>("place");
        QTest::newRow("the 1x doubled") << page(6, 20, 1) << true << QString();
        QTest::newRow("sharper on the finer grid") << page(6, 20, 2) << true << QString();
        QTest::newRow("half again as large") << page(9, 20, 2) << false << QStringLiteral("at (");
        QTest::newRow("moved two pixels") << page(6, 22, 2) << false << QStringLiteral("at (");
    }
    void reduction()
    {
        QFETCH(QImage, other);
        QFETCH(bool, passes);
        QFETCH(QString, place);
        const QImage reference = page(6, 20, 1);
        const Gallery::Comparison comparison{box, bound, 2.0};
        const Gallery::PageDifference difference = Gallery::comparePage(reference, other, comparison);
        const QString line = Gallery::describe(QStringLiteral("fixture"), difference, comparison);
        QCOMPARE(difference.differing == 0, passes);
        if (!passes) {
            QVERIFY2(line.contains(place), qPrintable(line));
            // The place lies around the triangle, in logical pixels.
            QVERIFY2(!difference.regions.isEmpty() && QRect(16, 8, 20, 24).contains(difference.regions.first()),
                     qPrintable(line));
        }
    }

    // Every page of the gallery at scale 2, with both plugins.
    void everyPageAtScaleTwo()
    {
        QTemporaryDir out;
        QVERIFY(out.isValid());
        const SkinTest::ProgramRun run = SkinTest::runProgram(
            QStringLiteral(CORVETH_GALLERY),
            {QStringLiteral("--plugin"), SkinTest::pluginFile(), QStringLiteral("--compare"),
             QStringLiteral(CORVETH_ONE_X_PLUGIN_FILE), QStringLiteral("--screenshot"), out.path(), QStringLiteral("--scale"),
             QStringLiteral("2"), QStringLiteral("--reduce"), QString::number(box), QStringLiteral("--bound"),
             QString::number(bound)},
            240000);
        const QStringList lines = run.standardOutput.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QStringList differing;
        for (const QString &line : lines) {
            if (!line.contains(QLatin1String(": 0 4x4 boxes differ")))
                differing << line;
        }
        QVERIFY2(lines.size() >= 15, qPrintable(run.standardOutput + run.standardError));
        QVERIFY2(differing.isEmpty(), qPrintable(QStringLiteral("pages of the high-density build that differ from the "
                                                                "default build's at scale 2:\n")
                                                 + differing.join(QLatin1Char('\n'))));
        QCOMPARE(run.exitCode, 0);
    }
};

QTEST_MAIN(DensityLook)
#include "tst_densitylook.moc"
