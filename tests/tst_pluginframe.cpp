// The plugin as the host's loader sees it: metadata, the root object, the
// interface cast and the library's exported symbols.

#include "ISkinInterface.h"
#include "SkinTestSupport.h"

#include <QCborMap>
#include <QCborValue>
#include <QJsonObject>
#include <QLibrary>
#include <QPluginLoader>
#include <QProcess>
#include <thread>
#include <vector>
#include <QtTest>

#include <atomic>
#include <cstring>

namespace {

const char pluginIid[] = "team.Quillmont.Tarvisco.SkinInterface.CorvethSkin";
const char interfaceIid[] = "team.Sentrel.Tarvisco.SkinInterface";

using InstanceFunction = QObject *(*)();

// What the loader finds in the library, as each Qt major writes it (measured
// on Debian's 5.15 and 6.4, x86-64).
struct PluginForm
{
    int qtMajor;
    const char *metadataEntry;   // the exported function that hands out the block
    QByteArray marker;           // the twelve bytes right before the block's header
    int formatVersion;           // header byte 0
    int flagsMask;               // header byte 3: the bits that say "debug build"
    int archLevel;               // header byte 3 less those bits
    QStringList loaderKeys;      // the members of QPluginLoader::metaData()
    QStringList exports;         // `nm -D --defined-only`, the linker's marks aside
    QString qtCoreLibrary;       // the one Qt library the plugin needs
};

const PluginForm pluginForms[] = {
    // Qt 5.15: the block opens with "QTMETADATA !", format 0; byte 3 holds
    // only the debug flag; the loader adds "archreq".
    {5, "qt_plugin_query_metadata", QByteArray("QTMETADATA !"), 0, 0x01, 0,
     {"IID", "archreq", "className", "debug", "version"},
     {"T qt_plugin_instance", "T qt_plugin_query_metadata"},
     "libQt5Core.so.5"},
    // Qt 6.4: the block is an ELF note named "qt-project!" in
    // .note.qt.metadata, format 1; byte 3 is the x86-64 level the build
    // needs (1, the baseline) with 0x80 for debug, which the loader reports
    // as "archlevel" in place of "archreq"; the entry point is the second
    // version.
    {6, "qt_plugin_query_metadata_v2", QByteArray("qt-project!\0", 12), 1, 0x80, 1,
     {"IID", "archlevel", "className", "debug", "version"},
     {"T qt_plugin_instance", "T qt_plugin_query_metadata_v2"},
     "libQt6Core.so.6"},
};

const PluginForm &thisQtsForm()
{
    for (const PluginForm &form : pluginForms)
        if (form.qtMajor == QT_VERSION_MAJOR)
            return form;
    qFatal("no plugin form recorded for Qt %d", QT_VERSION_MAJOR);
}

// The metadata block's header, wherever this Qt's entry point keeps it.
const unsigned char *metadataHeader(QFunctionPointer entry)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    const QPluginMetaData block = reinterpret_cast<QPluginMetaData (*)()>(entry)();
    return static_cast<const unsigned char *>(block.data);
#else
    const char *block = reinterpret_cast<const char *(*)()>(entry)();
    return block ? reinterpret_cast<const unsigned char *>(block) + 12 : nullptr;
#endif
}

