// The lint: each kind of fault in a sheet is reported at its line with its
// severity, the exit code says whether there was an error, and the skin's own
// sheets and images lint without an error.

#include "SkinTestSupport.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

namespace {

QString fixtures(const QString &folder)
{
    return SkinTest::sourceDir() + QStringLiteral("/tests/lint-fixtures/") + folder;
}

SkinTest::ProgramRun lint(const QStringList &arguments)
{
    return SkinTest::runProgram(QStringLiteral(CORVETH_LINT), arguments, 120000);
}

// "Sheet.qss:LINE: severity: message" lines of a run's output.
QStringList findingLines(const SkinTest::ProgramRun &run)
{
    static const QRegularExpression finding(QStringLiteral("^\\S+:\\d+: (error|warning): "));
    QStringList lines;
    for (const QString &line : run.standardOutput.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        if (finding.match(line).hasMatch())
            lines.append(line);
    return lines;
}

QString summaryLine(const SkinTest::ProgramRun &run)
{
    const QStringList lines = run.standardOutput.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    return lines.isEmpty() ? QString() : lines.last();
}

} // namespace

class Lint : public QObject
{
    Q_OBJECT

    SkinTest::ProgramRun m_broken;

private slots:
    void initTestCase()
    {
        m_broken = lint({QStringLiteral("--sheets"), fixtures(QStringLiteral("broken"))});
        QVERIFY2(m_broken.standardError.isEmpty(), qPrintable(m_broken.standardError));
    }

    void findings_data()
    {
        QTest::addColumn<QString>("location");  // "Sheet.qss:LINE: severity"
        QTest::addColumn<QString>("says");
        QTest::newRow("misspelled toolkit class")
            << "ToolkitClass.qss:7: error" << "no class QuorGUIToolkit--CPushButon (did you mean QuorGUIToolkit--CPushButton?)";
        QTest::newRow("unresolved url")
            << "Url.qss:4: error" << ":/QuorGUIToolkit/Button/Images/Button/ButtonMissing.png resolves in neither collection";
        QTest::newRow("misspelled family")
            << "Family.qss:4: error" << "the skin has no family :/QuorGUIToolkit/Gauge";
        QTest::newRow("unknown qproperty") << "Property.qss:5: error" << "has no property m_pmNothing";
        QTest::newRow("missing brace") << "Brace.qss:2: error" << "never closed";
        QTest::newRow("declaration without colon") << "Declaration.qss:4: error" << "\"color #FFFFFF\": Qt skips it";
        QTest::newRow("unknown pseudo-state") << "PseudoState.qss:7: error" << "no pseudo-state :hovered";
        QTest::newRow("unknown sub-control") << "SubControl.qss:7: error" << "no sub-control ::indicater";
        QTest::newRow("unknown property")
            << "CssProperty.qss:5: error" << "Qt's style-sheet engine knows no property colour and skips it";
        QTest::newRow("contrast below 3:1")
            << "Contrast.qss:5: warning" << "text #808080 on #707070 has a contrast ratio of";
        QTest::newRow("rgb with a fourth value")
            << "ProgressBar.qss:6: warning" << "Specified color without alpha value but alpha given";
    }

    void findings()
    {
        QFETCH(QString, location);
        QFETCH(QString, says);
        const QStringList lines = findingLines(m_broken);
        const QStringList found = lines.filter(QRegularExpression(QStringLiteral("^") + QRegularExpression::escape(location + QStringLiteral(": "))));
        QVERIFY2(found.size() == 1, qPrintable(QStringLiteral("%1 reported %2 times in:\n%3")
                                                   .arg(location).arg(found.size()).arg(lines.join(QLatin1Char('\n')))));
        QVERIFY2(found.first().contains(says), qPrintable(found.first()));
    }

    // One finding per fixture, no more: the clean rules around each fault
    // raise nothing.
    void nothingElseInTheFixtures()
    {
        QCOMPARE(findingLines(m_broken).size(), 11);
        QCOMPARE(summaryLine(m_broken), QStringLiteral("9 errors, 2 warnings in 11 sheets"));
        QCOMPARE(m_broken.exitCode, 1);
    }

