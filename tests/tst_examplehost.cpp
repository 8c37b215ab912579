// The example host as a host's developer runs it: it takes the skin and
// refuses anything else by its metadata; its sheet order and palette, its own
// copies, are the toolkit's; and on its page every kind of widget is styled
// by the skin (it has colours the same widget without the sheets lacks) and
// shows its text with a contrast measured against what lies under it.

#include "SkinHost.h"
#include "SkinSetup.h"
#include "SkinTestSupport.h"

#include <QHash>
#include <QMetaEnum>
#include <QSet>
#include <QLibraryInfo>
#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <cmath>

namespace {

// Qt's one remark on the skin's own sheets, made as it polishes the progress
// bar: ProgressBar.qss writes rgb() with a fourth value, as given.
const QString knownRemark = QStringLiteral(
    "QCssParser::parseColorValue: Specified color without alpha value but alpha given: 'rgb 255, 255, 255, 150'");

SkinTest::ProgramRun cmake(const QStringList &arguments)
{
    return SkinTest::runProgram(QStringLiteral(CORVETH_CMAKE), arguments, 120000);
}

SkinTest::ProgramRun runHost(const QStringList &arguments)
{
    SkinTest::ProgramRun run = SkinTest::runProgram(QStringLiteral(CORVETH_EXAMPLE_HOST), arguments, 60000);
    QStringList lines = run.standardError.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    lines.removeAll(knownRemark);
    run.standardError = lines.join(QLatin1Char('\n'));
    return run;
}

struct Page
{
    QImage picture;
    QHash<QString, QRect> widgets;  // by object name, in page coordinates
    QString error;
};

Page renderPage(const QString &file, const QStringList &options)
{
    Page page;
    const SkinTest::ProgramRun run = runHost(QStringList{QStringLiteral("--screenshot"), file} + options);
    if (run.exitCode != 0 || !run.standardError.isEmpty()) {
        page.error = QStringLiteral("exit %1: %2").arg(run.exitCode).arg(run.standardError);
        return page;
    }
    for (const QString &line : run.standardOutput.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QStringList fields = line.split(QLatin1Char(' '));
        if (fields.size() != 5) {
            page.error = QStringLiteral("a line not of 5 fields: ") + line;
            return page;
        }
        page.widgets.insert(fields[0], QRect(fields[1].toInt(), fields[2].toInt(), fields[3].toInt(), fields[4].toInt()));
    }
    page.picture = QImage(file).convertToFormat(QImage::Format_ARGB32);
    if (page.picture.isNull())
        page.error = QStringLiteral("no picture in ") + file;
    return page;
}

using SkinTest::contrast;

} // namespace

class ExampleHost : public QObject
{
    Q_OBJECT

    QTemporaryDir m_output;
    Page m_styled;    // the page as the host shows it
    Page m_textless;  // the same, every text left out
    Page m_unstyled;  // the same, without the skin's sheets

