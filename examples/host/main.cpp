// corveth-example-host: what a host does with the skin, start to finish.
//
//   corveth-example-host [--skin FILE] [--screenshot FILE] [--unstyled] [--without-text]
//
// Reads the plugin's identifier from its metadata and refuses anything that
// is not the skin before any of its code runs (a library built with the other
// Qt major is named so, with that Qt); loads it, checks its name,
// applies its sheets to the application once, in order, over the host's
// palette, and shows one widget of each common kind, built from the toolkit
// classes of docs/host-classes.md at the sizes the skin is drawn at. With
// --screenshot it renders the page to FILE and prints where each widget lies
// ("objectName x y width height"). --unstyled shows the same page without
// the sheets (over the same palette), --without-text with every text left out (the two
// pictures a test needs to tell the skin's drawing and the text apart).

#include "ISkinInterface.h"
#include "SkinSetup.h"
#include "Toolkit.h"

#include <QApplication>
#include <QBoxLayout>
#include <QCommandLineParser>
#include <QFile>
#include <QFileInfo>
#include <QJsonObject>
#include <QLabel>
#include <QPluginLoader>
#include <QSaveFile>
#include <QStandardItemModel>
#include <QTextStream>

#include <cstdio>
#include <sys/stat.h>
#include <utility>

