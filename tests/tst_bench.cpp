// The benchmark checks itself: a short run prints no Qt warning, every ratio
// it reports is the two measurements beside it divided, every gallery page
// and the mixed set have their rows, and --high-density measures each plugin
// in a process of its own.

#include "GalleryPageTitles.h"
#include "SkinTestSupport.h"
#include "ToolRuns.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>

namespace {

SkinTest::ProgramRun bench(const QStringList &arguments)
{
    return SkinTest::runProgram(QStringLiteral(CORVETH_BENCH), arguments, 240000);
}

// The fields of one CSV line, quotes as the benchmark writes them.
QStringList csvFields(const QString &line)
{
    QStringList fields;
    QString field;
    bool quoted = false;
    for (int i = 0; i < line.size(); ++i) {
        const QChar c = line.at(i);
        if (quoted) {
            if (c == QLatin1Char('"') && i + 1 < line.size() && line.at(i + 1) == QLatin1Char('"')) {
                field += c;
                ++i;
            } else if (c == QLatin1Char('"')) {
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == QLatin1Char('"')) {
            quoted = true;
        } else if (c == QLatin1Char(',')) {
            fields.append(field);
            field.clear();
        } else {
            field += c;
        }
    }
    fields.append(field);
    return fields;
}

struct Row
{
    QString name;
    double ratio, low, high, numerator, denominator;
    QString unit;
};

QVector<Row> csvRows(const QByteArray &csv, QString *problem)
{
    QVector<Row> rows;
    const QStringList lines = QString::fromUtf8(csv).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    const QString header = QStringLiteral("figure,median,min,max,fastest,measured against,numerator,denominator,unit,note");
    if (lines.value(0) != header) {
        *problem = QStringLiteral("the CSV's header is \"%1\", not \"%2\"").arg(lines.value(0), header);
        return {};
    }
    for (const QString &line : lines.mid(1)) {
        const QStringList f = csvFields(line);
        if (f.size() != 10) {
            *problem = QStringLiteral("a CSV line of %1 fields: %2").arg(f.size()).arg(line);
            return {};
        }
        rows.append({f[0], f[1].toDouble(), f[2].toDouble(), f[3].toDouble(), f[6].toDouble(), f[7].toDouble(), f[8]});
    }
    return rows;
}

// What a run may print on its error stream: the section it is in and each
// figure as it comes. Any other line is a message of Qt's or of the bench.
QStringList unexpectedLines(const QString &standardError)
{
    static const QRegularExpression progress(QStringLiteral("^(loading|styling|high density|  .+: \\d+\\.\\d\\d)$"));
    QStringList lines;
    for (const QString &line : standardError.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        if (!progress.match(line).hasMatch())
            lines.append(line);
    return lines;
}

// Every row's ratio is its numerator over its denominator, as far as the
// CSV's digits tell, and lies within its pairs' spread.
QString ratioFaults(const QVector<Row> &rows)
{
    QStringList faults;
    for (const Row &row : rows) {
        const double divided = row.numerator / row.denominator;
        // Numerator and denominator carry one decimal, the ratio four.
        const double slack = 0.0001 + divided * (0.05 / row.numerator + 0.05 / row.denominator);
        if (!(row.numerator > 0 && row.denominator > 0) || std::abs(row.ratio - divided) > slack)
            faults.append(QStringLiteral("%1: %2 beside %3 %4 / %5 %4 = %6")
                              .arg(row.name).arg(row.ratio).arg(row.numerator).arg(row.unit).arg(row.denominator).arg(divided));
        else if (row.low > 0 && (row.ratio < row.low - 1e-4 || row.ratio > row.high + 1e-4))
            faults.append(QStringLiteral("%1: %2 outside its pairs' %3 to %4").arg(row.name).arg(row.ratio).arg(row.low).arg(row.high));
    }
    return faults.join(QLatin1Char('\n'));
}

// Runs the benchmark with `arguments`, its figures written to a CSV file, and
// reads them into `rows` (and its printed table into `table`, when given); an
// empty string, or why the run cannot be trusted (it failed, it printed a Qt
// remark, or its CSV does not read).
QString runForRows(const QStringList &arguments, QVector<Row> *rows, QString *table = nullptr)
{
    QTemporaryDir folder;
    const QString csv = folder.filePath(QStringLiteral("figures.csv"));
    const SkinTest::ProgramRun run = bench(arguments + QStringList{QStringLiteral("--csv"), csv});
    if (run.exitCode != 0)
        return run.standardError;
    if (table)
        *table = run.standardOutput;
    const QStringList unexpected = unexpectedLines(run.standardError);
    if (!unexpected.isEmpty())
        return QStringLiteral("the run printed:\n") + unexpected.join(QLatin1Char('\n'));
    QString problem;
    *rows = csvRows(SkinTest::readBytes(csv), &problem);
    return problem;
}

} // namespace

class Bench : public QObject
{
    Q_OBJECT

private slots:
    // One pair of each of the smallest sets: the run is quiet, each ratio is
    // its own figures divided, and each set has its three rows.
    void shortRunChecksItself()
    {
        QVector<Row> rows;
        QString printed;
        const QString problem =
            runForRows({QStringLiteral("--runs"), QStringLiteral("1"), QStringLiteral("--smallest")}, &rows, &printed);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        const QString faults = ratioFaults(rows);
        QVERIFY2(faults.isEmpty(), qPrintable(faults));

        // The timed rows: loading, each page, the mixed set; then the payload.
        QStringList expected = {QStringLiteral("load, root object, name, unload"),
                                QStringLiteral("the same, reading one sheet and one image")};
        const QStringList sets = SkinTest::galleryPageTitles() << QStringLiteral("100 mixed widgets");
        for (const QString &set : sets)
            for (const char *cost : {": apply and polish", ": first paint", ": apply again"})
                expected.append(set + QLatin1String(cost));
        QStringList timed;
        double payload = 0;
        for (const Row &row : rows) {
            if (row.name.startsWith(QLatin1String("payload: "))) {
                QCOMPARE(row.unit, QStringLiteral("bytes"));
                payload += row.ratio;
            } else {
                QCOMPARE(row.unit, QStringLiteral("us"));
                timed.append(row.name);
            }
        }
        const QString difference = SkinTest::listDifference(timed, expected);
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
        QVERIFY2(std::abs(payload - 1) < 0.001, qPrintable(QString::number(payload)));

        // The printed table says what the CSV says.
        const QStringList table = printed.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(table.size(), rows.size() + 1);
        for (int i = 0; i < rows.size(); ++i) {
            const QString &line = table.at(i + 1);
            QVERIFY2(line.startsWith(rows[i].name + QLatin1Char(' ')), qPrintable(line));
            // Two decimals there, four in the CSV.
            const QString ratio = line.mid(rows[i].name.size()).simplified().section(QLatin1Char(' '), 0, 0);
            QVERIFY2(std::abs(ratio.toDouble() - rows[i].ratio) <= 0.00501, qPrintable(line));
        }
    }

    // Each plugin measured alone in a process: what one such process prints.
    void onePluginInItsProcess()
    {
        const SkinTest::ProgramRun run = bench({QStringLiteral("--measure-plugin"), SkinTest::pluginFile()});
        QVERIFY2(run.exitCode == 0, qPrintable(run.standardError));
        QVERIFY2(run.standardError.isEmpty(), qPrintable(run.standardError));
        static const QRegularExpression figures(QStringLiteral("^load \\d+\\.\\d\nstyling \\d+\\.\\d\n$"));
        QVERIFY2(figures.match(run.standardOutput).hasMatch(), qPrintable(run.standardOutput));
    }

    // The default build's plugin against itself: the pairs' spread is
    // reported and each ratio is its two figures divided.
    void highDensityInPairsOfProcesses()
    {
        QVector<Row> rows;
        const QString problem = runForRows({QStringLiteral("--runs"), QStringLiteral("2"), QStringLiteral("--high-density"),
                                            SkinTest::pluginFile()}, &rows);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        QCOMPARE(rows.size(), 2);
        const QString faults = ratioFaults(rows);
        QVERIFY2(faults.isEmpty(), qPrintable(faults));
        for (const Row &row : rows)
            QVERIFY2(row.low > 0 && row.low <= row.high, qPrintable(row.name));
    }
};

QTEST_GUILESS_MAIN(Bench)
#include "tst_bench.moc"
