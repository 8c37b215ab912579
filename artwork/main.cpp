// corveth-artwork: draws the skin's PNG and GIF files from their recipes,
// checks the committed files against them, and renders contact sheets.

#include "Arguments.h"
#include "Codecs.h"
#include "Check.h"
#include "FolderWriter.h"
#include "Processors.h"
#include "ContactSheet.h"
#include "Inventory.h"
#include "Recipe.h"

#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTextStream>

#include <atomic>
#include <mutex>
#include <numeric>
#include <cstdlib>
#include <thread>
#include <vector>

using namespace Artwork;

namespace {

// The stream is made on first use and lives until the program ends, so its callers share one
// buffer. They finish each message with Qt::endl, which flushes: without that, text could sit in
// the buffer while a long run goes on.
QTextStream &err()
{
    static QTextStream stream(stderr);
    return stream;
}

QTextStream &out()
{
    static QTextStream stream(stdout);
    return stream;
}

// False means the file could not be opened, and `data` is then left as it was. An empty file is a
// success with an empty array.
bool readFile(const QString &path, QByteArray *data)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    *data = file.readAll();
    return true;
}


// The bytes a drawn or animated recipe produces at a device scale (1, or 2
// for the @2x twin; GIFs have no @2x).
bool produce(const Recipe &recipe, int scale, const PngCompression &effort, QByteArray *data, QString *error)
{
    // A GIF uses neither `scale` nor `effort`; generate() queues it at scale 1 only.
    if (recipe.isGif())
        return encodeGif(recipe.animate(), data, error);
    const QImage image = recipe.render(scale);
    // QImage::size() counts real pixels, so a recipe listed as 20 x 10 must come back as 40 x 20
    // at scale 2. A drawing of another size is refused here, before it costs any encoding time.
    if (image.size() != recipe.size * scale) {
        *error = QStringLiteral("drawn at %1 x %2, listed as %3 x %4")
                     .arg(image.width()).arg(image.height())
                     .arg(recipe.size.width() * scale).arg(recipe.size.height() * scale);
        return false;
    }
    return encodePng(image, recipe.png, data, error, effort);
}

// The family is the first segment of a path relative to the image tree: "Button/ButtonHover.png"
// belongs to "Button". An empty list selects everything. A path that still began with "Images/"
// would be taken for a family called Images, so callers cut that prefix off first.
bool selected(const QString &imagePath, const QStringList &families)
{
    return families.isEmpty() || families.contains(imagePath.section(QLatin1Char('/'), 0, 0));
}

