// The README is a front page over the guides in docs/: every link of it and
// of the guides reaches a file (and a heading) that is there, it shows every
// picture of docs/pictures and links every guide, and the pictures are the
// gallery's pages as it renders them now (under Qt 5, whose rendering they
// are): a picture that differs, is missing or has another size is named.

#include "SkinTestSupport.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const QString pictureFolder = QStringLiteral(CORVETH_SOURCE_DIR "/docs/pictures");

QString readText(const QString &file)
{
    QFile in(file);
    return in.open(QIODevice::ReadOnly | QIODevice::Text) ? QString::fromUtf8(in.readAll()) : QString();
}

SkinTest::ProgramRun frontPictures(const QStringList &arguments)
{
    return SkinTest::runProgram(QStringLiteral(CORVETH_FRONT_PICTURES), arguments, 120000);
}

// A heading's anchor as the Markdown renderers write it: lower case, spaces
// to hyphens, everything but letters, digits, hyphens and underscores gone.
QString anchorOf(const QString &heading)
{
    QString anchor;
    for (const QChar c : heading.trimmed().toLower()) {
        if (c.isLetterOrNumber() || c == QLatin1Char('-') || c == QLatin1Char('_'))
            anchor += c;
        else if (c == QLatin1Char(' '))
            anchor += QLatin1Char('-');
    }
    return anchor;
}

QStringList anchorsOf(const QString &text)
{
    QStringList anchors;
    static const QRegularExpression heading(QStringLiteral("^#+ (.+)$"), QRegularExpression::MultilineOption);
    bool inCode = false;
    for (const QString &line : text.split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1String("```")))
            inCode = !inCode;
        const QRegularExpressionMatch match = heading.match(line);
        if (!inCode && match.hasMatch())
            anchors.append(anchorOf(match.captured(1)));
    }
    return anchors;
}

// The Markdown files of the front page and the guides, relative to the tree.
QStringList documents()
{
    QStringList files{QStringLiteral("README.md")};
    for (const QString &name : QDir(QStringLiteral(CORVETH_SOURCE_DIR "/docs")).entryList({QStringLiteral("*.md")}, QDir::Files, QDir::Name))
        files.append(QStringLiteral("docs/") + name);
    return files;
}

// Every link target of a document outside its code blocks: "docs/x.md#y".
QStringList linksOf(const QString &text)
{
    QStringList links;
    static const QRegularExpression link(QStringLiteral("\\]\\(([^)\\s]+)\\)"));
    bool inCode = false;
    for (const QString &line : text.split(QLatin1Char('\n'))) {
        if (line.trimmed().startsWith(QLatin1String("```")))
            inCode = !inCode;
        if (inCode)
            continue;
        for (auto it = link.globalMatch(line); it.hasNext();)
            links.append(it.next().captured(1));
    }
    return links;
}

} // namespace

class FrontPage : public QObject
{
    Q_OBJECT

private slots:
    // Each relative link reaches a file of the tree, and a heading of it
    // where it names one.
    void linksReachWhatIsThere()
    {
        QStringList broken;
        int checked = 0;
        for (const QString &document : documents()) {
            const QString folder = QFileInfo(QStringLiteral(CORVETH_SOURCE_DIR "/") + document).absolutePath();
            const QString text = readText(QStringLiteral(CORVETH_SOURCE_DIR "/") + document);
            for (const QString &link : linksOf(text)) {
                if (link.contains(QLatin1String("://")))
                    continue;
                ++checked;
                const QString path = link.section(QLatin1Char('#'), 0, 0);
                const QString anchor = link.contains(QLatin1Char('#')) ? link.section(QLatin1Char('#'), 1) : QString();
                const QString target = path.isEmpty() ? QStringLiteral(CORVETH_SOURCE_DIR "/") + document
                                                      : QDir(folder).absoluteFilePath(path);
                if (!QFileInfo::exists(target))
                    broken.append(QStringLiteral("%1: %2 (no such file)").arg(document, link));
                else if (!anchor.isEmpty() && !anchorsOf(readText(target)).contains(anchor))
                    broken.append(QStringLiteral("%1: %2 (no such heading)").arg(document, link));
            }
        }
        QVERIFY(checked > 10);
        QVERIFY2(broken.isEmpty(), qPrintable(broken.join(QLatin1Char('\n'))));
    }

