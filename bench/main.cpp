// corveth-bench: what the skin costs a host. Every figure is a ratio of two
// costs measured in the same run, side by side (absolute times on a shared
// machine mean little): the skin against an empty plugin, the skin's sheets
// against Qt's style-sheet engine at its least (a sheet of one rule that
// matches nothing) on the same widgets, many widgets against few. A second
// mode measures the committed PNG files against a floor found without the
// artwork encoder. It measures and reports; it asserts nothing.

#include "Arguments.h"
#include "FolderWriter.h"
#include "GalleryPage.h"
#include "ISkinInterface.h"
#include "Inventory.h"
#include "PngFloor.h"
#include "Processors.h"
#include "QuorGUIToolkit.h"
#include "SkinHost.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPixmapCache>
#include <QPluginLoader>
#include <QProcess>
#include <QGridLayout>
#include <QTextStream>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <vector>

namespace {

// One row of the table: a ratio and the two measurements it divides.
struct Figure
{
    QString name;
    double ratio;         // numerator / denominator: the median pair's ratio
    double numerator;     // the two measurements of that pair
    double denominator;
    QString unit;         // of both: "us" (processor time) or "bytes"
    double low = 0;       // the smallest and largest of the pairs' ratios (0: one measurement)
    double high = 0;
    double fastest = 0;   // the fastest run of one side over the fastest of the other
    QString against;
    QString note;         // what the ratio means, where the figures alone do not say
};

QVector<Figure> figures;

// Qt's remarks pass through, but for those the gallery's pages always draw
// offscreen (Gallery::isExpectedRemark): a run prints no other Qt message
// unless something is wrong.
QtMessageHandler defaultHandler = nullptr;

void passUnexpectedRemarks(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (!Gallery::isExpectedRemark(message))
        defaultHandler(type, context, message);
}

QString microseconds(double us);

QString measured(double value, const QString &unit)
{
    return unit == QLatin1String("us") ? microseconds(value) : QStringLiteral("%1 %2").arg(value, 0, 'f', 0).arg(unit);
}

// `numerator` over `denominator`, both in `unit`.
void report(const QString &name, double numerator, double denominator, const QString &unit, const QString &against,
            double low = 0, double high = 0, double fastest = 0, const QString &note = QString())
{
    const double ratio = numerator / denominator;
    figures.append({name, ratio, numerator, denominator, unit, low, high, fastest, against, note});
    QTextStream(stderr) << "  " << name << ": " << QString::number(ratio, 'f', 2) << Qt::endl;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

double fastestOf(const std::vector<double> &values)
{
    return *std::min_element(values.begin(), values.end());
}

// The pair whose ratio is the median of `a[i] / b[i]` (of an even number,
// the upper of the middle two), so that a row's ratio is its own two
// measurements divided.
size_t medianPair(const std::vector<double> &a, const std::vector<double> &b)
{
    std::vector<size_t> order(a.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    std::sort(order.begin(), order.end(), [&](size_t x, size_t y) { return a[x] / b[x] < a[y] / b[y]; });
    return order[order.size() / 2];
}

// Measured pairs, `a[i]` against `b[i]`: the median pair, the ratios'
// minimum and maximum, and the fastest `a` against the fastest `b`.
void reportPairs(const QString &name, const QString &against, const std::vector<double> &a,
                 const std::vector<double> &b)
{
    std::vector<double> ratios;
    for (size_t i = 0; i < a.size(); ++i)
        ratios.push_back(a[i] / b[i]);
    const size_t middle = medianPair(a, b);
    report(name, a[middle], b[middle], QStringLiteral("us"), against, fastestOf(ratios),
           *std::max_element(ratios.begin(), ratios.end()), fastestOf(a) / fastestOf(b));
}

// The processor time this thread spends, which other programs on the machine
// do not add to (the widgets, the style-sheet engine and the offscreen
// painting all run on it).
class CpuTimer
{
public:
    CpuTimer() { restart(); }
    void restart() { start = now(); }
    double microseconds() const { return now() - start; }

private:
    static double now()
    {
        timespec t;
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return t.tv_sec * 1e6 + t.tv_nsec / 1e3;
    }
    double start = 0;
};

// The processor time of one call, in microseconds.
double microsecondsOf(const std::function<void()> &work)
{
    CpuTimer timer;
    work();
    return timer.microseconds();
}

QString microseconds(double us)
{
    return us >= 10000 ? QStringLiteral("%1 ms").arg(us / 1000, 0, 'f', 1) : QStringLiteral("%1 us").arg(us, 0, 'f', 0);
}

// ---- Loading ---------------------------------------------------------------

// A plugin that stops loading half-way through the measuring: one line and
// exit 2, as before the measuring, never an abort.
[[noreturn]] void cannotRun(const QString &reason)
{
    std::fprintf(stderr, "corveth-bench: %s\n", qPrintable(reason));
    std::fflush(stderr);
    std::_Exit(2);
}

void loadCycle(const QString &file, bool readResources)
{
    QPluginLoader loader(file);
    loader.setLoadHints(QLibrary::LoadHints());  // really unmap at unload
    auto *skin = qobject_cast<Tarvisco::ISkinInterface *>(loader.instance());
    if (!skin)
        cannotRun(QStringLiteral("cannot load %1: %2").arg(file, loader.errorString()));
    volatile const char *name = skin->skinName();
    (void)name;
    if (readResources) {
        QFile sheet(SkinHost::sheetPath(QStringLiteral("Button.qss")));
        sheet.open(QIODevice::ReadOnly);
        volatile int size = sheet.readAll().size();
        (void)size;
        QImage image(QStringLiteral(":/QuorGUIToolkit/Button/Images/Button/ButtonHover.png"));
        (void)image;
    }
    loader.unload();
}

void measureLoading(int runs)
{
    const QString skin = QStringLiteral(CORVETH_PLUGIN_FILE);
    const QString empty = QStringLiteral(CORVETH_EMPTY_PLUGIN_FILE);
    for (int i = 0; i < 5; ++i) {  // warm the file cache and the loader
        loadCycle(skin, true);
        loadCycle(empty, false);
    }
    // Interleaved, so that each skin cycle has an empty one beside it.
    std::vector<double> emptyCycles, skinCycles, skinReadings;
    for (int run = 0; run < runs; ++run) {
        emptyCycles.push_back(microsecondsOf([&] { loadCycle(empty, false); }));
        skinCycles.push_back(microsecondsOf([&] { loadCycle(skin, false); }));
        skinReadings.push_back(microsecondsOf([&] { loadCycle(skin, true); }));
    }
    reportPairs(QStringLiteral("load, root object, name, unload"), QStringLiteral("the same cycle of an empty plugin"),
                skinCycles, emptyCycles);
    reportPairs(QStringLiteral("the same, reading one sheet and one image"),
                QStringLiteral("an empty plugin's cycle, reading nothing"), skinReadings, emptyCycles);
}

// ---- Applying the sheets ---------------------------------------------------

void polishAll(QWidget *root)
{
    root->ensurePolished();
    for (QWidget *child : root->findChildren<QWidget *>())
        child->ensurePolished();
}

// The sheet Qt's style-sheet engine costs least with: one rule that matches
// no widget. Applying it still replaces the style of every widget with the
// engine's and polishes each against the (empty) set of rules that match.
const QString nothingMatches = QStringLiteral("QWidget#corvethBenchNoSuchWidget { color: red; }");

struct StylingCosts
{
    double apply = 0;    // sheet applied to built widgets, all polished
    double paint = 0;    // the first paint
    double reapply = 0;  // the sheet applied again
};

// Builds the widgets under Qt's own style, applies `sheet` to the
// application, paints them, applies the sheet again (a changed text, so that
// Qt applies it), in microseconds.
StylingCosts stylingOnce(const std::function<QWidget *()> &build, const QString &sheet)
{
    StylingCosts costs;
    // Every run starts from the same state: nothing left queued by the last
    // (deferred deletes, posted polish and layout events), unmeasured.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    qApp->setStyleSheet(QString());
    QWidget *widget = build();
    widget->resize(widget->sizeHint());
    CpuTimer timer;
    qApp->setStyleSheet(sheet);
    polishAll(widget);
    costs.apply = timer.microseconds();
    timer.restart();
    QImage target(widget->size(), QImage::Format_ARGB32_Premultiplied);
    widget->render(&target);
    costs.paint = timer.microseconds();
    timer.restart();
    qApp->setStyleSheet(sheet + QLatin1Char(' '));
    polishAll(widget);
    costs.reapply = timer.microseconds();
    delete widget;
    qApp->setStyleSheet(QString());
    return costs;
}

// Each side of a pair is the fastest of this many runs, alternating: a run
// the machine slowed down counts no more than one it left alone.
const int runsPerSide = 3;

// Small sets of widgets take more pairs: each figure measures pairs until
// they took this much processor time, at least `--runs` of them and at most
// `mostPairs`.
// --smallest: exactly `--runs` pairs, whatever they took.
double leastMicroseconds = 3e6;
const int mostPairs = 151;

// Pairs of the skin's sheets and the sheet that matches nothing on fresh
// builds of the same widgets. Each pair gives one ratio per figure, so a
// change of the machine's load between pairs cancels out; the figures are
// the ratios' median, minimum and maximum.
void reportStyling(const QString &what, const std::function<QWidget *()> &build, const QString &skin, int pairs)
{
    stylingOnce(build, skin);  // fonts, icons and caches, not measured
    stylingOnce(build, nothingMatches);
    std::vector<double> skinTimes[3], baseTimes[3];
    CpuTimer spent;
    for (int pair = 0; pair < mostPairs && (pair < pairs || spent.microseconds() < leastMicroseconds); ++pair) {
        double s[3] = {1e300, 1e300, 1e300}, b[3] = {1e300, 1e300, 1e300};
        for (int run = 0; run < 2 * runsPerSide; ++run) {
            const bool styled = (run + pair) % 2 == 0;
            const StylingCosts costs = stylingOnce(build, styled ? skin : nothingMatches);
            double *side = styled ? s : b;
            side[0] = std::min(side[0], costs.apply);
            side[1] = std::min(side[1], costs.paint);
            side[2] = std::min(side[2], costs.reapply);
        }
        for (int i = 0; i < 3; ++i) {
            skinTimes[i].push_back(s[i]);
            baseTimes[i].push_back(b[i]);
        }
    }
    const QString names[3] = {QStringLiteral(": apply and polish"), QStringLiteral(": first paint"),
                              QStringLiteral(": apply again")};
    const QString against = QStringLiteral("one rule that matches nothing, same widgets");
    for (int i = 0; i < 3; ++i)
        reportPairs(what + names[i], against, skinTimes[i], baseTimes[i]);
}

void measureFamilies(const QString &skin, int runs, bool smallest)
{
    const QVector<Gallery::Page> pages = Gallery::pages();
    for (const Gallery::Page &page : pages)
        reportStyling(page.title, page.build, skin, runs);
    if (smallest)
        return;
    reportStyling(QStringLiteral("every family"), [&] {
        auto *all = new QWidget;
        auto *layout = new QVBoxLayout(all);
        for (const Gallery::Page &page : pages)
            layout->addWidget(page.build());
        return all;
    }, skin, qMax(1, runs / 2));
}

// A mixed set of the toolkit's everyday widgets, `count` of them, in a
// square grid: laid out, each widget has its size and place, and the set is
// painted as a page of the gallery is.
QWidget *mixedWidgets(int count)
{
    using namespace QuorGUIToolkit;
    auto *root = new QWidget;
    auto *grid = new QGridLayout(root);
    const int columns = int(std::ceil(std::sqrt(double(count))));
    for (int i = 0; i < count; ++i) {
        QWidget *widget = nullptr;
        switch (i % 6) {
        case 0: widget = new CPushButton(QStringLiteral("OK"), root); break;
        case 1: widget = new CLineEdit(root); break;
        case 2: widget = new CCheckBox(QStringLiteral("Record"), root); break;
        case 3: widget = new CComboBox(root); break;
        case 4: widget = new CSpinBox(root); break;
        default: widget = new QLabel(QStringLiteral("Camera"), root); break;
        }
        grid->addWidget(widget, i / columns, i % columns);
    }
    return root;
}

// The skin's cost as the set of widgets grows, against the engine's own; and
// the two orders a host can choose: sheet first, or widgets first.
void measureGrowth(const QString &skin, int runs, bool smallest)
{
    const std::vector<int> counts = smallest ? std::vector<int>{100} : std::vector<int>{100, 1000, 10000};
    // The fastest of `times` runs, each cost on its own.
    auto fastestCosts = [](int count, const QString &sheet, int times) {
        StylingCosts fastest{1e300, 1e300, 1e300};
        for (int run = 0; run < times; ++run) {
            const StylingCosts costs = stylingOnce([count] { return mixedWidgets(count); }, sheet);
            fastest.apply = std::min(fastest.apply, costs.apply);
            fastest.paint = std::min(fastest.paint, costs.paint);
            fastest.reapply = std::min(fastest.reapply, costs.reapply);
        }
        return fastest;
    };
    std::vector<double> growths, grownTimes, baseOfGrowth;
    for (const int count : counts) {
        const int pairs = count >= 10000 ? qMax(3, runs / 2) : runs;
        std::vector<double> styledTimes[3], baseTimes[3];
        CpuTimer spent;
        for (int pair = 0; pair < mostPairs && (pair < pairs || spent.microseconds() < leastMicroseconds); ++pair) {
            const StylingCosts styled = fastestCosts(count, skin, runsPerSide);
            const StylingCosts base = fastestCosts(count, nothingMatches, runsPerSide);
            styledTimes[0].push_back(styled.apply);
            styledTimes[1].push_back(styled.paint);
            styledTimes[2].push_back(styled.reapply);
            baseTimes[0].push_back(base.apply);
            baseTimes[1].push_back(base.paint);
            baseTimes[2].push_back(base.reapply);
            // Growth in pairs too: 100 widgets beside each 10000, the fastest
            // of more runs, as one run of 100 takes a hundredth as long and
            // a slowed run would weigh a hundred times as much in the ratio.
            if (count == 10000) {
                grownTimes.push_back(styled.apply);
                baseOfGrowth.push_back(100 * fastestCosts(100, skin, 3 * runsPerSide).apply);
                growths.push_back(grownTimes.back() / baseOfGrowth.back());
            }
        }
        const QString names[3] = {QStringLiteral(": apply and polish"), QStringLiteral(": first paint"),
                                  QStringLiteral(": apply again")};
        for (int i = 0; i < 3; ++i)
            reportPairs(QStringLiteral("%1 mixed widgets").arg(count) + names[i],
                        QStringLiteral("one rule that matches nothing, same widgets"), styledTimes[i], baseTimes[i]);

        if (count == 1000) {
            // Sheet first: each widget is polished once, as it is built.
            std::vector<double> firstTimes, lastTimes;
            for (int pair = 0; pair < pairs; ++pair) {
                double first = 1e300, last = 1e300;
                for (int run = 0; run < runsPerSide; ++run) {
                    CpuTimer timer;
                    qApp->setStyleSheet(skin);
                    QWidget *widgets = mixedWidgets(count);
                    polishAll(widgets);
                    first = std::min(first, timer.microseconds());
                    delete widgets;
                    qApp->setStyleSheet(QString());
                    timer.restart();
                    widgets = mixedWidgets(count);
                    polishAll(widgets);
                    qApp->setStyleSheet(skin);
                    polishAll(widgets);
                    last = std::min(last, timer.microseconds());
                    delete widgets;
                    qApp->setStyleSheet(QString());
                }
                firstTimes.push_back(first);
                lastTimes.push_back(last);
            }
            reportPairs(QStringLiteral("1000 widgets built after the sheet"),
                        QStringLiteral("the sheet applied after the widgets"), firstTimes, lastTimes);
        }
    }
    if (growths.empty())
        return;
    // 10000 widgets over 100 times the cost of 100 beside them.
    const size_t middle = medianPair(grownTimes, baseOfGrowth);
    const double growth = 100 * growths[middle];
    report(QStringLiteral("growth, 100 to 10000 widgets"), grownTimes[middle], baseOfGrowth[middle], QStringLiteral("us"),
           QStringLiteral("linear growth (100 times the cost)"), *std::min_element(growths.begin(), growths.end()),
           *std::max_element(growths.begin(), growths.end()), 0,
           QStringLiteral("%1 times the cost for 100 times the widgets%2").arg(growth, 0, 'f', 1)
               .arg(growth > 200 ? QStringLiteral("; NOT near linear") : QStringLiteral("; near linear")));
}

// ---- High density ----------------------------------------------------------

// The high-density build's plugin against this build's, at device pixel
// ratio 2 (where the engine reads the @2x pictures): the load cycle, and
// every family's widgets styled, polished and painted. Each plugin is
// measured in a process of its own (one process never holds both), the two
// in alternating pairs.

// The median of `runs` measurements of `work`, in microseconds.
double medianMicroseconds(int runs, const std::function<void()> &work)
{
    std::vector<double> times;
    for (int i = 0; i < runs; ++i)
        times.push_back(microsecondsOf(work));
    return median(times);
}

// --measure-plugin FILE: in this process, FILE's load cycle (the median of
// five, after five not counted) and every family styled and painted at ratio
// 2 (after one not counted), printed as "load US" and "styling US".
int measureOnePlugin(const QString &file, QTextStream &out)
{
    for (int i = 0; i < 5; ++i)
        loadCycle(file, true);
    const double cycle = medianMicroseconds(5, [&] { loadCycle(file, true); });
    SkinHost host;
    QString error;
    if (!host.load(file, &error)) {
        QTextStream(stderr) << "corveth-bench: " << error << Qt::endl;
        return 2;
    }
    const QString sheet = SkinHost::combinedStyleSheet();
    const QVector<Gallery::Page> pages = Gallery::pages();
    const auto styleAndPaint = [&] {
        QPixmapCache::clear();
        auto *all = new QWidget;
        auto *layout = new QVBoxLayout(all);
        for (const Gallery::Page &page : pages)
            layout->addWidget(page.build());
        all->resize(all->sizeHint());
        qApp->setStyleSheet(sheet);
        polishAll(all);
        QImage target(all->size() * 2, QImage::Format_ARGB32_Premultiplied);
        target.setDevicePixelRatio(2);
        all->render(&target);
        delete all;
        qApp->setStyleSheet(QString());
    };
    styleAndPaint();
    const double styling = microsecondsOf(styleAndPaint);
    out << "load " << QString::number(cycle, 'f', 1) << '\n' << "styling " << QString::number(styling, 'f', 1) << '\n';
    return 0;
}

// One --measure-plugin process: its two times, or false with the reason.
bool measureInProcess(const QString &file, double *cycle, double *styling, QString *reason)
{
    QProcess process;
    process.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--measure-plugin"), file});
    if (!process.waitForFinished(600000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        *reason = QStringLiteral("measuring %1 failed: %2").arg(file, QString::fromLocal8Bit(process.readAllStandardError()).trimmed());
        return false;
    }
    QHash<QString, double> times;
    for (const QByteArray &line : process.readAllStandardOutput().split('\n'))
        if (line.count(' ') == 1)
            times.insert(QString::fromLatin1(line.split(' ').first()), line.split(' ').last().toDouble());
    // What the process said besides its figures (a Qt warning) is this run's.
    QTextStream(stderr) << process.readAllStandardError();
    if (!times.contains(QStringLiteral("load")) || !times.contains(QStringLiteral("styling"))) {
        *reason = QStringLiteral("measuring %1 gave no figures").arg(file);
        return false;
    }
    *cycle = times.value(QStringLiteral("load"));
    *styling = times.value(QStringLiteral("styling"));
    return true;
}

int measureHighDensity(const QString &highDensityPlugin, int runs)
{
    const QString plain = QStringLiteral(CORVETH_PLUGIN_FILE);
    std::vector<double> plainCycles, denseCycles, plainStylings, denseStylings;
    for (int pair = 0; pair < runs; ++pair) {
        // Alternating which goes first, so that neither always follows the other.
        for (const bool dense : pair % 2 ? std::vector<bool>{true, false} : std::vector<bool>{false, true}) {
            double cycle = 0, styling = 0;
            QString reason;
            if (!measureInProcess(dense ? highDensityPlugin : plain, &cycle, &styling, &reason)) {
                QTextStream(stderr) << "corveth-bench: " << reason << Qt::endl;
                return 2;
            }
            (dense ? denseCycles : plainCycles).push_back(cycle);
            (dense ? denseStylings : plainStylings).push_back(styling);
        }
    }
    reportPairs(QStringLiteral("high density: load, read a sheet and an image"),
                QStringLiteral("the default build's plugin, in a process of its own"), denseCycles, plainCycles);
    reportPairs(QStringLiteral("high density: every family styled and painted at ratio 2"),
                QStringLiteral("the default build's plugin at ratio 2, in a process of its own"), denseStylings, plainStylings);
    return 0;
}

// ---- Resource payload ------------------------------------------------------

void measurePayload()
{
    QHash<QString, qint64> bytesByFormat;
    const QString root = Inventory::sourceDir() + QLatin1Char('/');
    // The high-density build's payload as well: its @2x twins under "png@2x".
    for (const Inventory::Entry &entry : Inventory::servedResources(true)) {
        const QString kind = entry.isSheet() ? QStringLiteral("sheets") : entry.format.section(QLatin1Char('-'), 0, 0)
            + (entry.isHighDensity() ? QStringLiteral("@2x") : QString());
        bytesByFormat[kind] += QFile(root + entry.source).size();
    }
    qint64 total = 0;
    for (auto it = bytesByFormat.cbegin(); it != bytesByFormat.cend(); ++it)
        total += it.value();
    QStringList kinds = bytesByFormat.keys();
    kinds.sort();
    for (const QString &kind : kinds)
        report(QStringLiteral("payload: %1").arg(kind), double(bytesByFormat[kind]), double(total),
               QStringLiteral("bytes"), QStringLiteral("all the high-density build's collections"));
}

// ---- The PNG floor ---------------------------------------------------------

// Each committed PNG against the smallest file of the same format and pixels
// found without the artwork encoder. Returns 2 when a file has no floor.
int measurePngFloor(const PngFloor::Options &options, QTextStream &out)
{
    QVector<QPair<QString, QString>> files;
    const QString root = Inventory::sourceDir() + QLatin1Char('/');
    // The 1x pictures and every @2x twin: both go through the same encoder.
    for (const Inventory::Entry &entry : Inventory::allFiles())
        if (entry.isPng())
            files.append({entry.imagePath(), root + entry.source});
    QElapsedTimer timer;
    timer.start();
    const QVector<PngFloor::File> results = PngFloor::measure(files, options);
    const double seconds = timer.elapsed() / 1000.0;
    qint64 committed = 0, floor = 0, committedTwins = 0, floorTwins = 0;
    int failed = 0;
    QVector<PngFloor::File> ranked;
    for (const PngFloor::File &file : results) {
        if (!file.problem.isEmpty()) {
            QTextStream(stderr) << "corveth-bench: " << file.imagePath << ": " << file.problem << Qt::endl;
            ++failed;
            continue;
        }
        committed += file.committed;
        floor += file.floor;
        if (file.imagePath.endsWith(QLatin1String("@2x.png"))) {
            committedTwins += file.committed;
            floorTwins += file.floor;
        }
        ranked.append(file);
    }
    std::stable_sort(ranked.begin(), ranked.end(), [](const PngFloor::File &a, const PngFloor::File &b) {
        return double(a.committed) / a.floor > double(b.committed) / b.floor;
    });
    out << "PNG floor: zopflipng --iterations=" << options.iterations
        << " --filters=01234mepb (colour type, bit depth, palette and chunks kept) for files without interlacing,"
           " this program's own filters and zopfli at the same iterations for interlaced files;"
           " every candidate decoded by Qt and compared pixel by pixel"
        << Qt::endl;
    out << QStringLiteral("%1 files, %2 jobs, %3 s").arg(results.size()).arg(options.jobs).arg(seconds, 0, 'f', 0)
        << Qt::endl;
    if (floor > 0)
        out << QStringLiteral("all: %1 / %2 bytes = %3 x the floor")
                   .arg(committed).arg(floor).arg(double(committed) / floor, 0, 'f', 4)
            << Qt::endl;
    if (floor > floorTwins && floorTwins > 0)
        out << QStringLiteral("1x: %1 / %2 bytes = %3 x; @2x: %4 / %5 bytes = %6 x")
                   .arg(committed - committedTwins).arg(floor - floorTwins)
                   .arg(double(committed - committedTwins) / (floor - floorTwins), 0, 'f', 4)
                   .arg(committedTwins).arg(floorTwins).arg(double(committedTwins) / floorTwins, 0, 'f', 4)
            << Qt::endl;
    out << "largest excesses:" << Qt::endl;
    for (int k = 0; k < ranked.size() && k < 10; ++k)
        out << QStringLiteral("  %1  %2 / %3 bytes = %4 x (%5)")
                   .arg(ranked[k].imagePath, -40).arg(ranked[k].committed).arg(ranked[k].floor)
                   .arg(double(ranked[k].committed) / ranked[k].floor, 0, 'f', 3).arg(ranked[k].how)
            << Qt::endl;
    if (failed)
        out << failed << " files without a floor (see above)" << Qt::endl;
    return failed ? 2 : 0;
}

// ---- Output ----------------------------------------------------------------

QString csvField(QString text)
{
    return QLatin1Char('"') + text.replace(QLatin1Char('"'), QLatin1String("\"\"")) + QLatin1Char('"');
}

QString ratioText(double value)
{
    return value > 0 ? QString::number(value, 'f', 2) : QStringLiteral("-");
}

void printTable(QTextStream &out)
{
    int nameWidth = 6, againstWidth = 16;
    for (const Figure &f : figures) {
        nameWidth = qMax(nameWidth, f.name.size());
        againstWidth = qMax(againstWidth, f.against.size());
    }
    out << QStringLiteral("figure").leftJustified(nameWidth) << "  " << QStringLiteral("median").rightJustified(7)
        << "  " << QStringLiteral("min").rightJustified(7) << "  " << QStringLiteral("max").rightJustified(7) << "  "
        << QStringLiteral("fastest").rightJustified(7) << "  " << QStringLiteral("measured against").leftJustified(againstWidth) << "  divides (the median pair)" << Qt::endl;
    for (const Figure &f : figures)
        out << f.name.leftJustified(nameWidth) << "  " << ratioText(f.ratio).rightJustified(7) << "  "
            << ratioText(f.low).rightJustified(7) << "  " << ratioText(f.high).rightJustified(7) << "  "
            << ratioText(f.fastest).rightJustified(7) << "  " << f.against.leftJustified(againstWidth) << "  "
            << measured(f.numerator, f.unit) << " / " << measured(f.denominator, f.unit)
            << (f.note.isEmpty() ? QString() : QStringLiteral("; ") + f.note) << Qt::endl;
}

// A whole number from 1 to `highest`, or a one-line reason.
bool wholeNumber(const QCommandLineParser &parser, const QCommandLineOption &option, int highest, int *value)
{
    if (Arguments::integer(parser.value(option), 1, highest, value))
        return true;
    QTextStream(stderr) << "corveth-bench: --" << option.names().first() << " takes a whole number from 1 to "
                        << highest << ", not '" << parser.value(option) << "'" << Qt::endl;
    return false;
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // --high-density FILE measures at device pixel ratio 2, as a high-density
    // host draws; the ratio is fixed before the application starts.
    for (int i = 1; i < argc; ++i)
        if (qstrcmp(argv[i], "--measure-plugin") == 0 || qstrncmp(argv[i], "--measure-plugin=", 17) == 0) {
            SkinHost::prepareHighDensity("2");
        }
    // Qt reads none of the arguments ("-platform bogus" would abort in Qt's
    // own code): the bench reads them all and refuses what it does not know.
    const QStringList arguments = Arguments::fromArgv(argc, argv);
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    defaultHandler = qInstallMessageHandler(passUnexpectedRemarks);
    SkinHost::prepareOffscreenRendering();
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Measures what the skin costs a host, as ratios; or, with "
                                                    "--png-floor, the committed PNG files against a floor."));
    parser.addHelpOption();
    const QCommandLineOption csvOption(QStringLiteral("csv"), QStringLiteral("Also write the table as CSV."),
                                       QStringLiteral("file"));
    const QCommandLineOption runsOption(QStringLiteral("runs"),
                                        QStringLiteral("Least measured pairs per styling figure (median, min, max)."),
                                        QStringLiteral("n"), QStringLiteral("15"));
    const QCommandLineOption floorModeOption(QStringLiteral("png-floor"),
                                             QStringLiteral("Measure the PNG files against the floor instead."));
    const QCommandLineOption floorOption(QStringLiteral("floor-iterations"),
                                         QStringLiteral("zopfli iterations for the PNG floor."),
                                         QStringLiteral("n"), QStringLiteral("500"));
    const QCommandLineOption jobsOption(QStringLiteral("jobs"), QStringLiteral("Files measured at once for the floor."),
                                        QStringLiteral("n"),
                                        QString::number(usableProcessors()));
    const QCommandLineOption highDensityOption(
        QStringLiteral("high-density"),
        QStringLiteral("Only compare the high-density build's plugin (FILE) with this one, at ratio 2."),
        QStringLiteral("file"));
    const QCommandLineOption smallestOption(
        QStringLiteral("smallest"),
        QStringLiteral("Only the smallest sets (each page, 100 mixed widgets), exactly --runs pairs each: a check of the "
                       "benchmark itself, not figures to publish."));
    const QCommandLineOption measurePluginOption(
        QStringLiteral("measure-plugin"),
        QStringLiteral("Measure this one plugin at ratio 2 in this process and print its two times (what "
                       "--high-density runs for each plugin)."),
        QStringLiteral("file"));
    parser.addOptions({csvOption, runsOption, floorModeOption, floorOption, jobsOption, highDensityOption,
                       smallestOption, measurePluginOption});
    QString reason;
    if (!Arguments::parse(parser, arguments, 0, &reason)) {
        QTextStream(stderr) << "corveth-bench: " << reason << Qt::endl;
        return 1;
    }
    int runs = 0, floorIterations = 0, jobs = 0;
    if (!wholeNumber(parser, runsOption, 1000, &runs) || !wholeNumber(parser, floorOption, 100000, &floorIterations)
        || !wholeNumber(parser, jobsOption, 1024, &jobs))
        return 1;
    QTextStream out(stdout);
    if (parser.isSet(floorModeOption)) {
        if (parser.isSet(csvOption) || parser.isSet(runsOption)) {
            QTextStream(stderr) << "corveth-bench: --png-floor takes --floor-iterations and --jobs only" << Qt::endl;
            return 1;
        }
        PngFloor::Options options;
        options.iterations = floorIterations;
        options.jobs = jobs;
        return measurePngFloor(options, out);
    }
    if (parser.isSet(floorOption) || parser.isSet(jobsOption)) {
        QTextStream(stderr) << "corveth-bench: --floor-iterations and --jobs belong to --png-floor" << Qt::endl;
        return 1;
    }

    // The table is written after minutes of measuring: a file it may not
    // write (a link, a folder, a FIFO, no folder to hold it) is refused now.
    QString csvName;
    const FolderWriter csvWriter = FolderWriter::forFile(parser.value(csvOption), &csvName);
    if (parser.isSet(csvOption)) {
        QString refusal;
        if (!csvWriter.check(csvName, &refusal)) {
            QTextStream(stderr) << "corveth-bench: " << refusal << Qt::endl;
            return 2;
        }
    }

    if (parser.isSet(measurePluginOption))
        return measureOnePlugin(QFileInfo(parser.value(measurePluginOption)).absoluteFilePath(), out);

    QString error;
    if (parser.isSet(highDensityOption)) {
        // Not this skin for this Qt (a folder, a FIFO, another plugin or
        // skin, the other Qt's build): refused before any of it runs.
        if (!SkinHost::checkIdentifier(parser.value(highDensityOption), &error)) {
            QTextStream(stderr) << "corveth-bench: " << error << Qt::endl;
            return 2;
        }
        QTextStream(stderr) << "high density" << Qt::endl;
        if (const int failed = measureHighDensity(QFileInfo(parser.value(highDensityOption)).absoluteFilePath(), runs))
            return failed;
    } else {
        QTextStream(stderr) << "loading" << Qt::endl;
        measureLoading(runs * 5);

        SkinHost host;
        if (!host.load(QStringLiteral(CORVETH_PLUGIN_FILE), &error)) {
            QTextStream(stderr) << "corveth-bench: " << error << Qt::endl;
            return 2;
        }
        const QString skin = SkinHost::combinedStyleSheet();
        QTextStream(stderr) << "styling" << Qt::endl;
        const bool smallest = parser.isSet(smallestOption);
        if (smallest)
            leastMicroseconds = 0;
        measureFamilies(skin, runs, smallest);
        measureGrowth(skin, runs, smallest);
        measurePayload();
    }

    printTable(out);
    if (parser.isSet(csvOption)) {
        QString text;
        QTextStream csv(&text);
        csv << "figure,median,min,max,fastest,measured against,numerator,denominator,unit,note\n";
        for (const Figure &f : figures)
            csv << csvField(f.name) << ',' << QString::number(f.ratio, 'f', 4) << ','
                << QString::number(f.low, 'f', 4) << ',' << QString::number(f.high, 'f', 4) << ','
                << QString::number(f.fastest, 'f', 4) << ',' << csvField(f.against) << ','
                << QString::number(f.numerator, 'f', 1) << ',' << QString::number(f.denominator, 'f', 1) << ','
                << f.unit << ',' << csvField(f.note) << '\n';
        csv.flush();
        // Written as the other tools write: never through a link put there since.
        if (!csvWriter.write(csvName, text.toUtf8(), &error)) {
            QTextStream(stderr) << "corveth-bench: " << error << Qt::endl;
            return 2;
        }
    }
    return 0;
}
