// The Qt API the plugin's sources use is exactly the Qt versions guide's table of it, and
// every name in that table is older than the host's own Qt (5.9): a name the
// table lacks fails here, so the table stays the one list a reviewer checks.

#include "SkinTestSupport.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QVersionNumber>
#include <QtTest>

namespace {

const QString tableHeading = QStringLiteral("## The Qt API the plugin uses");
// The oldest Qt the plugin's sources must build with: the host's.
const QVersionNumber hostQt(5, 9);

QString readText(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    return QString::fromUtf8(file.readAll());
}

// The table's rows: "| `Name` | kind | since | documentation |", name to
// version, from the table heading to the next heading.
QMap<QString, QString> listedApi(const QString &readme, QString *error)
{
    const int start = readme.indexOf(tableHeading);
    if (start < 0) {
        *error = QStringLiteral("docs/qt-versions.md has no section \"%1\"").arg(tableHeading);
        return {};
    }
    const int end = readme.indexOf(QRegularExpression(QStringLiteral("\n#{1,3} ")), start + tableHeading.size());
    const QString section = readme.mid(start, end < 0 ? -1 : end - start);
    QMap<QString, QString> listed;
    static const QRegularExpression row(QStringLiteral("^\\| `([^`]+)` \\| [^|]+ \\| ([0-9.]+) \\|"),
                                        QRegularExpression::MultilineOption);
    auto it = row.globalMatch(section);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        listed.insert(match.captured(1), match.captured(2));
    }
    return listed;
}

// The source with its comments blanked out.
QString withoutComments(QString source)
{
    static const QRegularExpression comments(QStringLiteral("//[^\\n]*|/\\*.*?\\*/"),
                                             QRegularExpression::DotMatchesEverythingOption);
    return source.replace(comments, QStringLiteral(" "));
}

// Every Qt name a source uses, with the first file that uses it: classes and
// functions (QName, qName), macros (Q_NAME) and included Qt headers (<QName>).
QMap<QString, QString> usedApi(const QStringList &files)
{
    static const QRegularExpression name(QStringLiteral("\\b(Q[A-Z]\\w*|q[A-Z]\\w*|Q_[A-Z_]+)\\b"));
    static const QRegularExpression header(QStringLiteral("#\\s*include\\s*<(Q\\w*)>"));
    QMap<QString, QString> used;
    for (const QString &file : files) {
        const QString source = withoutComments(readText(file));
        const QString shown = QStringLiteral("plugin/") + QFileInfo(file).fileName();
        auto headers = header.globalMatch(source);
        while (headers.hasNext()) {
            const QString found = QLatin1Char('<') + headers.next().captured(1) + QLatin1Char('>');
            if (!used.contains(found))
                used.insert(found, shown);
        }
        auto names = name.globalMatch(source);
        while (names.hasNext()) {
            const QString found = names.next().captured(1);
            if (!used.contains(found))
                used.insert(found, shown);
        }
    }
    return used;
}

QStringList pluginSources()
{
    const QDir plugin(SkinTest::sourceDir() + QStringLiteral("/plugin"));
    QStringList files;
    for (const QString &file : plugin.entryList({QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files, QDir::Name))
        files.append(plugin.filePath(file));
    return files;
}

} // namespace

class PluginApi : public QObject
{
    Q_OBJECT

private slots:
    // Each name plugin/ uses is in the table.
    void everyUsedNameIsListed()
    {
        QString error;
        const QMap<QString, QString> listed = listedApi(readText(SkinTest::sourceDir() + QStringLiteral("/docs/qt-versions.md")), &error);
        QVERIFY2(!listed.isEmpty(), qPrintable(error.isEmpty() ? QStringLiteral("the table lists nothing") : error));
        const QStringList sources = pluginSources();
        QVERIFY(sources.size() >= 3);
        QStringList unlisted;
        const QMap<QString, QString> used = usedApi(sources);
        for (auto it = used.cbegin(); it != used.cend(); ++it)
            if (!listed.contains(it.key()))
                unlisted.append(QStringLiteral("%1 uses %2").arg(it.value(), it.key()));
        QVERIFY2(unlisted.isEmpty(),
                 qPrintable(unlisted.join(QStringLiteral("; ")) + QStringLiteral(", which docs/qt-versions.md's \"")
                            + tableHeading.mid(4) + QStringLiteral("\" does not list")));
    }

    // Each name in the table is still used, and none is newer than the
    // host's Qt.
    void everyListedNameIsUsedAndOldEnough()
    {
        QString error;
        const QMap<QString, QString> listed = listedApi(readText(SkinTest::sourceDir() + QStringLiteral("/docs/qt-versions.md")), &error);
        QVERIFY2(!listed.isEmpty(), qPrintable(error));
        const QMap<QString, QString> used = usedApi(pluginSources());
        for (auto it = listed.cbegin(); it != listed.cend(); ++it) {
            QVERIFY2(used.contains(it.key()),
                     qPrintable(QStringLiteral("docs/qt-versions.md lists %1, which plugin/ no longer uses").arg(it.key())));
            const QVersionNumber since = QVersionNumber::fromString(it.value());
            QVERIFY2(!since.isNull() && since <= hostQt,
                     qPrintable(QStringLiteral("%1 came with Qt %2, after the host's %3")
                                    .arg(it.key(), it.value(), hostQt.toString())));
        }
    }

    // The scan itself: a comment names nothing, a new class, function, macro
    // or header is found.
    void scanFindsNewNames_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QStringList>("found");
        QTest::newRow("comment") << "// QMutex would do\n/* QTimer */ int x;" << QStringList();
        QTest::newRow("class") << "QMutex lock;" << QStringList{"QMutex"};
        QTest::newRow("function") << "qDebug();" << QStringList{"qDebug"};
        QTest::newRow("macro") << "Q_GLOBAL_STATIC(int, x)" << QStringList{"Q_GLOBAL_STATIC"};
        QTest::newRow("header") << "#include <QtGlobal>" << QStringList{"<QtGlobal>"};
    }

    void scanFindsNewNames()
    {
        QFETCH(QString, source);
        QFETCH(QStringList, found);
        QTemporaryDir folder;
        const QString file = folder.filePath(QStringLiteral("Scanned.cpp"));
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(source.toUtf8());
        out.close();
        QCOMPARE(usedApi({file}).keys(), found);
    }
};

QTEST_GUILESS_MAIN(PluginApi)
#include "tst_pluginapi.moc"
