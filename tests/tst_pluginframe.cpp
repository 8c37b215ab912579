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

using MetadataFunction = const char *(*)();
using InstanceFunction = QObject *(*)();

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
    MetadataFunction m_queryMetadata = nullptr;
    InstanceFunction m_instance = nullptr;

private slots:
    void initTestCase()
    {
        m_library.setFileName(SkinTest::pluginFile());
        QVERIFY2(m_library.load(), qPrintable(m_library.errorString()));
        m_queryMetadata = reinterpret_cast<MetadataFunction>(m_library.resolve("qt_plugin_query_metadata"));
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
        QCOMPARE(metadata.value(QLatin1String("archreq")).toInt(), 0);
        QStringList members = metadata.keys();
        members.sort();
        QCOMPARE(members, QStringList({QStringLiteral("IID"), QStringLiteral("archreq"), QStringLiteral("className"),
                                       QStringLiteral("debug"), QStringLiteral("version")}));
    }

    // The block behind qt_plugin_query_metadata: this Qt's marker, a header
    // of metadata version, Qt version and build flags, then a CBOR map.
    void rawMetadataBlock()
    {
        const char *block = m_queryMetadata();
        QVERIFY(block);
        QCOMPARE(QByteArray(block, 12), QByteArray("QTMETADATA !"));
        const auto *header = reinterpret_cast<const unsigned char *>(block + 12);
        QCOMPARE(int(header[0]), 0);                 // metadata format version
        QCOMPARE(int(header[1]), QT_VERSION_MAJOR);
        QCOMPARE(int(header[2]), QT_VERSION_MINOR);
        QCOMPARE(int(header[3]) & 1, 0);             // not a debug build

        const QByteArray cbor(block + 16, 4096);  // the decoder stops at the map's end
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
        const char *before = m_queryMetadata();
        QObject *root = m_instance();
        QVERIFY(root);
        QCOMPARE(m_queryMetadata(), before);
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
                    while (ready.load() < 16) {
                    }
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

    // Only the two plugin entry points leave the library; the linker's own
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
        QCOMPARE(exported, QStringList({QStringLiteral("T qt_plugin_instance"), QStringLiteral("T qt_plugin_query_metadata")}));
    }

    void linksQtCoreOnly()
    {
        QStringList qtLibraries;
        for (const QString &line : toolOutputLines(QStringLiteral("readelf"), {QStringLiteral("-d"), SkinTest::pluginFile()}))
            if (line.contains(QLatin1String("(NEEDED)")) && line.contains(QLatin1String("libQt")))
                qtLibraries.append(line.section(QLatin1Char('['), 1).section(QLatin1Char(']'), 0, 0));
        QCOMPARE(qtLibraries, QStringList({QStringLiteral("libQt5Core.so.5")}));
    }
};

QTEST_GUILESS_MAIN(PluginFrame)
#include "tst_pluginframe.moc"
