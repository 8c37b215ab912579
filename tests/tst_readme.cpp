// The host guide (docs/host-guide.md, once the README's) says what the code
// does: its sheet list is the order the skin is applied and tested in, its
// palette table is the host's palette, and it names both identifiers and
// every reference the sheets make outside the skin.

#include "ISkinInterface.h"
#include "QuorGUIToolkit.h"
#include "SkinHost.h"
#include "SkinTestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QSet>
#include <QMetaEnum>
#include <QPluginLoader>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// A document of the tree ("docs/host-guide.md").
QString document(const QString &relativePath)
{
    QFile file(SkinTest::sourceDir() + QLatin1Char('/') + relativePath);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    return QString::fromUtf8(file.readAll());
}

// "Role=#RRGGBB" for each role, by role name.
using RoleColours = QStringList;

// The roles hostPalette() sets, found against a palette of one odd colour.
RoleColours hostPaletteRoles()
{
    const QColor untouched(0x01, 0x02, 0x03);
    QPalette base;
    for (int role = 0; role < QPalette::NColorRoles; ++role)
        base.setColor(QPalette::ColorRole(role), untouched);
    const QPalette host = SkinHost::hostPalette(base);
    const QMetaEnum roles = QMetaEnum::fromType<QPalette::ColorRole>();
    RoleColours set;
    for (int role = 0; role < QPalette::NColorRoles; ++role) {
        const QColor active = host.color(QPalette::Active, QPalette::ColorRole(role));
        if (active != untouched)
            set.append(QLatin1String(roles.valueToKey(role)) + QLatin1Char('=') + active.name().toUpper());
        // A disabled colour of its own is a row "Disabled Role".
        const QColor disabled = host.color(QPalette::Disabled, QPalette::ColorRole(role));
        if (disabled != untouched && disabled != active)
            set.append(QStringLiteral("Disabled ") + QLatin1String(roles.valueToKey(role)) + QLatin1Char('=')
                       + disabled.name().toUpper());
    }
    set.sort();
    return set;
}

// The README and every guide of docs/, by their names below the repository.
QMap<QString, QString> documents()
{
    QMap<QString, QString> texts;
    texts.insert(QStringLiteral("README.md"), document(QStringLiteral("README.md")));
    const QDir docs(SkinTest::sourceDir() + QStringLiteral("/docs"));
    for (const QString &name : docs.entryList({QStringLiteral("*.md")}, QDir::Files, QDir::Name)) {
        QFile file(docs.filePath(name));
        if (file.open(QIODevice::ReadOnly | QIODevice::Text))
            texts.insert(QStringLiteral("docs/") + name, QString::fromUtf8(file.readAll()));
    }
    return texts;
}

// The options a text names: "--qt", "--runs", ...
QSet<QString> optionsIn(const QString &text)
{
    static const QRegularExpression option(QStringLiteral("(?<![\\w-])--[a-z][a-z0-9-]*"));
    QSet<QString> options;
    for (auto it = option.globalMatch(text); it.hasNext();)
        options.insert(it.next().captured());
    return options;
}

// What `program --help` lists.
QSet<QString> helpOptions(const QString &program)
{
    const SkinTest::ProgramRun run = SkinTest::runProgram(program, {QStringLiteral("--help")}, 60000);
    return optionsIn(run.standardOutput + run.standardError);
}

// The options a script takes: those its usage lines and opening comment
// list, and, for a script that runs one of the tools, those the tool's
// --help lists.
QSet<QString> scriptOptions(const QString &script)
{
    QFile file(SkinTest::sourceDir() + QStringLiteral("/scripts/") + script);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QSet<QString> options{QStringLiteral("--help")};
    for (const QString &line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n')))
        if (line.startsWith(QLatin1Char('#')) || line.contains(QLatin1String("usage")))
            options.unite(optionsIn(line));
    static const QMap<QString, QString> tools = {
        {QStringLiteral("lint"), QStringLiteral(CORVETH_LINT)},
        {QStringLiteral("bench"), QStringLiteral(CORVETH_BENCH)},
        {QStringLiteral("gallery"), QStringLiteral(CORVETH_GALLERY)},
        {QStringLiteral("artwork"), QStringLiteral(CORVETH_ARTWORK_TOOL)},
    };
    if (tools.contains(script))
        options.unite(helpOptions(tools.value(script)));
    return options;
}

// The entries of the repository that `pattern` names, "<name>" and "*"
// standing for any one name.
bool repositoryHas(const QString &pattern)
{
    static const QRegularExpression placeholder(QStringLiteral("<[^>/]+>"));
    QString glob = pattern;
    glob.replace(placeholder, QStringLiteral("*"));
    const bool folder = glob.endsWith(QLatin1Char('/'));
    QStringList found{SkinTest::sourceDir()};
    const QStringList parts = glob.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (int i = 0; i < parts.size(); ++i) {
        QStringList next;
        const bool last = i == parts.size() - 1;
        const QDir::Filters filters = last && !folder ? QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden
                                                      : QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden;
        for (const QString &at : found)
            for (const QString &name : QDir(at).entryList({parts.at(i)}, filters))
                next.append(at + QLatin1Char('/') + name);
        found = next;
    }
    return !found.isEmpty();
}

} // namespace

