// corveth-artwork: draws the skin's PNG and GIF files from their recipes,
// checks the committed files against them, and renders contact sheets.

#include "Codecs.h"
#include "ContactSheet.h"
#include "Recipe.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTextStream>

#include <cstdlib>

using namespace Artwork;

namespace {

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

bool readFile(const QString &path, QByteArray *data)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    *data = file.readAll();
    return true;
}

bool writeFile(const QString &path, const QByteArray &data)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    return file.write(data) == data.size();
}

const Recipe *findRecipe(const QString &relativePath)
{
    for (const Recipe &recipe : recipes())
        if (recipe.relativePath() == relativePath)
            return &recipe;
    return nullptr;
}

// The bytes a drawn or animated recipe produces.
bool produce(const Recipe &recipe, QByteArray *data, QString *error)
{
    if (recipe.isGif())
        return encodeGif(recipe.animate(), data, error);
    const QImage image = recipe.draw();
    if (image.size() != recipe.size) {
        *error = QStringLiteral("drawn at %1 x %2, expected %3 x %4")
                     .arg(image.width()).arg(image.height())
                     .arg(recipe.size.width()).arg(recipe.size.height());
        return false;
    }
    return encodePng(image, recipe.png, data, error);
}

bool selected(const Recipe &recipe, const QStringList &families)
{
    return families.isEmpty() || families.contains(recipe.family);
}

int generate(const QString &imagesDir, const QStringList &families)
{
    int failures = 0;
    int written = 0;
    // Drawn files first, so that copies take the new bytes of their twin.
    for (const bool copies : {false, true}) {
        for (const Recipe &recipe : recipes()) {
            if (recipe.copyOf.isEmpty() == copies || !selected(recipe, families))
                continue;
            QByteArray data;
            QString error;
            if (copies) {
                if (!readFile(imagesDir + QLatin1Char('/') + recipe.copyOf, &data))
                    error = QStringLiteral("twin %1 is missing").arg(recipe.copyOf);
            } else {
                produce(recipe, &data, &error);
            }
            if (error.isEmpty() && !writeFile(imagesDir + QLatin1Char('/') + recipe.relativePath(), data))
                error = QStringLiteral("cannot write the file");
            if (!error.isEmpty()) {
                err() << recipe.relativePath() << ": " << error << Qt::endl;
                ++failures;
            } else {
                ++written;
            }
        }
    }
    out() << "wrote " << written << " files" << Qt::endl;
    return failures ? EXIT_FAILURE : EXIT_SUCCESS;
}

// Largest per-channel difference between two ARGB32 pictures of equal size.
int largestDifference(const QImage &a, const QImage &b, QPoint *where)
{
    int largest = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            // Colour channels of a fully transparent pixel carry no picture.
            const bool bothClear = qAlpha(p) == 0 && qAlpha(q) == 0;
            const int d = bothClear ? 0
                                    : qMax(qMax(qAbs(qRed(p) - qRed(q)), qAbs(qGreen(p) - qGreen(q))),
                                           qMax(qAbs(qBlue(p) - qBlue(q)), qAbs(qAlpha(p) - qAlpha(q))));
            if (d > largest) {
                largest = d;
                *where = QPoint(x, y);
            }
        }
    }
    return largest;
}

QString checkPng(const Recipe &recipe, const QByteArray &committed, int tolerance)
{
    QImage committedImage;
    PngHeader header;
    QString error;
    if (!decodePng(committed, &committedImage, &header, &error))
        return error;
    if (header.colourType != pngColourTypeCode(recipe.png.colourType) || header.bitDepth != recipe.png.bitDepth
        || header.interlaced != recipe.png.interlaced)
        return QStringLiteral("stored as colour type %1, %2-bit%3; the recipe asks for colour type %4, %5-bit%6")
            .arg(header.colourType).arg(header.bitDepth).arg(header.interlaced ? ", interlaced" : "")
            .arg(pngColourTypeCode(recipe.png.colourType)).arg(recipe.png.bitDepth)
            .arg(recipe.png.interlaced ? ", interlaced" : "");
    const QImage drawn = recipe.draw().convertToFormat(QImage::Format_ARGB32);
    if (drawn.size() != committedImage.size())
        return QStringLiteral("committed file is %1 x %2, the recipe draws %3 x %4")
            .arg(committedImage.width()).arg(committedImage.height()).arg(drawn.width()).arg(drawn.height());
    QPoint where;
    const int difference = largestDifference(drawn, committedImage, &where);
    if (difference > tolerance)
        return QStringLiteral("pixel (%1, %2) differs by %3 from what the recipe draws")
            .arg(where.x()).arg(where.y()).arg(difference);
    return {};
}

