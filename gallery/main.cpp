// corveth-gallery: loads the skin plugin the way the host does and shows every
// styled widget of the stand-in toolkit in each of its states.

#include "GalleryPage.h"
#include "SkinHost.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QMovie>
#include <QPainter>
#include <QPalette>
#include <QTabWidget>
#include <QTextStream>
#include <QWidget>

#include <cstdio>

namespace {

// The gallery's own chrome: page backdrop and headings. It names only the
// gallery's own objects, so it never competes with the skin's rules.
const char *const galleryChrome =
    "QWidget#galleryPage { background-color: #1E2124; }\n"
    "QLabel#galleryHeading { color: #8A9099; font-size: 11px; }\n";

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
    if (message.startsWith(QLatin1String("This plugin does not support")))
        return;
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

int takeScreenshots(const QString &directory, const QString &skinName)
{
    QTextStream out(stdout);
    if (!QDir().mkpath(directory)) {
        std::fprintf(stderr, "corveth-gallery: cannot create %s\n", qPrintable(directory));
        return 1;
    }
    int number = 1;
    for (const Gallery::Page &page : Gallery::pages()) {
        QWidget *widget = buildPage(page);
        widget->setWindowTitle(skinName + QStringLiteral(" - ") + page.title);
        const QImage picture = renderPage(widget);
        const QString file = QDir(directory).filePath(
            QStringLiteral("%1-%2.png").arg(number++, 2, 10, QLatin1Char('0')).arg(slug(page.title)));
        if (!picture.save(file)) {
            std::fprintf(stderr, "corveth-gallery: cannot write %s\n", qPrintable(file));
            return 1;
        }
        out << file << Qt::endl;
        delete widget;
    }
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    // QGuiApplication takes "-plugin" for itself, so our --plugin is kept
    // away from it and parsed from the full argument list below.
    const QStringList arguments = [&] {
        QStringList all;
        for (int i = 0; i < argc; ++i)
            all.append(QString::fromLocal8Bit(argv[i]));
        return all;
    }();
    QVector<char *> qtArguments;
    for (int i = 0; i < argc; ++i) {
        const QByteArray argument(argv[i]);
        // With one dash Qt would take it as its own platform-plugin option.
        if (argument == "-plugin" || argument.startsWith("-plugin=")) {
            std::fprintf(stderr, "corveth-gallery: unknown option '%s'; the skin is given with --plugin FILE\n",
                         argument.constData());
            return 1;
        }
        if (argument == "--plugin") {
            ++i;  // and its value
            continue;
        }
        if (argument.startsWith("--plugin="))
            continue;
        qtArguments.append(argv[i]);
    }
    int qtArgc = qtArguments.size();
    qtArguments.append(nullptr);
    QApplication app(qtArgc, qtArguments.data());
    QCoreApplication::setApplicationName(QStringLiteral("corveth-gallery"));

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
    parser.addOptions({pluginOption, screenshotOption, unstyledOption});
    parser.process(arguments);
    if (!parser.positionalArguments().isEmpty()) {
        std::fprintf(stderr, "corveth-gallery: unexpected argument '%s'; see --help\n",
                     qPrintable(parser.positionalArguments().first()));
        return 1;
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
        QPalette dark = app.palette();
        dark.setColor(QPalette::Window, QColor(0x1E, 0x21, 0x24));
        dark.setColor(QPalette::WindowText, QColor(0xE6, 0xE6, 0xE6));
        dark.setColor(QPalette::Base, QColor(0x27, 0x2A, 0x2E));
        dark.setColor(QPalette::Text, QColor(0xE6, 0xE6, 0xE6));
        dark.setColor(QPalette::Button, QColor(0x2E, 0x31, 0x36));
        dark.setColor(QPalette::ButtonText, QColor(0xE6, 0xE6, 0xE6));
        app.setPalette(dark);
        app.setStyleSheet(SkinHost::combinedStyleSheet() + QLatin1String(galleryChrome));
    }

    if (parser.isSet(screenshotOption)) {
        if (QGuiApplication::platformName() == QLatin1String("offscreen"))
            defaultHandler = qInstallMessageHandler(quietOffscreen);
        return takeScreenshots(parser.value(screenshotOption), skinName);
    }

    QTabWidget window;
    window.setWindowTitle(skinName);
    for (const Gallery::Page &page : Gallery::pages())
        window.addTab(buildPage(page), page.title);
    window.show();
    return app.exec();
}