class Readme : public QObject
{
    Q_OBJECT

    QString m_hostGuide;
    QString m_documents;  // the README and every guide of docs/, one after the other

private slots:
    void initTestCase()
    {
        m_hostGuide = document(QStringLiteral("docs/host-guide.md"));
        QVERIFY(!m_hostGuide.isEmpty());
        for (const QString &text : documents())
            m_documents += text;
    }

    // Every scripts/ command the README and the guides name is a script of
    // the repository, and every option given with it is one it takes.
    void commandsExistWithTheirOptions()
    {
        static const QRegularExpression command(QStringLiteral("(?<![\\w/.-])scripts/([A-Za-z][A-Za-z0-9_-]*)([^`#\\n]*)"));
        QStringList faults;
        QMap<QString, QSet<QString>> taken;
        int commands = 0;
        const QMap<QString, QString> texts = documents();
        for (auto document = texts.cbegin(); document != texts.cend(); ++document) {
            for (auto it = command.globalMatch(document.value()); it.hasNext();) {
                const QRegularExpressionMatch match = it.next();
                const QString where = QStringLiteral("%1:%2").arg(document.key()).arg(document.value().left(match.capturedStart()).count(QLatin1Char('\n')) + 1);
                const QString script = match.captured(1);
                const QFileInfo file(SkinTest::sourceDir() + QStringLiteral("/scripts/") + script);
                ++commands;
                if (!file.isFile() || !file.isExecutable()) {
                    faults.append(QStringLiteral("%1 names scripts/%2, which is no script of the repository").arg(where, script));
                    continue;
                }
                if (!taken.contains(script))
                    taken.insert(script, scriptOptions(script));
                for (const QString &option : optionsIn(match.captured(2)))
                    if (!taken.value(script).contains(option))
                        faults.append(QStringLiteral("%1 gives scripts/%2 the option %3, which neither its usage nor its tool's --help lists")
                                          .arg(where, script, option));
            }
        }
        QVERIFY2(commands > 10, qPrintable(QString::number(commands)));
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    // Every path of the repository that the README and the guides name in
    // code spans exists ("<family>" and "*" standing for any name).
    void repositoryPathsExist()
    {
        QStringList roots;
        for (const QString &name : QDir(SkinTest::sourceDir()).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden))
            if (!name.startsWith(QLatin1String("build")) && name != QLatin1String(".git"))
                roots.append(QRegularExpression::escape(name));
        const QRegularExpression span(QStringLiteral("`((?:%1)(?:/[^`\\s]*)?)[^`]*`").arg(roots.join(QLatin1Char('|'))));
        QStringList faults;
        int paths = 0;
        const QMap<QString, QString> texts = documents();
        for (auto document = texts.cbegin(); document != texts.cend(); ++document) {
            for (auto it = span.globalMatch(document.value()); it.hasNext();) {
                const QRegularExpressionMatch match = it.next();
                const QString path = match.captured(1);
                ++paths;
                if (!repositoryHas(path))
                    faults.append(QStringLiteral("%1:%2 names %3, which the repository does not hold")
                                      .arg(document.key()).arg(document.value().left(match.capturedStart()).count(QLatin1Char('\n')) + 1).arg(path));
            }
        }
        QVERIFY2(paths > 20, qPrintable(QString::number(paths)));
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    // The guide's list is the lines that are one sheet path each.
    void sheetListIsTheApplicationOrder()
    {
        QStringList expected;
        for (const QString &name : SkinHost::sheetOrder())
            expected.append(SkinHost::sheetPath(name));
        const QRegularExpression sheetLine(
            QLatin1Char('^') + QRegularExpression::escape(SkinHost::sheetPath(QString())) + QStringLiteral("\\S+\\.qss$"),
            QRegularExpression::MultilineOption);
        QStringList listed;
        for (auto it = sheetLine.globalMatch(m_hostGuide); it.hasNext();)
            listed.append(it.next().captured(0));
        QCOMPARE(listed, expected);
    }

    // The guide's example of why the order matters: listed by name, the
    // sheets give a disabled spin box marked valid the valid state's green
    // border; in the skin's order the disabled rule wins.
    void folderOrderGivesOtherResults()
    {
        SkinTest::host();
        const QStringList byName = QDir(SkinHost::sheetPath(QString())).entryList(QDir::Files, QDir::Name);
        QVERIFY(byName != SkinHost::sheetOrder());
        QString joinedByName;
        for (const QString &name : byName)
            joinedByName += SkinHost::readSheet(name) + QLatin1Char('\n');

        const QColor validGreen = SkinColour::validGreen;
        auto borderInOrder = [&](const QString &styleSheet) {
            SkinTest::applyStyleSheet(styleSheet);
            QuorGUIToolkit::CSpinBox spinBox;
            spinBox.setLineEditStatus(QStringLiteral("1"));
            spinBox.setEnabled(false);
            spinBox.resize(120, 30);
            const QImage image = SkinTest::render(&spinBox);
            SkinTest::applyStyleSheet(QString());
            return SkinTest::pixel(image, image.width() / 2, 0);
        };
        QVERIFY(!SkinTest::near(borderInOrder(SkinHost::combinedStyleSheet()), validGreen, 8));
        SKIN_COMPARE_COLOUR(borderInOrder(joinedByName), validGreen);
    }

    // Table rows of the form | `Role` | `#RRGGBB` | ... or | `Disabled` `Role` | ...
    void paletteTableIsTheHostsPalette()
    {
        const QRegularExpression row(QStringLiteral("^\\s*\\| (`Disabled` )?`(\\w+)` \\| `(#[0-9A-Fa-f]{6})` \\|"),
                                     QRegularExpression::MultilineOption);
        RoleColours listed;
        for (auto it = row.globalMatch(m_hostGuide); it.hasNext();) {
            const QRegularExpressionMatch match = it.next();
            listed.append((match.captured(1).isEmpty() ? QString() : QStringLiteral("Disabled ")) + match.captured(2)
                          + QLatin1Char('=') + match.captured(3).toUpper());
        }
        listed.sort();
        const RoleColours set = hostPaletteRoles();
        QVERIFY(!set.isEmpty());
        QCOMPARE(listed, set);
        QVERIFY(listed.contains(QStringLiteral("Window=") + SkinHost::pageBackground().name().toUpper()));
    }

    // A Qt version the guide writes as a number gives it in decimal and hex
    // alike, and both are QT_VERSION_CHECK of the version named beside them.
    void versionNumbersAgree()
    {
        static const QRegularExpression number(
            QStringLiteral("(\\d{5,}) \\(0x([0-9A-Fa-f]{6}), Qt (\\d+)\\.(\\d+)\\.(\\d+)\\)"));
        int seen = 0;
        for (auto it = number.globalMatch(m_documents); it.hasNext(); ++seen) {
            const QRegularExpressionMatch match = it.next();
            const int decimal = match.captured(1).toInt();
            const int hex = match.captured(2).toInt(nullptr, 16);
            const int version =
                QT_VERSION_CHECK(match.captured(3).toInt(), match.captured(4).toInt(), match.captured(5).toInt());
            QVERIFY2(decimal == version && hex == version,
                     qPrintable(QStringLiteral("README.md or docs/: \"%1\": %2 is 0x%3").arg(match.captured(0)).arg(version).arg(version, 6, 16, QLatin1Char('0'))));
        }
        QVERIFY(seen > 0);
    }

    // The guide says rcc writes resource format 3 unless told, from Qt 5.15
    // on, which is why the build passes --format-version 2.
    void rccWritesFormatThreeByDefault()
    {
        if (QT_VERSION < QT_VERSION_CHECK(5, 15, 0))
            QSKIP("the guide's sentence is about Qt 5.15 and later");
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QFile description(dir.filePath(QStringLiteral("one.qrc")));
        QVERIFY(description.open(QIODevice::WriteOnly));
        description.write("<RCC><qresource><file>one.txt</file></qresource></RCC>\n");
        description.close();
        QFile file(dir.filePath(QStringLiteral("one.txt")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("one\n");
        file.close();
        const SkinTest::ProgramRun run = SkinTest::runProgram(QStringLiteral(CORVETH_RCC), {description.fileName()});
        QCOMPARE(run.exitCode, 0);
        QVERIFY2(run.standardOutput.contains(QLatin1String("int version = 3;")), qPrintable(run.standardOutput.left(2000)));
        QVERIFY(m_hostGuide.contains(QLatin1String("rcc writes format 3 by default\nfrom Qt 5.15 on")));
    }

    void namesBothIdentifiers()
    {
        const QString interfaceId = QStringLiteral(ISkinInterface_iid);
        const QString pluginId =
            QPluginLoader(SkinTest::pluginFile()).metaData().value(QLatin1String("IID")).toString();
        QVERIFY(!pluginId.isEmpty());
        QVERIFY(pluginId != interfaceId);
        for (const QString &id : {interfaceId, pluginId})
            QVERIFY2(m_hostGuide.contains(QLatin1Char('"') + id + QLatin1Char('"')), qPrintable(id));
    }

    // Whatever a sheet names outside the skin's collections, the host must
    // supply, so the guide must say it.
    void namesEveryReferenceOutsideTheSkin()
    {
        SkinTest::host();
        const QRegularExpression url(QStringLiteral("url\\(([^)]*)\\)"));
        QStringList outside;
        for (auto it = url.globalMatch(SkinHost::combinedStyleSheet()); it.hasNext();) {
            const QString path = it.next().captured(1).trimmed();
            if (!path.startsWith(QLatin1String(":/QuorGUIToolkit/")) && !outside.contains(path))
                outside.append(path);
        }
        QVERIFY(!outside.isEmpty());
        for (const QString &path : qAsConst(outside))
            QVERIFY2(m_hostGuide.contains(QLatin1Char('`') + path + QLatin1Char('`')), qPrintable(path));
    }
};

QTEST_MAIN(Readme)
#include "tst_readme.moc"