    QImage widgetPicture(const QString &name) const { return m_styled.picture.copy(m_styled.widgets.value(name)); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_output.isValid());
        m_styled = renderPage(m_output.filePath(QStringLiteral("page.png")), {});
        QVERIFY2(m_styled.error.isEmpty(), qPrintable(m_styled.error));
        m_textless = renderPage(m_output.filePath(QStringLiteral("page-without-text.png")), {QStringLiteral("--without-text")});
        QVERIFY2(m_textless.error.isEmpty(), qPrintable(m_textless.error));
        m_unstyled = renderPage(m_output.filePath(QStringLiteral("page-unstyled.png")), {QStringLiteral("--unstyled")});
        QVERIFY2(m_unstyled.error.isEmpty(), qPrintable(m_unstyled.error));
        for (const QRect &where : qAsConst(m_styled.widgets))
            QVERIFY(m_styled.picture.rect().contains(where));
        // Leaving the text out moves nothing: the two pictures differ in the
        // text alone.
        QCOMPARE(m_textless.widgets, m_styled.widgets);
        QCOMPARE(m_textless.picture.size(), m_styled.picture.size());
    }

    // The host's own order and palette are the ones the skin is tested with.
    void sheetOrderIsTheToolkits()
    {
        QCOMPARE(HostSkin::sheetOrder(), SkinHost::sheetOrder());
        for (const QString &name : HostSkin::sheetOrder())
            QCOMPARE(HostSkin::sheetPath(name), SkinHost::sheetPath(name));
    }

    void paletteIsTheToolkits()
    {
        // Against a palette of one odd colour, so an unset role shows too.
        QPalette base;
        for (int group = 0; group < QPalette::NColorGroups; ++group)
            for (int role = 0; role < QPalette::NColorRoles; ++role)
                base.setColor(QPalette::ColorGroup(group), QPalette::ColorRole(role), QColor(0x01, 0x02, 0x03));
        const QPalette host = HostSkin::palette(base), toolkit = SkinHost::hostPalette(base);
        const QMetaEnum roles = QMetaEnum::fromType<QPalette::ColorRole>();
        const QMetaEnum groups = QMetaEnum::fromType<QPalette::ColorGroup>();
        for (int group = 0; group < QPalette::NColorGroups; ++group)
            for (int role = 0; role < QPalette::NColorRoles; ++role)
                QVERIFY2(host.color(QPalette::ColorGroup(group), QPalette::ColorRole(role))
                             == toolkit.color(QPalette::ColorGroup(group), QPalette::ColorRole(role)),
                         qPrintable(QStringLiteral("%1 %2: the example host's %3, the toolkit's %4")
                                        .arg(QLatin1String(groups.valueToKey(group)), QLatin1String(roles.valueToKey(role)),
                                             host.color(QPalette::ColorGroup(group), QPalette::ColorRole(role)).name(),
                                             toolkit.color(QPalette::ColorGroup(group), QPalette::ColorRole(role)).name())));
    }

    void pageIsTheHostsBackground()
    {
        SKIN_COMPARE_COLOUR(SkinTest::pixel(m_styled.picture, 2, 2), SkinHost::pageBackground());
    }

    // Every kind of widget the page shows.
    void eachKindIsStyled_data()
    {
        QTest::addColumn<QString>("widget");
        QTest::newRow("label") << "cameraLabel";
        QTest::newRow("separator CFrame") << "separator";
        QTest::newRow("CLineEdit") << "nameEdit";
        QTest::newRow("CStatusLineEdit, invalid") << "addressEdit";
        QTest::newRow("CDateEdit") << "recordingDate";
        QTest::newRow("CCheckBox") << "recordCheck";
        QTest::newRow("CComboBox") << "streamCombo";
        QTest::newRow("CTabBar") << "viewTabs";
        QTest::newRow("CTableView and CHeaderView") << "cameraTable";
        QTest::newRow("CTreeView and CHeaderView") << "siteTree";
        QTest::newRow("CSlider") << "volumeSlider";
        QTest::newRow("CProgressBar") << "exportProgress";
        QTest::newRow("CScrollBar") << "listScroll";
        QTest::newRow("CMenu") << "viewMenu";
        QTest::newRow("CPushButton") << "cancelButton";
        QTest::newRow("CCommandButton") << "applyButton";
    }

    // What only the sheets give: pixels of the styled widget that differ from
    // the same widget drawn without the sheets over the same palette (the
    // line edit's colours are the palette's too, but not its frame and
    // padding). The label is the exception: the sheets leave it to the
    // palette, which both pictures share.
    void eachKindIsStyled()
    {
        QFETCH(QString, widget);
        QVERIFY(m_styled.widgets.contains(widget) && m_unstyled.widgets.contains(widget));
        const QImage styled = widgetPicture(widget);
        const QImage unstyled = m_unstyled.picture.copy(m_unstyled.widgets.value(widget));
        // Where both pictures have the widget (the menu's width is the
        // sheet's), pixel by pixel.
        QHash<QRgb, int> skinOnly;
        int count = 0;
        for (int y = 0; y < qMin(styled.height(), unstyled.height()); ++y) {
            for (int x = 0; x < qMin(styled.width(), unstyled.width()); ++x) {
                const QColor colour = SkinTest::pixel(styled, x, y);
                if (!SkinTest::near(colour, SkinTest::pixel(unstyled, x, y), 6))
                    ++count, ++skinOnly[colour.rgb()];
            }
        }
        if (widget == QLatin1String("cameraLabel")) {
            QCOMPARE(count, 0);
            return;
        }
        QRgb common = 0;
        for (auto it = skinOnly.cbegin(); it != skinOnly.cend(); ++it)
            if (it.value() > skinOnly.value(common))
                common = it.key();
        qInfo("%s: %d pixels differ from the unstyled widget, most of them %s", qPrintable(widget), count,
              qPrintable(QColor::fromRgb(common).name().toUpper()));
        QVERIFY2(count >= 20, qPrintable(QStringLiteral("%1 pixels differ from the unstyled widget").arg(count)));
    }

    // The status the host sets on a status-bearing line edit shows: the
    // invalid entry's red border (Edit.qss rule 6) along the top.
    void statusLineEditShowsItsStatus()
    {
        const QImage edit = widgetPicture(QStringLiteral("addressEdit"));
        QVERIFY(!edit.isNull());
        SKIN_COMPARE_COLOUR(SkinTest::pixel(edit, edit.width() / 2, 0), SkinColour::accent);
    }

    // The tree has more rows than fit and the toolkit's bar beside them:
    // the skin's 6-px handle between 5-px margins, no arrow buttons.
    void overflowingTreeScrollsWithTheSkinsBar()
    {
        const QImage tree = widgetPicture(QStringLiteral("siteTree"));
        QVERIFY(!tree.isNull());
        // The bar is the tree's last 16 px, from top to bottom (beside the
        // header too, as Qt lays a view's bars out): its margins keep one
        // colour all the way down, its middle is lighter where the handle
        // starts, at the top.
        const int barLeft = tree.width() - 16;
        const QColor margin = SkinTest::pixel(tree, barLeft + 1, tree.height() / 2);
        for (const int x : {barLeft + 1, barLeft + 3, barLeft + 12, barLeft + 14})
            for (int y = 0; y < tree.height(); ++y)
                QVERIFY2(SkinTest::pixel(tree, x, y) == margin,
                         qPrintable(QStringLiteral("the tree's bar draws %1 at (%2, %3) in its margin, over %4: an arrow or groove")
                                        .arg(SkinTest::describe(SkinTest::pixel(tree, x, y))).arg(x).arg(y).arg(SkinTest::describe(margin))));
        for (const int x : {barLeft + 6, barLeft + 9})
            QVERIFY2(SkinTest::pixel(tree, x, 10).lightness() > margin.lightness() + 20,
                     qPrintable(QStringLiteral("no handle at the top of the tree's bar: %1").arg(SkinTest::describe(SkinTest::pixel(tree, x, 10)))));
    }

    // Text against what lies under it: the pixels that differ between the
    // page and the page without text are the text's; each is measured
    // against the same pixel without text, and the text's own colour is the
    // one of the highest contrast (edge pixels blend towards the background).
    void eachKindsTextIsReadable_data()
    {
        QTest::addColumn<QString>("widget");
        QTest::addColumn<double>("least");
        // 4.5:1 is the least for body text in accessibility guidelines.
        QTest::newRow("label") << "cameraLabel" << 4.5;
        QTest::newRow("CLineEdit") << "nameEdit" << 4.5;
        QTest::newRow("CCheckBox") << "recordCheck" << 4.5;
        QTest::newRow("CComboBox") << "streamCombo" << 4.5;
        QTest::newRow("CTabBar") << "viewTabs" << 4.5;
        QTest::newRow("CTableView and CHeaderView") << "cameraTable" << 4.5;
        QTest::newRow("CTreeView and CHeaderView") << "siteTree" << 4.5;
        // With the host's dark text; the palette's light text is 1.36:1.
        QTest::newRow("CProgressBar") << "exportProgress" << 4.5;
        QTest::newRow("CMenu") << "viewMenu" << 4.5;
        QTest::newRow("CPushButton") << "cancelButton" << 4.5;
        // White on the primary blue is 3.4:1: large bold text's least is 3.
        QTest::newRow("CCommandButton") << "applyButton" << 3.0;
    }

    void eachKindsTextIsReadable()
    {
        QFETCH(QString, widget);
        QFETCH(double, least);
        const QRect where = m_styled.widgets.value(widget);
        QVERIFY(!where.isEmpty());
        const QImage with = m_styled.picture.copy(where), without = m_textless.picture.copy(where);
        double best = 0;
        QColor text, under;
        int textPixels = 0;
        for (int y = 0; y < with.height(); ++y) {
            for (int x = 0; x < with.width(); ++x) {
                if (with.pixel(x, y) == without.pixel(x, y))
                    continue;
                ++textPixels;
                const double ratio = contrast(with.pixelColor(x, y), without.pixelColor(x, y));
                if (ratio > best)
                    best = ratio, text = with.pixelColor(x, y), under = without.pixelColor(x, y);
            }
        }
        QVERIFY2(textPixels >= 20, qPrintable(QStringLiteral("%1 text pixels").arg(textPixels)));
        qInfo("%s: text %s on %s, %.2f:1", qPrintable(widget), qPrintable(text.name().toUpper()),
              qPrintable(under.name().toUpper()), best);
        QVERIFY2(best >= least, qPrintable(QStringLiteral("text %1 on %2: %3:1, below %4:1")
                                               .arg(text.name().toUpper(), under.name().toUpper())
                                               .arg(best, 0, 'f', 2)
                                               .arg(least)));
    }

    // The example as a host copies it: its folder alone, outside the tree,
    // built against the skin installed from this build into a prefix of
    // its own (the library and the Development component), with nothing of
    // the tree. It draws the page the in-tree build draws, pixel for pixel.
    void buildsOutOfTheTreeAgainstAnInstall()
    {
        QTemporaryDir outside;
        QVERIFY(outside.isValid());
        QVERIFY2(!QDir(outside.path()).absolutePath().startsWith(QStringLiteral(CORVETH_SOURCE_DIR "/")),
                 "the scratch folder lies inside the tree");
        const QString prefix = outside.filePath(QStringLiteral("prefix"));
        for (const QStringList &component : {QStringList(), QStringList{QStringLiteral("--component"), QStringLiteral("Development")}}) {
            const SkinTest::ProgramRun run = cmake(QStringList{QStringLiteral("--install"), QStringLiteral(CORVETH_BINARY_DIR),
                                                               QStringLiteral("--prefix"), prefix} + component);
            QVERIFY2(run.exitCode == 0, qPrintable(run.standardOutput + run.standardError));
        }
        const QString source = outside.filePath(QStringLiteral("host"));
        QVERIFY(QDir().mkpath(source));
        const QDir example(QStringLiteral(CORVETH_SOURCE_DIR "/examples/host"));
        const QStringList files = example.entryList(QDir::Files);
        QVERIFY(files.contains(QStringLiteral("CMakeLists.txt")));
        for (const QString &file : files)
            QVERIFY(QFile::copy(example.filePath(file), source + QLatin1Char('/') + file));

        const QString build = outside.filePath(QStringLiteral("build"));
        QStringList configure{QStringLiteral("-S"), source, QStringLiteral("-B"), build, QStringLiteral("-G"),
                              QStringLiteral(CORVETH_CMAKE_GENERATOR), QStringLiteral("-DCMAKE_BUILD_TYPE=Release"),
                              QStringLiteral("-DCMAKE_PREFIX_PATH=") + prefix,
                              QStringLiteral("-DCORVETH_HOST_QT_MAJOR=%1").arg(QT_VERSION_MAJOR)};
        // A sanitizer build's plugin loads only into a program built with the
        // same sanitizers.
        const QString compileFlags = QStringLiteral(CORVETH_HOST_COMPILE_FLAGS);
        const QString linkFlags = QStringLiteral(CORVETH_HOST_LINK_FLAGS);
        if (!compileFlags.isEmpty())
            configure << QStringLiteral("-DCMAKE_CXX_FLAGS=") + compileFlags << QStringLiteral("-DCMAKE_EXE_LINKER_FLAGS=") + linkFlags;
        SkinTest::ProgramRun run = cmake(configure);
        QVERIFY2(run.exitCode == 0, qPrintable(run.standardOutput + run.standardError));
        run = cmake({QStringLiteral("--build"), build, QStringLiteral("--parallel"), QStringLiteral("2")});
        QVERIFY2(run.exitCode == 0, qPrintable(run.standardOutput + run.standardError));

        // It loads the installed library, by default.
        const QString picture = outside.filePath(QStringLiteral("page.png"));
        run = SkinTest::runProgram(build + QStringLiteral("/corveth-example-host"), {QStringLiteral("--screenshot"), picture}, 60000);
        QVERIFY2(run.exitCode == 0, qPrintable(run.standardError));
        const QImage page = QImage(picture).convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(page.size(), m_styled.picture.size());
        QVERIFY2(page != m_unstyled.picture, "the copied host's page is unstyled");
        const int difference = SkinTest::largestDifference(page, m_styled.picture);
        QVERIFY2(difference == 0, qPrintable(QStringLiteral("the copied host's page differs from the in-tree host's by %1").arg(difference)));
    }

    void refusesWhatIsNotTheSkin_data()
    {
        QTest::addColumn<QString>("plugin");
        QTest::addColumn<QString>("reason");
        QTest::newRow("missing file") << "/nonexistent/libCorvethSkin.so" << "not found";
        QTest::newRow("a text file") << CORVETH_SOURCE_DIR "/README.md" << "is not a Qt plugin";
        // Told apart by the identifier in their metadata, before they run.
        QTest::newRow("another Qt plugin")
            << QLibraryInfo::location(QLibraryInfo::PluginsPath) + "/platforms/libqoffscreen.so"
            << "is not the skin: its identifier is \"org.qt-project.Qt.QPA.QPlatformIntegrationFactoryInterface.5.3\"";
        QTest::newRow("a skin of another name")
            << CORVETH_OTHER_SKIN << "is not the skin: its identifier is \"team.Quillmont.Tarvisco.SkinInterface.EmptySkin\"";
    }

    void refusesWhatIsNotTheSkin()
    {
        QFETCH(QString, plugin);
        QFETCH(QString, reason);
        const QString file = m_output.filePath(QStringLiteral("refused.png"));
        const SkinTest::ProgramRun run = runHost({QStringLiteral("--skin"), plugin, QStringLiteral("--screenshot"), file});
        QCOMPARE(run.exitCode, 2);
        QVERIFY2(run.standardError.contains(reason), qPrintable(run.standardError));
        QVERIFY(!QFile::exists(file));
    }
};

QTEST_GUILESS_MAIN(ExampleHost)
#include "tst_examplehost.moc"
