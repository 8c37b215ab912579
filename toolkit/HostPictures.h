#pragma once

// The skin's pictures as the host loads and shows them by path.
//
// The size a button shows its icon at, under the toolkit's rule: the icon
// size is the picture's own (logical) size, the size of its 1x file.
//
// On a high-density screen QIcon also holds NAME@2x.png. Qt 5 draws an icon
// by asking for (icon size x device pixel ratio) device pixels and gives the
// picture it finds the ratio (its size / the icon size asked for): a twin of
// an 8 x 8 picture asked for at 16 x 16 comes back at ratio 1 and shows
// twice as large, where at 8 x 8 it comes back at ratio 2, the 1x size.
// A 1x picture is never enlarged to a larger icon size, so without twins the
// larger size changed nothing and hid the fault.

#include <QAbstractButton>
#include <QFile>
#include <QGuiApplication>
#include <QIcon>
#include <QPixmap>
#include <QSize>
#include <QString>

#include <cmath>

namespace QuorGUIToolkit {

// The smallest size among the icon's pictures: its 1x file's.
inline QSize pictureSize(const QIcon &icon)
{
    QSize smallest;
    for (const QSize &size : icon.availableSizes()) {
        if (smallest.isEmpty() || size.width() * size.height() < smallest.width() * smallest.height())
            smallest = size;
    }
    return smallest;
}

// Sets `icon` on `button`, shown at its picture's size.
inline void setIconAtPictureSize(QAbstractButton *button, const QIcon &icon)
{
    button->setIcon(icon);
    const QSize size = pictureSize(icon);
    if (!size.isEmpty())
        button->setIconSize(size);
}

// Where a PNG picture has no twin, the whole-number device pixel ratio at
// which Qt 6 would smooth-scale it (Qt 5 draws it with each pixel repeated),
// or 1.
inline int doublingRatio(const QString &path)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    const qreal ratio = qApp->devicePixelRatio();
    const int whole = int(std::lround(ratio));
    static const QLatin1String png(".png");
    if (whole > 1 && std::abs(ratio - whole) < 1e-6 && path.endsWith(png)
        && !QFile::exists(path.chopped(png.size()) + QStringLiteral("@2x.png")))
        return whole;
#else
    Q_UNUSED(path)
#endif
    return 1;
}

// The picture at `path` repeated `ratio` times in each direction, at that
// device pixel ratio: drawn at its own logical size, pixel for pixel.
inline QPixmap repeatedPixels(const QPixmap &picture, int ratio)
{
    QPixmap result = picture.scaled(picture.size() * ratio, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    result.setDevicePixelRatio(ratio);
    return result;
}

// An icon of the picture at `path`. QIcon finds NAME@2x.png itself; where a
// high-density screen has no twin, Qt 6 would smooth-scale the 1x picture
// where Qt 5 repeats its pixels, so the icon also holds it repeated.
inline QIcon pictureIcon(const QString &path, QIcon::Mode mode = QIcon::Normal, QIcon icon = QIcon())
{
    icon.addFile(path, QSize(), mode);
    const int ratio = doublingRatio(path);
    const QPixmap picture(path);
    if (ratio > 1 && !picture.isNull())
        icon.addPixmap(repeatedPixels(picture, ratio), mode);
    return icon;
}

// A pixmap of the picture at `path`: on a high-density screen its twin at
// ratio 2 where there is one, else (Qt 6) its pixels repeated.
inline QPixmap picturePixmap(const QString &path)
{
    static const QLatin1String png(".png");
    if (qApp->devicePixelRatio() > 1 && path.endsWith(png)) {
        QPixmap twin;
        if (twin.load(path.chopped(png.size()) + QStringLiteral("@2x.png"))) {
            twin.setDevicePixelRatio(2);
            return twin;
        }
    }
    const QPixmap picture(path);
    const int ratio = doublingRatio(path);
    return ratio > 1 && !picture.isNull() ? repeatedPixels(picture, ratio) : picture;
}

} // namespace QuorGUIToolkit
