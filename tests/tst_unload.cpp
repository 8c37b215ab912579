// Unloading the library takes both collections with it, and with them every
// picture that Qt's style-sheet engine would load afresh. Qt's plugin loader
// keeps the library unless told otherwise.

#include "QuorGUIToolkit.h"
#include "SkinHost.h"
#include "SkinTestSupport.h"

#include <QFile>
#include <QIcon>
#include <QListWidget>
#include <QLoggingCategory>
#include <QPixmap>
#include <QPluginLoader>
#include <QPointer>
#include <QtTest>

#include <memory>

namespace {

const QString sheetPath = QStringLiteral(":/QuorGUIToolKit/Qss/Qss/QuorGUIToolkit/Widget.qss");

// Drawn by CheckBox.qss as the checked indicator's SVG `image`.
const QString checkedIndicator = QStringLiteral(":/QuorGUIToolkit/CheckBox/Images/CheckBox/select_nor.svg");
const QColor checkedIndicatorRed = SkinColour::accent;
// Drawn by Widget.qss as the selected layout item's PNG `border-image`.
const QColor selectedItemPlate(0x8F, 0x39, 0x39);

int pixelsNear(const QImage &image, const QColor &colour)
{
    return SkinTest::countNear(image, colour, 4);
}

void repolish(QWidget *widget)
{
    widget->style()->unpolish(widget);
    widget->style()->polish(widget);
}

} // namespace

class Unload : public QObject
{
    Q_OBJECT

    // The loader of the running case, with the unload hints cleared.
    // cleanup() takes back whatever a case leaves behind when an assertion
    // ends it early (the library loaded, a sheet applied, Qt's SVG warnings
    // off), so the next case starts as if it ran first.
    std::unique_ptr<QPluginLoader> m_loader;

    QPluginLoader &unloadableLoader()
    {
        m_loader = std::make_unique<QPluginLoader>(SkinTest::pluginFile());
        // This Qt keeps plugin libraries mapped unless told otherwise.
        m_loader->setLoadHints(QLibrary::LoadHints());
        return *m_loader;
    }

private slots:
    void cleanup()
    {
        SkinTest::applyStyleSheet(QString());
        QLoggingCategory::setFilterRules(QString());
        for (int i = 0; m_loader && m_loader->isLoaded() && i < 4; ++i)
            m_loader->unload();
        m_loader.reset();
    }

    void nothingResolvesAfterUnload()
    {
        const QVector<SkinTest::ResourceEntry> entries = SkinTest::imageInventory() + SkinTest::sheetInventory();
        QVERIFY(!entries.isEmpty());
        for (const auto &entry : entries)
            QVERIFY2(!QFile::exists(entry.resourcePath), "resolves before the library is loaded");

        QPluginLoader &loader = unloadableLoader();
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
        QPluginLoader &loader = unloadableLoader();
        QVERIFY(!QFile::exists(sheetPath));
        QVERIFY(loader.load());
        QVERIFY(QFile::exists(sheetPath));
        QVERIFY(loader.unload());
        QVERIFY(!QFile::exists(sheetPath));
        QVERIFY(!QFile::exists(QStringLiteral(":/QuorGUIToolkit/Button/Images/Button/Button.png")));
    }