QStringList toolOutputLines(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return {};
    return QString::fromLocal8Bit(process.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

} // namespace

class PluginFrame : public QObject
{
    Q_OBJECT

private:
    QLibrary m_library;
    QFunctionPointer m_queryMetadata = nullptr;
    InstanceFunction m_instance = nullptr;

private slots:
    void initTestCase()
    {
        m_library.setFileName(SkinTest::pluginFile());
        QVERIFY2(m_library.load(), qPrintable(m_library.errorString()));
        m_queryMetadata = m_library.resolve(thisQtsForm().metadataEntry);
        m_instance = reinterpret_cast<InstanceFunction>(m_library.resolve("qt_plugin_instance"));
        QVERIFY(m_queryMetadata);
        QVERIFY(m_instance);
    }

    void loaderReportsTheMetadata()
    {
        QPluginLoader loader(SkinTest::pluginFile());
        const QJsonObject metadata = loader.metaData();
        QCOMPARE(metadata.value(QLatin1String("IID")).toString(), QString::fromLatin1(pluginIid));
        QCOMPARE(metadata.value(QLatin1String("className")).toString(), QStringLiteral("CorvethSkin"));
        // The loader reports the Qt version the plugin was built against,
        // down to the minor version.
        QCOMPARE(metadata.value(QLatin1String("version")).toInt(), QT_VERSION_CHECK(QT_VERSION_MAJOR, QT_VERSION_MINOR, 0));
        QVERIFY(metadata.value(QLatin1String("debug")).isBool());
        QCOMPARE(metadata.value(QLatin1String("debug")).toBool(), false);
        // No metadata of its own: this Qt's moc leaves an empty MetaData out
        // of the block, and its loader adds the build's architecture needs.
        QVERIFY(metadata.value(QLatin1String("MetaData")).toObject().isEmpty());
        if (metadata.contains(QLatin1String("archreq")))
            QCOMPARE(metadata.value(QLatin1String("archreq")).toInt(), 0);
        if (metadata.contains(QLatin1String("archlevel")))
            QCOMPARE(metadata.value(QLatin1String("archlevel")).toInt(), thisQtsForm().archLevel);
        QStringList members = metadata.keys();
        members.sort();
        QCOMPARE(members, thisQtsForm().loaderKeys);
    }

    // The block behind the metadata entry point: this Qt's marker, a header
    // of metadata version, Qt version and build flags, then a CBOR map.
    void rawMetadataBlock()
    {
        const PluginForm &form = thisQtsForm();
        const unsigned char *header = metadataHeader(m_queryMetadata);
        QVERIFY(header);
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(header) - 12, 12), form.marker);
        QCOMPARE(int(header[0]), form.formatVersion);  // metadata format version
        QCOMPARE(int(header[1]), QT_VERSION_MAJOR);
        QCOMPARE(int(header[2]), QT_VERSION_MINOR);
        QCOMPARE(int(header[3]) & form.flagsMask, 0);   // not a debug build
        QCOMPARE(int(header[3]) & ~form.flagsMask, form.archLevel);

        const QByteArray cbor(reinterpret_cast<const char *>(header) + 4, 4096);  // the decoder stops at the map's end
        QCborParserError error;
        const QCborValue value = QCborValue::fromCbor(cbor, &error);
        QVERIFY(value.isMap());
        const QCborMap map = value.toMap();
        // Keys as this Qt numbers them: 2 IID, 3 class name, 4 user metadata.
        QCOMPARE(map.value(2).toString(), QString::fromLatin1(pluginIid));
        QCOMPARE(map.value(3).toString(), QStringLiteral("CorvethSkin"));
        QVERIFY(!map.contains(4));
        QCOMPARE(map.size(), 2);
    }

    void metadataPointerIsStable()
    {
        const unsigned char *before = metadataHeader(m_queryMetadata);
        QObject *root = m_instance();
        QVERIFY(root);
        QCOMPARE(metadataHeader(m_queryMetadata), before);
    }

    void castTable_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<QString>("result");  // "null", "object", "interface", "qobject"
        QTest::newRow("class name") << QByteArray("Tarvisco::CorvethSkin") << "object";
        QTest::newRow("interface name") << QByteArray("ISkinInterface") << "interface";
        QTest::newRow("interface identifier") << QByteArray(interfaceIid) << "interface";
        QTest::newRow("QObject") << QByteArray("QObject") << "object";
        QTest::newRow("plugin identifier") << QByteArray(pluginIid) << "null";
        QTest::newRow("wrong case") << QByteArray("iskininterface") << "null";
        QTest::newRow("unqualified class") << QByteArray("CorvethSkin") << "null";
        QTest::newRow("empty") << QByteArray("") << "null";
    }

    void castTable()
    {
        QFETCH(QByteArray, name);
        QFETCH(QString, result);
        QObject *root = m_instance();
        void *cast = root->qt_metacast(name.constData());
        auto *skin = static_cast<Tarvisco::ISkinInterface *>(qobject_cast<Tarvisco::ISkinInterface *>(root));
        QVERIFY(skin);
        if (result == QLatin1String("null")) {
            QVERIFY(!cast);
        } else if (result == QLatin1String("object")) {
            QCOMPARE(cast, static_cast<void *>(root));
        } else {
            QCOMPARE(cast, static_cast<void *>(skin));
            QVERIFY(cast != static_cast<void *>(root));
            QCOMPARE(QByteArray(static_cast<Tarvisco::ISkinInterface *>(cast)->skinName()), QByteArray("CorvethSkin"));
        }
    }

    void nullCastName()
    {
        QVERIFY(!m_instance()->qt_metacast(nullptr));
    }

    void rootObjectShape()
    {
        QObject *root = m_instance();
        const QMetaObject *meta = root->metaObject();
        QCOMPARE(QByteArray(meta->className()), QByteArray("Tarvisco::CorvethSkin"));
        QCOMPARE(meta->superClass(), &QObject::staticMetaObject);
        QCOMPARE(meta->methodCount(), QObject::staticMetaObject.methodCount());
        QCOMPARE(meta->propertyCount(), QObject::staticMetaObject.propertyCount());
        QCOMPARE(meta->classInfoCount(), 0);
        QCOMPARE(meta->enumeratorCount(), 0);
        QCOMPARE(meta->constructorCount(), 0);
        QVERIFY(!root->parent());
    }

    void skinNameIsOneStaticString()
    {
        auto *skin = qobject_cast<Tarvisco::ISkinInterface *>(m_instance());
        const char *first = skin->skinName();
        QCOMPARE(QByteArray(first), QByteArray("CorvethSkin"));
        QCOMPARE(std::strlen(first), size_t(11));
        QCOMPARE(skin->skinName(), first);
    }

    void rootObjectLifecycle()
    {
        QObject *first = m_instance();
        QCOMPARE(m_instance(), first);
        QPointer<QObject> watch(first);
        delete first;
        QVERIFY(watch.isNull());
        QObject *second = m_instance();
        QVERIFY(second);
        QCOMPARE(m_instance(), second);
        QCOMPARE(QByteArray(qobject_cast<Tarvisco::ISkinInterface *>(second)->skinName()), QByteArray("CorvethSkin"));
    }

    // Sixteen threads asking for the root object at once, right after it was
    // deleted, must all get the same new object.
    void concurrentFirstCallsShareOneObject()
    {
        for (int round = 0; round < 20; ++round) {
            delete m_instance();
            std::atomic<int> ready{0};
            QVector<QObject *> results(16, nullptr);
            // Plain threads, whose start and join a thread checker can follow.
            std::vector<std::thread> threads;
            for (int i = 0; i < 16; ++i) {
                threads.emplace_back([&, i] {
                    ++ready;
                    // Yielding, so that on a machine of few cores the
                    // threads still to start get their turn.
                    while (ready.load() < 16)
                        std::this_thread::yield();
                    results[i] = m_instance();
                });
            }
            for (std::thread &thread : threads)
                thread.join();
            for (QObject *result : results)
                QCOMPARE(result, results.first());
            QVERIFY(results.first());
            QCOMPARE(m_instance(), results.first());
        }
    }

    void hostLoadsTheSkin()
    {
        QPluginLoader loader(SkinTest::pluginFile());
        QObject *root = loader.instance();
        QVERIFY2(root, qPrintable(loader.errorString()));
        auto *skin = qobject_cast<Tarvisco::ISkinInterface *>(root);
        QVERIFY(skin);
        QCOMPARE(QByteArray(skin->skinName()), QByteArray("CorvethSkin"));
    }

    // Only this Qt's two plugin entry points leave the library; the linker's own
    // marks are symbols but not functions.
    void exportsOnlyTheEntryPoints()
    {
        QStringList exported;
        for (const QString &line : toolOutputLines(QStringLiteral("nm"), {QStringLiteral("-D"), QStringLiteral("--defined-only"), SkinTest::pluginFile()})) {
            const QStringList fields = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
            QVERIFY(fields.size() == 3);
            const QString type = fields[1];
            const QString name = fields[2];
            if (name == QLatin1String("_edata") || name == QLatin1String("_end") || name == QLatin1String("__bss_start"))
                continue;
            exported.append(type + QLatin1Char(' ') + name);
        }
        exported.sort();
        QCOMPARE(exported, thisQtsForm().exports);
    }

    void linksQtCoreOnly()
    {
        QStringList qtLibraries;
        for (const QString &line : toolOutputLines(QStringLiteral("readelf"), {QStringLiteral("-d"), SkinTest::pluginFile()}))
            if (line.contains(QLatin1String("(NEEDED)")) && line.contains(QLatin1String("libQt")))
                qtLibraries.append(line.section(QLatin1Char('['), 1).section(QLatin1Char(']'), 0, 0));
        QCOMPARE(qtLibraries, QStringList({thisQtsForm().qtCoreLibrary}));
    }
};

QTEST_GUILESS_MAIN(PluginFrame)
#include "tst_pluginframe.moc"
