// The test scripts and CI as a clean clone runs them, with stand-in cmake and
// ctest commands that log each call: every stage runs its tests, says so in
// its closing line, and a stage that runs no test fails the run. And the
// package list that scripts/install-deps installs is the README's.

#include "SkinTestSupport.h"
#include "ToolRuns.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

namespace {

using SkinTest::readBytes;
using SkinTest::writeBytes;

// Each stage: its name in the closing lines, and the build folder its tests
// run in.
struct Stage
{
    QString name;
    QString folder;
};

const QVector<Stage> allStages = {
    {QStringLiteral("Qt 5"), QStringLiteral("build")},
    {QStringLiteral("Qt 6"), QStringLiteral("build-qt6")},
    {QStringLiteral("high density"), QStringLiteral("build-hidpi")},
    {QStringLiteral("sanitizers"), QStringLiteral("build-sanitize")},
    {QStringLiteral("thread race"), QStringLiteral("build-tsan")},
};

// cmake makes the folder -B names and does nothing else; ctest says it ran
// three tests, all passed, or, in the folders STANDIN_EMPTY names, that it
// found none (and exits 0, as CTest does without --no-tests=error); neither
// is trusted to fail. dpkg-query finds every package installed.
const char *const standInCmake = R"(#!/bin/sh
echo "cmake $*" >> "$STANDIN_LOG"
while [ $# -gt 0 ]; do
    [ "$1" = -B ] && mkdir -p "$2"
    shift
done
exit 0
)";

const char *const standInCtest = R"(#!/bin/sh
folder=$(basename "$PWD")
echo "ctest $folder $*" >> "$STANDIN_LOG"
case " $STANDIN_EMPTY " in
    *" $folder "*) echo "No tests were found!!!"; exit 0 ;;
esac
echo "100% tests passed, 0 tests failed out of 3"
echo "Total Test time (real) =   0.01 sec"
)";

const char *const standInDpkgQuery = "#!/bin/sh\necho 'install ok installed'\n";

struct ScriptRun
{
    int exitCode = -1;
    QString output;   // standard output
    QString errors;   // standard error
    QStringList log;  // the stand-ins' calls
};

// A copy of the scripts (scripts/, .ci/) in a folder of its own, run there
// with the stand-ins first on PATH.
class ScriptTree
{
public:
    bool prepare()
    {
        if (!m_root.isValid())
            return false;
        const QString source = SkinTest::sourceDir();
        for (const QString &folder : {QStringLiteral("scripts"), QStringLiteral(".ci")}) {
            QDirIterator it(source + QLatin1Char('/') + folder, QDir::Files);
            while (it.hasNext()) {
                const QString file = it.next();
                const QString copy = m_root.filePath(folder + QLatin1Char('/') + it.fileName());
                if (!writeBytes(copy, readBytes(file)) || !QFile::setPermissions(copy, QFileInfo(file).permissions()))
                    return false;
            }
        }
        return standIn(QStringLiteral("cmake"), standInCmake) && standIn(QStringLiteral("ctest"), standInCtest)
               && standIn(QStringLiteral("dpkg-query"), standInDpkgQuery);
    }

    ScriptRun run(const QString &script, const QStringList &arguments, const QString &empty = {})
    {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("PATH"), m_root.filePath(QStringLiteral("bin")) + QLatin1Char(':')
                                                       + environment.value(QStringLiteral("PATH")));
        environment.insert(QStringLiteral("STANDIN_LOG"), m_root.filePath(QStringLiteral("calls.log")));
        environment.insert(QStringLiteral("STANDIN_EMPTY"), empty);
        environment.insert(QStringLiteral("JOBS"), QStringLiteral("2"));
        environment.remove(QStringLiteral("CORVETH_STAGE_LOG"));
        process.setProcessEnvironment(environment);
        process.setWorkingDirectory(m_root.path());
        QFile::remove(m_root.filePath(QStringLiteral("calls.log")));
        process.start(m_root.filePath(script), arguments);
        ScriptRun result;
        if (!process.waitForFinished(60000)) {
            process.kill();
            process.waitForFinished();
            result.errors = QStringLiteral("%1 did not finish in 60 s").arg(script);
            return result;
        }
        result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
        result.output = QString::fromUtf8(process.readAllStandardOutput());
        result.errors = QString::fromUtf8(process.readAllStandardError());
        result.log = QString::fromUtf8(readBytes(m_root.filePath(QStringLiteral("calls.log"))))
                         .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        return result;
    }