    // What an application keeps of the skin once it is really gone: pixels it
    // holds are its own; a picture drawn through a sheet survives only while
    // Qt need not read its file again; the sheet text is the application's
    // own copy, and applied again it finds no pictures until the skin is back.
    void stylingAfterUnload()
    {
        // Each SVG that cannot be read any more is reported; that is expected here.
        QLoggingCategory::setFilterRules(QStringLiteral("qt.svg.warning=false"));
        QPluginLoader &loader = unloadableLoader();
        QVERIFY(!QFile::exists(sheetPath));
        QVERIFY(loader.load());
        QVERIFY(loader.instance());
        const QString styleSheet = SkinHost::combinedStyleSheet();
        SkinTest::applyStyleSheet(styleSheet);

        QWidget window;
        auto *checkBox = new QuorGUIToolkit::CCheckBox(QStringLiteral("Record"), &window);
        checkBox->setChecked(true);
        auto *editor = new QuorGUIToolkit::CCustomLayoutEdit(&window);
        editor->setGeometry(0, 40, 160, 69);
        editor->layoutList()->addItem(QStringLiteral("2 x 2 layout"));
        editor->layoutList()->item(0)->setSelected(true);
        window.resize(180, 120);
        const QImage checkBoxBefore = SkinTest::render(checkBox);
        const QImage editorBefore = SkinTest::render(editor);
        QVERIFY(pixelsNear(checkBoxBefore, checkedIndicatorRed) > 0);
        QVERIFY(pixelsNear(editorBefore, selectedItemPlate) > 0);

        const QString picturePath = QStringLiteral(":/QuorGUIToolkit/Button/Images/Button/Button.png");
        const QPixmap heldPixmap(picturePath);
        const QImage heldPixels = heldPixmap.toImage();
        QIcon heldIcon(checkedIndicator);
        const QImage iconAt24 = heldIcon.pixmap(24).toImage();
        QVERIFY(!heldPixels.isNull());
        QVERIFY(!iconAt24.isNull());

        QVERIFY(loader.unload());
        QVERIFY(!QFile::exists(picturePath));

        // A pixmap holds its decoded pixels; loading the path again fails.
        QCOMPARE(heldPixmap.toImage(), heldPixels);
        QVERIFY(QPixmap(picturePath).isNull());
        // An SVG icon keeps the sizes it has drawn; a new size reads the file.
        QCOMPARE(heldIcon.pixmap(24).toImage(), iconAt24);
        QVERIFY(heldIcon.pixmap(48).isNull());

        // Re-polished (as reparenting, a changed status property or a new
        // style does), a widget loads its border images again and finds none;
        // an `image` keeps the icon the parsed sheet holds.
        repolish(checkBox);
        repolish(editor->layoutList());
        QCOMPARE(SkinTest::render(checkBox), checkBoxBefore);
        QCOMPARE(pixelsNear(SkinTest::render(editor), selectedItemPlate), 0);

        // The sheet applied again is parsed again: every url is resolved
        // afresh, and resolves to nothing.
        SkinTest::applyStyleSheet(QString());
        SkinTest::applyStyleSheet(styleSheet);
        QCOMPARE(pixelsNear(SkinTest::render(checkBox), checkedIndicatorRed), 0);
        QCOMPARE(pixelsNear(SkinTest::render(editor), selectedItemPlate), 0);

        // Loaded again, the skin serves the same paths, and the same sheet
        // draws as before.
        QVERIFY(loader.load());
        SkinTest::applyStyleSheet(QString());
        SkinTest::applyStyleSheet(styleSheet);
        QCOMPARE(SkinTest::render(checkBox), checkBoxBefore);
        QCOMPARE(SkinTest::render(editor), editorBefore);

        SkinTest::applyStyleSheet(QString());
        QVERIFY(loader.unload());
        QVERIFY(!QFile::exists(sheetPath));
    }

    // Qt's own default: unload() deletes the root object and reports
    // success, and the library stays mapped, with both collections. Last
    // here, because nothing can unload the library afterwards.
    void keptByDefault()
    {
        QPluginLoader loader(SkinTest::pluginFile());
        QVERIFY(loader.loadHints() & QLibrary::PreventUnloadHint);
        const QPointer<QObject> root = loader.instance();
        QVERIFY(root);
        QVERIFY(loader.unload());
        QVERIFY(root.isNull());
        QVERIFY(!loader.isLoaded());
        QVERIFY(QFile::exists(sheetPath));
        QVERIFY(QFile::exists(checkedIndicator));
    }

    // Qt keeps one library per file: once a loader has loaded it with the
    // default hint, the library stays mapped even after that loader's
    // unload(), and a later loader that clears the hints shares it. Its
    // unload() reports success and unloads nothing: the hint must be cleared
    // on the first load in the process.
    void clearingTheHintAfterADefaultLoadUnloadsNothing()
    {
        QPluginLoader first(SkinTest::pluginFile());
        QVERIFY(first.load());
        QVERIFY(first.unload());
        QPluginLoader &later = unloadableLoader();
        QVERIFY(later.load());
        QVERIFY(later.instance());
        QVERIFY(later.unload());
        QVERIFY(!later.isLoaded());
        QVERIFY(QFile::exists(sheetPath));
        QVERIFY(QFile::exists(checkedIndicator));
    }
};

QTEST_MAIN(Unload)
#include "tst_unload.moc"
