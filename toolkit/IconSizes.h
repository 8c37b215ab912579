#pragma once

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
#include <QIcon>
#include <QSize>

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

} // namespace QuorGUIToolkit
