#pragma once

// The gallery's pages in the order it shows them: the base widgets, one page
// per widget family's sheets, then the artwork the host draws by path.

#include <QString>
#include <QStringList>

namespace SkinTest {

inline QStringList galleryPageTitles()
{
    return {
        QStringLiteral("Base widgets"),
        QStringLiteral("Buttons"),
        QStringLiteral("Text entry"),
        QStringLiteral("Combo and spin boxes"),
        QStringLiteral("Calendars and time pickers"),
        QStringLiteral("Check boxes and radio buttons"),
        QStringLiteral("Item views"),
        QStringLiteral("Menus and tool tips"),
        QStringLiteral("Dialogs"),
        QStringLiteral("Scroll, progress and tool bars"),
        QStringLiteral("Tabs and tool boxes"),
        QStringLiteral("Sliders and volume controls"),
        QStringLiteral("Time slider"),
        QStringLiteral("Schedule editor and paged table"),
        QStringLiteral("Host-drawn artwork"),
    };
}

// The file a screenshot of page `number` (from 1) titled `title` is written
// to: "10-scroll--progress-and-tool-bars.png".
inline QString galleryScreenshotName(int number, const QString &title)
{
    QString slug;
    for (const QChar c : title.toLower())
        slug += c.isLetterOrNumber() ? c : QLatin1Char('-');
    return QStringLiteral("%1-%2.png").arg(number, 2, 10, QLatin1Char('0')).arg(slug);
}

// What `found` lacks of `listed` and holds beyond it, for a failure message;
// empty when the two are the same list in the same order.
inline QString listDifference(const QStringList &found, const QStringList &listed)
{
    if (found == listed)
        return {};
    QStringList missing, added;
    for (const QString &item : listed)
        if (!found.contains(item))
            missing.append(item);
    for (const QString &item : found)
        if (!listed.contains(item))
            added.append(item);
    return QStringLiteral("missing: [%1]; not listed: [%2]; found in this order: [%3]")
        .arg(missing.join(QStringLiteral(", ")), added.join(QStringLiteral(", ")), found.join(QStringLiteral(", ")));
}

} // namespace SkinTest