    // The front page shows every picture and links every guide.
    void frontPageShowsThePicturesAndLinksTheGuides()
    {
        const QStringList links = linksOf(readText(QStringLiteral(CORVETH_SOURCE_DIR "/README.md")));
        QStringList wanted;
        for (const QString &picture : QDir(pictureFolder).entryList({QStringLiteral("*.png")}, QDir::Files, QDir::Name))
            wanted.append(QStringLiteral("docs/pictures/") + picture);
        QVERIFY(wanted.size() >= 2);
        for (const QString &document : documents())
            if (document != QLatin1String("README.md"))
                wanted.append(document);
        for (const QString &target : qAsConst(wanted))
            QVERIFY2(links.contains(target), qPrintable(QStringLiteral("README.md does not link %1").arg(target)));
    }

    // The pictures are the pages as the gallery renders them now.
    void picturesAreCurrent()
    {
#if QT_VERSION_MAJOR != 5
        QSKIP("the pictures are Qt 5's rendering; Qt 6 draws text differently");
#endif
        const SkinTest::ProgramRun run = frontPictures({QStringLiteral("--check"), pictureFolder});
        QVERIFY2(run.exitCode == 0, qPrintable(run.standardError));
    }

    // Each way a picture can go stale, planted in a copy: named, exit 1.
    void aStalePictureIsNamed_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("named");
        QTest::newRow("a pixel changed") << "pixel" << "buttons.png: 1 pixels differ from the gallery's page 02-buttons.png, the first at (3, 2)";
        QTest::newRow("another size") << "size" << "buttons.png: 685x287, the gallery's page 02-buttons.png is 685x288";
        QTest::newRow("missing") << "missing" << "buttons.png: missing or unreadable";
    }

    void aStalePictureIsNamed()
    {
#if QT_VERSION_MAJOR != 5
        QSKIP("the pictures are Qt 5's rendering; Qt 6 draws text differently");
#endif
        QFETCH(QString, change);
        QFETCH(QString, named);
        QTemporaryDir copy;
        QVERIFY(copy.isValid());
        for (const QString &picture : QDir(pictureFolder).entryList({QStringLiteral("*.png")}, QDir::Files))
            QVERIFY(QFile::copy(QDir(pictureFolder).filePath(picture), copy.filePath(picture)));
        const QString planted = copy.filePath(QStringLiteral("buttons.png"));
        QImage image(planted);
        QVERIFY(!image.isNull());
        QVERIFY(QFile::remove(planted));
        if (change == QLatin1String("pixel")) {
            image = image.convertToFormat(QImage::Format_RGB32);
            image.setPixel(3, 2, image.pixel(3, 2) ^ 0x000101);
            QVERIFY(image.save(planted));
        } else if (change == QLatin1String("size")) {
            QVERIFY(image.copy(0, 0, image.width(), image.height() - 1).save(planted));
        }
        const SkinTest::ProgramRun run = frontPictures({QStringLiteral("--check"), copy.path()});
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.standardError.contains(named), qPrintable(run.standardError));
        QVERIFY2(run.standardError.contains(QStringLiteral("1 of 3 pictures differ")), qPrintable(run.standardError));
    }

    void badCommandLinesAreRefused_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("reason");
        QTest::newRow("nothing to do") << QStringList() << 1 << "give one of --out FOLDER and --check FOLDER";
        QTest::newRow("both") << QStringList{"--out", "/tmp/a", "--check", "/tmp/b"} << 1 << "give one of";
        QTest::newRow("a stray argument") << QStringList{"--check", pictureFolder, "extra"} << 1 << "extra";
        QTest::newRow("an empty folder name") << QStringList{"--check", ""} << 1 << "--check takes a value, not an empty one";
        QTest::newRow("no gallery") << QStringList{"--check", pictureFolder, "--gallery", "/nonexistent/gallery"} << 2
                                    << "cannot run the gallery /nonexistent/gallery";
        QTest::newRow("no folder to check") << QStringList{"--check", "/nonexistent/pictures"} << 2
                                            << "no folder /nonexistent/pictures to check";
    }

    void badCommandLinesAreRefused()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, reason);
        const SkinTest::ProgramRun run = frontPictures(arguments);
        QCOMPARE(run.exitCode, exitCode);
        QVERIFY2(run.standardError.contains(reason), qPrintable(run.standardError));
        QCOMPARE(run.standardError.trimmed().count(QLatin1Char('\n')) <= 1, true);
    }
};

QTEST_GUILESS_MAIN(FrontPage)
#include "tst_frontpage.moc"
