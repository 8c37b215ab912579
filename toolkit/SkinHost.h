#pragma once

// What the host does with a skin: load the plugin library through Qt's plugin
// loader, cast its root object to the skin interface, read the skin's sheets
// from the resource system and apply them.

#include <QColor>
#include <QPalette>
#include <QPluginLoader>
#include <QString>
#include <QStringList>

namespace Tarvisco {
struct ISkinInterface;
}

class SkinHost
{
public:
    SkinHost() = default;
    ~SkinHost();

    SkinHost(const SkinHost &) = delete;
    SkinHost &operator=(const SkinHost &) = delete;

    // Loads the library at `pluginFile`; on failure returns false with a
    // one-line reason in `error`. A library whose metadata does not name
    // this skin (its plugin identifier) for this Qt is refused before any of
    // its code runs.
    bool load(const QString &pluginFile, QString *error);

    // That check alone, for a library a tool loads itself later.
    static bool checkIdentifier(const QString &pluginFile, QString *error);

    Tarvisco::ISkinInterface *skin() const { return m_skin; }
    QString skinName() const;
    QPluginLoader &loader() { return m_loader; }

    // Where the host reads a sheet.
    static QString sheetPath(const QString &sheetName);

    // The sheets in the order the gallery and the tests apply them. Where two
    // sheets style one class with equal specificity, the later one wins.
    static QStringList sheetOrder();

    // The text of one sheet from the resource system (empty if it is absent).
    static QString readSheet(const QString &sheetName);

    // Every sheet of sheetOrder(), concatenated in that order.
    static QString combinedStyleSheet();

    // The same, each sheet read from `folder` where it holds a file of that
    // name (sheets being edited before a rebuild), else from the skin.
    static QString combinedStyleSheet(const QString &folder);
    static QString readSheet(const QString &sheetName, const QString &folder);

    // What the host supplies that no sheet sets: the dark window colours of
    // every widget the sheets leave to the palette, `base` changed in the
    // roles the skin relies on.
    static QPalette hostPalette(QPalette base);
    // The colour of the host's pages behind the widgets (the palette's
    // window colour).
    static QColor pageBackground();

    // Pages rendered offscreen look the same to both Qt majors' platforms:
    // they take the font Qt 5's offscreen platform gives (DejaVu LGC Sans,
    // 12 pt at 100 dpi: 16.67 px) under Qt 6 too, whose offscreen platform
    // gives Sans Serif 9 pt at 96 dpi (the sheets set pixel sizes only); and
    // the pointer rests off every window: Qt 6 sends a window shown under
    // the pointer (at the screen's origin until moved) an enter event, so the
    // widget there would be hovered. What differs between the two is then
    // the style-sheet engine's doing. Call it once the application exists;
    // on a real screen it does nothing.
    static void prepareOffscreenRendering();

    // What a high-density host sets before the application object: under
    // Qt 5 high-DPI scaling and pixmaps that keep their ratio (Qt 6 always
    // has both); with a `scale`, the screen's ratio fixed at it
    // (QT_SCALE_FACTOR).
    static void prepareHighDensity(const QByteArray &scale = QByteArray());

private:
    QPluginLoader m_loader;
    Tarvisco::ISkinInterface *m_skin = nullptr;
};
