// corveth-front-pictures: the pictures of the skin on the README's front
// page, each a gallery page as the gallery renders it offscreen, written by
// the artwork's PNG encoder (libpng and zopfli: an indexed file where the page
// has 256 colours or fewer, else 8-bit RGB), so that they stay small.
//
//   corveth-front-pictures --out DIR [--gallery PROGRAM]
//       renders the pages and writes each picture into DIR (docs/pictures)
//   corveth-front-pictures --check DIR [--gallery PROGRAM]
//       renders them again and names each picture of DIR that is missing or
//       differs from its page, pixel by pixel; exit 1 if any does
//
// Exit codes: 0 done (or every picture current), 1 a bad command line or a
// picture that differs, 2 could not run (no gallery, a folder it cannot read
// or write).

#include "Codecs.h"
#include "Arguments.h"
#include "FolderWriter.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>

namespace {

// The pages the front page shows, as the gallery names their screenshots,
// and the picture each becomes.
const struct { const char *page; const char *picture; } frontPictures[] = {
    {"02-buttons.png", "buttons.png"},
    {"06-check-boxes-and-radio-buttons.png", "check-boxes-and-radio-buttons.png"},
    {"12-sliders-and-volume-controls.png", "sliders-and-volume-controls.png"},
};

// Pages are a thousand times the pixels of a skin picture: a few zopfli
// iterations, each filter strategy deflated once, come within a few per cent
// of the encoder's full effort in seconds rather than minutes.
Artwork::PngCompression compression()
{
    Artwork::PngCompression options;
    options.iterations = 5;
    options.retriedStrategies = 0;
    options.otherBlockSplitting.clear();
    return options;
}

enum Exit { Done = 0, Usage = 1, Differs = 1, CouldNotRun = 2 };

int fail(const QString &reason, int code)
{
    std::fprintf(stderr, "corveth-front-pictures: %s\n", qPrintable(reason));
    return code;
}

// Every gallery page rendered into `folder` by `gallery`, as its --screenshot
// renders them.
bool renderPages(const QString &gallery, const QString &folder, QString *error)
{
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // The pictures are taken at scale 1, whatever the caller's environment.
    environment.remove(QStringLiteral("QT_SCALE_FACTOR"));
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.setStandardOutputFile(QProcess::nullDevice());
    child.start(gallery, {QStringLiteral("--screenshot"), folder});
    if (!child.waitForStarted()) {
        *error = QStringLiteral("cannot run the gallery %1").arg(gallery);
        return false;
    }
    if (!child.waitForFinished(180000) || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0) {
        child.kill();
        *error = QStringLiteral("the gallery %1 did not render its pages").arg(gallery);
        return false;
    }
    return true;
}

QImage pagePicture(const QString &folder, const char *page, QString *error)
{
    const QImage image(QDir(folder).filePath(QLatin1String(page)));
    if (image.isNull())
        *error = QStringLiteral("the gallery wrote no page %1").arg(QLatin1String(page));
    return image.convertToFormat(QImage::Format_RGB32);
}

int writePictures(const QString &pages, const QString &out)
{
    const FolderWriter writer(out);
    QString error;
    if (!writer.create(&error))
        return fail(error, CouldNotRun);
    for (const auto &front : frontPictures) {
        const QImage image = pagePicture(pages, front.page, &error);
        if (image.isNull())
            return fail(error, CouldNotRun);
        QByteArray bytes;
        // Indexed where the page has few enough colours; the encoder says
        // when it has too many.
        if (!Artwork::encodePng(image, Artwork::indexed(8), &bytes, &error, compression())
            && !Artwork::encodePng(image, Artwork::rgb8(), &bytes, &error, compression()))
            return fail(QStringLiteral("%1: %2").arg(QLatin1String(front.picture), error), CouldNotRun);
        if (!writer.write(QLatin1String(front.picture), bytes, &error))
            return fail(error, CouldNotRun);
        std::printf("%s\n", qPrintable(writer.filePath(QLatin1String(front.picture))));
    }
    return Done;
}

int checkPictures(const QString &pages, const QString &folder)
{
    QString error;
    int differing = 0;
    for (const auto &front : frontPictures) {
        const QImage expected = pagePicture(pages, front.page, &error);
        if (expected.isNull())
            return fail(error, CouldNotRun);
        const QString file = QDir(folder).filePath(QLatin1String(front.picture));
        QFile in(file);
        QImage committed;
        Artwork::PngHeader header;
        if (!QFileInfo(file).isFile() || QFileInfo(file).isSymLink() || !in.open(QIODevice::ReadOnly)
            || !Artwork::decodePng(in.readAll(), &committed, &header, &error)) {
            std::fprintf(stderr, "%s: missing or unreadable; write it with corveth-front-pictures --out\n", qPrintable(file));
            ++differing;
            continue;
        }
        committed = committed.convertToFormat(QImage::Format_RGB32);
        if (committed.size() != expected.size()) {
            std::fprintf(stderr, "%s: %dx%d, the gallery's page %s is %dx%d\n", qPrintable(file), committed.width(),
                         committed.height(), front.page, expected.width(), expected.height());
            ++differing;
            continue;
        }
        int pixels = 0;
        QPoint first;
        for (int y = 0; y < expected.height(); ++y)
            for (int x = 0; x < expected.width(); ++x)
                if (committed.pixel(x, y) != expected.pixel(x, y) && pixels++ == 0)
                    first = QPoint(x, y);
        if (pixels > 0) {
            std::fprintf(stderr, "%s: %d pixels differ from the gallery's page %s, the first at (%d, %d)\n", qPrintable(file),
                         pixels, front.page, first.x(), first.y());
            ++differing;
        }
    }
    if (differing > 0)
        std::fprintf(stderr, "corveth-front-pictures: %d of %d pictures differ; write them again with --out %s\n", differing,
                     int(std::size(frontPictures)), qPrintable(folder));
    return differing > 0 ? Differs : Done;
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const QStringList arguments = Arguments::fromArgv(argc, argv);
    int applicationArgc = 1;
    QGuiApplication application(applicationArgc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("corveth-front-pictures"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Writes or checks the README's pictures of gallery pages."));
    parser.addHelpOption();
    const QCommandLineOption outOption(QStringLiteral("out"), QStringLiteral("Write the pictures into this folder."),
                                       QStringLiteral("folder"));
    const QCommandLineOption checkOption(QStringLiteral("check"),
                                         QStringLiteral("Name each picture of this folder that differs from its page."),
                                         QStringLiteral("folder"));
    const QCommandLineOption galleryOption(QStringLiteral("gallery"), QStringLiteral("The gallery program to render with."),
                                           QStringLiteral("program"), QStringLiteral(CORVETH_GALLERY_PROGRAM));
    parser.addOptions({outOption, checkOption, galleryOption});
    QString reason;
    if (!Arguments::parse(parser, arguments, 0, &reason))
        return fail(reason, Usage);
    if (parser.isSet(outOption) == parser.isSet(checkOption))
        return fail(QStringLiteral("give one of --out FOLDER and --check FOLDER; see --help"), Usage);

    // Every argument is checked before the pages are rendered.
    if (parser.isSet(outOption)) {
        const FolderWriter writer(parser.value(outOption));
        for (const auto &front : frontPictures)
            if (!writer.check(QLatin1String(front.picture), &reason))
                return fail(reason, CouldNotRun);
    } else if (!QFileInfo(parser.value(checkOption)).isDir()) {
        return fail(QStringLiteral("no folder %1 to check").arg(parser.value(checkOption)), CouldNotRun);
    }

    const QTemporaryDir pages(QDir::temp().filePath(QStringLiteral("corveth-front-pictures-XXXXXX")));
    if (!pages.isValid())
        return fail(QStringLiteral("cannot make a temporary folder"), CouldNotRun);
    QString error;
    if (!renderPages(parser.value(galleryOption), pages.path(), &error))
        return fail(error, CouldNotRun);
    return parser.isSet(outOption) ? writePictures(pages.path(), parser.value(outOption))
                                   : checkPictures(pages.path(), parser.value(checkOption));
}
