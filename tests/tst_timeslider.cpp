// The playback time bar under the skin: the chart views take their colours
// and pictures from the sheet's properties, the move, zoom, filter and
// calendar buttons show their pictures state by state, and the filter pop-up
// is a light panel. Includes the contests with the push button's own rules
// and the host's zoom picture, which the host installation provides.

#include "QuorGUIToolkit.h"
#include "SheetRules.h"
#include "SkinHost.h"
#include "SkinTestSupport.h"
#include "WidgetStates.h"

#include <QCheckBox>
#include <QDir>
#include <QPainter>
#include <QTemporaryDir>
#include <QtTest>

using namespace QuorGUIToolkit;
using SkinTest::pixel;

namespace {

// The prefix ends in a slash, so tests append a bare file name such as "Add.png". designedRules()
// spells the same paths out in full instead, because it is compared with the sheet's own text.
const QString images = QStringLiteral(":/QuorGUIToolkit/Timeslider/Images/Timeslider/");
// Belongs to the Tree family, not to Timeslider, so picture() cannot load it; filterPopupPanel()
// reads it by this full path.
const QString tableBackground = QStringLiteral(":/QuorGUIToolkit/Tree/Images/Tree/TableBg.png");
// The host installation's own picture, named by a path relative to the
// host's working directory.
const QString hostZoomHover = QStringLiteral("res/Skin/QuorGuiPluginRedStyle/Timeslider/zoom_hover.png");

// Every picture is brought to ARGB32, because QImage's equality also compares the pixel format:
// two images with the same pixels in different formats would count as different. A file that
// cannot be loaded gives a null image.
QImage picture(const QString &file)
{
    return QImage(images + file).convertToFormat(QImage::Format_ARGB32);
}

// ---- The sheet's rules -------------------------------------------------------

// The time bar's rules as its design gives them.
const QVector<SkinTest::SheetRule> &designedRules()
{
    // Each entry pairs a list of selectors with their declarations. The zoom buttons' shared hover
    // rule stands before their pressed rule, and of two equally specific rules the later one wins
    // when a button is in both states. The plain ZoomOutBtn rule follows both yet does not undo
    // them, since a selector with a state is more specific than the same one without.
    static const QVector<SkinTest::SheetRule> rules = {
        {{"QuorGUIToolkit--CSingleChartView"},
         {{"qproperty-m_pixGroove", "url(:/QuorGUIToolkit/Timeslider/Images/Timeslider/SliderBar.png)"},
          {"qproperty-m_pixTag", "url(:/QuorGUIToolkit/Timeslider/Images/Timeslider/Tag.png)"}}},
        {{"QuorGUIToolkit--CSingleChartView QuorGUIToolkit--CDelayButton#MoveLeftBtn"},
         {{"qproperty-autoRepeat", "true"},
          {"border-image", "url(:/QuorGUIToolkit/Timeslider/Images/Timeslider/MoveLeft.png)"}}},
        {{"QuorGUIToolkit--CSingleChartView QuorGUIToolkit--CDelayButton#MoveRightBtn"},
         {{"qproperty-autoRepeat", "true"},
          {"border-image", "url(:/QuorGUIToolkit/Timeslider/Images/Timeslider/MoveRight.png)"}}},
        {{"QuorGUIToolkit--CSingleChartView QuorGUIToolkit--CPushButton#ZoomInBtn"},
         {{"border", "none"}, {"border-image", "transparent"}, {"qproperty-autoRepeat", "true"},
          {"qproperty-iconSize", "32px 26px"},
          {"qproperty-icon", "url(:/QuorGUIToolkit/Timeslider/Images/Timeslider/Zoomin.png)"}}},
        {{"QuorGUIToolkit--CSingleChartView QuorGUIToolkit--CPushButton#ZoomInBtn:hover",
          "QuorGUIToolkit--CSingleChartView QuorGUIToolkit--CPushButton#ZoomOutBtn:hover"},
         {{"border-image", "url(res/Skin/QuorGuiPluginRedStyle/Timeslider/zoom_hover.png)"}}},
        {{"QuorGUIToolkit--CSingleChartView QuorGUIToolkit--CPushButton#ZoomInBtn:pressed",
          "QuorGUIToolkit--CSingleChartView QuorGUIToolkit--CPushButton#ZoomOutBtn:pressed"},
         {{"border-image", "url(:/QuorGUIToolkit/Timeslider/Images/Timeslider/Zoomin.png)"}}},
        {{"QuorGUIToolkit--CSingleChartView QuorGUIToolkit--CPushButton#ZoomOutBtn"},
         {{"border", "none"}, {"border-image", "transparent"}, {"qproperty-autoRepeat", "true"},
          {"qproperty-iconSize", "32px 26px"},
          {"qproperty-icon", "url(:/QuorGUIToolkit/Timeslider/Images/Timeslider/Zoomout.png)"}}},
        {{"QuorGUIToolkit--CMultiChartView#MultiChartView"},
         {{"qproperty-m_colorTopBackground", "rgb(0,0,0)"}, {"qproperty-m_colorLeftChartBackground", "rgb(31,28,29)"},
          {"qproperty-m_colorRightChartBackground", "rgb(31,28,29)"}, {"qproperty-m_colorAxisText", "rgb(48,48,48)"},
          {"qproperty-m_colorMidLineTimeText", "rgb(213,59,57)"}, {"qproperty-m_colorMidLine", "rgb(182,39,22)"},
          {"qproperty-m_colorMouseText", "rgb(191,20,0)"}, {"qproperty-m_colorGridLine", "rgb(0,0,0)"}}},
        {{"QuorGUIToolkit--CMultiChartView#SimplifyMultiChartView"},
         {{"qproperty-m_colorTopBackground", "rgb(58,58,58)"}, {"qproperty-m_colorLeftChartBackground", "rgb(58,58,58)"},
          {"qproperty-m_colorRightChartBackground", "rgb(255,255,255)"}, {"qproperty-m_colorScaleLine", "rgb(255,255,255)"},
          {"qproperty-m_colorAxisSmallText", "rgb(255,255,255)"}, {"qproperty-m_colorMidLineTimeText", "rgb(213,59,57)"},
          {"qproperty-m_colorMidLine", "rgb(182,39,22)"}, {"qproperty-m_colorMouseText", "rgb(191,20,0)"},
          {"qproperty-m_colorGridLine", "rgb(255,255,255)"}}},
        {{"QuorGUIToolkit--CMultiChartView#MultiChartView QuorGUIToolkit--CToolButton#ZoomInBtn"},
         {{"qproperty-autoRepeat", "true"}, {"border-image", "url(:/QuorGUIToolkit/Timeslider/Images/Timeslider/Reduce.png)"}}},
        {{"QuorGUIToolkit--CMultiChartView#MultiChartView QuorGUIToolkit--CToolButton#ZoomInBtn:hover"},
         {{"border-image", "url(:/QuorGUIToolkit/Timeslider/Images/Timeslider/ReduceSel.png)"}}},
        {{"QuorGUIToolkit--CMultiChartView#MultiChartView QuorGUIToolkit--CToolButton#ZoomInBtn:pressed"},
         {{"border-image", "url(:/QuorGUIToolkit/Timeslider/Images/Timeslider/ReduceSel.png)"}}},
        {{"QuorGUIToolkit--CMultiChartView#MultiChartView QuorGUIToolkit--CToolButton#ZoomOutBtn"},
         {{"qproperty-autoRepeat", "true"}, {"border-image", "url(:/QuorGUIToolkit/Timeslider/Images/Timeslider/Increase.png)"}}},
        {{"QuorGUIToolkit--CMultiChartView#MultiChartView QuorGUIToolkit--CToolButton#ZoomOutBtn:hover"},
         {{"border-image", "url(:/QuorGUIToolkit/Timeslider/Images/Timeslider/IncreaseSel.png)"}}},
        {{"QuorGUIToolkit--CMultiChartView#MultiChartView QuorGUIToolkit--CToolButton#ZoomOutBtn:pressed"},
         {{"border-image", "url(:/QuorGUIToolkit/Timeslider/Images/Timeslider/IncreaseSel.png)"}}},
        {{"QuorGUIToolkit--CMultiChartView#SimplifyMultiChartView QuorGUIToolkit--CToolButton#ZoomInBtn"},
         {{"qproperty-autoRepeat", "true"}, {"border-image", "url(:/QuorGUIToolkit/Timeslider/Images/Timeslider/Min.png)"}}},
        {{"QuorGUIToolkit--CMultiChartView#SimplifyMultiChartView QuorGUIToolkit--CToolButton#ZoomInBtn:hover"},
         {{"border-image", "url(:/QuorGUIToolkit/Timeslider/Images/Timeslider/MinSel.png)"}}},
        {{"QuorGUIToolkit--CMultiChartView#SimplifyMultiChartView QuorGUIToolkit--CToolButton#ZoomInBtn:pressed"},
         {{"border-image", "url(:/QuorGUIToolkit/Timeslider/Images/Timeslider/MinSel.png)"}}},
        {{"QuorGUIToolkit--CMultiChartView#SimplifyMultiChartView QuorGUIToolkit--CToolButton#ZoomOutBtn"},
         {{"qproperty-autoRepeat", "true"}, {"border-image", "url(:/QuorGUIToolkit/Timeslider/Images/Timeslider/Add.png)"}}},
        {{"QuorGUIToolkit--CMultiChartView#SimplifyMultiChartView QuorGUIToolkit--CToolButton#ZoomOutBtn:hover"},
         {{"border-image", "url(:/QuorGUIToolkit/Timeslider/Images/Timeslider/AddSel.png)"}}},
        {{"QuorGUIToolkit--CMultiChartView#SimplifyMultiChartView QuorGUIToolkit--CToolButton#ZoomOutBtn:pressed"},
         {{"border-image", "url(:/QuorGUIToolkit/Timeslider/Images/Timeslider/AddSel.png)"}}},
        {{"QuorGUIToolkit--CMultiChartView QuorGUIToolkit--CPushButton#FilterBtn"},
         {{"qproperty-autoRepeat", "true"}, {"border-image", "url(:/QuorGUIToolkit/Timeslider/Images/Timeslider/Filter.png)"}}},
        {{"QuorGUIToolkit--CMultiChartView QuorGUIToolkit--CPushButton#FilterBtn:hover"},
         {{"border-image", "url(:/QuorGUIToolkit/Timeslider/Images/Timeslider/FilterHover.png)"}}},
        {{"QuorGUIToolkit--CMultiChartView QuorGUIToolkit--CPushButton#FilterBtn:pressed"},
         {{"border-image", "url(:/QuorGUIToolkit/Timeslider/Images/Timeslider/FilterSelected.png)"}}},
        {{"QuorGUIToolkit--CMultiChartView QPushButton#CalendarBtn"},
         {{"border-image", "url(:/QuorGUIToolkit/Timeslider/Images/Timeslider/TimeBg.png)"}, {"color", "rgb(255, 255, 255)"}}},
        {{"QuorGUIToolkit--CMultiChartView QPushButton#CalendarBtn:hover"},
         {{"border-image", "url(:/QuorGUIToolkit/Timeslider/Images/Timeslider/TimeBgHover.png)"}, {"color", "rgb(255, 255, 255)"}}},
        {{"QuorGUIToolkit--CTimeSliderFilterPopup"},
         {{"background", "rgb(208, 208, 208)"}, {"border", "2px solid rgb(102, 100, 98)"}, {"padding", "0px"}}},
        {{"QuorGUIToolkit--CTimeSliderFilterPopup QWidget#widget"},
         {{"border-image", "url(:/QuorGUIToolkit/Tree/Images/Tree/TableBg.png) 2 2 2 2"}, {"border-width", "2px 2px 2px 2px"}}},
    };
    // Built on the first call and handed out by reference; the static lives until the program
    // ends, so the reference stays valid.
    return rules;
}

// ---- Time bars in a window -------------------------------------------------

const QString multiWindow = QStringLiteral("MultiChartView");
// Both names serve as object names, which the sheet's `#` selectors match. A test picks one of the
// two designs just by passing the name to TimeBars.
const QString singleWindow = QStringLiteral("SimplifyMultiChartView");
// No `#` selector in the sheet carries this name, so such a view gets only the rules that name the
// class alone, those for the filter and calendar buttons.
const QString otherName = QStringLiteral("PlaybackChartView");

// Both chart views in one window, as a playback page holds them.
struct TimeBars
{
    // The views are created as children of `window`, which can be passed here because it is
    // declared first and so constructed first. They belong to it through Qt's parent-child
    // ownership, and that is why nothing deletes the two raw pointers.
    explicit TimeBars(const QString &multiName = multiWindow)
        : single(new CSingleChartView(&window))
        , multi(new CMultiChartView(multiName, &window))
    {
        window.resize(920, 120);
        // The two strips must not overlap, or one view would cover the other's buttons: the single
        // chart view takes rows 10 to 41, the multi chart view rows 50 to 101, both inside the 920
        // x 120 window.
        single->setGeometry(10, 10, 640, 32);
        multi->setGeometry(10, 50, 900, 52);
        // One channel is enough for the row that chartPainting() looks up with rowRect(0).
        multi->setChannels({QStringLiteral("Camera 1")});
    }
    QWidget window;
    CSingleChartView *single;
    CMultiChartView *multi;
};

// Both views have buttons called ZoomInBtn and ZoomOutBtn, so the search must start at one view
// and not at the window. Any `view` other than "CSingleChartView" means the multi chart view. The
// result is null when no child has the name.
QAbstractButton *buttonNamed(TimeBars &bars, const QString &view, const QString &name)
{
    // The cast gives both arms of the conditional a common type; the two view classes are
    // different pointer types.
    QWidget *owner = view == QLatin1String("CSingleChartView") ? static_cast<QWidget *>(bars.single) : bars.multi;
    return owner->findChild<QAbstractButton *>(name);
}

// Takes the "#RRGGBB" form. Text that QColor cannot read gives an invalid colour, which
// chartColours() would take as "the host's default stays".
QColor rgb(const char *hex)
{
    return QColor(QLatin1String(hex));
}

// What a button with no picture of its own leaves to be seen: `under`, with
// the push buttons' translucent white plate ("Button.qss") at `plateAlpha`.
QColor underPlate(const QColor &under, int plateAlpha)
{
    // With an alpha of 0 the colour comes back untouched instead of passing through the blend, so
    // a button at rest is compared with the exact background.
    return plateAlpha ? SkinTest::composite(QColor(255, 255, 255, plateAlpha), under) : under;
}

// The push buttons' 2 px rounded corners cut into their corner pixels and
// the two next to each.
bool inRoundedCorner(const QSize &size, int x, int y)
{
    // dx and dy are the distances to the nearest side and the nearest top or bottom edge, 0 on the
    // edge itself. A sum below 2 picks three pixels in each corner. In a 32 x 26 button, (30, 0)
    // has dx 1 and dy 0 and is cut, while (30, 1) has 1 and 1 and is not.
    const int dx = qMin(x, size.width() - 1 - x), dy = qMin(y, size.height() - 1 - y);
    return dx + dy < 2;
}

// Pixels of `actual` that differ from `expected`, except those `skip` names,
// and where the first of them lies.
struct PictureDifference
{
    // Zero means the pictures match; `first` is then empty.
    int pixels = 0;
    QString first;
};

// Walks the pixels of `actual` and reads `expected` at the same places, so both must have the same
// size; COMPARE_PICTURE checks that before it calls. The tolerance absorbs small rounding
// differences from blending.
PictureDifference compare(const QImage &actual, const QImage &expected, const std::function<bool(int, int)> &skip,
                          int tolerance = 2)
{
    PictureDifference difference;
    for (int y = 0; y < actual.height(); ++y)
        for (int x = 0; x < actual.width(); ++x) {
            // `skip` is asked first, so a skipped pixel neither counts nor supplies the message.
            if (skip(x, y) || SkinTest::near(pixel(actual, x, y), pixel(expected, x, y), tolerance))
                continue;
            // The old count is 0 only at the first mismatch, so the text is built once. The scan
            // runs row by row, which makes this the topmost differing pixel and the leftmost in
            // its row.
            if (!difference.pixels++)
                difference.first = QStringLiteral("(%1, %2) is %3, expected %4").arg(x).arg(y)
                                       .arg(SkinTest::describe(pixel(actual, x, y)), SkinTest::describe(pixel(expected, x, y)));
        }
    return difference;
}

// A macro and not a function, because a failed QCOMPARE or QVERIFY2 returns from the function it
// stands in; inside a helper the test itself would carry on. The arguments are evaluated more than
// once, so they must have no side effects. Commas are protected only inside parentheses: a lambda
// passed as `skip` may capture one name, but a capture list of two would be split into two macro
// arguments.
#define COMPARE_PICTURE(actual, expected, skip)                                                          \
    do {                                                                                                 \
        QCOMPARE((actual).size(), (expected).size());                                                   \
        const PictureDifference difference_ = compare((actual), (expected), (skip));                    \
        QVERIFY2(difference_.pixels == 0,                                                               \
                 qPrintable(QStringLiteral("%1 pixels differ; %2").arg(difference_.pixels).arg(difference_.first))); \
    } while (false)

// For pictures that must match in each pixel, corners and edges included.
const auto comparingAll = [](int, int) { return false; };

// The host installation's zoom picture: a blue plate with a light frame, so
// that a stretched or missing frame shows.
QImage hostZoomHoverPicture()
{
    // The same 32 x 26 as the icon size that the sheet gives the zoom buttons, so drawing the
    // picture over a button of that size does not scale it.
    QImage image(QSize(32, 26), QImage::Format_ARGB32);
    image.fill(rgb("#2A5DB0"));
    QPainter painter(&image);
    painter.setPen(rgb("#7FA7E8"));
    // A one pixel pen draws the right and bottom lines one pixel beyond the rectangle. Taking 1
    // off both sides puts them at column 31 and row 25, the last ones in the image; without it
    // they would fall outside and the frame would have two sides.
    painter.drawRect(image.rect().adjusted(0, 0, -1, -1));
    return image;
}

// Makes the host's relative zoom picture resolve while it lives: the working
// directory is a temporary one that holds the file.
class HostInstallation
{
public:
    // Remembers the old directory in the initialiser list, before the body changes it. The working
    // directory belongs to the whole process, so other relative paths resolve against the
    // temporary one too while an object of this class lives.
    HostInstallation()
        : m_previous(QDir::currentPath())
    {
        // Saving an image does not create directories, so the nested path has to exist first.
        QDir(m_dir.path()).mkpath(QFileInfo(hostZoomHover).path());
        hostZoomHoverPicture().save(m_dir.filePath(hostZoomHover));
        QDir::setCurrent(m_dir.path());
    }
    // The body runs before the members are destroyed, so the process has left the temporary
    // directory by the time QTemporaryDir removes it. Some platforms refuse to delete a directory
    // that is still the current one. An early return from a failed check comes through here as
    // well.
    ~HostInstallation() { QDir::setCurrent(m_previous); }

private:
    // Removes the directory and the picture in it when the object goes.
    QTemporaryDir m_dir;
    QString m_previous;
};

} // namespace

