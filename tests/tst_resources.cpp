// The two resource collections as the host reads them: every path of the
// inventory, exactly as spelled, with the bytes of its source file, stored by
// the compression rule.

#include "SkinHost.h"
#include "SkinTestSupport.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QResource>
#include <QSet>
#include <QtTest>

namespace {

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The other spellings a careless host or sheet might use.
QStringList wrongCaseVariants(const QString &path)
{
    QStringList variants;
    QString flipped = path;
    if (flipped.startsWith(QLatin1String(":/QuorGUIToolkit/")))
        variants << QStringLiteral(":/QuorGUIToolKit/") + path.mid(17);
    else if (flipped.startsWith(QLatin1String(":/QuorGUIToolKit/")))
        variants << QStringLiteral(":/QuorGUIToolkit/") + path.mid(17);
    variants << path.toLower() << path.toUpper();
    variants.removeAll(path);
    return variants;
}

void addInventoryRows(const QVector<SkinTest::ResourceEntry> &entries)
{
    for (const SkinTest::ResourceEntry &entry : entries)
        QTest::newRow(qPrintable(entry.resourcePath)) << entry.resourcePath << entry.sourceFile;
}

} // namespace

class Resources : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        SkinTest::host();
    }

    void everyFileResolves_data()
    {
        QTest::addColumn<QString>("resourcePath");
        QTest::addColumn<QString>("sourceFile");
        addInventoryRows(SkinTest::imageInventory());
        addInventoryRows(SkinTest::sheetInventory());
    }

    // Each path resolves to its source file's bytes; no other spelling does.
    void everyFileResolves()
    {
        QFETCH(QString, resourcePath);
        QFETCH(QString, sourceFile);
        QVERIFY2(QFileInfo::exists(sourceFile), qPrintable(sourceFile));
        QVERIFY(QFile::exists(resourcePath));
        QCOMPARE(readAll(resourcePath), readAll(sourceFile));
        for (const QString &variant : wrongCaseVariants(resourcePath))
            QVERIFY2(!QFile::exists(variant), qPrintable(variant));
        // No language or country variants: every locale finds the one file.
        for (const QLocale &locale : {QLocale(QLocale::German, QLocale::Germany), QLocale(QLocale::Chinese, QLocale::China)}) {
            QResource localised(resourcePath, locale);
            QVERIFY(localised.isValid());
            QCOMPARE(localised.uncompressedData(), QResource(resourcePath).uncompressedData());
        }
    }

    void storageRule_data()
    {
        everyFileResolves_data();
    }

    // Stored compressed exactly when zlib at level 6 saves at least 70 %,
    // counting the 4-byte length in front of the stream.
    void storageRule()
    {
        QFETCH(QString, resourcePath);
        QFETCH(QString, sourceFile);
        const QByteArray data = readAll(sourceFile);
        bool expectCompressed = false;
        if (!data.isEmpty()) {
            const QByteArray compressed = qCompress(data, 6);
            const int saving = int(100.0 * (data.size() - compressed.size()) / data.size());
            expectCompressed = saving >= 70;
        }
        QResource resource(resourcePath);
        QVERIFY(resource.isValid());
        const QResource::Compression stored = resource.compressionAlgorithm();
        QVERIFY(stored == QResource::NoCompression || stored == QResource::ZlibCompression);
        QCOMPARE(stored == QResource::ZlibCompression, expectCompressed);
        QCOMPARE(resource.uncompressedSize(), qint64(data.size()));
    }

    // The collection descriptions list every file of the tree and nothing else.
    void descriptionsCoverTheTree()
    {
        QSet<QString> listed;
        for (const auto &entry : SkinTest::imageInventory() + SkinTest::sheetInventory())
            listed.insert(QFileInfo(entry.sourceFile).canonicalFilePath());
        QStringList unlisted;
        for (const QString &root : {QStringLiteral("/Images"), QStringLiteral("/Qss/QuorGUIToolkit")}) {
            QDirIterator it(SkinTest::sourceDir() + root, QDir::Files, QDirIterator::Subdirectories);
            while (it.hasNext()) {
                const QString file = it.next();
                if (!file.endsWith(QLatin1String(".qrc")) && !listed.contains(QFileInfo(file).canonicalFilePath()))
                    unlisted.append(file);
            }
        }
        QVERIFY2(unlisted.isEmpty(), qPrintable(unlisted.join(QLatin1Char('\n'))));
    }

    void pathSchemes_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("resolves");
        QTest::newRow("sheet") << ":/QuorGUIToolKit/Qss/Qss/QuorGUIToolkit/Widget.qss" << true;
        QTest::newRow("sheet, lower-case k first") << ":/QuorGUIToolkit/Qss/Qss/QuorGUIToolkit/Widget.qss" << false;
        QTest::newRow("sheet, capital K last") << ":/QuorGUIToolKit/Qss/Qss/QuorGUIToolKit/Widget.qss" << false;
        QTest::newRow("image") << ":/QuorGUIToolkit/Button/Images/Button/ConfigButton.png" << true;
        QTest::newRow("image, capital K") << ":/QuorGUIToolKit/Button/Images/Button/ConfigButton.png" << false;
        QTest::newRow("image directory") << ":/QuorGUIToolkit/Button/Images/Button" << true;
        QTest::newRow("empty sheet") << ":/QuorGUIToolKit/Qss/Qss/QuorGUIToolkit/BaseCentralWidget.qss" << true;
    }

    void pathSchemes()
    {
        QFETCH(QString, path);
        QFETCH(bool, resolves);
        QCOMPARE(QFileInfo::exists(path), resolves);
    }

    void emptySheetReadsAsEmpty()
    {
        QFile file(SkinHost::sheetPath(QStringLiteral("BaseCentralWidget.qss")));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.size(), qint64(0));
        QVERIFY(file.readAll().isEmpty());
    }

    // The only roots are the two collections' own.
    void collectionRoots()
    {
        const QStringList images = QDir(QStringLiteral(":/QuorGUIToolkit")).entryList();
        QVERIFY(!images.isEmpty());
        QVERIFY(!images.contains(QStringLiteral("Qss")));
        QCOMPARE(QDir(QStringLiteral(":/QuorGUIToolKit")).entryList(), QStringList({QStringLiteral("Qss")}));
        QCOMPARE(QDir(QStringLiteral(":/QuorGUIToolKit/Qss")).entryList(), QStringList({QStringLiteral("Qss")}));
    }

    void sheetsAreAsciiWithCrLf_data()
    {
        QTest::addColumn<QString>("resourcePath");
        QTest::addColumn<QString>("sourceFile");
        addInventoryRows(SkinTest::sheetInventory());
    }

    // Line ends are CRLF and every byte outside comments is ASCII.
    void sheetsAreAsciiWithCrLf()
    {
        QFETCH(QString, resourcePath);
        const QByteArray text = readAll(resourcePath);
        const bool lineFeedsOnly = resourcePath.endsWith(QLatin1String("/Tree.qss"));
        bool inComment = false;
        for (int i = 0; i < text.size(); ++i) {
            const char c = text[i];
            if (!inComment && c == '/' && i + 1 < text.size() && text[i + 1] == '*')
                inComment = true;
            else if (inComment && c == '*' && i + 1 < text.size() && text[i + 1] == '/')
                inComment = false;
            if (!inComment)
                QVERIFY2(uchar(c) < 0x80, qPrintable(QStringLiteral("non-ASCII byte at %1").arg(i)));
            if (c == '\n') {
                const bool crBefore = i > 0 && text[i - 1] == '\r';
                QVERIFY2(crBefore != lineFeedsOnly, qPrintable(QStringLiteral("wrong line end at byte %1").arg(i)));
            } else if (c == '\r') {
                QVERIFY2(i + 1 < text.size() && text[i + 1] == '\n', "lone CR");
            }
        }
        QVERIFY(text.isEmpty() || text.endsWith('\n'));
    }
};

QTEST_GUILESS_MAIN(Resources)
#include "tst_resources.moc"