// Turns a list of problems into the exit status, so an empty list is the success case and callers
// can return the result directly.
int reportProblems(const QStringList &problems)
{
    for (const QString &problem : problems)
        err() << problem << Qt::endl;
    return problems.isEmpty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

// The families the inventory lists.
QStringList inventoryFamilies()
{
    QStringList families;
    for (const Inventory::Entry &entry : Inventory::resources()) {
        const QString family = entry.imagePath().section(QLatin1Char('/'), 0, 0);
        if (!families.contains(family))
            families.append(family);
    }
    families.sort();
    return families;
}

// Draws every listed PNG (at 1x and its @2x twin) and GIF, copies the twins,
// and writes the collection descriptions, all below `imagesDir`. Limited to some families, it writes
// only theirs. The sheets' collection description lies in the source tree:
// it is written only when the whole source image tree is generated.
int generate(const QString &imagesDir, const QString &sourceDir, const QStringList &families, PngCompression effort)
{
    const FolderWriter images(imagesDir);
    // Canonical paths are compared because --images may reach the source tree's Images folder
    // through a link or another spelling. Naming even one family makes this false.
    const bool wholeSourceTree = families.isEmpty()
        && QFileInfo(imagesDir).canonicalFilePath() == QFileInfo(sourceDir + QStringLiteral("/Images")).canonicalFilePath();
    QStringList problems;
    // A failure here returns before the image folder is created or anything in it is touched.
    if (!bindRecipesToInventory(&problems))
        return reportProblems(problems);
    int written = 0;
    // Encoding tries many filter strategies under zopfli: draw and encode on
    // every processor the process may use, one picture a thread, then write
    // in recipe order.
    struct Job
    {
        const Recipe *recipe;
        int scale;
        QString path;
    };
    QVector<Job> chosen;
    for (const Recipe &recipe : recipes())
        if (selected(recipe.relativePath(), families)) {
            // A PNG recipe gives two jobs and a GIF one, so two PNGs and a GIF make five. The job
            // keeps the recipe's address after this loop, so the container behind recipes() has to
            // outlive the worker threads and must not be rebuilt meanwhile.
            chosen.append({&recipe, 1, recipe.relativePath()});
            if (!recipe.isGif())
                chosen.append({&recipe, 2, Inventory::highDensityName(recipe.relativePath())});
        }
    // Every file's place before the minutes of encoding: a folder that
    // cannot be made, a link, a FIFO or a folder where a file goes.
    {
        QString error;
        // Status 2 says that the work could not begin, as opposed to the EXIT_FAILURE that
        // reportProblems() gives for problems with single files.
        if (!images.create(&error)) {
            err() << "corveth-artwork: " << error << Qt::endl;
            return 2;
        }
        QStringList places;
        for (const Job &job : chosen)
            places << job.path;
        for (const Inventory::Entry &entry : Inventory::allFiles())
            if (entry.isCopy() && selected(entry.imagePath(), families))
                places << entry.imagePath();
        // Descriptions are named from the source tree, while `images` writes below the image tree.
        // Dropping the seven characters of "Images/" turns "Images/Button/Button.qrc" into
        // "Button/Button.qrc", which suits both selected() and the writer.
        for (const QString &description : Inventory::collectionDescriptions(Inventory::allFiles()))
            if (description.startsWith(QLatin1String("Images/")) && selected(description.mid(7), families))
                places << description.mid(7);
        // The loop goes on after a bad place, so that one run names them all.
        for (const QString &place : places)
            if (!images.check(place, &error))
                problems << place + QStringLiteral(": ") + error;
        if (!problems.isEmpty())
            return reportProblems(problems);
    }
    // Both vectors get their full size before any thread starts, and each job owns one index, so
    // workers store results without a lock. Don't copy or resize these vectors while workers run:
    // a shared QVector detaches on a non-const [], and resizing may move the elements.
    QVector<QByteArray> encoded(chosen.size());
    QVector<QString> errors(chosen.size());
    // The largest pictures take longest to encode: they start first, so
    // that no long one is left running alone at the end.
    QVector<int> order(chosen.size());
    // Positions are sorted rather than the jobs themselves, so `chosen`, `encoded` and `errors`
    // keep matching indexes in recipe order.
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        // Area is counted in the pixels to be encoded: 100 x 50 at scale 2 is 200 x 100, or 20000,
        // and goes ahead of a 120 x 100 picture at scale 1 with 12000. Equal areas stay in recipe
        // order.
        const QSize sa = chosen[a].recipe->size * chosen[a].scale, sb = chosen[b].recipe->size * chosen[b].scale;
        return sa.width() * sa.height() > sb.width() * sb.height();
    });
    // Progress by file, as each is encoded.
    std::mutex printing;
    // A plain int is enough because it changes only while `printing` is held; `next` is taken
    // without the lock and so has to be atomic.
    int done = 0;
    QElapsedTimer clock;
    clock.start();
    std::atomic<int> next{0};
    std::vector<std::thread> workers;
    // Few pictures on many processors: each deflates its strategies at once.
    const int processors = usableProcessors();
    // With 8 processors, 100 pictures get 8 workers of one thread each, while 3 pictures get 3
    // workers with 8 / 3 = 2 threads each. With no pictures the outer qMax still gives one worker,
    // which finds nothing to do, and keeps the division below from dividing by zero.
    const int workerCount = qMax(1, qMin(processors, int(chosen.size())));
    // Set before the first worker starts, because the workers read `effort` by reference.
    effort.threads = qMax(1, processors / workerCount);
    for (int i = 0; i < workerCount; ++i)
        workers.emplace_back([&] {
            // Each increment hands out a number once, so no two workers take the same job. Every
            // worker ends by drawing one number past the last job.
            for (int n = next++; n < chosen.size(); n = next++) {
                const int k = order[n];
                // The returned bool is not kept: the writing loop takes an empty errors[k] as
                // success, so whatever fails inside produce() has to set a message.
                produce(*chosen[k].recipe, chosen[k].scale, effort, &encoded[k], &errors[k]);
                // Locked only after the encoding, so workers wait for each other just to print.
                // The time shown is counted from the start of the whole run, not of this picture.
                const std::lock_guard<std::mutex> lock(printing);
                out() << "[" << ++done << "/" << chosen.size() << "] " << chosen[k].path << " ("
                      << QString::number(clock.elapsed() / 1000.0, 'f', 1) << " s)" << Qt::endl;
            }
        });
    // The results may be read only after every worker has been joined.
    for (std::thread &worker : workers)
        worker.join();
    // Writing stays on this one thread. A picture that failed is recorded and the rest are still
    // written.
    for (int k = 0; k < chosen.size(); ++k) {
        const QString &path = chosen[k].path;
        QString error;
        if (!errors[k].isEmpty())
            problems << path + QStringLiteral(": ") + errors[k];
        else if (!images.write(path, encoded[k], &error))
            problems << path + QStringLiteral(": ") + error;
        else
            ++written;
    }
    // Copies after the drawn files, so that they take their twins' new bytes.
    const QVector<Inventory::Entry> entries = Inventory::allFiles();
    // The bytes come from the image tree on disk, not from `encoded`. When a run is limited to
    // some families, a twin outside them is therefore copied as it lies there.
    for (const Inventory::Entry &entry : entries) {
        if (!entry.isCopy() || !selected(entry.imagePath(), families))
            continue;
        QByteArray data;
        QString error;
        if (!readFile(imagesDir + QLatin1Char('/') + entry.copyOfImagePath(), &data))
            problems << entry.imagePath() + QStringLiteral(": twin %1 is missing").arg(entry.copyOf());
        else if (!images.write(entry.imagePath(), data, &error))
            problems << entry.imagePath() + QStringLiteral(": ") + error;
        else
            ++written;
    }
    for (const QString &description : Inventory::collectionDescriptions(entries)) {
        // The text is built from the complete list of entries even when families are limited; the
        // limit decides only which descriptions are written.
        const QByteArray text = Inventory::collectionDescriptionText(entries, description).toUtf8();
        QString error;
        // Starts as true so that a description skipped on purpose is not reported as a failed
        // write.
        bool wrote = true;
        if (description.startsWith(QLatin1String("Images/"))) {
            // "Images/<family>/<family>.qrc"
            if (selected(description.mid(7), families))
                wrote = images.write(description.mid(7), text, &error);
        } else if (wholeSourceTree) {
            wrote = FolderWriter(sourceDir).write(description, text, &error);
        }
        if (!wrote)
            problems << description + QStringLiteral(": ") + error;
    }
    out() << "wrote " << written << " images and the collection descriptions" << Qt::endl;
    return reportProblems(problems);
}

