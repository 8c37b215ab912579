// corveth-gallery: loads the skin plugin the way the host does and shows every
// styled widget of the stand-in toolkit in each of its states.

#include "Arguments.h"
#include "Compare.h"
#include "FolderWriter.h"
#include "GalleryPage.h"
#include "LivePreview.h"
#include "SkinHost.h"

#include <QApplication>
#include <QFile>
#include <QMainWindow>
#include <QProcess>
#include <QStatusBar>
#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QMovie>
#include <QPainter>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextStream>
#include <QWidget>

#include <cstdio>

namespace {

// The gallery's own chrome: the host's page backdrop and the headings. It
// names only the gallery's own objects, so it never competes with the skin's
// rules.
QString galleryChrome()
{
    return QStringLiteral("QWidget#galleryPage { background-color: %1; }\n"
                          "QLabel#galleryHeading { color: #8A9099; font-size: 11px; }\n")
        .arg(SkinHost::pageBackground().name());
}

QString slug(const QString &title)
{
    QString result;
    for (const QChar c : title.toLower())
        result += c.isLetterOrNumber() ? c : QLatin1Char('-');
    return result;
}

// The offscreen platform remarks on every window feature it lacks; those
// remarks say nothing about the skin, so screenshots are taken quietly.
QtMessageHandler defaultHandler = nullptr;

void quietOffscreen(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (!Gallery::isExpectedRemark(message))
        defaultHandler(type, context, message);
}

QWidget *buildPage(const Gallery::Page &page)
{
    QWidget *widget = page.build();
    widget->setObjectName(QStringLiteral("galleryPage"));
    widget->setWindowTitle(page.title);
    return widget;
}

// Renders the page with QWidget::grab; widgets marked for focus are focused
// one at a time and their cells grabbed again into the picture.
QImage renderPage(QWidget *page)
{
    page->show();
    page->adjustSize();
    QApplication::setActiveWindow(page);
    QCoreApplication::processEvents();
    // Nothing holds focus but the cells that show it, one at a time.
    if (QWidget *focused = QApplication::focusWidget())
        focused->clearFocus();
    WidgetStates::refreshPins(page);
    QCoreApplication::processEvents();
    // Animations are taken at their first frame, so that every run takes the
    // same picture.
    for (QMovie *movie : page->findChildren<QMovie *>())
        movie->jumpToFrame(0);
    for (Gallery::FrameAnimation *animation : page->findChildren<Gallery::FrameAnimation *>())
        animation->jumpToFrame(0);

    QImage picture = page->grab().toImage();
    QPainter painter(&picture);
    const qreal scale = picture.devicePixelRatio();
    for (QWidget *widget : WidgetStates::focusMarkedWidgets(page)) {
        widget->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
        const QRect cell = QRect(widget->mapTo(page, QPoint()), widget->size()).adjusted(-3, -3, 3, 3);
        painter.drawPixmap(QRectF(cell.topLeft() * scale, cell.size() * scale), page->grab(cell),
                           QRectF(QPointF(), cell.size() * scale));
    }
    if (QWidget *focused = QApplication::focusWidget())
        focused->clearFocus();
    painter.end();
    return picture;
}

// Each page's picture name without ".png": its number and title, "02-buttons".
QStringList pageNames()
{
    QStringList names;
    int number = 1;
    for (const Gallery::Page &page : Gallery::pages())
        names << QStringLiteral("%1-%2").arg(number++, 2, 10, QLatin1Char('0')).arg(slug(page.title));
    return names;
}

// Renders every page, or only those `only` names, each to its picture.
int takeScreenshots(const QString &directory, const QString &skinName, const QStringList &only)
{
    QTextStream out(stdout);
    const FolderWriter writer(directory);
    QString error;
    if (!writer.create(&error)) {
        std::fprintf(stderr, "corveth-gallery: %s\n", qPrintable(error));
        return 2;
    }
    const QStringList names = pageNames();
    const auto pages = Gallery::pages();
    for (int k = 0; k < pages.size(); ++k) {
        const Gallery::Page &page = pages.at(k);
        if (!only.isEmpty() && !only.contains(names.at(k)))
            continue;
        QWidget *widget = buildPage(page);
        widget->setWindowTitle(skinName + QStringLiteral(" - ") + page.title);
        const QImage picture = renderPage(widget);
        const QString name = names.at(k) + QStringLiteral(".png");
        if (!writer.writePng(name, picture, &error)) {
            std::fprintf(stderr, "corveth-gallery: %s\n", qPrintable(error));
            return 2;
        }
        out << writer.filePath(name) << Qt::endl;
        delete widget;
    }
    return 0;
}

// Renders every page with both skins in child galleries and compares them.
// `ownArguments` are passed to the first one (its --sheets and --page),
// `pageArguments` to the second.
// `galleryB` renders the second skin: this program, or a gallery built with
// another Qt. The children render into fresh folders of their own, removed
// afterwards; in `directory` the comparison only adds its pictures.
int compareSkins(const QString &pluginA, const QString &pluginB, const QStringList &ownArguments,
                 const QStringList &pageArguments, const QString &scale, const QString &directory,
                 const QString &galleryB, Gallery::Comparison comparison)
{
    const QTemporaryDir pagesA(QDir::temp().filePath(QStringLiteral("corveth-gallery-a-XXXXXX")));
    const QTemporaryDir pagesB(QDir::temp().filePath(QStringLiteral("corveth-gallery-b-XXXXXX")));
    if (!pagesA.isValid() || !pagesB.isValid()) {
        std::fprintf(stderr, "corveth-gallery: cannot make a folder for the pages in %s\n", qPrintable(QDir::tempPath()));
        return 2;
    }
    const QString dirA = pagesA.path(), dirB = pagesB.path();
    // Both children at once, each a process of its own.
    auto start = [&](QProcess &child, const QString &gallery, const QString &plugin, const QStringList &extra,
                     const QString &dir) {
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        QStringList arguments{QStringLiteral("--plugin"), plugin, QStringLiteral("--screenshot"), dir};
        if (!scale.isEmpty())
            arguments << QStringLiteral("--scale") << scale;
        child.start(gallery, arguments + extra);
    };
    auto finished = [](QProcess &child) {
        return child.waitForFinished(600000) && child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0;
    };
    QProcess childA, childB;
    start(childA, QCoreApplication::applicationFilePath(), pluginA, ownArguments, dirA);
    start(childB, galleryB, pluginB, pageArguments, dirB);
    const bool renderedA = finished(childA);
    const bool renderedB = finished(childB);
    if (!renderedA || !renderedB) {
        std::fprintf(stderr, "corveth-gallery: a skin's pages could not be rendered\n");
        return 2;
    }
    QString error;
    comparison.scale = 1.0;
    if (!scale.isEmpty())
        Arguments::number(scale, 0.5, 4.0, &comparison.scale);
    const int differing = Gallery::comparePages(dirA, dirB, directory, comparison, &error);
    if (differing < 0) {
        std::fprintf(stderr, "corveth-gallery: %s\n", qPrintable(error));
        return 2;
    }
    return differing > 0 ? 1 : 0;
}

// Writes the loaded skin's sheets into `directory`, to edit and preview;
// never through a symbolic link found there.
int writeSheets(const QString &directory)
{
    const FolderWriter writer(directory);
    // Every place first: a link or a folder in one of them stops the run
    // before any sheet is written.
    for (const QString &name : SkinHost::sheetOrder()) {
        QString error;
        if (!writer.check(name, &error)) {
            std::fprintf(stderr, "corveth-gallery: %s\n", qPrintable(error));
            return 2;
        }
    }
    for (const QString &name : SkinHost::sheetOrder()) {
        QFile in(SkinHost::sheetPath(name));
        QString error;
        if (!in.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "corveth-gallery: the skin has no sheet %s\n", qPrintable(name));
            return 2;
        }
        if (!writer.write(name, in.readAll(), &error)) {
            std::fprintf(stderr, "corveth-gallery: %s\n", qPrintable(error));
            return 2;
        }
        QTextStream(stdout) << writer.filePath(name) << Qt::endl;
    }
    return 0;
}

