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
#include <QTextStream>
#include <QVBoxLayout>

#include <algorithm>
#include <ctime>
#include <functional>
#include <vector>

namespace {

struct Figure
{
    QString name;
    double ratio;         // the median of the pairs' ratios
    double low = 0;       // the smallest and largest of them (0: one measurement)
    double high = 0;
    double fastest = 0;   // the fastest run of one side over the fastest of the other
    QString against;
    QString detail;   // the measurements behind the ratio
};

QVector<Figure> figures;

void report(const QString &name, double ratio, const QString &against, const QString &detail, double low = 0,
            double high = 0, double fastest = 0)
{
    figures.append({name, ratio, low, high, fastest, against, detail});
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

QString microseconds(double us);

// Measured pairs, `a[i]` against `b[i]`: their ratios' median, minimum and
// maximum, and the fastest `a` against the fastest `b`.
void reportPairs(const QString &name, const QString &against, const std::vector<double> &a,
                 const std::vector<double> &b)
{
    std::vector<double> ratios;
    for (size_t i = 0; i < a.size(); ++i)
        ratios.push_back(a[i] / b[i]);
    report(name, median(ratios), against, microseconds(median(a)) + QStringLiteral(" / ") + microseconds(median(b)),
           fastestOf(ratios), *std::max_element(ratios.begin(), ratios.end()), fastestOf(a) / fastestOf(b));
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

void loadCycle(const QString &file, bool readResources)
{
    QPluginLoader loader(file);
    loader.setLoadHints(QLibrary::LoadHints());  // really unmap at unload
    auto *skin = qobject_cast<Tarvisco::ISkinInterface *>(loader.instance());
    if (!skin)
        qFatal("cannot load %s: %s", qPrintable(file), qPrintable(loader.errorString()));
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
const double leastMicroseconds = 3e6;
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

void measureFamilies(const QString &skin, int runs)
{
    const QVector<Gallery::Page> pages = Gallery::pages();
    for (const Gallery::Page &page : pages)
        reportStyling(page.title, page.build, skin, runs);
    reportStyling(QStringLiteral("every family"), [&] {
        auto *all = new QWidget;
        auto *layout = new QVBoxLayout(all);
        for (const Gallery::Page &page : pages)
            layout->addWidget(page.build());
        return all;
    }, skin, qMax(1, runs / 2));
}

// A mixed set of the toolkit's everyday widgets, `count` of them.
QWidget *mixedWidgets(int count)
{
    using namespace QuorGUIToolkit;
    auto *root = new QWidget;
    for (int i = 0; i < count; ++i) {
        switch (i % 6) {
        case 0: new CPushButton(QStringLiteral("OK"), root); break;
        case 1: new CLineEdit(root); break;
        case 2: new CCheckBox(QStringLiteral("Record"), root); break;
        case 3: new CComboBox(root); break;
        case 4: new CSpinBox(root); break;
        default: new QLabel(QStringLiteral("Camera"), root); break;
        }
    }
    return root;
}

// The skin's cost as the set of widgets grows, against the engine's own; and
// the two orders a host can choose: sheet first, or widgets first.
void measureGrowth(const QString &skin, int runs)
{
    const int counts[] = {100, 1000, 10000};
    auto fastestApply = [](int count, const QString &sheet, int times) {
        double fastest = 1e300;
        for (int run = 0; run < times; ++run)
            fastest = std::min(fastest, stylingOnce([count] { return mixedWidgets(count); }, sheet).apply);
        return fastest;
    };
    std::vector<double> growths;
    for (const int count : counts) {
        const int pairs = count >= 10000 ? qMax(3, runs / 2) : runs;
        std::vector<double> styledTimes, baseTimes;
        CpuTimer spent;
        for (int pair = 0; pair < mostPairs && (pair < pairs || spent.microseconds() < leastMicroseconds); ++pair) {
            styledTimes.push_back(fastestApply(count, skin, runsPerSide));
            baseTimes.push_back(fastestApply(count, nothingMatches, runsPerSide));
            // Growth in pairs too: 100 widgets beside each 10000, the fastest
            // of more runs, as one run of 100 takes a hundredth as long and
            // a slowed run would weigh a hundred times as much in the ratio.
            if (count == 10000)
                growths.push_back(styledTimes.back() / fastestApply(100, skin, 3 * runsPerSide));
        }
        reportPairs(QStringLiteral("%1 mixed widgets: apply and polish").arg(count),
                    QStringLiteral("one rule that matches nothing, same widgets"), styledTimes, baseTimes);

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
    const double growth = median(growths);
    report(QStringLiteral("growth, 100 to 10000 widgets"), growth / 100.0,
           QStringLiteral("linear growth (100 times the cost)"),
           QStringLiteral("%1 times the cost for 100 times the widgets%2").arg(growth, 0, 'f', 1)
               .arg(growth > 200 ? QStringLiteral("; NOT near linear") : QStringLiteral("; near linear")),
           *std::min_element(growths.begin(), growths.end()) / 100.0,
           *std::max_element(growths.begin(), growths.end()) / 100.0);
}

// ---- High density ----------------------------------------------------------

// The high-density build's plugin against this build's, in a process at
// device pixel ratio 2 (where the engine reads the @2x pictures): the load
// cycle, and every family's widgets styled, polished and painted once.
// The median of `runs` measurements of `work`, in microseconds.
double medianMicroseconds(int runs, const std::function<void()> &work)
{
    std::vector<double> times;
    for (int i = 0; i < runs; ++i)
        times.push_back(microsecondsOf(work));
    return median(times);
}

void measureHighDensity(const QString &highDensityPlugin, int runs)
{
    const QString plain = QStringLiteral(CORVETH_PLUGIN_FILE);
    for (int i = 0; i < 5; ++i) {
        loadCycle(plain, true);
        loadCycle(highDensityPlugin, true);
    }
    const double plainCycle = medianMicroseconds(runs * 5, [&] { loadCycle(plain, true); });
    const double denseCycle = medianMicroseconds(runs * 5, [&] { loadCycle(highDensityPlugin, true); });
    report(QStringLiteral("high density: load, read a sheet and an image"), denseCycle / plainCycle,
           QStringLiteral("the default build's plugin"),
           microseconds(denseCycle) + QStringLiteral(" / ") + microseconds(plainCycle));
    auto styleAndPaint = [runs](const QString &file) {
        SkinHost host;
        QString error;
        if (!host.load(file, &error))
            qFatal("%s", qPrintable(error));
        const QString sheet = SkinHost::combinedStyleSheet();
        const QVector<Gallery::Page> pages = Gallery::pages();
        return medianMicroseconds(runs, [&] {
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
        });
    };
    const double plainStyling = styleAndPaint(plain);
    const double denseStyling = styleAndPaint(highDensityPlugin);
    report(QStringLiteral("high density: every family styled and painted at ratio 2"), denseStyling / plainStyling,
           QStringLiteral("the default build's plugin at ratio 2"),
           microseconds(denseStyling) + QStringLiteral(" / ") + microseconds(plainStyling));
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
        report(QStringLiteral("payload: %1").arg(kind), double(bytesByFormat[kind]) / total,
               QStringLiteral("all %1 bytes of the high-density build's collections").arg(total),
               QStringLiteral("%1 bytes").arg(bytesByFormat[kind]));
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
        << QStringLiteral("fastest").rightJustified(7) << "  " << QStringLiteral("measured against").leftJustified(againstWidth) << "  measured (medians)" << Qt::endl;
    for (const Figure &f : figures)
        out << f.name.leftJustified(nameWidth) << "  " << ratioText(f.ratio).rightJustified(7) << "  "
            << ratioText(f.low).rightJustified(7) << "  " << ratioText(f.high).rightJustified(7) << "  "
            << ratioText(f.fastest).rightJustified(7) << "  " << f.against.leftJustified(againstWidth) << "  " << f.detail << Qt::endl;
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
        if (qstrcmp(argv[i], "--high-density") == 0 || qstrncmp(argv[i], "--high-density=", 15) == 0) {
            SkinHost::prepareHighDensity("2");
        }
    QApplication app(argc, argv);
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
    parser.addOptions({csvOption, runsOption, floorModeOption, floorOption, jobsOption, highDensityOption});
    QString reason;
    if (!Arguments::parse(parser, QCoreApplication::arguments(), 0, &reason)) {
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
    // write (a link, a folder, no folder to hold it) is refused now.
    const QFileInfo csvFile(parser.value(csvOption));
    if (parser.isSet(csvOption)) {
        QString refusal;
        if (csvFile.isSymLink())
            refusal = QStringLiteral("%1 is a symbolic link; not writing through it").arg(csvFile.filePath());
        else if (csvFile.exists() && !csvFile.isFile())
            refusal = QStringLiteral("%1 is not a file").arg(csvFile.filePath());
        else if (!csvFile.absoluteDir().exists())
            refusal = QStringLiteral("no folder %1 to write %2 in").arg(csvFile.absolutePath(), csvFile.fileName());
        if (!refusal.isEmpty()) {
            QTextStream(stderr) << "corveth-bench: " << refusal << Qt::endl;
            return 2;
        }
    }

    QString error;
    if (parser.isSet(highDensityOption)) {
        if (!QFile::exists(parser.value(highDensityOption))) {
            QTextStream(stderr) << "corveth-bench: no plugin " << parser.value(highDensityOption) << Qt::endl;
            return 2;
        }
        QTextStream(stderr) << "high density" << Qt::endl;
        measureHighDensity(QFileInfo(parser.value(highDensityOption)).absoluteFilePath(), runs);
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
        measureFamilies(skin, runs);
        measureGrowth(skin, runs);
        measurePayload();
    }

    printTable(out);
    if (parser.isSet(csvOption)) {
        QString text;
        QTextStream csv(&text);
        csv << "figure,median,min,max,fastest,measured against,measured\n";
        for (const Figure &f : figures)
            csv << csvField(f.name) << ',' << QString::number(f.ratio, 'f', 4) << ','
                << QString::number(f.low, 'f', 4) << ',' << QString::number(f.high, 'f', 4) << ','
                << QString::number(f.fastest, 'f', 4) << ',' << csvField(f.against) << ',' << csvField(f.detail) << '\n';
        csv.flush();
        // Written as the other tools write: never through a link put there since.
        if (!FolderWriter(csvFile.absolutePath()).write(csvFile.fileName(), text.toUtf8(), &error)) {
            QTextStream(stderr) << "corveth-bench: " << error << Qt::endl;
            return 2;
        }
    }
    return 0;
}
