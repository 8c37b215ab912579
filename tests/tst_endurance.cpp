// The plugin's life in a long-running host: many load and unload cycles leave
// memory where it was, and a damaged or foreign file gives a clear error.

#include "ISkinInterface.h"
#include "SkinTestSupport.h"

#include <QFile>
#include <QImage>
#include <QPluginLoader>
#include <QTemporaryDir>
#include <QtTest>

#include <unistd.h>

namespace {

// Resident memory of this process, in KiB.
qint64 residentKiB()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.value(1).toLongLong() * (sysconf(_SC_PAGESIZE) / 1024);
}

// One cycle as a host runs it: load, root object, name, one sheet and one
// image read from the collections, unload.
bool cycle(QString *error)
{
    QPluginLoader loader(SkinTest::pluginFile());
    loader.setLoadHints(QLibrary::LoadHints());  // really unmap the library
    auto *skin = qobject_cast<Tarvisco::ISkinInterface *>(loader.instance());
    if (!skin) {
        *error = loader.errorString();
        return false;
    }
    QFile sheet(QStringLiteral(":/QuorGUIToolKit/Qss/Qss/QuorGUIToolkit/Button.qss"));
    const bool read = qstrcmp(skin->skinName(), "CorvethSkin") == 0 && sheet.open(QIODevice::ReadOnly)
                      && !sheet.readAll().isEmpty()
                      && !QImage(QStringLiteral(":/QuorGUIToolkit/Button/Images/Button/ButtonHover.png")).isNull();
    sheet.close();
    if (!read)
        *error = QStringLiteral("the sheet or the image did not read");
    if (!loader.unload()) {
        *error = loader.errorString();
        return false;
    }
    return read;
}

// AddressSanitizer holds freed memory back in quarantine, so resident memory
// says nothing about leaks there; its own leak check runs at exit instead.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool residentMemoryTellsLeaks = false;
#else
constexpr bool residentMemoryTellsLeaks = true;
#endif

} // namespace

class Endurance : public QObject
{
    Q_OBJECT

private slots:
    // A thousand cycles: what the first hundred leave resident is where the
    // process stays (allocator noise aside).
    void thousandLoadCycles()
    {
        QString error;
        for (int i = 0; i < 100; ++i)
            QVERIFY2(cycle(&error), qPrintable(error));
        const qint64 afterHundred = residentKiB();
        QVERIFY(afterHundred > 0);
        for (int i = 100; i < 1000; ++i)
            QVERIFY2(cycle(&error), qPrintable(QStringLiteral("cycle %1: %2").arg(i).arg(error)));
        const qint64 growth = residentKiB() - afterHundred;
        qInfo("resident after 100 cycles: %lld KiB; growth over the next 900: %lld KiB", afterHundred, growth);
        if (residentMemoryTellsLeaks)
            QVERIFY2(growth < 1024, qPrintable(QStringLiteral("grew by %1 KiB").arg(growth)));
    }

    void damagedFiles_data()
    {
        QTest::addColumn<qint64>("keptBytes");  // -1: not a library at all
        QTest::addColumn<bool>("loadsWithQt5");
        QTest::addColumn<bool>("loadsWithQt6");
        QTest::newRow("first 64 bytes") << qint64(64) << false << false;
        QTest::newRow("first 4 KiB") << qint64(4096) << false << false;
        QTest::newRow("half") << qint64(-2) << false << false;
        // The last KiB holds only part of the section header table, which
        // nothing maps. Qt 5 finds the metadata through the section headers
        // and refuses the file; Qt 6 (measured on 6.4) finds it through the
        // program headers, as the dynamic linker finds all it needs, and the
        // library loads and works.
        QTest::newRow("all but the last KiB") << qint64(-3) << false << true;
        QTest::newRow("text") << qint64(-1) << false << false;
    }

    // A plugin file cut short, or a file that is no plugin, is refused with
    // a reason; nothing is registered and nothing crashes. A file this Qt
    // loads all the same serves the whole skin.
    void damagedFiles()
    {
        QFETCH(qint64, keptBytes);
        QFETCH(bool, loadsWithQt5);
        QFETCH(bool, loadsWithQt6);
        const bool loads = QT_VERSION_MAJOR >= 6 ? loadsWithQt6 : loadsWithQt5;
        QFile original(SkinTest::pluginFile());
        QVERIFY(original.open(QIODevice::ReadOnly));
        const QByteArray whole = original.readAll();
        QByteArray damaged;
        if (keptBytes == -1)
            damaged = "This is not a plugin.\n";
        else if (keptBytes == -2)
            damaged = whole.left(whole.size() / 2);
        else if (keptBytes == -3)
            damaged = whole.left(whole.size() - 1024);
        else
            damaged = whole.left(int(keptBytes));
        QTemporaryDir folder;
        const QString file = folder.filePath(QStringLiteral("libCorvethSkin.so"));
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(damaged);
        out.close();

        const QString sheet = QStringLiteral(":/QuorGUIToolKit/Qss/Qss/QuorGUIToolkit/Widget.qss");
        QPluginLoader loader(file);
        loader.setLoadHints(QLibrary::LoadHints());  // so that unload() unmaps it
        if (loads) {
            QVERIFY2(loader.load(), qPrintable(loader.errorString()));
            auto *skin = qobject_cast<Tarvisco::ISkinInterface *>(loader.instance());
            QVERIFY(skin);
            QCOMPARE(QByteArray(skin->skinName()), QByteArray("CorvethSkin"));
            QVERIFY(QFile::exists(sheet));
            QVERIFY(loader.unload());
        } else {
            QVERIFY(!loader.load());
            QVERIFY(!loader.instance());
            QVERIFY2(loader.errorString().contains(file), qPrintable(loader.errorString()));
        }
        QVERIFY(!QFile::exists(sheet));
    }
};

QTEST_GUILESS_MAIN(Endurance)
#include "tst_endurance.moc"