int check(const CheckOptions &options)
{
    const QStringList problems = checkTree(options);
    if (problems.isEmpty())
        out() << "all " << Inventory::allFiles().size() << " listed files match the inventory, the recipes and the colour and shape tables" << Qt::endl;
    else
        err() << problems.size() << " problems" << Qt::endl;
    return reportProblems(problems);
}

int list()
{
    for (const Recipe &recipe : recipes())
        out() << recipe.relativePath() << Qt::endl;
    return EXIT_SUCCESS;
}

} // namespace

// Exit statuses: EXIT_SUCCESS, EXIT_FAILURE for a wrong command line or for problems found, and 2
// when a folder or file cannot be used or the contact sheet cannot be rendered.
int main(int argc, char *argv[])
{
    // Drawing and contact sheets need fonts but never a screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt reads none of the arguments ("-platform bogus" would abort in Qt's
    // own code): the tool reads them all and refuses what it does not know.
    const QStringList arguments = Arguments::fromArgv(argc, argv);
    // Qt is shown the program name alone. QGuiApplication keeps a reference to this count, so the
    // variable has to outlive `app`.
    int qtArgc = 1;
    QGuiApplication app(qtArgc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("corveth-artwork"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Draws the skin's PNG and GIF files from their recipes.\n\n"
        "Commands:\n"
        "  generate        draw every listed PNG and GIF below --images, copy the\n"
        "                  twins and write the collection descriptions\n"
        "  check           compare the files below --images with the inventory,\n"
        "                  the recipes and the colour and shape tables\n"
        "  contact-sheet   render every image of --family into --out\n"
        "  list            print the path of every generated file"));
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("command"), QStringLiteral("generate, check, contact-sheet or list"));
    const auto usage = [](const QString &reason) {
        err() << "corveth-artwork: " << reason << Qt::endl;
        return EXIT_FAILURE;
    };
    const QCommandLineOption imagesOption(QStringLiteral("images"),
                                          QStringLiteral("The image tree (default: Images of the source tree)."),
                                          QStringLiteral("dir"), QStringLiteral(CORVETH_IMAGES_DIR));
    const QCommandLineOption familyOption(QStringLiteral("family"),
                                          QStringLiteral("Limit generate to a family; names the contact sheet's family."),
                                          QStringLiteral("name"));
    const QCommandLineOption outOption(QStringLiteral("out"), QStringLiteral("Contact sheet file."),
                                       QStringLiteral("file"));
    const QCommandLineOption toleranceOption(QStringLiteral("tolerance"),
                                             QStringLiteral("Largest per-channel difference check accepts."),
                                             QStringLiteral("steps"), QStringLiteral("0"));
    const QCommandLineOption scaleOption(QStringLiteral("scale"),
                                         QStringLiteral("contact-sheet: 2 shows each PNG beside its @2x twin."),
                                         QStringLiteral("1|2"), QStringLiteral("1"));
    const QCommandLineOption effortOption(QStringLiteral("effort"),
                                          QStringLiteral("generate: full (every filter strategy, the committed files' "
                                                         "bytes) or quick (one strategy, one pass)."),
                                          QStringLiteral("full|quick"), QStringLiteral("full"));
    parser.addOptions({imagesOption, familyOption, outOption, toleranceOption, scaleOption, effortOption});
    QString reason;
    if (!Arguments::parse(parser, arguments, 1, &reason))
        return usage(reason);

    // value(0) gives an empty string when there is no positional argument, which the check below
    // turns into a usage message.
    const QString command = parser.positionalArguments().value(0);
    const QString imagesDir = QDir(parser.value(imagesOption)).absolutePath();
    const QString sourceDir = Inventory::sourceDir();
    if (command.isEmpty())
        return usage(QStringLiteral("a command is needed: generate, check, contact-sheet or list; see --help"));
    // isSet() is asked because value() returns the default "full" even when the option was not
    // given.
    if (parser.isSet(effortOption) && command != QLatin1String("generate"))
        return usage(QStringLiteral("--effort is for generate only"));
    if (command == QLatin1String("generate")) {
        // Without this check a mistyped family would select nothing, and generate() would end in
        // success having written no image.
        const QStringList known = inventoryFamilies();
        for (const QString &family : parser.values(familyOption))
            if (!known.contains(family))
                return usage(QStringLiteral("--family: the inventory has no family '%1'").arg(family));
        const QString effort = parser.value(effortOption);
        if (effort != QLatin1String("full") && effort != QLatin1String("quick"))
            return usage(QStringLiteral("--effort takes full or quick, not '%1'").arg(effort));
        // values() is empty when --family was not given, which means every family; repeating the
        // option adds families.
        return generate(imagesDir, sourceDir, parser.values(familyOption),
                        effort == QLatin1String("quick") ? PngCompression::quick() : PngCompression::full());
    }
    if (command == QLatin1String("check")) {
        int tolerance = 0;
        if (!Arguments::integer(parser.value(toleranceOption), 0, 255, &tolerance))
            return usage(QStringLiteral("--tolerance takes a whole number of steps from 0 to 255, not '%1'")
                             .arg(parser.value(toleranceOption)));
        // A folder that is not there is a mistyped --images, not 370 missing
        // files: the tool cannot run.
        if (!QFileInfo(imagesDir).isDir()) {
            err() << "corveth-artwork: no folder " << imagesDir << " to check" << Qt::endl;
            return 2;
        }
        return check({imagesDir, sourceDir, tolerance});
    }
    if (command == QLatin1String("list"))
        return list();
    if (command == QLatin1String("contact-sheet")) {
        if (!parser.isSet(familyOption) || !parser.isSet(outOption))
            return usage(QStringLiteral("contact-sheet needs --family and --out"));
        // value() returns only the last of several, so a second --family would otherwise silently
        // replace the first.
        if (parser.values(familyOption).size() > 1)
            return usage(QStringLiteral("contact-sheet takes one --family"));
        QString error;
        if (!isFamilyFolder(imagesDir, parser.value(familyOption), &error))
            return usage(error);
        const QString scale = parser.value(scaleOption);
        // Comparing the text leaves toInt() below with nothing but 1 or 2 to convert; "02" is
        // refused.
        if (scale != QLatin1String("1") && scale != QLatin1String("2"))
            return usage(QStringLiteral("--scale takes 1 or 2, not '%1'").arg(scale));
        // Where the sheet goes, before it is drawn.
        const QFileInfo out(parser.value(outOption));
        // The path is split for the writer: "sheets/button.png" is checked as "button.png" in the
        // absolute folder "sheets". Inside this block `out` is the file's path and hides the out()
        // stream.
        if (!FolderWriter(out.absolutePath()).check(out.fileName(), &error)) {
            err() << "corveth-artwork: " << error << Qt::endl;
            return 2;
        }
        if (!renderContactSheet(imagesDir, parser.value(familyOption), parser.value(outOption), &error, scale.toInt())) {
            err() << "corveth-artwork: " << error << Qt::endl;
            return 2;
        }
        return EXIT_SUCCESS;
    }
    return usage(QStringLiteral("unknown command '%1'; see --help").arg(command));
}
