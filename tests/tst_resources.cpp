// The two resource collections as the host reads them: every path of the
// inventory, exactly as spelled, with the bytes of its source file, stored by
// the compression rule.

#include "SkinHost.h"
#include "SkinTestSupport.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QPluginLoader>
#include <QResource>
#include <QSet>
#include <QXmlStreamReader>
#include <QHash>
#include <QtTest>

#include <dlfcn.h>

#include <string>
#include <utility>
#include <vector>

// The format version of every collection registered while this program runs,
// as the registering code hands it to Qt Core, by the library that registers
// it: this program exports its own qRegisterResourceData, which libraries
// loaded after it bind to, and which passes each call on to Qt Core's.
// Qt's own libraries register theirs before this program's statics exist,
// hence the holder made on first use.
static std::vector<std::pair<std::string, int>> &registeredFormatVersions()
{
    static std::vector<std::pair<std::string, int>> registrations;
    return registrations;
}

// The skin's registrations and unregistrations in the order they happen:
// "register images", "register sheets", ... Which collection a call
// registered is told by what resolves once it returns; an unregistration
// names the collection its tree pointer registered.
static std::vector<std::string> &skinCollectionEvents()
{
    static std::vector<std::string> events;
    return events;
}

static void noteCollection(bool registering, const char *library, const unsigned char *tree)
{
    static std::vector<std::pair<const unsigned char *, std::string>> collections;
    const QString skin = QFileInfo(SkinTest::pluginFile()).canonicalFilePath();
    if (skin.isEmpty() || QFileInfo(QString::fromLocal8Bit(library)).canonicalFilePath() != skin)
        return;
    std::string name;
    if (registering) {
        // What this registration added to what resolved before it.
        const bool sheets = QFileInfo::exists(QStringLiteral(":/QuorGUIToolKit/Qss/Qss/QuorGUIToolkit/Widget.qss"));
        const bool images = QFileInfo::exists(QStringLiteral(":/QuorGUIToolkit/Button/Images/Button/Button.png"));
        bool sheetsBefore = false, imagesBefore = false;
        for (const auto &known : collections) {
            sheetsBefore = sheetsBefore || known.second == "sheets";
            imagesBefore = imagesBefore || known.second == "images";
        }
        name = sheets && !sheetsBefore && !(images && !imagesBefore) ? "sheets"
               : images && !imagesBefore && !(sheets && !sheetsBefore) ? "images" : "unknown";
        collections.emplace_back(tree, name);
    } else {
        name = "unknown";
        for (auto it = collections.begin(); it != collections.end(); ++it)
            if (it->first == tree) {
                name = it->second;
                collections.erase(it);
                break;
            }
    }
    skinCollectionEvents().push_back((registering ? "register " : "unregister ") + name);
}

bool qRegisterResourceData(int version, const unsigned char *tree, const unsigned char *names,
                           const unsigned char *data)
{
    Dl_info caller{};
    registeredFormatVersions().emplace_back(
        dladdr(__builtin_return_address(0), &caller) && caller.dli_fname ? caller.dli_fname : "", version);
    using Register = bool (*)(int, const unsigned char *, const unsigned char *, const unsigned char *);
    static const auto qtCoreRegister =
        reinterpret_cast<Register>(dlsym(RTLD_NEXT, "_Z21qRegisterResourceDataiPKhS0_S0_"));
    const bool registered = qtCoreRegister && qtCoreRegister(version, tree, names, data);
    noteCollection(true, caller.dli_fname ? caller.dli_fname : "", tree);
    return registered;
}

bool qUnregisterResourceData(int version, const unsigned char *tree, const unsigned char *names,
                             const unsigned char *data)
{
    Dl_info caller{};
    dladdr(__builtin_return_address(0), &caller);
    using Unregister = bool (*)(int, const unsigned char *, const unsigned char *, const unsigned char *);
    static const auto qtCoreUnregister =
        reinterpret_cast<Unregister>(dlsym(RTLD_NEXT, "_Z23qUnregisterResourceDataiPKhS0_S0_"));
    const bool unregistered = qtCoreUnregister && qtCoreUnregister(version, tree, names, data);
    noteCollection(false, caller.dli_fname ? caller.dli_fname : "", tree);
    return unregistered;
}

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

