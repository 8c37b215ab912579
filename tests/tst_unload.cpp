// Unloading the library takes both collections with it.

#include "SkinTestSupport.h"

#include <QFile>
#include <QPluginLoader>
#include <QtTest>

class Unload : public QObject
{
    Q_OBJECT

private slots:
    void nothingResolvesAfterUnload()
    {
        const QVector<SkinTest::ResourceEntry> entries = SkinTest::imageInventory() + SkinTest::sheetInventory();
        QVERIFY(!entries.isEmpty());
        for (const auto &entry : entries)
            QVERIFY2(!QFile::exists(entry.resourcePath), "resolves before the library is loaded");

        QPluginLoader loader(SkinTest::pluginFile());
        // This Qt keeps plugin libraries mapped unless told otherwise.
        loader.setLoadHints(QLibrary::LoadHints());
        QVERIFY2(loader.load(), qPrintable(loader.errorString()));
        QVERIFY(loader.instance());
        for (const auto &entry : entries)
            QVERIFY2(QFile::exists(entry.resourcePath), qPrintable(entry.resourcePath));

        QVERIFY2(loader.unload(), qPrintable(loader.errorString()));
        QVERIFY(!loader.isLoaded());
        for (const auto &entry : entries)
            QVERIFY2(!QFile::exists(entry.resourcePath), qPrintable(entry.resourcePath));
    }

    // Loading without ever asking for the root object registers and
    // unregisters the collections just the same.
    void unloadWithoutRootObject()
    {
        QPluginLoader loader(SkinTest::pluginFile());
        loader.setLoadHints(QLibrary::LoadHints());
        QVERIFY(loader.load());
        QVERIFY(QFile::exists(QStringLiteral(":/QuorGUIToolKit/Qss/Qss/QuorGUIToolkit/Widget.qss")));
        QVERIFY(loader.unload());
        QVERIFY(!QFile::exists(QStringLiteral(":/QuorGUIToolKit/Qss/Qss/QuorGUIToolkit/Widget.qss")));
        QVERIFY(!QFile::exists(QStringLiteral(":/QuorGUIToolkit/Button/Images/Button/Button.png")));
    }
};

QTEST_GUILESS_MAIN(Unload)
#include "tst_unload.moc"
