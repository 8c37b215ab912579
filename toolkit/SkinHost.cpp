#include "SkinHost.h"

#include "ISkinInterface.h"
#include "PluginIdentifier.h"

#include <QJsonObject>
#include <QFile>
#include <QCursor>
#include <QFont>
#include <QScreen>
#include <QGuiApplication>
#include <QFileInfo>

SkinHost::~SkinHost()
{
    // The root object and the library stay with the loader: sheets and pixmaps
    // the application still holds may point into the library's resources.
}

namespace {

QtMessageHandler loaderHandler = nullptr;

// Qt's loader remarks, on lines of its own, on a library of another Qt
// ("Plugin uses incompatible Qt library"); the reason given is the caller's
// one line.
void quietLoader(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (context.category && qstrcmp(context.category, "qt.core.plugin.loader") == 0)
        return;
    loaderHandler(type, context, message);
}

// Whether `pluginFile` is this skin for this Qt, from its metadata alone:
// the loader reads it from the file, and nothing of the library runs (no
// static initialiser, no root object).
bool identifiesAsTheSkin(QPluginLoader &loader, const QString &pluginFile, QString *error)
{
    loaderHandler = qInstallMessageHandler(quietLoader);
    // The loader reads the metadata when it is given the file. It looks a
    // relative name up in Qt's plugin folders, not here.
    loader.setFileName(QFileInfo(pluginFile).absoluteFilePath());
    const QJsonObject metaData = loader.metaData();
    qInstallMessageHandler(loaderHandler);
    const QString identifier = metaData.value(QStringLiteral("IID")).toString();
    if (identifier.isEmpty()) {
        *error = QStringLiteral("%1 is not a loadable Qt plugin: %2").arg(pluginFile, loader.errorString());
        return false;
    }
    if (identifier != QLatin1String(CorvethSkin_plugin_iid)) {
        *error = QStringLiteral("%1 is not the skin: its identifier is \"%2\", not \"%3\"")
                     .arg(pluginFile, identifier, QLatin1String(CorvethSkin_plugin_iid));
        return false;
    }
    // The version Qt's plugin declaration records: the Qt it was built with.
    const int major = metaData.value(QStringLiteral("version")).toInt() >> 16;
    if (major != QT_VERSION_MAJOR) {
        *error = QStringLiteral("%1 is the skin built for Qt %2; this program runs Qt %3")
                     .arg(pluginFile).arg(major).arg(QT_VERSION_MAJOR);
        return false;
    }
    return true;
}

// A plain file: a FIFO or a device would hold the loader up reading it.
bool isPluginFile(const QString &pluginFile, QString *error)
{
    if (QFileInfo(pluginFile).isFile())
        return true;
    *error = QFileInfo::exists(pluginFile) ? QStringLiteral("%1 is not a file").arg(pluginFile)
                                           : QStringLiteral("no skin plugin at %1").arg(pluginFile);
    return false;
}

} // namespace

bool SkinHost::checkIdentifier(const QString &pluginFile, QString *error)
{
    if (!isPluginFile(pluginFile, error))
        return false;
    QPluginLoader loader;
    return identifiesAsTheSkin(loader, pluginFile, error);
}

bool SkinHost::load(const QString &pluginFile, QString *error)
{
    if (!isPluginFile(pluginFile, error))
        return false;
    // Another plugin, another skin or the skin of the other Qt is refused
    // before any of its code runs, as a host refuses it.
    if (!identifiesAsTheSkin(m_loader, pluginFile, error))
        return false;
    QObject *root = m_loader.instance();
    if (!root) {
        *error = QStringLiteral("%1 is not a loadable Qt plugin: %2").arg(pluginFile, m_loader.errorString());
        return false;
    }
    m_skin = qobject_cast<Tarvisco::ISkinInterface *>(root);
    if (!m_skin) {
        *error = QStringLiteral("%1 is a Qt plugin but not a skin (no %2 interface)")
                     .arg(pluginFile, QLatin1String(ISkinInterface_iid));
        return false;
    }
    return true;
}

QString SkinHost::skinName() const
{
    return m_skin ? QString::fromLatin1(m_skin->skinName()) : QString();
}

QString SkinHost::sheetPath(const QString &sheetName)
{
    return QStringLiteral(":/QuorGUIToolKit/Qss/Qss/QuorGUIToolkit/") + sheetName;
}