// Qt Test runs the private slots in the order they are declared, and a slot ending in `_data`
// fills the table for the slot of the same name. Most properties and pictures under test arrive
// when the sheet polishes a widget, so the tests build fresh TimeBars, read any value from before
// the sheet, and only then render.
class TimeSlider : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the first test. If the host's picture were already reachable, the rows that
    // expect it to be absent would test nothing, and a failure here keeps all the tests from
    // running.
    void initTestCase()
    {
        // Run from a working directory without the host's installation.
        QVERIFY(!QFileInfo::exists(hostZoomHover));
        SkinTest::applySkin();
    }

    // Runs after each test function and each data row, also after a failed one. Three tests put a
    // style sheet of their own in place and return without undoing it; this call brings the whole
    // skin back for the next one.
    void cleanup()
    {
        SkinTest::applySkin();
    }

    // ---- The sheet as written --------------------------------------------------

    void sheetHasTheDesignedRules()
    {
        // Compares the sheet's text and not its effect, so a change to TimeSlider.qss has to be
        // made in designedRules() too, even where no rendered picture would show it.
        SKIN_COMPARE_RULES(SkinTest::sheetRules(SkinHost::readSheet(QStringLiteral("TimeSlider.qss"))), designedRules());
    }

    // The family's directory has a lower-case s, unlike the sheet's name, and
    // holds the tab pictures' copies in a directory of their own.
    void familyPaths()
    {
        QVERIFY(QFileInfo::exists(images + QStringLiteral("Add.png")));
        // Resource paths are case-sensitive on every platform, even where the file system is not.
        // The first check spells both directories with a capital S, the second only the inner one.
        QVERIFY(!QFileInfo::exists(QStringLiteral(":/QuorGUIToolkit/TimeSlider/Images/TimeSlider/Add.png")));
        QVERIFY(!QFileInfo::exists(QStringLiteral(":/QuorGUIToolkit/Timeslider/Images/TimeSlider/Add.png")));
        // Gives an empty array when the file cannot be opened.
        auto bytes = [](const QString &path) {
            QFile file(path);
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        };
        for (const QString &file : {QStringLiteral("SideTab.png"), QStringLiteral("SideTabSel.png")}) {
            const QByteArray copy = bytes(QStringLiteral(":/QuorGUIToolkit/Timeslider/Images/Tab/") + file);
            // Without this check two missing files would both read as empty and the comparison
            // below would pass.
            QVERIFY(!copy.isEmpty());
            QCOMPARE(copy, bytes(QStringLiteral(":/QuorGUIToolkit/Tab/Images/Tab/") + file));
        }
    }

    // ---- Properties after polish -----------------------------------------------

    void chartColours_data()
    {
        QTest::addColumn<QString>("view");
        QTest::addColumn<QString>("property");
        QTest::addColumn<QColor>("expected");  // invalid: the host's default stays
        // A null entry marks a property that the view's rule leaves out. m_colorAxisText, for one,
        // is set to #303030 for MultiChartView but not for SimplifyMultiChartView. Each line here
        // gives three test rows, one for each view name.
        const struct { const char *property; const char *multi; const char *single; } rows[] = {
            {"m_colorTopBackground", "#000000", "#3A3A3A"},
            {"m_colorLeftChartBackground", "#1F1C1D", "#3A3A3A"},
            {"m_colorRightChartBackground", "#1F1C1D", "#FFFFFF"},
            {"m_colorAxisText", "#303030", nullptr},
            {"m_colorAxisSmallText", nullptr, "#FFFFFF"},
            {"m_colorScaleLine", nullptr, "#FFFFFF"},
            {"m_colorGridLine", "#000000", "#FFFFFF"},
            {"m_colorMidLine", "#B62716", "#B62716"},
            {"m_colorMidLineTimeText", "#D53B39", "#D53B39"},
            {"m_colorMouseText", "#BF1400", "#BF1400"},
        };
        // Turns a null entry into an invalid QColor, the sign on which chartColours() falls back
        // to the value it read before the sheet arrived.
        auto colour = [](const char *hex) { return hex ? rgb(hex) : QColor(); };
        for (const auto &row : rows) {
            QTest::addRow("%s %s", qPrintable(multiWindow), row.property) << multiWindow << row.property << colour(row.multi);
            QTest::addRow("%s %s", qPrintable(singleWindow), row.property) << singleWindow << row.property << colour(row.single);
            // Both colour rules ask for an object name, so a view of another name is expected to
            // keep all its defaults.
            QTest::addRow("%s %s", qPrintable(otherName), row.property) << otherName << row.property << QColor();
        }
    }

    void chartColours()
    {
        QFETCH(QString, view);
        QFETCH(QString, property);
        QFETCH(QColor, expected);
        TimeBars bars(view);
        // Has to be read before the rendering below, which polishes the view and lets the sheet
        // write its values; afterwards the default would be lost.
        const QColor hostDefault = bars.multi->property(qPrintable(property)).value<QColor>();
        SkinTest::render(bars.multi);
        const QColor actual = bars.multi->property(qPrintable(property)).value<QColor>();
        QCOMPARE(actual, expected.isValid() ? expected : hostDefault);
    }

    // The sheet's values replace what the host set before the sheet reached
    // the view; what the sheet leaves alone keeps the host's value.
    void sheetOverwritesTheHostsEarlierValues()
    {
        // The simplified view shows both cases at once: its rule sets m_colorMidLine but not
        // m_colorAxisText. In MultiChartView the axis text would be overwritten as well.
        TimeBars bars(singleWindow);
        bars.multi->setMidLine(Qt::green);
        bars.multi->setAxisText(Qt::green);
        SkinTest::render(bars.multi);
        QCOMPARE(bars.multi->midLine(), rgb("#B62716"));
        QCOMPARE(bars.multi->axisText(), QColor(Qt::green));
    }

    void singleChartPictures_data()
    {
        QTest::addColumn<QString>("property");
        QTest::addColumn<QString>("file");
        QTest::newRow("groove") << "m_pixGroove" << "SliderBar.png";
        QTest::newRow("tag") << "m_pixTag" << "Tag.png";
    }

    void singleChartPictures()
    {
        QFETCH(QString, property);
        QFETCH(QString, file);
        TimeBars bars;
        // Shows that the view starts without a picture, so the one found after rendering can only
        // have come with the sheet.
        QVERIFY(bars.single->property(qPrintable(property)).value<QPixmap>().isNull());
        SkinTest::render(bars.single);
        const QPixmap pixmap = bars.single->property(qPrintable(property)).value<QPixmap>();
        QVERIFY(!pixmap.isNull());
        QCOMPARE(pixmap.toImage().convertToFormat(QImage::Format_ARGB32), picture(file));
    }

    // `multiName` is the object name given to the multi chart view, `view` the class whose button
    // is looked up. For the single chart view's rows the name makes no difference, since none of
    // its selectors contains one.
    void buttonProperties_data()
    {
        QTest::addColumn<QString>("multiName");
        QTest::addColumn<QString>("view");
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("autoRepeat");
        QTest::addColumn<QString>("icon");  // empty: no icon
        const QString single = QStringLiteral("CSingleChartView"), multi = QStringLiteral("CMultiChartView");
        QTest::newRow("single MoveLeftBtn") << multiWindow << single << "MoveLeftBtn" << true << QString();
        QTest::newRow("single MoveRightBtn") << multiWindow << single << "MoveRightBtn" << true << QString();
        QTest::newRow("single ZoomInBtn") << multiWindow << single << "ZoomInBtn" << true << "Zoomin.png";
        QTest::newRow("single ZoomOutBtn") << multiWindow << single << "ZoomOutBtn" << true << "Zoomout.png";
        for (const QString &name : {multiWindow, singleWindow}) {
            QTest::addRow("%s ZoomInBtn", qPrintable(name)) << name << multi << "ZoomInBtn" << true << QString();
            QTest::addRow("%s ZoomOutBtn", qPrintable(name)) << name << multi << "ZoomOutBtn" << true << QString();
            QTest::addRow("%s FilterBtn", qPrintable(name)) << name << multi << "FilterBtn" << true << QString();
            // The calendar rules set only a picture and a text colour, so auto-repeat stays off.
            QTest::addRow("%s CalendarBtn", qPrintable(name)) << name << multi << "CalendarBtn" << false << QString();
        }
        // Only the filter and calendar rules reach a view of another name.
        QTest::newRow("other ZoomInBtn") << otherName << multi << "ZoomInBtn" << false << QString();
        QTest::newRow("other ZoomOutBtn") << otherName << multi << "ZoomOutBtn" << false << QString();
        QTest::newRow("other FilterBtn") << otherName << multi << "FilterBtn" << true << QString();
    }

    void buttonProperties()
    {
        QFETCH(QString, multiName);
        QFETCH(QString, view);
        QFETCH(QString, button);
        QFETCH(bool, autoRepeat);
        QFETCH(QString, icon);
        TimeBars bars(multiName);
        QAbstractButton *target = buttonNamed(bars, view, button);
        QVERIFY(target);
        // Read before rendering, like the default colours, to show that a button without an icon
        // rule keeps its size.
        const QSize hostIconSize = target->iconSize();
        // The rows for the single chart view rely on this call too: rendering one view has to
        // bring the sheet to the buttons of its sibling in the same window.
        SkinTest::render(bars.multi);
        QCOMPARE(target->autoRepeat(), autoRepeat);
        // No icon rule reaches these buttons, so both the icon and its size must be as the host
        // left them.
        if (icon.isEmpty()) {
            QVERIFY(target->icon().isNull());
            QCOMPARE(target->iconSize(), hostIconSize);
            return;
        }
        QCOMPARE(target->iconSize(), QSize(32, 26));
        QVERIFY(!target->icon().isNull());
        // With a pixmap of exactly this size in the icon, the next line compares the file's own
        // pixels and not a scaled copy.
        QVERIFY(target->icon().availableSizes().contains(QSize(32, 26)));
        QCOMPARE(target->icon().pixmap(QSize(32, 26)).toImage().convertToFormat(QImage::Format_ARGB32), picture(icon));
    }

    // Properties are set when the sheet reaches a widget, never per state: a
    // value the host sets afterwards survives hover and press, until the
    // widget is polished again.
    void propertiesAreSetOnlyOnPolish()
    {
        TimeBars bars;
        // The rules of all four set auto-repeat to true, so a value of false later on can only be
        // the host's.
        QList<QAbstractButton *> buttons = {bars.single->zoomInButton(), bars.single->moveLeftButton(),
                                            bars.multi->zoomOutButton(), bars.multi->filterButton()};
        SkinTest::render(bars.multi);
        for (QAbstractButton *button : buttons) {
            QVERIFY(button->autoRepeat());
            button->setAutoRepeat(false);
        }
        // A second kind of property beside auto-repeat: the sheet gives this button an icon, and
        // an empty one must last just as well.
        bars.single->zoomInButton()->setIcon(QIcon());
        for (const QString &states : {QStringLiteral("hover"), QStringLiteral("pressed+hover")})
            for (QAbstractButton *button : buttons) {
                SkinTest::renderInStates(button, states);
                QVERIFY(!button->autoRepeat());
            }
        QVERIFY(bars.single->zoomInButton()->icon().isNull());
        // No new sheet is applied here, so the return of both values can come only from polishing.
        // Unpolishing first makes the style treat the button as one it has not seen yet.
        for (QAbstractButton *button : buttons) {
            button->style()->unpolish(button);
            button->style()->polish(button);
            QVERIFY(button->autoRepeat());
        }
        QVERIFY(!bars.single->zoomInButton()->icon().isNull());
    }

    // ---- Single chart view buttons -----------------------------------------------

    void zoomButtons_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("states");
        QTest::addColumn<bool>("hostFile");
        QTest::addColumn<QString>("behind");  // picture behind the icon: a file, "host" or none
        QTest::addColumn<int>("plateAlpha");  // the push buttons' own hover and pressed plate
        // 8 % of 255 is 20.4 and 16 % is 40.8, rounded to whole alpha values.
        const int hoverPlate = 20, pressedPlate = 41;  // white at 8 % and 16 %
        for (const char *button : {"ZoomInBtn", "ZoomOutBtn"}) {
            // Fills the first three columns and leaves the last two to the caller, in the order of
            // addColumn. It returns a pointer because a plain `auto` return type would drop the
            // reference and try to copy the row, which QTestData does not allow. The pointer stays
            // valid, since the test table owns the row.
            auto row = [button](const char *states, bool file) {
                return &(QTest::addRow("%s %s%s", button, states, file ? " with the host's picture" : "")
                         << QString::fromLatin1(button) << QString::fromLatin1(states) << file);
            };
            *row("normal", false) << QString() << 0;
            *row("normal", true) << QString() << 0;
            // Without the host's picture, hover draws nothing behind the icon.
            *row("hover", false) << QString() << hoverPlate;
            *row("hover", true) << "host" << hoverPlate;
            *row("focus", false) << QString() << hoverPlate;
            // Both buttons show the converging arrows while held down, also
            // under the pointer: the pressed rule stands after the hover rule.
            *row("pressed", false) << "Zoomin.png" << pressedPlate;
            *row("pressed+hover", false) << "Zoomin.png" << pressedPlate;
            *row("pressed+hover", true) << "Zoomin.png" << pressedPlate;
        }
    }

    void zoomButtons()
    {
        QFETCH(QString, button);
        QFETCH(QString, states);
        QFETCH(bool, hostFile);
        QFETCH(QString, behind);
        QFETCH(int, plateAlpha);
        // Created before the time bars, so that the relative path already resolves when the style
        // loads the picture, and kept to the end of the test. It is null in the rows without the
        // host's file.
        std::unique_ptr<HostInstallation> installation(hostFile ? new HostInstallation : nullptr);
        // Installed before the widgets exist, to catch warnings from their creation and polishing
        // as well as from painting.
        SkinTest::WarningRecorder recorder;
        TimeBars bars;
        QAbstractButton *target = buttonNamed(bars, QStringLiteral("CSingleChartView"), button);
        const QImage actual = SkinTest::renderInStates(target, states);
        QVERIFY2(recorder.warnings().isEmpty(), qPrintable(recorder.warnings().join(QLatin1Char('\n'))));

        QImage expected(target->size(), QImage::Format_ARGB32);
        // The expected picture is built from the bottom up, as Qt paints a styled button:
        // backdrop, the push button's plate, the border image, then the icon. Another order would
        // tint the pictures with the plate.
        expected.fill(underPlate(SkinTest::backdrop, plateAlpha));
        QPainter painter(&expected);
        if (behind == QLatin1String("host"))
            painter.drawImage(expected.rect(), hostZoomHoverPicture());
        else if (!behind.isEmpty())
            painter.drawImage(expected.rect(), picture(behind));
        // Qt draws a focused push button's icon in the Active mode. Placing it at (0, 0) takes for
        // granted that the button is no larger than its 32 x 26 icon; in a larger one Qt would
        // centre it.
        painter.drawPixmap(0, 0, target->icon().pixmap(QSize(32, 26), target->hasFocus() ? QIcon::Active : QIcon::Normal));
        painter.end();
        const QSize size = target->size();
        // The push button's 2 px radius cuts the plate at the corners, which the filled expected
        // image does not imitate, so those pixels are left out.
        COMPARE_PICTURE(actual, expected, [size](int x, int y) { return inRoundedCorner(size, x, y); });
    }

    // Under the time bar's sheet alone, a hovered zoom button without the
    // host's picture looks exactly like a resting one, and Qt says nothing
    // about the missing file.
    void zoomHoverWithoutHostPictureLooksAtRest()
    {
        // Leaves out "Button.qss", whose translucent hover plate would make the two looks differ
        // even when no picture is drawn.
        SkinTest::applyStyleSheet(SkinHost::readSheet(QStringLiteral("TimeSlider.qss")));
        SkinTest::WarningRecorder recorder;
        for (const QString &button : {QStringLiteral("ZoomInBtn"), QStringLiteral("ZoomOutBtn")}) {
            // Two sets of widgets, so that the hovered button's state cannot leak into the resting
            // one.
            TimeBars resting, hovered;
            const QImage normal = SkinTest::render(buttonNamed(resting, QStringLiteral("CSingleChartView"), button));
            const QImage hover = SkinTest::renderInStates(buttonNamed(hovered, QStringLiteral("CSingleChartView"), button),
                                                          QStringLiteral("hover"));
            // An exact comparison without the tolerance of COMPARE_PICTURE.
            QCOMPARE(hover, normal);
        }
        QVERIFY2(recorder.warnings().isEmpty(), qPrintable(recorder.warnings().join(QLatin1Char('\n'))));
    }

    // A disabled zoom button keeps its resting frame and background; Qt draws
    // its icon in the disabled mode the style generates.
    void disabledZoomButton()
    {
        TimeBars bars;
        QAbstractButton *target = bars.single->zoomOutButton();
        const QImage actual = SkinTest::renderInStates(target, QStringLiteral("disabled"));
        QImage expected(target->size(), QImage::Format_ARGB32);
        // No plate under the icon: the hover and pressed plates must not appear on a disabled
        // button.
        expected.fill(SkinTest::backdrop);
        QPainter painter(&expected);
        painter.drawPixmap(0, 0, target->icon().pixmap(QSize(32, 26), QIcon::Disabled));
        painter.end();
        COMPARE_PICTURE(actual, expected, comparingAll);
        // The comparison above would also pass if the disabled icon were the same as the normal
        // one. This makes sure that the button really looks different from one at rest.
        QVERIFY(actual != SkinTest::pictureOver(picture(QStringLiteral("Zoomout.png")), SkinTest::backdrop));
    }

    void moveButtons_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("states");
        QTest::addColumn<QString>("file");
        // The move buttons have one rule each and no rule for a state, so twelve rows expect just
        // two pictures.
        for (const char *states : {"normal", "hover", "focus", "pressed", "pressed+hover", "disabled"}) {
            QTest::addRow("MoveLeftBtn %s", states) << "MoveLeftBtn" << states << "MoveLeft.png";
            QTest::addRow("MoveRightBtn %s", states) << "MoveRightBtn" << states << "MoveRight.png";
        }
    }

    // The move keys look the same in every state.
    void moveButtons()
    {
        QFETCH(QString, button);
        QFETCH(QString, states);
        QFETCH(QString, file);
        TimeBars bars;
        const QImage actual = SkinTest::renderInStates(buttonNamed(bars, QStringLiteral("CSingleChartView"), button), states);
        // The file is compared as it is, with no background laid under it.
        COMPARE_PICTURE(actual, picture(file), comparingAll);
    }

    // ---- Multi chart view buttons -------------------------------------------------

    void multiZoomButtons_data()
    {
        QTest::addColumn<QString>("view");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("states");
        QTest::addColumn<QString>("file");
        // ZoomInBtn goes with Reduce.png or Min.png and ZoomOutBtn with Increase.png or Add.png,
        // just as designedRules() pairs them.
        const struct { const QString &view; const char *button; const char *normal; const char *selected; } rows[] = {
            {multiWindow, "ZoomInBtn", "Reduce.png", "ReduceSel.png"},
            {multiWindow, "ZoomOutBtn", "Increase.png", "IncreaseSel.png"},
            {singleWindow, "ZoomInBtn", "Min.png", "MinSel.png"},
            {singleWindow, "ZoomOutBtn", "Add.png", "AddSel.png"},
        };
        for (const auto &row : rows)
            for (const char *states : {"normal", "hover", "pressed", "pressed+hover", "focus", "disabled"}) {
                // "pressed+hover" contains both words and "focus" neither. So "MultiChartView
                // ZoomInBtn focus" expects Reduce.png, and the same button with "pressed+hover"
                // expects ReduceSel.png.
                const bool selected = QByteArray(states).contains("hover") || QByteArray(states).contains("pressed");
                QTest::addRow("%s %s %s", qPrintable(row.view), row.button, states)
                    << row.view << row.button << states << (selected ? row.selected : row.normal);
            }
    }

    // Hover and pressed share one picture; focus and disabled keep the
    // resting one.
    void multiZoomButtons()
    {
        QFETCH(QString, view);
        QFETCH(QString, button);
        QFETCH(QString, states);
        QFETCH(QString, file);
        TimeBars bars(view);
        const QImage actual = SkinTest::renderInStates(buttonNamed(bars, QStringLiteral("CMultiChartView"), button), states);
        // The buttons lie on the view's top band, so the picture is laid over that colour. It is
        // read after the rendering, once the sheet has set it: #000000 or #3A3A3A, depending on
        // the view.
        COMPARE_PICTURE(actual, SkinTest::pictureOver(picture(file), bars.multi->topBackground()), comparingAll);
    }

    // A multi chart view of another name keeps the base style's zoom buttons.
    void otherNamedViewKeepsPlainZoomButtons()
    {
        TimeBars bars(otherName);
        for (QAbstractButton *button : {static_cast<QAbstractButton *>(bars.multi->zoomInButton()),
                                        static_cast<QAbstractButton *>(bars.multi->zoomOutButton())}) {
            // The test does not say what a plain button looks like, only that it is none of the
            // four pictures at rest. More than 20 pixels must differ, so a few stray ones do not
            // count as another look.
            const QImage actual = SkinTest::render(button);
            for (const char *file : {"Reduce.png", "Increase.png", "Min.png", "Add.png"})
                QVERIFY(compare(actual, SkinTest::pictureOver(picture(QLatin1String(file)), bars.multi->topBackground()),
                                comparingAll).pixels > 20);
        }
    }

    void filterButton_data()
    {
        QTest::addColumn<QString>("view");
        QTest::addColumn<QString>("states");
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("plateAlpha");
        // The filter rules name the view's class but no object name, so all three views share the
        // same expectations.
        for (const QString &view : {multiWindow, singleWindow, otherName}) {
            QTest::addRow("%s normal", qPrintable(view)) << view << "normal" << "Filter.png" << 0;
            QTest::addRow("%s hover", qPrintable(view)) << view << "hover" << "FilterHover.png" << 20;
            QTest::addRow("%s pressed", qPrintable(view)) << view << "pressed" << "FilterSelected.png" << 41;
            QTest::addRow("%s pressed+hover", qPrintable(view)) << view << "pressed+hover" << "FilterSelected.png" << 41;
            QTest::addRow("%s disabled", qPrintable(view)) << view << "disabled" << "Filter.png" << 0;
        }
    }

    // Three looks, in a multi chart view of any name. The filter button is a
    // toolkit push button: the push button's 1 px border and 2 px radius
    // ("Button.qss") make Qt clip the picture to the rounded frame, which
    // leaves its top row and left column out; there, and in the cut
    // corners, only the push button's plate over the top band shows.
    void filterButton()
    {
        QFETCH(QString, view);
        QFETCH(QString, states);
        QFETCH(QString, file);
        QFETCH(int, plateAlpha);
        TimeBars bars(view);
        QAbstractButton *target = bars.multi->filterButton();
        const QImage actual = SkinTest::renderInStates(target, states);
        const QSize size = target->size();
        // Beside the first row, the first column and the rounded corners, the right-hand corners
        // each lose a whole 2 x 2 block. That adds (w - 2, 1) and (w - 2, h - 2), which
        // inRoundedCorner() leaves in because their distances sum to 2.
        auto clipped = [size](int x, int y) {
            return x == 0 || y == 0 || inRoundedCorner(size, x, y)
                || (x >= size.width() - 2 && (y <= 1 || y >= size.height() - 2)) || (x <= 1 && y == size.height() - 1);
        };
        // The macro takes the test's own lambda wrapped in another that captures a single name.
        COMPARE_PICTURE(actual, SkinTest::pictureOver(picture(file), bars.multi->topBackground()),
                        [&clipped](int x, int y) { return clipped(x, y); });
        // Qt draws the plate's outer rim at half strength.
        const QColor plate = underPlate(bars.multi->topBackground(), plateAlpha / 2);
        // Covers the pixels that `clipped` took out of the comparison above, so the top row and
        // the left column are checked after all. Starting at 2 and stopping 2 short keeps clear of
        // the corners. The halved alphas are whole numbers: 20 gives 10 and 41 gives 20.
        for (int x = 2; x < size.width() - 2; ++x)
            SKIN_COMPARE_COLOUR(pixel(actual, x, 0), plate, SkinTest::blendedOverPage);
        for (int y = 2; y < size.height() - 2; ++y)
            SKIN_COMPARE_COLOUR(pixel(actual, 0, y), plate, SkinTest::blendedOverPage);
    }

    // Under the time bar's sheet alone the filter picture shows whole.
    void filterButtonPictureWholeWithoutPushButtonRules()
    {
        // Without "Button.qss" there is no border and no radius to clip to, so no pixel has to be
        // skipped.
        SkinTest::applyStyleSheet(SkinHost::readSheet(QStringLiteral("TimeSlider.qss")));
        TimeBars bars;
        const QImage actual = SkinTest::render(bars.multi->filterButton());
        COMPARE_PICTURE(actual, SkinTest::pictureOver(picture(QStringLiteral("Filter.png")), bars.multi->topBackground()),
                        comparingAll);
    }

    void calendarButton_data()
    {
        QTest::addColumn<QString>("view");
        QTest::addColumn<QString>("states");
        QTest::addColumn<QString>("file");
        // Like the filter rules, the calendar rules apply to a multi chart view of any name.
        for (const QString &view : {multiWindow, singleWindow, otherName}) {
            QTest::addRow("%s normal", qPrintable(view)) << view << "normal" << "TimeBg.png";
            QTest::addRow("%s hover", qPrintable(view)) << view << "hover" << "TimeBgHover.png";
            // No pressed look of its own.
            QTest::addRow("%s pressed", qPrintable(view)) << view << "pressed" << "TimeBg.png";
            // With no pressed rule, the hover rule is the one that still matches here.
            QTest::addRow("%s pressed+hover", qPrintable(view)) << view << "pressed+hover" << "TimeBgHover.png";
            QTest::addRow("%s disabled", qPrintable(view)) << view << "disabled" << "TimeBg.png";
        }
    }

    // The capsule stretched over the button, white text in every state.
    void calendarButton()
    {
        QFETCH(QString, view);
        QFETCH(QString, states);
        QFETCH(QString, file);
        TimeBars bars(view);
        QAbstractButton *target = bars.multi->calendarButton();
        const QImage actual = SkinTest::renderInStates(target, states);
        const QImage expected = SkinTest::pictureOver(picture(file), bars.multi->topBackground());
        // The text stands in the middle; the rounded ends show the capsule
        // alone.
        const int textLeft = 25, textRight = 140;
        // Columns 25 to 139 hold the text and are left out; the rest must match the stretched
        // picture. The lambda can use both limits without capturing them, because they are
        // constants known at compile time.
        COMPARE_PICTURE(actual, expected, [](int x, int) { return x >= textLeft && x < textRight; });
        // The shapes of the letters depend on the font, so the text is judged by its number of
        // nearly white pixels in the columns skipped above.
        int white = 0;
        for (int y = 0; y < actual.height(); ++y)
            for (int x = textLeft; x < textRight; ++x)
                white += SkinTest::near(pixel(actual, x, y), rgb("#FFFFFF"), 3);
        QVERIFY2(white >= 10, qPrintable(QStringLiteral("%1 white pixels").arg(white)));
    }

    // ---- Contests with the push button's rules --------------------------------------

    // The time bar's rules name their buttons by object name and so outrank
    // the push button's own rules whichever sheet comes later: the zoom
    // buttons draw no #999999 frame, the filter button shows its picture.
    void timeBarRulesOutrankPushButtonRules()
    {
        QStringList reversed = SkinHost::sheetOrder();
        // QList's move puts the item at the index it is given. With "Button.qss" at 1 and
        // "TimeSlider.qss" at 4, the time bar's sheet lands at 1 and the button's shifts to 2. The
        // next line confirms the result, and it would fail if the skin already had the sheets the
        // other way round.
        reversed.move(reversed.indexOf(QStringLiteral("TimeSlider.qss")), reversed.indexOf(QStringLiteral("Button.qss")));
        QVERIFY(reversed.indexOf(QStringLiteral("TimeSlider.qss")) < reversed.indexOf(QStringLiteral("Button.qss")));
        // Gives six images, with the zoom button at the even places and the filter button at the
        // odd ones. Each comes from new time bars, so no state carries over from one to the next.
        auto renders = [] {
            QVector<QImage> images;
            for (const QString &states : {QStringLiteral("normal"), QStringLiteral("hover"), QStringLiteral("pressed")}) {
                TimeBars bars;
                images << SkinTest::renderInStates(bars.single->zoomInButton(), states);
                TimeBars more;
                images << SkinTest::renderInStates(more.multi->filterButton(), states);
            }
            return images;
        };
        // Must be taken before the reversed sheet goes in, while the skin's own order is still
        // applied.
        const QVector<QImage> skinOrder = renders();
        // The line break after each sheet keeps the last line of one from running into the first
        // line of the next.
        QString combined;
        for (const QString &sheet : reversed)
            combined += SkinHost::readSheet(sheet) + QLatin1Char('\n');
        SkinTest::applyStyleSheet(combined);
        QCOMPARE(renders(), skinOrder);
        // Equal pictures alone would also result if the push button's frame were drawn in both
        // orders. Stepping by 2 looks at the zoom buttons only, the images at 0, 2 and 4.
        for (int i = 0; i < skinOrder.size(); i += 2)
            QCOMPARE(SkinTest::countNear(skinOrder[i], rgb("#999999"), 4), 0);
    }

    // ---- Filter pop-up ---------------------------------------------------------------

    void filterPopupFrame()
    {
        CTimeSliderFilterPopup popup;
        popup.resize(300, 90);
        // The panel would cover the pop-up's own background, which this test samples in the
        // centre.
        popup.contentPanel()->hide();
        const QImage image = SkinTest::render(&popup);
        const int w = image.width(), h = image.height();
        // Two pixels deep at the middle of each side, which fits a border of 2 px. For 300 x 90
        // the left pair is (0, 45) and (1, 45), the right pair (299, 45) and (298, 45).
        for (const QPoint p : {QPoint(0, h / 2), QPoint(1, h / 2), QPoint(w - 1, h / 2), QPoint(w - 2, h / 2),
                               QPoint(w / 2, 0), QPoint(w / 2, 1), QPoint(w / 2, h - 1), QPoint(w / 2, h - 2)})
            SKIN_COMPARE_COLOUR(pixel(image, p.x(), p.y()), rgb("#666462"));
        // The first pixel inside the border, diagonally from the corner: a thicker frame or a
        // rounded inner corner would show here.
        SKIN_COMPARE_COLOUR(pixel(image, 2, 2), rgb("#D0D0D0"));
        SKIN_COMPARE_COLOUR(pixel(image, w / 2, h / 2), rgb("#D0D0D0"));
    }

    // The content panel fills the frame: no padding, and the panel is drawn
    // with the item views' light table picture sliced at 2 px, its corners
    // unscaled.
    void filterPopupPanel()
    {
        const QString source = tableBackground;
        // Stops with a clear failure when the picture is missing, before its pixels are read.
        QVERIFY(QFileInfo::exists(source));
        const QImage table = QImage(source).convertToFormat(QImage::Format_ARGB32);
        CTimeSliderFilterPopup popup;
        popup.resize(300, 90);
        const QImage image = SkinTest::render(&popup);
        const QRect panel = popup.contentPanel()->geometry();
        // The 2 px inset is the border alone. In a 300 x 90 pop-up the panel must be 296 x 86 at
        // (2, 2); any padding would make it smaller.
        QCOMPARE(panel, popup.rect().adjusted(2, 2, -2, -2));
        const QImage shown = image.copy(panel);
        // The points lie within the 2 px slices, which are copied without scaling, and are checked
        // at the top left and mirrored at the bottom right. With a 296 x 86 panel, (0, 1) is
        // mirrored to (295, 84), and the table picture is read at the same distance from its own
        // far corner.
        for (const QPoint corner : {QPoint(0, 0), QPoint(1, 1), QPoint(0, 1)}) {
            SKIN_COMPARE_COLOUR(pixel(shown, corner.x(), corner.y()), pixel(table, corner.x(), corner.y()));
            SKIN_COMPARE_COLOUR(pixel(shown, shown.width() - 1 - corner.x(), shown.height() - 1 - corner.y()),
                                pixel(table, table.width() - 1 - corner.x(), table.height() - 1 - corner.y()));
        }
        // Below the check boxes, the stretched centre.
        SKIN_COMPARE_COLOUR(pixel(shown, shown.width() / 2, shown.height() - 4),
                            pixel(table, table.width() / 2, table.height() / 2));
    }

    // ---- Recording types -------------------------------------------------------------

    void recordingSwatches_data()
    {
        // The type travels as an int, which Qt Test can store without registering the enumeration,
        // and is cast back in the test.
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QColor>("colour");
        const struct { RecordingType type; const char *file; const char *colour; } rows[] = {
            {RecordingType::Alarm, "IconAlarm.png", "#F8477E"},
            {RecordingType::Motion, "IconMotion.png", "#F3BA70"},
            {RecordingType::Continuous, "IconContinuous.png", "#637DEC"},
            {RecordingType::Command, "IconCommand.png", "#15B89B"},
            {RecordingType::Manual, "IconManual.png", "#F7C705"},
            {RecordingType::Event, "IconEvent.png", "#C5712D"},
            {RecordingType::Mind, "IconMind.png", "#A0AADE"},
            {RecordingType::AlarmAndMotion, "IconAlarmAndMotion.png", "#E5A397"},
            {RecordingType::AlarmOrMotion, "IconAlarmOrMotion.png", "#C9A9C3"},
        };
        for (const auto &row : rows)
            QTest::newRow(row.file) << int(row.type) << row.file << rgb(row.colour);
    }

    // Each swatch is one opaque colour over all 36 pixels, and the time bar
    // draws the type's recordings in it.
    void recordingSwatches()
    {
        QFETCH(int, type);
        QFETCH(QString, file);
        QFETCH(QColor, colour);
        // Ties the function's path to the file read below; otherwise the colour could be checked
        // on a picture the toolkit does not use for this type.
        QCOMPARE(recordingSwatchPath(RecordingType(type)), images + file);
        const QImage swatch = picture(file);
        QCOMPARE(swatch.size(), QSize(12, 3));
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 12; ++x)
                QCOMPARE(pixel(swatch, x, y), colour);

        TimeBars bars;
        // From 11:30:00 to 12:10:00 in seconds of the day, 41400 to 43800, so 40 minutes.
        const Recording recording{0, 11 * 3600 + 1800, 12 * 3600 + 600, RecordingType(type)};
        bars.multi->setRecordings({recording});
        const QImage image = SkinTest::render(bars.multi);
        const QRect bar = bars.multi->recordingRect(recording);
        // The sample below lies 10 px from the bar's left end. A width above 20 keeps it inside
        // the bar and away from both ends.
        QVERIFY(bar.width() > 20);
        QCOMPARE(pixel(image, bar.left() + 10, bar.center().y()), colour);
    }

    // ---- The time bars drawn from their colours ------------------------------------------

    void chartPainting_data()
    {
        QTest::addColumn<QString>("view");
        QTest::addColumn<QColor>("top");
        QTest::addColumn<QColor>("left");
        QTest::addColumn<QColor>("right");
        QTest::addColumn<QColor>("grid");
        QTest::newRow("multi-window") << multiWindow << rgb("#000000") << rgb("#1F1C1D") << rgb("#1F1C1D") << rgb("#000000");
        QTest::newRow("single-window") << singleWindow << rgb("#3A3A3A") << rgb("#3A3A3A") << rgb("#FFFFFF") << rgb("#FFFFFF");
    }

    // Both bars draw the middle line #B62716 across the top band and chart.
    void chartPainting()
    {
        QFETCH(QString, view);
        QFETCH(QColor, top);
        QFETCH(QColor, left);
        QFETCH(QColor, right);
        QFETCH(QColor, grid);
        TimeBars bars(view);
        const QImage image = SkinTest::render(bars.multi);
        const QRect chart = bars.multi->rightChartRect();
        // The sample points keep a few pixels from the edges, to land on plain background in the
        // top band, left of the chart and in the chart itself.
        SKIN_COMPARE_COLOUR(pixel(image, bars.multi->width() - 3, 1), top);
        SKIN_COMPARE_COLOUR(pixel(image, 3, chart.top() + 2), left);
        SKIN_COMPARE_COLOUR(pixel(image, chart.left() + 3, chart.top() + 2), right);
        // The grid line runs along the bottom row of the channel's strip and reaches into the part
        // left of the chart.
        SKIN_COMPARE_COLOUR(pixel(image, 3, bars.multi->rowRect(0).bottom()), grid);
        // One height in the top band, one in the chart and one near the lower edge, so a line that
        // stops short is noticed.
        for (const int y : {2, chart.top() + 2, bars.multi->height() - 2})
            SKIN_COMPARE_COLOUR(pixel(image, bars.multi->midLineX(), y), rgb("#B62716"));
        QVERIFY(SkinTest::countNear(image.copy(bars.multi->topBandRect()), rgb("#D53B39"), 40) > 10);
    }

    // The single chart view repeats its groove tile, runs the recordings along
    // the groove in their swatches and stands each tag on it.
    void singleChartPainting()
    {
        TimeBars bars;
        const TimeWindow window = bars.single->timeWindow();
        // The recording ends at the playback second, which leaves the groove's right end empty for
        // the tile checks below.
        bars.single->setRecordings({{0, window.firstSecond(), window.playbackSecond, RecordingType::Alarm}});
        // A quarter of the visible span after the playback second, and so clear of the recording.
        bars.single->setTags({window.playbackSecond + window.spanSeconds / 4});
        const QImage image = SkinTest::render(bars.single);
        const QRect groove = bars.single->grooveRect();
        const QImage tile = picture(QStringLiteral("SliderBar.png"));
        // Compares one column of the groove over the tile's full height, near the right end where
        // no recording covers it.
        for (int y = 0; y < tile.height(); ++y)
            SKIN_COMPARE_COLOUR(pixel(image, groove.right() - 3, groove.top() + y), pixel(tile, 1, y));
        // Five pixels from the left end the recording lies over the tile, so the alarm swatch's
        // colour is expected.
        SKIN_COMPARE_COLOUR(pixel(image, groove.left() + 5, groove.center().y()), rgb("#F8477E"));
        SKIN_COMPARE_COLOUR(pixel(image, groove.right() - 3, groove.center().y()), pixel(tile, 0, groove.center().y() - groove.top()));
        // Only the rows above the groove are searched, so the tag's red must rise over its top
        // edge.
        QVERIFY(SkinTest::countNear(image.copy(QRect(0, 0, image.width(), groove.top())), rgb("#FF0000"), 3) >= 8);
    }
};

// Creates the application object that widgets need and runs the slots. The include after it brings
// in the meta-object code, which is needed here because the Q_OBJECT class is declared in a source
// file and not in a header.
QTEST_MAIN(TimeSlider)
#include "tst_timeslider.moc"