// The device pixel ratio --scale may set: 1, 1.5 and 2 as screens have them,
// and what lies between 0.5 and 4. Beyond that Qt's painter fails or crawls.
bool readScale(const QString &text, double *ratio, QString *reason)
{
    if (Arguments::number(text, 0.5, 4.0, ratio))
        return true;
    *reason = QStringLiteral("--scale takes a device pixel ratio from 0.5 to 4 (such as 1.5 or 2), not '%1'").arg(text);
    return false;
}

// The value of `--name VALUE` or `--name=VALUE` in a raw argument list.
QString rawOption(int argc, char *argv[], const char *name)
{
    const QByteArray flag = QByteArray("--") + name;
    for (int i = 1; i < argc; ++i) {
        const QByteArray argument(argv[i]);
        if (argument == flag && i + 1 < argc)
            return QString::fromLocal8Bit(argv[i + 1]);
        if (argument.startsWith(flag + '='))
            return QString::fromLocal8Bit(argument.mid(flag.size() + 1));
    }
    return {};
}

} // namespace

int main(int argc, char *argv[])
{
    // Qt reads none of the arguments (it would take "-plugin" and
    // "-platform" for its own, and abort on a platform it lacks): the
    // gallery reads them all, below, and refuses what it does not know.
    const QStringList arguments = Arguments::fromArgv(argc, argv);
    for (int i = 1; i < argc; ++i) {
        const QByteArray argument(argv[i]);
        // With one dash it is Qt's own platform-plugin option, which the
        // parser would read as --plugin: named for what it is.
        if (argument == "-plugin" || argument.startsWith("-plugin=")) {
            std::fprintf(stderr, "corveth-gallery: unknown option '%s'; the skin is given with --plugin FILE\n",
                         argument.constData());
            return 1;
        }
    }
    int qtArgc = 1;
    // The device pixel ratio is fixed before the application starts.
    const QString scale = rawOption(argc, argv, "scale");
    if (!scale.isEmpty()) {
        double ratio = 1;
        QString reason;
        if (!readScale(scale, &ratio, &reason)) {
            std::fprintf(stderr, "corveth-gallery: %s\n", qPrintable(reason));
            return 1;
        }
        qputenv("QT_SCALE_FACTOR", QByteArray::number(ratio));
    }
    // As a high-density host does, before the application object: take the
    // screen's device pixel ratio (here the one --scale gives), and let Qt's
    // pixmaps and icons carry it, so the style-sheet engine draws `image:`
    // SVGs at device resolution and picks NAME@2x.png for `image:` too.
    SkinHost::prepareHighDensity();
    QApplication app(qtArgc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("corveth-gallery"));
    SkinHost::prepareOffscreenRendering();

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Shows every widget the skin styles, in each of its states."));
    parser.addHelpOption();
    const QCommandLineOption pluginOption(QStringLiteral("plugin"),
                                          QStringLiteral("The skin plugin to load (default: the one just built)."),
                                          QStringLiteral("file"), QStringLiteral(CORVETH_PLUGIN_FILE));
    const QCommandLineOption screenshotOption(QStringLiteral("screenshot"),
                                              QStringLiteral("Render every page to a PNG file in <dir> and exit."),
                                              QStringLiteral("dir"));
    const QCommandLineOption unstyledOption(QStringLiteral("unstyled"),
                                            QStringLiteral("Show the pages without the skin, for comparison."));
    const QCommandLineOption compareOption(QStringLiteral("compare"),
                                           QStringLiteral("With --screenshot: render every page with this skin too, write "
                                                          "both and their differences, exit 1 when any page differs."),
                                           QStringLiteral("file"));
    const QCommandLineOption sheetsOption(QStringLiteral("sheets"),
                                          QStringLiteral("Apply the sheets found in <dir> instead of the skin's (same "
                                                         "order, images still the skin's); live, they are applied "
                                                         "again whenever a file changes."),
                                          QStringLiteral("dir"));
    const QCommandLineOption writeSheetsOption(QStringLiteral("write-sheets"),
                                               QStringLiteral("Write the skin's sheets into <dir> and exit."),
                                               QStringLiteral("dir"));
    const QCommandLineOption scaleOption(QStringLiteral("scale"),
                                         QStringLiteral("Render at this device pixel ratio (2: a high-density screen)."),
                                         QStringLiteral("ratio"));
    const QCommandLineOption otherGalleryOption(QStringLiteral("compare-gallery"),
                                                QStringLiteral("With --compare: render the other skin with this gallery "
                                                               "program (one built with another Qt, say)."),
                                                QStringLiteral("program"));
    const QCommandLineOption reduceOption(QStringLiteral("reduce"),
                                          QStringLiteral("With --compare: compare the means of <n> x <n> device pixels "
                                                         "(1 to 16) instead of each pixel."),
                                          QStringLiteral("n"));
    const QCommandLineOption boundOption(QStringLiteral("bound"),
                                         QStringLiteral("With --compare: let a channel differ by up to <n> (0 to 255) "
                                                        "before a pixel or box counts as differing."),
                                         QStringLiteral("n"));
    const QCommandLineOption pageOption(QStringLiteral("page"),
                                        QStringLiteral("With --screenshot: render only this page (such as 02-buttons); "
                                                       "may be given again."),
                                        QStringLiteral("name"));
    parser.addOptions({pluginOption, screenshotOption, unstyledOption, compareOption, sheetsOption, writeSheetsOption,
                       scaleOption, otherGalleryOption, reduceOption, boundOption, pageOption});
    QString reason;
    if (!Arguments::parse(parser, arguments, 0, &reason)) {
        std::fprintf(stderr, "corveth-gallery: %s\n", qPrintable(reason));
        return 1;
    }

    const QStringList onlyPages = parser.values(pageOption);
    if (!onlyPages.isEmpty()) {
        if (!parser.isSet(screenshotOption)) {
            std::fprintf(stderr, "corveth-gallery: --page goes with --screenshot\n");
            return 1;
        }
        const QStringList names = pageNames();
        for (const QString &name : onlyPages)
            if (!names.contains(name)) {
                std::fprintf(stderr, "corveth-gallery: --page: no page '%s'; the pages are %s\n", qPrintable(name),
                             qPrintable(names.join(QStringLiteral(", "))));
                return 1;
            }
    }
    if (parser.isSet(otherGalleryOption) && !parser.isSet(compareOption)) {
        std::fprintf(stderr, "corveth-gallery: --compare-gallery goes with --compare\n");
        return 1;
    }
    for (const QCommandLineOption *option : {&reduceOption, &boundOption}) {
        if (parser.isSet(*option) && !parser.isSet(compareOption)) {
            std::fprintf(stderr, "corveth-gallery: --%s goes with --compare\n", qPrintable(option->names().first()));
            return 1;
        }
    }
    Gallery::Comparison comparison;
    if (parser.isSet(reduceOption) && !Arguments::integer(parser.value(reduceOption), 1, 16, &comparison.box)) {
        std::fprintf(stderr, "corveth-gallery: --reduce takes a box edge from 1 to 16 device pixels, not '%s'\n",
                     qPrintable(parser.value(reduceOption)));
        return 1;
    }
    if (parser.isSet(boundOption) && !Arguments::integer(parser.value(boundOption), 0, 255, &comparison.bound)) {
        std::fprintf(stderr, "corveth-gallery: --bound takes a channel difference from 0 to 255, not '%s'\n",
                     qPrintable(parser.value(boundOption)));
        return 1;
    }
    if (parser.isSet(compareOption)) {
        if (!parser.isSet(screenshotOption)) {
            std::fprintf(stderr, "corveth-gallery: --compare needs --screenshot DIR for the pictures\n");
            return 1;
        }
        const QString galleryB = parser.isSet(otherGalleryOption) ? parser.value(otherGalleryOption)
                                                                  : QCoreApplication::applicationFilePath();
        if (!QFileInfo(galleryB).isExecutable() || QFileInfo(galleryB).isDir()) {
            std::fprintf(stderr, "corveth-gallery: --compare-gallery: %s is not a program\n", qPrintable(galleryB));
            return 1;
        }
        // Each skin refused here, in one line, rather than by a child: the
        // second only when this program renders it (another gallery may
        // run another Qt, whose skin this one would refuse).
        QString refusal;
        if (!SkinHost::checkIdentifier(parser.value(pluginOption), &refusal)
            || (!parser.isSet(otherGalleryOption) && !SkinHost::checkIdentifier(parser.value(compareOption), &refusal))) {
            std::fprintf(stderr, "corveth-gallery: %s\n", qPrintable(refusal));
            return 2;
        }
        QStringList pages;
        for (const QString &name : onlyPages)
            pages << QStringLiteral("--page") << name;
        QStringList own = pages;
        if (parser.isSet(sheetsOption))
            own << QStringLiteral("--sheets") << parser.value(sheetsOption);
        if (parser.isSet(unstyledOption))
            own << QStringLiteral("--unstyled");
        return compareSkins(parser.value(pluginOption), parser.value(compareOption), own, pages, scale,
                            parser.value(screenshotOption), galleryB, comparison);
    }

    SkinHost host;
    QString error;
    if (!host.load(parser.value(pluginOption), &error)) {
        std::fprintf(stderr, "corveth-gallery: %s\n", qPrintable(error));
        return 2;
    }
    const bool unstyled = parser.isSet(unstyledOption);
    const QString skinName = host.skinName() + (unstyled ? QStringLiteral(" (unstyled)") : QString());
    if (!unstyled) {
        // The host's dark window colours, for what the sheets leave to it.
        app.setPalette(SkinHost::hostPalette(app.palette()));
        if (!parser.isSet(sheetsOption))
            app.setStyleSheet(SkinHost::combinedStyleSheet() + galleryChrome());
    }
    if (parser.isSet(writeSheetsOption))
        return writeSheets(parser.value(writeSheetsOption));
    Gallery::LivePreview *live = nullptr;
    if (parser.isSet(sheetsOption) && !unstyled) {
        if (!QFileInfo(parser.value(sheetsOption)).isDir()) {
            std::fprintf(stderr, "corveth-gallery: no folder %s\n", qPrintable(parser.value(sheetsOption)));
            return 2;
        }
        live = new Gallery::LivePreview(parser.value(sheetsOption), galleryChrome(),
                                        QStringLiteral(CORVETH_LINT_PROGRAM), parser.value(pluginOption), &app);
        bool faithful = true;
        for (const QString &problem : live->apply(&faithful))
            std::fprintf(stderr, "corveth-gallery: %s\n", qPrintable(problem));
        // Pictures of sheets Qt did not apply as they stand would show
        // something else.
        if (!faithful && parser.isSet(screenshotOption)) {
            std::fprintf(stderr, "corveth-gallery: Qt does not apply the sheets of %s as they stand; no screenshots\n",
                         qPrintable(parser.value(sheetsOption)));
            return 2;
        }
    }

    if (parser.isSet(screenshotOption)) {
        if (QGuiApplication::platformName() == QLatin1String("offscreen"))
            defaultHandler = qInstallMessageHandler(quietOffscreen);
        return takeScreenshots(parser.value(screenshotOption), skinName, onlyPages);
    }

    QMainWindow window;
    window.setWindowTitle(skinName);
    auto *tabs = new QTabWidget;
    for (const Gallery::Page &page : Gallery::pages())
        tabs->addTab(buildPage(page), page.title);
    window.setCentralWidget(tabs);
    if (live) {
        const QStringList problems = live->problems();
        window.statusBar()->showMessage(problems.isEmpty()
                                            ? QStringLiteral("Sheets from %1").arg(parser.value(sheetsOption))
                                            : problems.join(QStringLiteral("; ")));
        QObject::connect(live, &Gallery::LivePreview::applied, &window,
                         [&window](const QString &changed, const QStringList &problems) {
                             window.statusBar()->showMessage(
                                 problems.isEmpty() ? QStringLiteral("%1 applied").arg(changed)
                                                    : QStringLiteral("%1: %2").arg(changed, problems.join(QStringLiteral("; "))));
                         });
    }
    window.show();
    return app.exec();
}