QStringList SkinHost::sheetOrder()
{
    // Base sheets first, then the widget families. Later sheets win contests
    // of equal specificity: ComboBox.qss after Calendar.qss gives the time
    // editors the combo boxes' 2 px corners.
    return {
        QStringLiteral("BaseCentralWidget.qss"),
        QStringLiteral("Widget.qss"),
        QStringLiteral("Button.qss"),
        QStringLiteral("MacSpecial.qss"),
        QStringLiteral("Edit.qss"),
        QStringLiteral("Calendar.qss"),
        QStringLiteral("ComboBox.qss"),
        QStringLiteral("CheckBox.qss"),
        QStringLiteral("Radio.qss"),
        QStringLiteral("Menu.qss"),
        QStringLiteral("Dialog.qss"),
        // Both style the progress bar; the later one decides its fill colour
        // (pale blue), while ProgressBar.qss's frame rule outranks Bar.qss's
        // in any order.
        QStringLiteral("Bar.qss"),
        QStringLiteral("ProgressBar.qss"),
        // After ComboBox.qss: the item views' hover and selection band wins
        // on the combo boxes' list view too.
        QStringLiteral("Tree.qss"),
        // The tab and tool-box sheets style classes no other sheet names, so
        // they win or lose no contest wherever they stand.
        QStringLiteral("Tab.qss"),
        QStringLiteral("ToolBox.qss"),
        // The volume pop-up's slider rules win over the slider's by their
        // more specific selectors, in either order; the pop-up's sheet comes
        // second all the same, as the narrower one.
        QStringLiteral("Slider.qss"),
        QStringLiteral("VolumeWidget.qss"),
        // After Button.qss: the time bar's named push buttons are the toolkit's
        // push buttons, and its rules, carrying object names, outrank the push
        // button's own wherever both set a property.
        QStringLiteral("TimeSlider.qss"),
        // The schedule and page-bar sheets win no contest by their place:
        // the current tool's rule outranks Button.qss's push-button rules by
        // its scope, and the page bar's unscoped page-button rules share no
        // property with the information windows' more specific ones in
        // Dialog.qss.
        QStringLiteral("ScheduleWidget.qss"),
        QStringLiteral("MultiPageTableView.qss"),
    };
}

QString SkinHost::readSheet(const QString &sheetName)
{
    QFile file(sheetPath(sheetName));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

QString SkinHost::combinedStyleSheet()
{
    return combinedStyleSheet(QString());
}

QString SkinHost::readSheet(const QString &sheetName, const QString &folder)
{
    QFile file(folder + QLatin1Char('/') + sheetName);
    if (folder.isEmpty() || !file.open(QIODevice::ReadOnly))
        return readSheet(sheetName);
    return QString::fromUtf8(file.readAll());
}

QString SkinHost::combinedStyleSheet(const QString &folder)
{
    QString combined;
    for (const QString &name : sheetOrder())
        combined += readSheet(name, folder) + QLatin1Char('\n');
    return combined;
}

void SkinHost::prepareHighDensity(const QByteArray &scale)
{
    if (!scale.isEmpty())
        qputenv("QT_SCALE_FACTOR", scale);
#if QT_VERSION < QT_VERSION_CHECK(6, 0, 0)
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    QCoreApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
#endif
}

void SkinHost::prepareOffscreenRendering()
{
    if (QGuiApplication::platformName() != QLatin1String("offscreen"))
        return;
    // Far above and left of every window: the pages are larger than the
    // offscreen screen, so its own corner can lie inside one, and Qt 6 hovers
    // whatever is under the pointer when a window appears, sooner or later
    // depending on the machine's load.
    QCursor::setPos(QPoint(-10000, -10000));
    if (QT_VERSION_MAJOR >= 6) {
        QFont font(QStringLiteral("DejaVu LGC Sans"));
        font.setPointSizeF(12.0 * 100 / 96);
        QGuiApplication::setFont(font);
    }
}

QColor SkinHost::pageBackground()
{
    return QColor(0x1E, 0x21, 0x24);
}

QPalette SkinHost::hostPalette(QPalette base)
{
    const QColor text(0xE6, 0xE6, 0xE6);
    // Every group: the page, text, fields and buttons the sheets leave
    // unpainted, the selection in the red accent, and tool tips.
    base.setColor(QPalette::Window, pageBackground());
    base.setColor(QPalette::WindowText, text);
    base.setColor(QPalette::Base, QColor(0x27, 0x2A, 0x2E));
    base.setColor(QPalette::Text, text);
    base.setColor(QPalette::Button, QColor(0x2E, 0x31, 0x36));
    base.setColor(QPalette::ButtonText, text);
    base.setColor(QPalette::Highlight, QColor(0xF5, 0x25, 0x2C));
    base.setColor(QPalette::HighlightedText, QColor(0xFF, 0xFF, 0xFF));
    base.setColor(QPalette::ToolTipBase, QColor(0x19, 0x1C, 0x1F));
    base.setColor(QPalette::ToolTipText, text);
    // The 3-D shades around the button colour, lighter to darker, each within
    // 1.1:1 of the panel surface #2E3136 (the tab bar's background): the base
    // style outlines tabs below and beside their pages in Light, Dark and
    // Shadow, and with Qt's defaults (white, #9F9F9F, #767676) every such
    // tab would show a frame no sheet draws.
    base.setColor(QPalette::Light, QColor(0x31, 0x37, 0x42));
    base.setColor(QPalette::Midlight, QColor(0x2F, 0x35, 0x40));
    base.setColor(QPalette::Mid, QColor(0x2C, 0x2F, 0x33));
    base.setColor(QPalette::Dark, QColor(0x29, 0x2C, 0x30));
    base.setColor(QPalette::Shadow, QColor(0x28, 0x2B, 0x2F));
    // Disabled text is grey, as the sheets' own disabled text.
    const QColor disabledText(0x66, 0x66, 0x66);
    base.setColor(QPalette::Disabled, QPalette::WindowText, disabledText);
    base.setColor(QPalette::Disabled, QPalette::Text, disabledText);
    base.setColor(QPalette::Disabled, QPalette::ButtonText, disabledText);
    return base;
}