private:
    bool standIn(const QString &name, const char *text)
    {
        const QString file = m_root.filePath(QStringLiteral("bin/") + name);
        return writeBytes(file, text)
               && QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    QTemporaryDir m_root;
};

// The stages of a script, by their names.
QVector<Stage> stagesNamed(const QStringList &names)
{
    QVector<Stage> stages;
    for (const Stage &stage : allStages)
        if (names.contains(stage.name))
            stages.append(stage);
    return stages;
}

// The lines of `output` after its last "== summary" or "== CI summary" line.
QStringList closingLines(const QString &output, const QString &heading)
{
    const QStringList lines = output.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    const int at = lines.lastIndexOf(heading);
    return at < 0 ? QStringList() : lines.mid(at + 1);
}

} // namespace

class Scripts : public QObject
{
    Q_OBJECT

private slots:
    void eachStageRunsAndSaysSo_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("stages");
        QTest::addColumn<QString>("heading");
        QTest::newRow("scripts/test") << "scripts/test" << QStringList{} << QStringList{"Qt 5", "Qt 6", "high density"}
                                      << "== summary";
        QTest::newRow("scripts/test --qt 5") << "scripts/test" << QStringList{"--qt", "5"}
                                             << QStringList{"Qt 5", "high density"} << "== summary";
        QTest::newRow("scripts/test --qt 6") << "scripts/test" << QStringList{"--qt", "6"} << QStringList{"Qt 6"}
                                             << "== summary";
        QTest::newRow("scripts/test-sanitizers") << "scripts/test-sanitizers" << QStringList{}
                                                 << QStringList{"sanitizers", "thread race"} << "== summary";
        QTest::newRow(".ci/run") << ".ci/run" << QStringList{}
                                 << QStringList{"Qt 5", "Qt 6", "high density", "sanitizers", "thread race"}
                                 << "== CI summary";
    }

    // Each stage's tests run in its folder (the race twenty times), and the
    // run ends with exactly one line a stage, in order, saying what ran.
    void eachStageRunsAndSaysSo()
    {
        QFETCH(QString, script);
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, stages);
        QFETCH(QString, heading);
        ScriptTree tree;
        QVERIFY(tree.prepare());
        const ScriptRun run = tree.run(script, arguments);
        QVERIFY2(run.exitCode == 0, qPrintable(QStringLiteral("exit %1: %2").arg(run.exitCode).arg(run.errors)));
        const QStringList closing = closingLines(run.output, heading);
        QStringList expected;
        for (const Stage &stage : stagesNamed(stages)) {
            const int runs = run.log.filter(QRegularExpression(QStringLiteral("^ctest %1 ").arg(stage.folder))).size();
            const int times = stage.name == QLatin1String("thread race") ? 20 : 1;
            QVERIFY2(runs == times, qPrintable(QStringLiteral("%1: %2 runs the tests of %3/ %4 times, not %5")
                                                   .arg(stage.name, script, stage.folder).arg(runs).arg(times)));
            expected << QStringLiteral("%1 (%2/): %3 tests run, %3 passed in").arg(stage.name, stage.folder).arg(3 * times);
        }
        QVERIFY2(closing.size() == expected.size(),
                 qPrintable(QStringLiteral("%1 ends with %2 stage lines, not %3:\n%4")
                                .arg(script).arg(closing.size()).arg(expected.size()).arg(closing.join(QLatin1Char('\n')))));
        for (int k = 0; k < expected.size(); ++k)
            QVERIFY2(closing[k].startsWith(expected[k]),
                     qPrintable(QStringLiteral("%1: line \"%2\", expected \"%3 ... s\"").arg(script, closing[k], expected[k])));
        // Nothing besides the stages' ctest runs.
        QCOMPARE(run.log.filter(QRegularExpression(QStringLiteral("^ctest "))).size(),
                 stages.size() + (stages.contains(QStringLiteral("thread race")) ? 19 : 0));
    }

    void aStageThatRunsNoTestFails_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("stage");
        QTest::addColumn<QString>("folder");
        for (const Stage &stage : allStages) {
            const QString script = stage.folder.startsWith(QLatin1String("build-s")) || stage.folder == QLatin1String("build-tsan")
                                       ? QStringLiteral("scripts/test-sanitizers") : QStringLiteral("scripts/test");
            QTest::newRow(qPrintable(script + QStringLiteral(": ") + stage.name)) << script << stage.name << stage.folder;
            QTest::newRow(qPrintable(QStringLiteral(".ci/run: ") + stage.name)) << QStringLiteral(".ci/run") << stage.name << stage.folder;
        }
    }

    // CTest that finds no test, and exits 0: the stage fails, named.
    void aStageThatRunsNoTestFails()
    {
        QFETCH(QString, script);
        QFETCH(QString, stage);
        QFETCH(QString, folder);
        ScriptTree tree;
        QVERIFY(tree.prepare());
        const ScriptRun run = tree.run(script, {}, folder);
        QVERIFY2(run.exitCode != 0, qPrintable(run.output));
        QVERIFY2(run.errors.contains(QStringLiteral("%1: ran no test in %2/").arg(stage, folder)), qPrintable(run.errors));
    }

    // Every package scripts/install-deps installs is a row of the README's
    // dependency table, and every package the table names is installed.
    void installDepsMatchesTheReadme()
    {
        const QString installDeps = QString::fromUtf8(readBytes(SkinTest::sourceDir() + QStringLiteral("/scripts/install-deps")));
        const QRegularExpressionMatch list =
            QRegularExpression(QStringLiteral("\\npackages=\\(\\n(.*?)\\n\\)"), QRegularExpression::DotMatchesEverythingOption)
                .match(installDeps);
        QVERIFY2(list.hasMatch(), "scripts/install-deps has no packages=( ... ) list");
        QStringList installed;
        for (QString line : list.captured(1).split(QLatin1Char('\n'))) {
            line = line.section(QLatin1Char('#'), 0, 0);
            installed += line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        }
        QVERIFY(installed.size() > 5);

        const QString readme = QString::fromUtf8(readBytes(SkinTest::sourceDir() + QStringLiteral("/README.md")));
        const int section = readme.indexOf(QLatin1String("\n## Dependencies\n"));
        QVERIFY2(section >= 0, "README.md has no Dependencies section");
        QStringList firstColumns;
        const QStringList lines = readme.mid(section + 1).split(QLatin1Char('\n'));
        for (int k = 1; k < lines.size() && !lines[k].startsWith(QLatin1String("## ")); ++k)
            if (lines[k].startsWith(QLatin1String("| ")) && !lines[k].startsWith(QLatin1String("| Package |")))
                firstColumns << lines[k].section(QLatin1Char('|'), 1, 1);
        QVERIFY2(!firstColumns.isEmpty(), "README.md's Dependencies section has no table");
        const QString table = firstColumns.join(QLatin1Char('\n'));

        // A package is in the table as `name`, or as a plain word of a first
        // column (CMake, make, g++, binutils).
        QStringList missing;
        for (const QString &package : installed) {
            const QRegularExpression word(QStringLiteral("(^|[\\s,`(])%1($|[\\s,`)])").arg(QRegularExpression::escape(package)),
                                          QRegularExpression::CaseInsensitiveOption | QRegularExpression::MultilineOption);
            if (!table.contains(word))
                missing << package;
        }
        QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("scripts/install-deps installs what README.md's dependency "
                                                              "table lacks: ") + missing.join(QStringLiteral(", "))));
        QStringList unlisted;
        QRegularExpressionMatchIterator named = QRegularExpression(QStringLiteral("`([a-z0-9][a-z0-9.+-]*)`")).globalMatch(table);
        while (named.hasNext()) {
            const QString package = named.next().captured(1);
            if (!installed.contains(package))
                unlisted << package;
        }
        QVERIFY2(unlisted.isEmpty(), qPrintable(QStringLiteral("README.md's dependency table names what scripts/install-deps "
                                                               "does not install: ") + unlisted.join(QStringLiteral(", "))));
    }
};

QTEST_GUILESS_MAIN(Scripts)
#include "tst_scripts.moc"