// Every file below the two collection roots, as the host sees them.
QSet<QString> servedPaths()
{
    QSet<QString> paths;
    for (const QString &root : {QStringLiteral(":/QuorGUIToolkit"), QStringLiteral(":/QuorGUIToolKit")}) {
        QDirIterator it(root, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            paths.insert(it.next());
    }
    return paths;
}

// The format name and size a served file's own bytes declare, in the
// inventory's terms: PNG from its IHDR chunk, GIF from its screen descriptor,
// SVG from its root element.
QString declaredFormat(const QByteArray &data, QSize *size, QString *viewBox)
{
    auto bigEndian = [&](int at) {
        return (uchar(data[at]) << 24) | (uchar(data[at + 1]) << 16) | (uchar(data[at + 2]) << 8) | uchar(data[at + 3]);
    };
    if (data.startsWith("\x89PNG\r\n\x1a\n") && data.size() > 29) {
        *size = QSize(int(bigEndian(16)), int(bigEndian(20)));
        static const QHash<int, QString> types = {{0, QStringLiteral("grey")}, {2, QStringLiteral("rgb")},
                                                  {3, QStringLiteral("indexed")}, {4, QStringLiteral("greya")},
                                                  {6, QStringLiteral("rgba")}};
        return QStringLiteral("png-%1%2%3").arg(types.value(uchar(data[25]), QStringLiteral("?"))).arg(int(uchar(data[24])))
            .arg(data[28] ? QStringLiteral("-interlaced") : QString());
    }
    if (data.startsWith("GIF89a") && data.size() > 10) {
        *size = QSize(uchar(data[6]) | (uchar(data[7]) << 8), uchar(data[8]) | (uchar(data[9]) << 8));
        return QStringLiteral("gif");
    }
    QXmlStreamReader xml(data);
    while (!xml.atEnd() && !xml.isStartElement())
        xml.readNext();
    if (xml.name() == QLatin1String("svg")) {
        const QXmlStreamAttributes a = xml.attributes();
        *size = QSize(a.value(QLatin1String("width")).toString().remove(QLatin1String("px")).toInt(),
                      a.value(QLatin1String("height")).toString().remove(QLatin1String("px")).toInt());
        *viewBox = a.value(QLatin1String("viewBox")).toString().simplified();
        return QStringLiteral("svg");
    }
    return data.contains("\r\n") || data.isEmpty() ? QStringLiteral("qss-crlf") : QStringLiteral("qss-lf");
}

void addInventoryRows(const QVector<SkinTest::ResourceEntry> &entries)
{
    for (const SkinTest::ResourceEntry &entry : entries)
        QTest::newRow(qPrintable(entry.resourcePath)) << entry.resourcePath << entry.sourceFile;
}

// The line ends the inventory gives a sheet.
QString declaredLineEnds(const QString &resourcePath)
{
    for (const auto &entry : SkinTest::sheetInventory())
        if (entry.resourcePath == resourcePath)
            return entry.line.format;
    return {};
}

} // namespace

class Resources : public QObject
{
    Q_OBJECT

private slots:
    // The image collection registers before the sheets that name its
    // pictures, and unregisters after them, at the library's unload. Run
    // first, with a loader of its own that unloads the library, before the
    // host of the other cases loads it for the rest of the run.
    void registersImagesThenSheets()
    {
        skinCollectionEvents().clear();
        {
            QPluginLoader loader(SkinTest::pluginFile());
            loader.setLoadHints(QLibrary::LoadHints());  // really unmap at unload
            QVERIFY2(loader.load(), qPrintable(loader.errorString()));
            QVERIFY(loader.unload());
        }
        QStringList events;
        for (const std::string &event : skinCollectionEvents())
            events.append(QString::fromStdString(event));
        const QStringList expected = {QStringLiteral("register images"), QStringLiteral("register sheets"),
                                      QStringLiteral("unregister sheets"), QStringLiteral("unregister images")};
        QVERIFY2(events == expected, qPrintable(QStringLiteral("%1 did: %2; expected: %3 (the collections' order in "
                                                               "plugin/CMakeLists.txt)")
                                                    .arg(SkinTest::pluginFile(), events.join(QStringLiteral(", ")),
                                                         expected.join(QStringLiteral(", ")))));
        registeredFormatVersions().clear();  // formatVersion() reads the host's load
        SkinTest::host();
    }