namespace {

// The Qt major version a library was built with, read from the file without
// loading it: the Qt Core library it needs, as its dynamic section names it
// ("libQt6Core.so.6"; "Qt6Core.dll" on Windows). 0, and no name, when it
// names neither.
int qtMajorOf(const QString &file, QString *needed)
{
    // Only a plain file is read (a FIFO would never end); a skin is a few
    // MiB at most, and a larger file is no skin to look into.
    const QFileInfo info(file);
    QFile library(file);
    if (!info.isFile() || info.size() > 64 * 1024 * 1024 || !library.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray bytes = library.readAll();
    for (const int major : {5, 6}) {
        for (const char *pattern : {"libQt%1Core.so.%1", "Qt%1Core.dll"}) {
            const QByteArray name = QString::fromLatin1(pattern).arg(major).toLatin1();
            if (bytes.contains(name + '\0')) {
                *needed = QString::fromLatin1(name);
                return major;
            }
        }
    }
    return 0;
}

// Why a library the loader refused may be refused: built with the other Qt
// major, whose plugins this host's Qt cannot read or load. Empty when it was
// built with this host's Qt major, or the file does not tell.
QString otherQtReason(const QString &file)
{
    QString needed;
    const int major = qtMajorOf(file, &needed);
    if (major == 0 || major == QT_VERSION_MAJOR)
        return QString();
    return QStringLiteral("; it was built with Qt %1 (it needs %2), and this host runs Qt %3: a host loads only a "
                          "skin built with its own Qt major")
        .arg(major)
        .arg(needed, QLatin1String(qVersion()));
}

// Loads the plugin and returns its skin interface, or null with the reason.
// The loader keeps the library mapped after unload() (PreventUnloadHint),
// which is what the widgets styled from it need.
Tarvisco::ISkinInterface *loadSkin(QPluginLoader &loader, const QString &file, QString *error)
{
    // A relative name would be looked up in Qt's plugin folders instead.
    loader.setFileName(QFileInfo(file).absoluteFilePath());
    // The metadata is read from the file; nothing of the plugin runs yet.
    const QString identifier = loader.metaData().value(QStringLiteral("IID")).toString();
    if (identifier.isEmpty()) {
        *error = QStringLiteral("%1 is not a Qt plugin: %2").arg(file, loader.errorString()) + otherQtReason(file);
        return nullptr;
    }
    if (identifier != QLatin1String(HostSkin::pluginIdentifier)) {
        *error = QStringLiteral("%1 is not the skin: its identifier is \"%2\", not \"%3\"")
                     .arg(file, identifier, QLatin1String(HostSkin::pluginIdentifier));
        return nullptr;
    }
    QObject *root = loader.instance();
    if (!root) {
        *error = loader.errorString() + otherQtReason(file);
        return nullptr;
    }
    // qobject_cast matches the interface identifier ISkinInterface_iid, not
    // the plugin's own identifier in its metadata.
    auto *skin = qobject_cast<Tarvisco::ISkinInterface *>(root);
    if (!skin) {
        *error = QStringLiteral("%1 carries the skin's identifier but not its interface").arg(file);
        return nullptr;
    }
    if (qstrcmp(skin->skinName(), HostSkin::skinName) != 0) {
        *error = QStringLiteral("%1 is the skin \"%2\", not %3")
                     .arg(file, QString::fromLatin1(skin->skinName()), QLatin1String(HostSkin::skinName));
        return nullptr;
    }
    return skin;
}

// Every sheet, in the host's order, joined into one style sheet.
bool readSheets(QString *styleSheet, QString *error)
{
    for (const QString &name : HostSkin::sheetOrder()) {
        QFile sheet(HostSkin::sheetPath(name));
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

// A table or tree with its header: `rows` of two columns.
template <typename View>
View *addView(QBoxLayout *layout, const char *objectName, const QStringList &titles,
              const QVector<QStringList> &rows, bool withText)
{
    auto *view = add<View>(layout, objectName);
    // The sheets style the header through the toolkit's header class.
    // A header of the host's own does not stretch its last section as the
    // view's default header does: without that, its title is cut short.
    auto *header = new QuorGUIToolkit::CHeaderView(Qt::Horizontal, view);
    header->setStretchLastSection(true);
    view->setHeader(header);
    auto *model = new QStandardItemModel(0, titles.size(), view);
    model->setHorizontalHeaderLabels(withText ? titles : QStringList{QString(), QString()});
    for (const QStringList &cells : rows) {
        QList<QStandardItem *> items;
        for (const QString &cell : cells)
            items.append(new QStandardItem(withText ? cell : QString()));
        model->appendRow(items);
    }
    view->setModel(model);
    view->header()->resizeSection(0, 200);
    return view;
}

// The host sizes its widgets; the sheets give colours, borders and pictures
// and, where a rule says so, the size of a part (docs/host-classes.md).
void buildPage(QWidget *page, bool withText)
{
    const auto text = [&](const char *words) { return withText ? QString::fromUtf8(words) : QString(); };
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->setSpacing(10);
    // Fixed heights keep every widget in place when the texts are left out.
    add<QLabel>(layout, "cameraLabel", text("Cameras in this layout"))->setFixedHeight(21);
    // Qt gives a frame no height from a sheet: the separator's 16 px are the
    // host's.
    auto *separator = add<QuorGUIToolkit::CFrame>(layout, "separator");
    separator->setFrameShape(QFrame::HLine);
    separator->setFixedHeight(16);
    add<QuorGUIToolkit::CLineEdit>(layout, "nameEdit", text("Entrance, north gate"))->setFixedHeight(28);
    // The sheets test the status on the status-bearing classes only. Set
    // before the page is first shown, it is there when the widget is
    // polished; a change later needs a re-polish.
    auto *addressEdit = add<QuorGUIToolkit::CStatusLineEdit>(layout, "addressEdit", text("10.0.0.300"));
    addressEdit->setLineEditStatus(QStringLiteral("2"));
    addressEdit->setFixedHeight(28);
    // Spin boxes and date editors 30 px high: the rules give their buttons
    // 12 px at least, and 30 px gives each 14.
    auto *dateEdit = add<QuorGUIToolkit::CDateEdit>(layout, "recordingDate");
    dateEdit->setDisplayFormat(withText ? QStringLiteral("yyyy-MM-dd") : QStringLiteral(" "));
    dateEdit->setDate(QDate(2024, 3, 18));
    dateEdit->setFixedHeight(30);
    auto *recordCheck = add<QuorGUIToolkit::CCheckBox>(layout, "recordCheck", text("Record continuously"));
    recordCheck->setChecked(true);
    recordCheck->setFixedHeight(27);
    auto *combo = add<QuorGUIToolkit::CComboBox>(layout, "streamCombo");
    combo->addItems({text("Main stream"), text("Sub stream")});
    combo->setFixedHeight(28);

    // Tabs 40 px high and at least 83 px wide (Tab.qss); tabs above the
    // pages (shape 0) is what the sheets test.
    auto *tabs = add<QuorGUIToolkit::CTabBar>(layout, "viewTabs");
    tabs->setExpanding(false);
    tabs->setFixedHeight(42);
    for (const char *title : {"Live", "Playback", "Events"})
        tabs->addTab(text(title));

    // Header sections 36 px high (Tree.qss): a header of 40 px shows their
    // bold titles whole.
    auto *table = addView<QuorGUIToolkit::CTableView>(layout, "cameraTable", {text("Camera"), text("State")},
                                                     {{text("Entrance"), text("Recording")}, {text("Yard"), text("Idle")}},
                                                     withText);
    table->setRootIsDecorated(false);
    table->header()->setFixedHeight(40);
    table->setFixedHeight(120);
    // More sites than the tree has room for: it scrolls with the toolkit's
    // bar, which the skin draws (a view's own bars match no rule).
    auto *tree = addView<QuorGUIToolkit::CTreeView>(layout, "siteTree", {text("Site"), text("Cameras")},
                                                   {{text("North gate"), text("4")}, {text("Warehouse"), text("9")},
                                                    {text("Car park"), text("6")}, {text("Loading bay"), text("3")},
                                                    {text("Reception"), text("2")}, {text("Server room"), text("1")}},
                                                   withText);
    tree->setVerticalScrollBar(new QuorGUIToolkit::CScrollBar(Qt::Vertical));
    tree->setHorizontalScrollBar(new QuorGUIToolkit::CScrollBar(Qt::Horizontal));
    // Tree headers take 14 px above and 52 px before each title (Tree.qss):
    // titles start at the left, in a header 40 px high.
    tree->header()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    tree->header()->setFixedHeight(40);
    tree->setFixedHeight(120);

    // The hovered knob is 18 px across (Slider.qss).
    auto *slider = add<QuorGUIToolkit::CSlider>(layout, "volumeSlider", Qt::Horizontal);
    slider->setRange(0, 100);
    slider->setValue(40);
    slider->setFixedHeight(22);

    // The sheets give the bar no text colour: on the light fill the palette's
    // light text would not show (1.36:1), so the host gives it dark text.
    auto *progress = add<QuorGUIToolkit::CProgressBar>(layout, "exportProgress");
    progress->setRange(0, 100);
    progress->setValue(75);
    progress->setTextVisible(withText);
    progress->setFixedHeight(20);
    QPalette progressPalette = progress->palette();
    progressPalette.setColor(QPalette::Text, QColor(0x1E, 0x21, 0x24));
    progressPalette.setColor(QPalette::HighlightedText, QColor(0x1E, 0x21, 0x24));
    progress->setPalette(progressPalette);

    // 16 px across (Bar.qss).
    auto *scroll = add<QuorGUIToolkit::CScrollBar>(layout, "listScroll", Qt::Horizontal);
    scroll->setRange(0, 100);
    scroll->setPageStep(30);
    scroll->setFixedHeight(16);

    // The menu as it shows when it opens, here inside the page; at least
    // 180 px wide (Menu.qss).
    auto *menu = add<QuorGUIToolkit::CMenu>(layout, "viewMenu");
    menu->setWindowFlags(Qt::Widget);
    menu->addAction(text("Full screen"));
    menu->addAction(text("Snapshot"));
    menu->addSeparator();
    menu->addAction(text("Close window"));
    menu->setFixedSize(menu->sizeHint().expandedTo(QSize(180, 0)));

    auto *buttons = new QHBoxLayout;
    layout->addLayout(buttons);
    buttons->addStretch();
    const QSize buttonSize(96, 30);
    add<QuorGUIToolkit::CPushButton>(buttons, "cancelButton", text("Cancel"))->setFixedSize(buttonSize);
    add<QuorGUIToolkit::CCommandButton>(buttons, "applyButton", text("Apply"))->setFixedSize(buttonSize);
    page->resize(420, page->sizeHint().height());
}

// Why `file` may not be written, or nothing when a plain file or nothing is
// there (a link is not followed to see what it names).
QString notAPlainFile(const QString &file)
{
    struct stat status;
    if (::lstat(QFile::encodeName(file).constData(), &status) != 0 || S_ISREG(status.st_mode))
        return {};
    if (S_ISLNK(status.st_mode))
        return QStringLiteral("%1 is a symbolic link; not writing through it").arg(file);
    if (S_ISDIR(status.st_mode))
        return QStringLiteral("%1 is a folder, not a file").arg(file);
    if (S_ISFIFO(status.st_mode))
        return QStringLiteral("%1 is a FIFO, not a file; not writing into it").arg(file);
    return QStringLiteral("%1 is not a file").arg(file);
}

int takeScreenshot(QWidget *page, const QString &file)
{
    page->show();
    QCoreApplication::processEvents();
    // The picture shows every widget at rest: nothing holds the focus.
    if (QWidget *focused = QApplication::focusWidget())
        focused->clearFocus();
    QCoreApplication::processEvents();
    // Whole or not at all: written beside the file and renamed over it
    // (the place was checked to be a plain file or nothing).
    QSaveFile picture(file);
    const QByteArray format = QFileInfo(file).suffix().isEmpty() ? QByteArray("PNG") : QFileInfo(file).suffix().toLatin1();
    if (!picture.open(QIODevice::WriteOnly) || !page->grab().save(&picture, format.constData()) || !picture.commit()) {
        std::fprintf(stderr, "corveth-example-host: cannot write %s\n", qPrintable(file));
        return 2;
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
#if QT_VERSION < QT_VERSION_CHECK(6, 0, 0)  // Qt 6 always does both
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    QCoreApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
#endif
    // Qt is given none of the arguments: "-platform bogus" would abort in
    // Qt's own code. The host reads them all and refuses what it does not know.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("corveth-example-host"));

    // Not "--plugin": QGuiApplication takes that one for itself.
    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption skinOption(QStringLiteral("skin"), QStringLiteral("The skin plugin to load."),
                                        QStringLiteral("file"), QStringLiteral(SKIN));
    const QCommandLineOption screenshotOption(QStringLiteral("screenshot"),
                                              QStringLiteral("Render the page to <file> and exit."),
                                              QStringLiteral("file"));
    const QCommandLineOption unstyledOption(QStringLiteral("unstyled"),
                                            QStringLiteral("Show the page without the skin's sheets (the host's palette stays)."));
    const QCommandLineOption withoutTextOption(QStringLiteral("without-text"),
                                               QStringLiteral("Leave every text out of the page."));
    parser.addOptions({skinOption, screenshotOption, unstyledOption, withoutTextOption});
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.process(arguments);
    for (const QString &name : parser.optionNames())
        if (parser.values(name).contains(QString())) {
            std::fprintf(stderr, "corveth-example-host: --%s takes a value, not an empty one; see --help\n", qPrintable(name));
            return 1;
        }
    if (!parser.positionalArguments().isEmpty()) {
        std::fprintf(stderr, "corveth-example-host: unexpected argument '%s'; see --help\n",
                     qPrintable(parser.positionalArguments().first()));
        return 1;
    }

    // A picture is written where it was asked for, as a plain file: never
    // through a link, into a FIFO (which would hold the host up) or over a
    // device or a folder. Refused before anything runs.
    if (parser.isSet(screenshotOption)) {
        const QString refusal = notAPlainFile(parser.value(screenshotOption));
        if (!refusal.isEmpty()) {
            std::fprintf(stderr, "corveth-example-host: %s\n", qPrintable(refusal));
            return 2;
        }
    }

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
    // What no sheet sets comes from the host: its palette, whose window
    // colour is the page background. Then the sheets, once, for every widget.
    app.setPalette(HostSkin::palette(app.palette()));
    if (!parser.isSet(unstyledOption))
        app.setStyleSheet(styleSheet);

    QWidget page;
    page.setWindowTitle(QStringLiteral("CorvethSkin example host"));
    buildPage(&page, !parser.isSet(withoutTextOption));
    if (parser.isSet(screenshotOption))
        return takeScreenshot(&page, parser.value(screenshotOption));
    page.show();
    return app.exec();
}
