#pragma once

// The skin's inventory: every resource path it serves (Resources.tsv) and the
// colours and opacities each picture must show (RowColours.tsv). The .qrc
// collection descriptions are generated from the first; the artwork check and
// the tests read both.

#include <QSet>
#include <QSize>
#include <QString>
#include <QVector>

namespace Inventory {

struct Entry
{
    QString resourcePath;  // ":/QuorGUIToolkit/Button/Images/Button/Button.png"
    QString source;        // below the repository root: "Images/Button/Button.png"
    QString format;        // "qss-crlf", "qss-lf", "svg", "gif", "png-rgba8", "png-indexed4-interlaced", ...
    QSize size;            // pixels, GIF screen or SVG width/height; invalid for sheets
    QString viewBox;       // SVG only: "0 0 24 24"
    QString origin;        // "recipe", "hand" or "copy:<source of the twin>"
    QString usedBy;        // "sheet", "host", "sheet+host"; "-" for sheets
    int scale = 1;         // 2 for a NAME@2x.png twin derived from its 1x line
    bool served = true;    // false for a twin the high-density build leaves out

    bool isSheet() const { return format.startsWith(QLatin1String("qss")); }
    bool isSvg() const { return format == QLatin1String("svg"); }
    bool isGif() const { return format == QLatin1String("gif"); }
    bool isPng() const { return format.startsWith(QLatin1String("png-")); }
    bool isCopy() const { return origin.startsWith(QLatin1String("copy:")); }
    bool isDrawn() const { return origin == QLatin1String("recipe"); }
    bool isHighDensity() const { return scale == 2; }
    QString copyOf() const { return isCopy() ? origin.mid(5) : QString(); }
    // The twin's path below Images/; empty unless this is a copy.
    QString copyOfImagePath() const { return copyOf().startsWith(QLatin1String("Images/")) ? copyOf().mid(7) : QString(); }
    // The path below Images/ ("Button/Button.png"); empty for sheets.
    QString imagePath() const;
    // The .qrc file (below the repository root) that places this entry.
    QString collectionDescription() const;
};

// A PNG format name taken apart: colour type ("rgba", "rgb", "indexed", "grey",
// "greya"), bit depth and interlacing. False for a name that is not a PNG format.
struct PngFormatName
{
    QString colourType;
    int bitDepth = 0;
    bool interlaced = false;
};
bool parsePngFormat(const QString &format, PngFormatName *out);

// One line of the colour table.
struct RowColour
{
    enum Kind { Colour, Flat, Gradient, Opacity };
    QString image;       // below Images/
    Kind kind = Colour;
    quint32 rgb = 0;     // 0xRRGGBB (Colour, Gradient)
    int alpha = 255;     // the alpha the colour is seen at (Colour, Flat, Gradient); -1: any

    double opacity = 1;  // the largest alpha, 0..1 (Opacity)
    QString text;        // the line as written, for messages
    QString where;       // "inventory/RowColours.tsv:LINE", for messages
};

// The repository's own files, as configured by the build.
QString sourceDir();
QString resourcesFile();
// Reads the resource list from another file (a tool's option); call it before
// the first resources().
void useResourcesFile(const QString &file);
QString rowColoursFile();

// Readers. A malformed line fails the whole read with "file:line: reason".
bool readResources(const QString &file, QVector<Entry> *entries, QString *error);
bool readRowColours(const QString &file, QVector<RowColour> *colours, QString *error);

// The repository's lists; a malformed list is a fatal error of the program.
const QVector<Entry> &resources();
const QVector<RowColour> &rowColours();

// "Dir/NAME@2x.png" for "Dir/NAME.png" (any path or resource path).
QString highDensityName(const QString &path);

// The @2x twin of every PNG line: NAME@2x.png beside NAME.png (resource path
// and source), twice the size, the same PNG format, drawn by the same recipe
// at device scale 2 or a byte copy of its twin's @2x, used as the 1x file is.
// It lies in its own collection description, FAMILY@2x.qrc beside FAMILY.qrc,
// which only a high-density build compiles in. GIFs, SVGs and sheets have none.
// A twin of a picture that a sheet draws as a border image with cuts is not
// served (`served` false, in no description): Qt 5.15 takes the cuts in the
// picture's device pixels, so it would draw that twin's edges twice as wide.
// Nor is the twin of a menu item's `image`: Qt 5.15 draws it into the whole
// item box, asking QIcon for that box's size in logical pixels, and QIcon
// then takes the larger picture, the twin, shrunk to the box only (the
// menu's 16 x 16 check pictures: their mark 30 device pixels wide, not 24). Nor is the
// twin of a PNG `image` that a sheet gives a box smaller than the picture:
// the engine shrinks either to the box, and the twin shrunk (the 17 x 20
// schedule picture's, by 0.76 into 18 x 18) comes out blurrier than the 1x.
QVector<Entry> highDensityTwins(const QVector<Entry> &entries);

// The pictures the sheets among `entries` draw as border images with cuts
// (`border-image: url(X) 4 ...`), by resource path.
QSet<QString> cutBorderImages(const QVector<Entry> &entries);

// The pictures the sheets among `entries` give a menu item as its `image`
// (a rule on `::item`), by resource path.
QSet<QString> menuItemImages(const QVector<Entry> &entries);

// The PNG pictures the sheets among `entries` draw with `image` in a box (the
// `width` and `height` of the element, in any of its states) smaller than the
// picture, by resource path.
QSet<QString> shrunkImages(const QVector<Entry> &entries);

// The repository's @2x twins (highDensityTwins of resources()), all of them.
const QVector<Entry> &highDensityResources();

// Every file of the tree: resources() and all their twins.
QVector<Entry> allFiles();

// What a build serves: resources(), and with high density their served twins.
QVector<Entry> servedResources(bool highDensity);

// The text of one generated collection description: the entries whose
// collectionDescription() is `qrcFile`, in inventory order.
QString collectionDescriptionText(const QVector<Entry> &entries, const QString &qrcFile);
// Every collection description the inventory places, sorted.
QStringList collectionDescriptions(const QVector<Entry> &entries);

} // namespace Inventory
