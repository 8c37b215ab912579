// corveth-example-host: what a host does with the skin, start to finish.
//
//   corveth-example-host [--skin FILE] [--screenshot FILE]
//
// Loads the skin plugin, checks that it is the skin it asked for, applies the
// skin's sheets to the application once, in order, and shows a few of its own
// toolkit widgets on a page. With --screenshot it renders the page to FILE
// and prints where each widget lies ("objectName x y width height").

#include "ISkinInterface.h"
#include "SkinHost.h"
#include "Toolkit.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPluginLoader>
#include <QTextStream>
#include <QBoxLayout>

#include <cstdio>
#include <utility>

namespace {

const char *const expectedSkinName = "CorvethSkin";

// Loads the plugin and returns its skin interface, or null with the reason.
// The loader keeps the library mapped after unload() (PreventUnloadHint),
// which is what the widgets styled from it need.
Tarvisco::ISkinInterface *loadSkin(QPluginLoader &loader, const QString &file, QString *error)
{
    // A relative name would be looked up in Qt's plugin folders instead.
    loader.setFileName(QFileInfo(file).absoluteFilePath());
    QObject *root = loader.instance();
    if (!root) {
        *error = loader.errorString();
        return nullptr;
    }
    // qobject_cast matches the interface identifier ISkinInterface_iid, not
    // the plugin's own identifier in its metadata.
    auto *skin = qobject_cast<Tarvisco::ISkinInterface *>(root);
    if (!skin) {
        *error = QStringLiteral("%1 is a Qt plugin but not a skin").arg(file);
        return nullptr;
    }
    if (qstrcmp(skin->skinName(), expectedSkinName) != 0) {
        *error = QStringLiteral("%1 is the skin \"%2\", not %3")
                     .arg(file, QString::fromLatin1(skin->skinName()), QLatin1String(expectedSkinName));
        return nullptr;
    }
    return skin;
}

// Every sheet, in the order the skin is tested in, joined into one style
// sheet: later sheets win contests of equal specificity.
bool readSheets(QString *styleSheet, QString *error)
{
    for (const QString &name : SkinHost::sheetOrder()) {
        QFile sheet(SkinHost::sheetPath(name));
        if (!sheet.open(QIODevice::ReadOnly)) {
            *error = QStringLiteral("the skin has no sheet %1").arg(sheet.fileName());
            return false;
        }
        *styleSheet += QString::fromUtf8(sheet.readAll()) + QLatin1Char('\n');
    }
    return true;
}

template <typename Widget, typename... Arguments>
Widget *add(QBoxLayout *layout, const char *objectName, Arguments &&...arguments)
{
    auto *widget = new Widget(std::forward<Arguments>(arguments)...);
    widget->setObjectName(QLatin1String(objectName));
    layout->addWidget(widget);
    return widget;
}

// The host sizes its widgets; the sheets give colours, borders and pictures.
void buildPage(QWidget *page)
{
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->setSpacing(10);
    add<QLabel>(layout, "cameraLabel", QStringLiteral("Cameras in this layout"));
    // Qt gives a frame no height from a sheet: the separator's 16 px are the
    // host's.
    auto *separator = add<QuorGUIToolkit::CFrame>(layout, "separator");
    separator->setFrameShape(QFrame::HLine);
    separator->setFixedHeight(16);
    add<QuorGUIToolkit::CLineEdit>(layout, "nameEdit", QStringLiteral("Entrance, north gate"))->setFixedHeight(28);
    add<QuorGUIToolkit::CCheckBox>(layout, "recordCheck", QStringLiteral("Record continuously"))->setChecked(true);

    auto *buttons = new QHBoxLayout;
    layout->addLayout(buttons);
    buttons->addStretch();
    const QSize buttonSize(96, 30);
    add<QuorGUIToolkit::CPushButton>(buttons, "cancelButton", QStringLiteral("Cancel"))->setFixedSize(buttonSize);
    add<QuorGUIToolkit::CCommandButton>(buttons, "applyButton", QStringLiteral("Apply"))->setFixedSize(buttonSize);
    page->resize(340, page->sizeHint().height());
}

int takeScreenshot(QWidget *page, const QString &file)
{
    page->show();
    QCoreApplication::processEvents();
    // The picture shows every widget at rest: nothing holds the focus.
    if (QWidget *focused = QApplication::focusWidget())
        focused->clearFocus();
    QCoreApplication::processEvents();
    if (!page->grab().save(file)) {
        std::fprintf(stderr, "corveth-example-host: cannot write %s\n", qPrintable(file));
        return 1;
    }
    QTextStream out(stdout);
    for (const QWidget *widget : page->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
        const QRect where(widget->mapTo(page, QPoint()), widget->size());
        out << widget->objectName() << ' ' << where.x() << ' ' << where.y() << ' ' << where.width() << ' '
            << where.height() << '\n';
    }
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    // A high-density host: the screen's device pixel ratio (or QT_SCALE_FACTOR)
    // scales every widget, and pixmaps carry that ratio, so the skin's @2x
    // pictures and its SVGs are drawn at device resolution.
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    QCoreApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("corveth-example-host"));

    // Not "--plugin": QGuiApplication takes that one for itself.
    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption skinOption(QStringLiteral("skin"), QStringLiteral("The skin plugin to load."),
                                        QStringLiteral("file"), QStringLiteral(CORVETH_PLUGIN_FILE));
    const QCommandLineOption screenshotOption(QStringLiteral("screenshot"),
                                              QStringLiteral("Render the page to <file> and exit."),
                                              QStringLiteral("file"));
    parser.addOptions({skinOption, screenshotOption});
    parser.process(app);

    QPluginLoader loader;
    QString error;
    if (!loadSkin(loader, parser.value(skinOption), &error)) {
        std::fprintf(stderr, "corveth-example-host: %s\n", qPrintable(error));
        return 2;
    }
    QString styleSheet;
    if (!readSheets(&styleSheet, &error)) {
        std::fprintf(stderr, "corveth-example-host: %s\n", qPrintable(error));
        return 2;
    }
    // What no sheet sets comes from the host: its dark palette, whose window
    // colour is the page background. Then the sheets, once, for every widget.
    app.setPalette(SkinHost::hostPalette(app.palette()));
    app.setStyleSheet(styleSheet);

    QWidget page;
    page.setWindowTitle(QStringLiteral("CorvethSkin example host"));
    buildPage(&page);
    if (parser.isSet(screenshotOption))
        return takeScreenshot(&page, parser.value(screenshotOption));
    page.show();
    return app.exec();
}