    void collectionFindings_data()
    {
        QTest::addColumn<QString>("file");      // below the repository: the one copied and edited
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("finding");   // "severity: message" as the lint prints it
        QTest::newRow("image size")
            << "inventory/Resources.tsv" << "Images/Button/Button.png\tpng-rgba8\t87x27"
            << "Images/Button/Button.png\tpng-rgba8\t88x27" << "error: Images/Button/Button.png: is 87x27, its line says 88x27";
        QTest::newRow("unused image")
            << "Qss/QuorGUIToolkit/Bar.qss" << "Toolbar/Images/Toolbar/ToolBtnHover.png"
            << "Button/Images/Button/ButtonHover.png"
            << "warning: Images/Toolbar/ToolBtnHover.png: no sheet names it and its line does not say the host loads it";
    }

    // The checks of the collections against the inventory: the skin's own
    // sheets and list, one of them copied and changed.
    void collectionFindings()
    {
        QFETCH(QString, file);
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QString, finding);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QDir sheets(SkinTest::sourceDir() + QStringLiteral("/Qss/QuorGUIToolkit"));
        for (const QString &name : sheets.entryList({QStringLiteral("*.qss")}, QDir::Files))
            QVERIFY(QFile::copy(sheets.filePath(name), folder.filePath(name)));
        const QString inventory = folder.filePath(QStringLiteral("Resources.tsv"));
        QVERIFY(QFile::copy(SkinTest::sourceDir() + QStringLiteral("/inventory/Resources.tsv"), inventory));
        const QStringList arguments = {QStringLiteral("--sheets"), folder.path(), QStringLiteral("--inventory"), inventory};
        const QStringList before = findingLines(lint(arguments));
        const QString changed = file.startsWith(QLatin1String("inventory/")) ? inventory : folder.filePath(QFileInfo(file).fileName());
        QFile edited(changed);
        QVERIFY(edited.open(QIODevice::ReadOnly));
        QByteArray text = edited.readAll();
        edited.close();
        QVERIFY2(text.count(from.toUtf8()) == 1, qPrintable(from));
        text.replace(from.toUtf8(), to.toUtf8());
        QVERIFY(edited.open(QIODevice::WriteOnly | QIODevice::Truncate));
        edited.write(text);
        edited.close();

        // Exactly one finding more than the skin's own.
        const SkinTest::ProgramRun run = lint(arguments);
        QStringList added = findingLines(run);
        for (const QString &line : before)
            added.removeOne(line);
        QVERIFY2(added.size() == 1 && added.first().contains(QStringLiteral(": ") + finding),
                 qPrintable(QStringLiteral("expected one new \"%1\", found:\n%2%3").arg(finding, added.join(QLatin1Char('\n')), run.standardError)));
    }

    void cleanSheetExitsZero()
    {
        const SkinTest::ProgramRun run = lint({QStringLiteral("--sheets"), fixtures(QStringLiteral("clean"))});
        QCOMPARE(run.standardOutput, QStringLiteral("0 errors, 0 warnings in 1 sheet\n"));
        QCOMPARE(run.exitCode, 0);
    }

    // The rgb() form is worth a warning, not a failure.
    void warningAloneExitsZero()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        QVERIFY(QFile::copy(fixtures(QStringLiteral("broken/ProgressBar.qss")), folder.filePath(QStringLiteral("ProgressBar.qss"))));
        const SkinTest::ProgramRun run = lint({QStringLiteral("--sheets"), folder.path()});
        QCOMPARE(summaryLine(run), QStringLiteral("0 errors, 1 warning in 1 sheet"));
        QCOMPARE(run.exitCode, 0);
    }

    // The built skin: its sheets, the images they name, the collections
    // against the inventory.
    void skinHasNoErrors()
    {
        const SkinTest::ProgramRun run = lint({});
        QVERIFY2(run.exitCode == 0, qPrintable(run.standardOutput + run.standardError));
        QVERIFY2(summaryLine(run).startsWith(QStringLiteral("0 errors, ")), qPrintable(summaryLine(run)));
        const int sheets = SkinTest::sheetInventory().size();
        QVERIFY2(summaryLine(run).endsWith(QStringLiteral(" in %1 sheets").arg(sheets)), qPrintable(summaryLine(run)));
    }

    void pluginOption()
    {
        const SkinTest::ProgramRun run = lint({QStringLiteral("--plugin"), SkinTest::pluginFile()});
        QCOMPARE(run.exitCode, 0);
        const SkinTest::ProgramRun missing = lint({QStringLiteral("--plugin"), QStringLiteral("/nonexistent/libSkin.so")});
        QCOMPARE(missing.exitCode, 1);
        QVERIFY2(missing.standardError.contains(QLatin1String("no skin plugin")), qPrintable(missing.standardError));
    }
};

QTEST_MAIN(Lint)
#include "tst_lint.moc"