    // Both collections in resource format version 2, whichever rcc wrote
    // them (Qt 6's writes format 3 unless told).
    void formatVersion()
    {
        QStringList skinVersions;  // one per collection, in registration order
        for (const auto &registration : registeredFormatVersions())
            if (QFileInfo(QString::fromStdString(registration.first)).canonicalFilePath()
                == QFileInfo(SkinTest::pluginFile()).canonicalFilePath())
                skinVersions.append(QString::number(registration.second));
        // Both collections (sheets and images), as every host's Qt reads them.
        QVERIFY2(skinVersions == QStringList({QStringLiteral("2"), QStringLiteral("2")}),
                 qPrintable(QStringLiteral("%1 registers its collections in resource format version(s) '%2', not '2 2'"
                                           " (rcc's --format-version in plugin/CMakeLists.txt)")
                                .arg(SkinTest::pluginFile(), skinVersions.join(QLatin1Char(' ')))));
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

    // The built collections serve exactly the inventory's paths: a moved,
    // renamed or dropped file fails here, whatever the descriptions say.
    void collectionsServeTheInventory()
    {
        QSet<QString> listed;
        for (const auto &entry : SkinTest::imageInventory() + SkinTest::sheetInventory())
            listed.insert(entry.resourcePath);
        const QSet<QString> served = servedPaths();
        QStringList missing = (listed - served).values();
        QStringList unlisted = (served - listed).values();
        missing.sort();
        unlisted.sort();
        QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("listed, not served:\n") + missing.join(QLatin1Char('\n'))));
        QVERIFY2(unlisted.isEmpty(), qPrintable(QStringLiteral("served, not listed:\n") + unlisted.join(QLatin1Char('\n'))));
    }

    void servedFilesHaveTheirListedFormat_data()
    {
        everyFileResolves_data();
    }

    // Each served file is in the format and of the size its line gives.
    void servedFilesHaveTheirListedFormat()
    {
        QFETCH(QString, resourcePath);
        const Inventory::Entry *line = nullptr;
        const QVector<Inventory::Entry> served = Inventory::servedResources(CORVETH_HIGH_DENSITY);
        for (const Inventory::Entry &entry : served)
            if (entry.resourcePath == resourcePath)
                line = &entry;
        QVERIFY(line);
        QSize size;
        QString viewBox;
        const QString format = declaredFormat(readAll(resourcePath), &size, &viewBox);
        if (line->isSheet() && format.startsWith(QLatin1String("qss")) && QFile(resourcePath).size() == 0)
            return;  // an empty sheet has no line ends to tell
        QCOMPARE(format, line->format);
        if (!line->isSheet())
            QCOMPARE(size, line->size);
        if (line->isSvg())
            QCOMPARE(viewBox, line->viewBox);
    }

    void storageRule_data()
    {
        everyFileResolves_data();
    }

    // Stored compressed exactly when zlib at level 6 saves at least 70 %,
    // counting the 4-byte length in front of the stream; the stored bytes are
    // then exactly that compressed form (so a resource compiler run at
    // another level fails even where the decision does not flip), otherwise
    // the source's own bytes.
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
        const QByteArray storedBytes(reinterpret_cast<const char *>(resource.data()), int(resource.size()));
        if (expectCompressed)
            QVERIFY2(storedBytes == qCompress(data, 6),
                     qPrintable(QStringLiteral("%1: %2 stored bytes differ from the %3 of zlib at level 6")
                                    .arg(resourcePath).arg(storedBytes.size()).arg(qCompress(data, 6).size())));
        else
            QVERIFY2(storedBytes == data, qPrintable(resourcePath + QStringLiteral(": stored bytes differ from the source")));
    }

    // The collection descriptions list every file of the tree and nothing else.
    void descriptionsCoverTheTree()
    {
        QSet<QString> listed;
        for (const auto &entry : SkinTest::imageInventory() + SkinTest::sheetInventory())
            listed.insert(QFileInfo(entry.sourceFile).canonicalFilePath());
        // The tree holds the @2x twins in every build; FAMILY@2x.qrc lists them.
        for (const Inventory::Entry &entry : Inventory::highDensityResources())
            listed.insert(QFileInfo(SkinTest::sourceDir() + QLatin1Char('/') + entry.source).canonicalFilePath());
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

    void sheetsAreAsciiWithTheirLineEnds_data()
    {
        QTest::addColumn<QString>("resourcePath");
        QTest::addColumn<QString>("sourceFile");
        addInventoryRows(SkinTest::sheetInventory());
    }

    // Line ends are the inventory's (CRLF but for one LF sheet) and every
    // byte outside comments is ASCII.
    void sheetsAreAsciiWithTheirLineEnds()
    {
        QFETCH(QString, resourcePath);
        const QByteArray text = readAll(resourcePath);
        const bool lineFeedsOnly = declaredLineEnds(resourcePath) == QLatin1String("qss-lf");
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