QString checkGif(const Recipe &recipe, const QByteArray &committed)
{
    GifAnimation stored;
    QString error;
    if (!decodeGif(committed, &stored, &error))
        return error;
    const GifAnimation expected = recipe.animate();
    if (stored.screen != expected.screen || stored.globalColourTable != expected.globalColourTable
        || stored.backgroundIndex != expected.backgroundIndex || stored.loopCount != expected.loopCount
        || stored.frames.size() != expected.frames.size())
        return QStringLiteral("screen, colour table, background, loop or frame count differ");
    for (int i = 0; i < stored.frames.size(); ++i) {
        const GifFrame &s = stored.frames[i];
        const GifFrame &e = expected.frames[i];
        if (s.rect != e.rect || s.indices != e.indices || s.delayCentiseconds != e.delayCentiseconds
            || s.disposal != e.disposal || s.transparentIndex != e.transparentIndex)
            return QStringLiteral("frame %1 differs").arg(i + 1);
    }
    return {};
}

int check(const QString &imagesDir, int tolerance)
{
    int failures = 0;
    for (const Recipe &recipe : recipes()) {
        QByteArray committed;
        QString problem;
        if (!readFile(imagesDir + QLatin1Char('/') + recipe.relativePath(), &committed)) {
            problem = QStringLiteral("missing; run the generator");
        } else if (!recipe.copyOf.isEmpty()) {
            QByteArray twin;
            if (!findRecipe(recipe.copyOf) && !QFileInfo::exists(imagesDir + QLatin1Char('/') + recipe.copyOf))
                problem = QStringLiteral("twin %1 is unknown").arg(recipe.copyOf);
            else if (!readFile(imagesDir + QLatin1Char('/') + recipe.copyOf, &twin) || twin != committed)
                problem = QStringLiteral("not a byte copy of %1").arg(recipe.copyOf);
        } else if (recipe.isGif()) {
            problem = checkGif(recipe, committed);
        } else {
            problem = checkPng(recipe, committed, tolerance);
        }
        if (!problem.isEmpty()) {
            err() << recipe.relativePath() << ": " << problem << Qt::endl;
            ++failures;
        }
    }
    if (failures)
        err() << failures << " of " << recipes().size() << " files do not match their recipes" << Qt::endl;
    else
        out() << "all " << recipes().size() << " generated files match their recipes" << Qt::endl;
    return failures ? EXIT_FAILURE : EXIT_SUCCESS;
}

int list()
{
    for (const Recipe &recipe : recipes())
        out() << recipe.relativePath() << Qt::endl;
    return EXIT_SUCCESS;
}

} // namespace

int main(int argc, char *argv[])
{
    // Drawing and contact sheets need fonts but never a screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("corveth-artwork"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Draws the skin's PNG and GIF files from their recipes.\n\n"
        "Commands:\n"
        "  generate        write every generated file below --images\n"
        "  check           compare the files below --images with their recipes\n"
        "  contact-sheet   render every image of --family into --out\n"
        "  list            print the path of every generated file"));
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("command"), QStringLiteral("generate, check, contact-sheet or list"));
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
                                             QStringLiteral("steps"), QStringLiteral("2"));
    parser.addOptions({imagesOption, familyOption, outOption, toleranceOption});
    parser.process(app);

    const QStringList positional = parser.positionalArguments();
    const QString command = positional.value(0);
    const QString imagesDir = QDir(parser.value(imagesOption)).absolutePath();

    if (command == QLatin1String("generate"))
        return generate(imagesDir, parser.values(familyOption));
    if (command == QLatin1String("check"))
        return check(imagesDir, parser.value(toleranceOption).toInt());
    if (command == QLatin1String("list"))
        return list();
    if (command == QLatin1String("contact-sheet")) {
        if (!parser.isSet(familyOption) || !parser.isSet(outOption)) {
            err() << "contact-sheet needs --family and --out" << Qt::endl;
            return EXIT_FAILURE;
        }
        QString error;
        if (!renderContactSheet(imagesDir, parser.value(familyOption), parser.value(outOption), &error)) {
            err() << error << Qt::endl;
            return EXIT_FAILURE;
        }
        return EXIT_SUCCESS;
    }
    err() << "unknown command '" << command << "'; see --help" << Qt::endl;
    return EXIT_FAILURE;
}
