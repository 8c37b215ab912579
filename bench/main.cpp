// corveth-bench: what the skin costs a host. Every figure is a ratio of two
// costs measured in the same run (absolute times on a shared machine mean
// little): the skin against an empty plugin, styled widgets against the same
// widgets unstyled, many widgets against few, committed PNG bytes against
// the encoder's floor. It measures and reports; it asserts nothing.

#include "Arguments.h"
#include "Codecs.h"
#include "GalleryPage.h"
#include "ISkinInterface.h"
#include "Inventory.h"
#include "QuorGUIToolkit.h"
#include "SkinHost.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPixmapCache>
#include <QPluginLoader>
#include <QTextStream>
#include <QVBoxLayout>

#include <algorithm>
#include <atomic>
#include <functional>
#include <thread>
#include <vector>

namespace {

struct Figure
{
    QString name;
    double ratio;
    QString against;
    QString detail;  // the two measurements behind the ratio
};

QVector<Figure> figures;

void report(const QString &name, double ratio, const QString &against, const QString &detail)
{
    figures.append({name, ratio, against, detail});
    QTextStream(stderr) << "  " << name << ": " << QString::number(ratio, 'f', 2) << Qt::endl;
}

// Median wall time of `runs` calls, in microseconds.
double medianMicroseconds(int runs, const std::function<void()> &work)
{
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        work();
        times.push_back(timer.nsecsElapsed() / 1000.0);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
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
    const double emptyCycle = medianMicroseconds(runs, [&] { loadCycle(empty, false); });
    const double skinCycle = medianMicroseconds(runs, [&] { loadCycle(skin, false); });
    const double skinReading = medianMicroseconds(runs, [&] { loadCycle(skin, true); });
    report(QStringLiteral("load, root object, name, unload"), skinCycle / emptyCycle,
           QStringLiteral("the same cycle of an empty plugin"),
           microseconds(skinCycle) + QStringLiteral(" / ") + microseconds(emptyCycle));
    report(QStringLiteral("the same, reading one sheet and one image"), skinReading / emptyCycle,
           QStringLiteral("an empty plugin's cycle, reading nothing"),
           microseconds(skinReading) + QStringLiteral(" / ") + microseconds(emptyCycle));
}

// ---- Applying the sheets ---------------------------------------------------

void polishAll(QWidget *root)
{
    root->ensurePolished();
    for (QWidget *child : root->findChildren<QWidget *>())
        child->ensurePolished();
}

struct StylingCosts
{
    double apply = 0;    // sheet applied to built widgets, all polished
    double paint = 0;    // the first paint
    double reapply = 0;  // the sheet applied again
};

// Builds the widgets, applies `sheet` to the application (an empty sheet:
// Qt's own style, the widgets re-polished instead), paints them, applies
// again. Medians of `runs` fresh builds.
StylingCosts stylingCosts(const std::function<QWidget *()> &build, const QString &sheet, int runs)
{
    std::vector<double> apply, paint, reapply;
    for (int run = 0; run < runs; ++run) {
        qApp->setStyleSheet(QString());
        QWidget *widget = build();
        widget->resize(widget->sizeHint());
        QElapsedTimer timer;
        timer.start();
        if (sheet.isEmpty()) {
            // What applying a sheet does besides parsing: every widget re-polished.
            for (QWidget *child : widget->findChildren<QWidget *>())
                widget->style()->polish(child);
        } else {
            qApp->setStyleSheet(sheet);
        }
        polishAll(widget);
        apply.push_back(timer.nsecsElapsed() / 1000.0);
        timer.restart();
        QImage target(widget->size(), QImage::Format_ARGB32_Premultiplied);
        widget->render(&target);
        paint.push_back(timer.nsecsElapsed() / 1000.0);
        timer.restart();
        if (sheet.isEmpty()) {
            for (QWidget *child : widget->findChildren<QWidget *>())
                widget->style()->polish(child);
        } else {
            qApp->setStyleSheet(sheet + QLatin1Char(' '));  // a changed text, so Qt applies it
        }
        polishAll(widget);
        reapply.push_back(timer.nsecsElapsed() / 1000.0);
        delete widget;
    }
    auto median = [](std::vector<double> v) {
        std::sort(v.begin(), v.end());
        return v[v.size() / 2];
    };
    qApp->setStyleSheet(QString());
    return {median(apply), median(paint), median(reapply)};
}

void reportStyling(const QString &what, const std::function<QWidget *()> &build, const QString &skin, int runs)
{
    const StylingCosts plain = stylingCosts(build, QString(), runs);
    const StylingCosts styled = stylingCosts(build, skin, runs);
    const QString against = QStringLiteral("the same widgets unstyled");
    report(what + QStringLiteral(": apply and polish"), styled.apply / plain.apply, against,
           microseconds(styled.apply) + QStringLiteral(" / ") + microseconds(plain.apply));
    report(what + QStringLiteral(": first paint"), styled.paint / plain.paint, against,
           microseconds(styled.paint) + QStringLiteral(" / ") + microseconds(plain.paint));
    report(what + QStringLiteral(": apply again"), styled.reapply / plain.reapply, against,
           microseconds(styled.reapply) + QStringLiteral(" / ") + microseconds(plain.reapply));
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

// Polishing cost per widget, styled over unstyled, as the set grows; and
// the two orders a host can choose: sheet first, or widgets first.
void measureGrowth(const QString &skin)
{
    const int counts[] = {100, 1000, 10000};
    double styledFirst = 0, styledLast = 0;
    for (const int count : counts) {
        const int runs = count >= 10000 ? 1 : 3;
        const StylingCosts plain = stylingCosts([count] { return mixedWidgets(count); }, QString(), runs);
        const StylingCosts styled = stylingCosts([count] { return mixedWidgets(count); }, skin, runs);
        report(QStringLiteral("%1 mixed widgets: apply and polish").arg(count), styled.apply / plain.apply,
               QStringLiteral("the same widgets unstyled"),
               microseconds(styled.apply) + QStringLiteral(" / ") + microseconds(plain.apply));
        if (count == counts[0])
            styledFirst = styled.apply;
        styledLast = styled.apply;

        if (count == 1000) {
            // Sheet first: each widget is polished once, as it is built.
            const double sheetFirst = medianMicroseconds(3, [&] {
                qApp->setStyleSheet(skin);
                QWidget *widgets = mixedWidgets(count);
                polishAll(widgets);
                delete widgets;
                qApp->setStyleSheet(QString());
            });
            const double widgetsFirst = medianMicroseconds(3, [&] {
                QWidget *widgets = mixedWidgets(count);
                polishAll(widgets);
                qApp->setStyleSheet(skin);
                polishAll(widgets);
                delete widgets;
                qApp->setStyleSheet(QString());
            });
            report(QStringLiteral("1000 widgets built after the sheet"), sheetFirst / widgetsFirst,
                   QStringLiteral("the sheet applied after the widgets"),
                   microseconds(sheetFirst) + QStringLiteral(" / ") + microseconds(widgetsFirst));
        }
    }
    const double growth = styledLast / styledFirst;
    report(QStringLiteral("growth, 100 to 10000 widgets"), growth / 100.0,
           QStringLiteral("linear growth (100 times the cost)"),
           QStringLiteral("%1 times the cost for 100 times the widgets%2").arg(growth, 0, 'f', 1)
               .arg(growth > 200 ? QStringLiteral("; NOT near linear") : QStringLiteral("; near linear")));
}

// ---- High density ----------------------------------------------------------

// The high-density build's plugin against this build's, in a process at
// device pixel ratio 2 (where the engine reads the @2x pictures): the load
// cycle, and every family's widgets styled, polished and painted once.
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

void measurePayload(const Artwork::PngCompression &floorOptions)
{
    QHash<QString, qint64> bytesByFormat;
    QVector<Inventory::Entry> pngs;
    const QString root = Inventory::sourceDir() + QLatin1Char('/');
    // The high-density build's payload as well: its @2x twins under "png@2x".
    for (const Inventory::Entry &entry : Inventory::servedResources(true)) {
        const QString kind = entry.isSheet() ? QStringLiteral("sheets") : entry.format.section(QLatin1Char('-'), 0, 0)
            + (entry.isHighDensity() ? QStringLiteral("@2x") : QString());
        bytesByFormat[kind] += QFile(root + entry.source).size();
        if (entry.isPng())
            pngs.append(entry);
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

    // The floor: each PNG's pixels re-encoded in its own format with zopfli
    // at its strongest over every filter strategy.
    QVector<qint64> committed(pngs.size()), floor(pngs.size());
    std::atomic<int> next{0};
    std::vector<std::thread> workers;
    for (unsigned i = 0; i < qMax(1u, std::thread::hardware_concurrency()); ++i)
        workers.emplace_back([&] {
            for (int k = next++; k < pngs.size(); k = next++) {
                QFile file(root + pngs[k].source);
                file.open(QIODevice::ReadOnly);
                const QByteArray data = file.readAll();
                committed[k] = data.size();
                QImage image;
                Artwork::PngHeader header;
                QString error;
                Artwork::decodePng(data, &image, &header, &error);
                Artwork::PngFormat format;
                format.colourType = header.colourType == 3 ? Artwork::PngColourType::Indexed
                                    : header.colourType == 2 ? Artwork::PngColourType::Rgb
                                                              : Artwork::PngColourType::Rgba;
                format.bitDepth = header.bitDepth;
                format.interlaced = header.interlaced;
                QByteArray smallest;
                floor[k] = Artwork::encodePng(image, format, &smallest, &error, floorOptions) ? smallest.size() : data.size();
            }
        });
    for (std::thread &worker : workers)
        worker.join();
    qint64 committedTotal = 0, floorTotal = 0;
    int worst = 0;
    for (int k = 0; k < pngs.size(); ++k) {
        committedTotal += committed[k];
        floorTotal += floor[k];
        if (double(committed[k]) / floor[k] > double(committed[worst]) / floor[worst])
            worst = k;
    }
    report(QStringLiteral("PNG bytes, all %1 files").arg(pngs.size()), double(committedTotal) / floorTotal,
           QStringLiteral("zopfli's floor (%1 iterations, unlimited block splits) over every filter strategy")
               .arg(floorOptions.iterations),
           QStringLiteral("%1 / %2 bytes").arg(committedTotal).arg(floorTotal));
    if (!pngs.isEmpty())
        report(QStringLiteral("PNG bytes, largest excess: %1").arg(pngs[worst].imagePath()),
               double(committed[worst]) / floor[worst], QStringLiteral("that file's floor"),
               QStringLiteral("%1 / %2 bytes").arg(committed[worst]).arg(floor[worst]));
}

// ---- Output ----------------------------------------------------------------

QString csvField(QString text)
{
    return QLatin1Char('"') + text.replace(QLatin1Char('"'), QLatin1String("\"\"")) + QLatin1Char('"');
}

void printTable(QTextStream &out)
{
    int nameWidth = 6, againstWidth = 16;
    for (const Figure &f : figures) {
        nameWidth = qMax(nameWidth, f.name.size());
        againstWidth = qMax(againstWidth, f.against.size());
    }
    out << QStringLiteral("figure").leftJustified(nameWidth) << "  " << QStringLiteral("ratio").rightJustified(7)
        << "  " << QStringLiteral("measured against").leftJustified(againstWidth) << "  measured" << Qt::endl;
    for (const Figure &f : figures)
        out << f.name.leftJustified(nameWidth) << "  " << QString::number(f.ratio, 'f', 2).rightJustified(7) << "  "
            << f.against.leftJustified(againstWidth) << "  " << f.detail << Qt::endl;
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
    parser.setApplicationDescription(QStringLiteral("Measures what the skin costs a host, as ratios."));
    parser.addHelpOption();
    const QCommandLineOption csvOption(QStringLiteral("csv"), QStringLiteral("Also write the table as CSV."),
                                       QStringLiteral("file"));
    const QCommandLineOption runsOption(QStringLiteral("runs"), QStringLiteral("Repetitions per figure (median)."),
                                        QStringLiteral("n"), QStringLiteral("9"));
    const QCommandLineOption floorOption(QStringLiteral("floor-iterations"),
                                         QStringLiteral("zopfli iterations for the PNG floor."),
                                         QStringLiteral("n"), QStringLiteral("100"));
    const QCommandLineOption highDensityOption(
        QStringLiteral("high-density"),
        QStringLiteral("Only compare the high-density build's plugin (FILE) with this one, at ratio 2."),
        QStringLiteral("file"));
    parser.addOptions({csvOption, runsOption, floorOption, highDensityOption});
    QString reason;
    if (!Arguments::parse(parser, QCoreApplication::arguments(), 0, &reason)) {
        QTextStream(stderr) << "corveth-bench: " << reason << Qt::endl;
        return 1;
    }
    int runs = 0, floorIterations = 0;
    if (!Arguments::integer(parser.value(runsOption), 1, 1000, &runs)) {
        QTextStream(stderr) << "corveth-bench: --runs takes a whole number from 1 to 1000, not '"
                            << parser.value(runsOption) << "'" << Qt::endl;
        return 1;
    }
    if (!Arguments::integer(parser.value(floorOption), 1, 100000, &floorIterations)) {
        QTextStream(stderr) << "corveth-bench: --floor-iterations takes a whole number from 1 to 100000, not '"
                            << parser.value(floorOption) << "'" << Qt::endl;
        return 1;
    }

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
        QString error;
        if (!host.load(QStringLiteral(CORVETH_PLUGIN_FILE), &error)) {
            QTextStream(stderr) << "corveth-bench: " << error << Qt::endl;
            return 2;
        }
        const QString skin = SkinHost::combinedStyleSheet();
        QTextStream(stderr) << "styling" << Qt::endl;
        measureFamilies(skin, runs);
        measureGrowth(skin);
        QTextStream(stderr) << "payload" << Qt::endl;
        measurePayload({floorIterations, 0});
    }

    QTextStream out(stdout);
    printTable(out);
    if (parser.isSet(csvOption)) {
        QFile file(parser.value(csvOption));
        if (!file.open(QIODevice::WriteOnly | QIODevice::Text)) {
            QTextStream(stderr) << "corveth-bench: cannot write " << file.fileName() << Qt::endl;
            return 1;
        }
        QTextStream csv(&file);
        csv << "figure,ratio,measured against,measured\n";
        for (const Figure &f : figures)
            csv << csvField(f.name) << ',' << QString::number(f.ratio, 'f', 4) << ',' << csvField(f.against) << ','
                << csvField(f.detail) << '\n';
    }
    return 0;
}
