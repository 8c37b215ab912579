// Scroll areas, scroll bars, progress bars and the play-window tool bar under
// the skin: each part's colour in each state, the two progress-bar looks in
// either sheet order, where the menu sheet meets the scroll bar, and the two
// sheets read back rule by rule.

#include "QuorGUIToolkit.h"
#include "ScrollBarParts.h"
#include "SheetRules.h"
#include "SkinHost.h"
#include "SkinTestSupport.h"
#include "WidgetStates.h"

#include <QLabel>
#include <QPainter>
#include <QSvgRenderer>
#include <QtTest>

using namespace QuorGUIToolkit;
using SkinTest::composite;
using SkinTest::pixel;
using WidgetStates::scrollBarPartRect;

namespace {

// Each sheet's rules in file order, one a line: "selectors | declarations".
const char *const barRules = R"(
QuorGUIToolkit--CScrollArea | background-color: transparent; border: none
QuorGUIToolkit--CProgressBar | border-image: url(:/QuorGUIToolkit/ProgressBar/Images/ProgressBar/ProgressBar.png) 2; border-width: 2px
QuorGUIToolkit--CProgressBar::chunk | background-color: rgb(2,38,136); width: 1px
QuorGUIToolkit--CPlayWndToolBar QFrame#m_pFrameToolBtns | border-image: none; border: 2px; background: #000000; opacity: 0.75
QuorGUIToolkit--CPlayWndToolBar QToolButton | border: none
QuorGUIToolkit--CPlayWndToolBar QToolButton:hover | border-image: url(:/QuorGUIToolkit/Toolbar/Images/Toolbar/ToolBtnHover.png)
QuorGUIToolkit--CPlayWndToolBar QToolButton#m_pBtnExtend | max-width: 24px; min-height: 24px; max-height: 24px; border: none; qproperty-icon: url(:/Pendrake/Toolbar/Images/Public/Control/Toolbar/More_nor.svg)
QuorGUIToolkit--CPlayWndToolBar QFrame#m_pFrameExtend | background: #000000; opacity: 0.75
QuorGUIToolkit--CScrollBar:horizontal | background: transparent; height: 16px; margin: 5px 0 5px 0
QuorGUIToolkit--CScrollBar::handle:horizontal | background: rgba(255,255,255,0.2); border-radius: 3px; height: 6px
QuorGUIToolkit--CScrollBar::handle:horizontal:hover | background: rgba(255,255,255,0.6)
QuorGUIToolkit--CScrollBar::handle:horizontal:pressed | background: rgba(255,255,255,0.4)
QuorGUIToolkit--CScrollBar::handle:horizontal:disabled | background: rgba(255,255,255,0.1)
QuorGUIToolkit--CScrollBar::add-line:horizontal | width: 0; subcontrol-position: left; subcontrol-origin: margin
QuorGUIToolkit--CScrollBar::sub-line:horizontal | width: 0; subcontrol-position: right; subcontrol-origin: margin
QuorGUIToolkit--CScrollBar::left-arrow:horizontal, QuorGUIToolkit--CScrollBar::right-arrow:horizontal | width: 0; height: 0
QuorGUIToolkit--CScrollBar::add-page:horizontal, QuorGUIToolkit--CScrollBar::sub-page:horizontal | background: none
QuorGUIToolkit--CScrollBar:vertical | background: transparent; width: 16px; margin: 0 5px 0 5px
QuorGUIToolkit--CScrollBar::handle:vertical | background: rgba(255,255,255,0.2); border-radius: 3px; width: 6px; min-height: 20px
QuorGUIToolkit--CScrollBar::handle:vertical:hover | background: rgba(255,255,255,0.6)
QuorGUIToolkit--CScrollBar::handle:vertical:pressed | background: rgba(255,255,255,0.4)
QuorGUIToolkit--CScrollBar::handle:vertical:disabled | background: rgba(255,255,255,0.1)
QuorGUIToolkit--CScrollBar::add-line:vertical | height: 0; subcontrol-position: top; subcontrol-origin: margin
QuorGUIToolkit--CScrollBar::sub-line:vertical | height: 0; subcontrol-position: bottom; subcontrol-origin: margin
QuorGUIToolkit--CScrollBar::up-arrow:vertical, QuorGUIToolkit--CScrollBar::down-arrow:vertical | width: 0; height: 0
QuorGUIToolkit--CScrollBar::add-page:vertical, QuorGUIToolkit--CScrollBar::sub-page:vertical | background: none
QuorGUIToolkit--CComplexHorScrollBar:horizontal | background: rgba(255,255,255,0.20); height: 16px; margin: 0 16px 0 16px
QuorGUIToolkit--CComplexHorScrollBar:horizontal:hover | background: rgba(255,255,255,0.25)
QuorGUIToolkit--CComplexHorScrollBar:horizontal:pressed | background: rgba(255,255,255,0.25)
QuorGUIToolkit--CComplexHorScrollBar:horizontal:disabled | background: rgba(128,128,128,0.12)
QuorGUIToolkit--CComplexHorScrollBar::handle:horizontal | background: rgba(255,255,255,0.10)
QuorGUIToolkit--CComplexHorScrollBar::handle:horizontal:hover | background: rgba(255,255,255,0.25)
QuorGUIToolkit--CComplexHorScrollBar::handle:horizontal:pressed | background: rgba(255,255,255,0.15)
QuorGUIToolkit--CComplexHorScrollBar::handle:horizontal:disabled | background: rgba(128,128,128,0.06)
QuorGUIToolkit--CComplexHorScrollBar::add-line:horizontal | background: rgba(255,255,255,0.20); width: 16px; subcontrol-position: left; subcontrol-origin: margin
QuorGUIToolkit--CComplexHorScrollBar::sub-line:horizontal | background: rgba(255,255,255,0.20); width: 16px; subcontrol-position: right; subcontrol-origin: margin
QuorGUIToolkit--CComplexHorScrollBar::add-line:horizontal:hover, QuorGUIToolkit--CComplexHorScrollBar::sub-line:horizontal:hover | background: rgba(255,255,255,0.25)
QuorGUIToolkit--CComplexHorScrollBar::add-line:horizontal:pressed, QuorGUIToolkit--CComplexHorScrollBar::sub-line:horizontal:pressed | background: rgba(255,255,255,0.25)
QuorGUIToolkit--CComplexHorScrollBar::add-line:horizontal:disabled, QuorGUIToolkit--CComplexHorScrollBar::sub-line:horizontal:disabled | background: rgba(128,128,128,0.12)
QuorGUIToolkit--CComplexHorScrollBar::left-arrow:horizontal, QuorGUIToolkit--CComplexHorScrollBar::right-arrow:horizontal | width: 16px; height: 16px
QuorGUIToolkit--CComplexHorScrollBar::left-arrow:horizontal | image: url(:/QuorGUIToolkit/Scrollbar/Images/Scrollbar/left.svg)
QuorGUIToolkit--CComplexHorScrollBar::right-arrow:horizontal | image: url(:/QuorGUIToolkit/Scrollbar/Images/Scrollbar/right.svg)
QuorGUIToolkit--CComplexHorScrollBar::left-arrow:horizontal:disabled | image: url(:/QuorGUIToolkit/Scrollbar/Images/Scrollbar/left_dis.svg)
QuorGUIToolkit--CComplexHorScrollBar::right-arrow:horizontal:disabled | image: url(:/QuorGUIToolkit/Scrollbar/Images/Scrollbar/right_dis.svg)
QuorGUIToolkit--CComplexHorScrollBar::add-page:horizontal, QuorGUIToolkit--CComplexHorScrollBar::sub-page:horizontal | background: none
QuorGUIToolkit--CComplexVerScrollBar:vertical | background: rgba(255,255,255,0.20); width: 16px; margin: 16px 0 16px 0
QuorGUIToolkit--CComplexVerScrollBar:vertical:hover | background: rgba(255,255,255,0.25)
QuorGUIToolkit--CComplexVerScrollBar:vertical:pressed | background: rgba(255,255,255,0.25)
QuorGUIToolkit--CComplexVerScrollBar:vertical:disabled | background: rgba(128,128,128,0.12)
QuorGUIToolkit--CComplexVerScrollBar::handle:vertical | background: rgba(255,255,255,0.10)
QuorGUIToolkit--CComplexVerScrollBar::handle:vertical:hover | background: rgba(255,255,255,0.25)
QuorGUIToolkit--CComplexVerScrollBar::handle:vertical:pressed | background: rgba(255,255,255,0.15)
QuorGUIToolkit--CComplexVerScrollBar::handle:vertical:disabled | background: rgba(128,128,128,0.06)
QuorGUIToolkit--CComplexVerScrollBar::add-line:vertical | background: rgba(255,255,255,0.20); height: 16px; subcontrol-position: bottom; subcontrol-origin: margin
QuorGUIToolkit--CComplexVerScrollBar::sub-line:vertical | background: rgba(255,255,255,0.20); height: 16px; subcontrol-position: top; subcontrol-origin: margin
QuorGUIToolkit--CComplexVerScrollBar::add-line:vertical:hover, QuorGUIToolkit--CComplexVerScrollBar::sub-line:vertical:hover | background: rgba(255,255,255,0.25)
QuorGUIToolkit--CComplexVerScrollBar::add-line:vertical:pressed, QuorGUIToolkit--CComplexVerScrollBar::sub-line:vertical:pressed | background: rgba(255,255,255,0.25)
QuorGUIToolkit--CComplexVerScrollBar::add-line:vertical:disabled, QuorGUIToolkit--CComplexVerScrollBar::sub-line:vertical:disabled | background: rgba(128,128,128,0.12)
QuorGUIToolkit--CComplexVerScrollBar::up-arrow:vertical, QuorGUIToolkit--CComplexVerScrollBar::down-arrow:vertical | width: 16px; height: 16px
QuorGUIToolkit--CComplexVerScrollBar::up-arrow:vertical | image: url(:/QuorGUIToolkit/Scrollbar/Images/Scrollbar/up.svg)
QuorGUIToolkit--CComplexVerScrollBar::down-arrow:vertical | image: url(:/QuorGUIToolkit/Scrollbar/Images/Scrollbar/down.svg)
QuorGUIToolkit--CComplexVerScrollBar::up-arrow:vertical:disabled | image: url(:/QuorGUIToolkit/Scrollbar/Images/Scrollbar/up_dis.svg)
QuorGUIToolkit--CComplexVerScrollBar::down-arrow:vertical:disabled | image: url(:/QuorGUIToolkit/Scrollbar/Images/Scrollbar/down_dis.svg)
QuorGUIToolkit--CComplexVerScrollBar::add-page:vertical, QuorGUIToolkit--CComplexVerScrollBar::sub-page:vertical | background: none
)";

const char *const progressBarRules = R"(
QuorGUIToolkit--CProgressBar:horizontal | text-align: center; border: 1px solid rgb(91, 159, 236); background: rgb(255, 255, 255, 150)
QuorGUIToolkit--CProgressBar::chunk | background-color: #A8CAF1; width: 1px
)";

// Colours as the sheets write them: a fraction of full opacity.
QColor white(double fraction)
{
    return QColor(255, 255, 255, qRound(fraction * 255));
}

QColor grey(double fraction)
{
    return QColor(128, 128, 128, qRound(fraction * 255));
}

const QString scrollbarImages = QStringLiteral(":/QuorGUIToolkit/Scrollbar/Images/Scrollbar/");
const QString toolBarHoverTile = QStringLiteral(":/QuorGUIToolkit/Toolbar/Images/Toolbar/ToolBtnHover.png");
const QString hostMoreIcon = QStringLiteral(":/Pendrake/Toolbar/Images/Public/Control/Toolbar/More_nor.svg");
const QColor black(0, 0, 0);

// The colours of the two progress-bar sheets.
const QColor darkBlueFill(2, 38, 136);
const QColor paleBlueFill(0xA8, 0xCA, 0xF1);
const QColor lightBlueFrame(91, 159, 236);
const QColor grooveFace(0xDE, 0xDE, 0xDE);  // the centre of ProgressBar.png

void applySheets(const QStringList &names)
{
    QString text;
    for (const QString &name : names)
        text += SkinHost::readSheet(name) + QLatin1Char('\n');
    SkinTest::applyStyleSheet(text);
}

// `arrow` drawn as the skin's 16 x 16 arrow box shows it: the 16 x 15 picture
// kept in shape, one pixel down, over the line button's colour.
QImage arrowOver(const QString &arrow, const QColor &under)
{
    QImage image(16, 16, QImage::Format_ARGB32_Premultiplied);
    image.fill(under);
    QPainter painter(&image);
    QSvgRenderer(scrollbarImages + arrow).render(&painter, QRectF(0, 1, 16, 15));
    painter.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}

// The hover tile as Qt draws an unsliced border image: smoothly stretched
// over the whole button.
QImage hoverTileOver(const QSize &size, const QColor &under)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(under);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(QRect(QPoint(), size), QPixmap(toolBarHoverTile));
    painter.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}

QScrollBar *newScrollBar(const QString &kind, Qt::Orientation orientation)
{
    QScrollBar *bar = kind == QLatin1String("CComplexHorScrollBar") ? new CComplexHorScrollBar
                    : kind == QLatin1String("CComplexVerScrollBar") ? static_cast<QScrollBar *>(new CComplexVerScrollBar)
                                                                    : new CScrollBar(orientation);
    bar->setRange(0, 100);
    bar->setPageStep(20);
    bar->setValue(30);
    bar->setFixedSize(bar->orientation() == Qt::Horizontal ? QSize(200, 16) : QSize(16, 200));
    return bar;
}

// A progress bar at 40 %, as wide (or tall) as the gallery shows it.
CProgressBar *newProgressBar(Qt::Orientation orientation)
{
    auto *bar = new CProgressBar;
    bar->setOrientation(orientation);
    bar->setRange(0, 100);
    bar->setValue(40);
    bar->setFixedSize(orientation == Qt::Horizontal ? QSize(200, 20) : QSize(20, 200));
    return bar;
}

// The two warnings the family's widgets give on purpose, checked where they
// arise; elsewhere they are kept out of the test log.
const QString rgbWithAlphaWarning = QStringLiteral(
    "QCssParser::parseColorValue: Specified color without alpha value but alpha given: 'rgb 255, 255, 255, 150'");
// What "background: rgb(255, 255, 255, 150)" draws over `under`, the bar's
// palette base being `base`: Qt 5 takes the fourth value as alpha, white at
// 150 over what lies below; Qt 6 (measured on 6.4) warns just the same and
// then drops the declaration, so the bar shows its palette's base colour.
QColor rgbFourthValueBackground(const QColor &under, const QColor &base)
{
    return QT_VERSION_MAJOR >= 6 ? /* Qt 6 */ base : /* Qt 5 */ SkinTest::composite(QColor(255, 255, 255, 150), under);
}
const QString missingHostIconWarning =
    QStringLiteral("Cannot open file '%1', because: No such file or directory").arg(hostMoreIcon);

QtMessageHandler defaultHandler = nullptr;

void quietKnownWarnings(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (message == rgbWithAlphaWarning || message == missingHostIconWarning)
        return;
    defaultHandler(type, context, message);
}

} // namespace

class Bars : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        defaultHandler = qInstallMessageHandler(quietKnownWarnings);
        SkinTest::applySkin();
    }

    void cleanup()
    {
        SkinTest::applySkin();
    }

    void sheetRules_data()
    {
        QTest::addColumn<QString>("sheet");
        QTest::addColumn<int>("ruleCount");
        QTest::addColumn<QString>("table");
        QTest::newRow("Bar.qss") << "Bar.qss" << 64 << QString::fromLatin1(barRules);
        QTest::newRow("ProgressBar.qss") << "ProgressBar.qss" << 2 << QString::fromLatin1(progressBarRules);
    }

    // Each rule's selectors and declarations, in file order, exactly as
    // written (white space in values aside).
    void sheetRules()
    {
        QFETCH(QString, sheet);
        QFETCH(int, ruleCount);
        QFETCH(QString, table);
        const QVector<SkinTest::SheetRule> expected = SkinTest::ruleTable(table);
        QCOMPARE(expected.size(), ruleCount);
        SKIN_COMPARE_RULES(SkinTest::sheetRules(SkinHost::readSheet(sheet)), expected);
    }

    // "rgb" with a fourth value: Qt warns that plain rgb takes no alpha;
    // Qt 5 takes it all the same, on the 0-to-255 scale; Qt 6 drops the
    // declaration (a palette base of its own tells the two apart).
    void rgbWithAlphaIsTakenAsAlpha()
    {
        applySheets({QStringLiteral("ProgressBar.qss")});
        SkinTest::WarningRecorder recorder;
        QScopedPointer<CProgressBar> bar(newProgressBar(Qt::Horizontal));
        bar->setValue(0);
        bar->setTextVisible(false);
        // The application's palette: the engine sets the bar's own at polish.
        const QColor base(0x12, 0x34, 0x56);
        const QPalette before = QApplication::palette();
        QPalette palette = before;
        palette.setColor(QPalette::Base, base);
        QApplication::setPalette(palette);
        const QImage image = SkinTest::render(bar.data());
        QApplication::setPalette(before);
        QStringList warnings = recorder.warnings();
        warnings.removeDuplicates();
        QCOMPARE(warnings, QStringList({rgbWithAlphaWarning}));
        SKIN_COMPARE_COLOUR(pixel(image, 100, 10), rgbFourthValueBackground(SkinTest::backdrop, base));
    }

    void simpleScrollBar_data()
    {
        QTest::addColumn<int>("orientation");
        QTest::addColumn<int>("part");
        QTest::addColumn<QString>("state");
        QTest::addColumn<double>("handle");
        const struct { const char *name; QStyle::SubControl part; const char *state; double handle; } rows[] = {
            {"normal", QStyle::SC_None, "normal", 0.2},
            {"handle hovered", QStyle::SC_ScrollBarSlider, "hover", 0.6},
            // The hover look is the handle's: the pointer beside it is not enough.
            {"page hovered", QStyle::SC_ScrollBarAddPage, "hover", 0.2},
            {"handle pressed", QStyle::SC_ScrollBarSlider, "pressed", 0.4},
            // The pressed rule follows the hover rule.
            {"handle hovered and pressed", QStyle::SC_ScrollBarSlider, "hover + pressed", 0.4},
            {"disabled", QStyle::SC_None, "disabled", 0.1},
        };
        for (Qt::Orientation orientation : {Qt::Horizontal, Qt::Vertical})
            for (const auto &row : rows)
                QTest::addRow("%s %s", orientation == Qt::Horizontal ? "horizontal" : "vertical", row.name)
                    << int(orientation) << int(row.part) << QString::fromLatin1(row.state) << row.handle;
    }

    // Only the handle shows: 6 px thick along the middle of the 16-px bar,
    // with round ends; track, pages and margins are transparent, and the
    // line buttons take no room. Hover and pressed are the handle's own.
    void simpleScrollBar()
    {
        QFETCH(int, orientation);
        QFETCH(int, part);
        QFETCH(QString, state);
        QFETCH(double, handle);
        QScopedPointer<QScrollBar> bar(newScrollBar(QStringLiteral("CScrollBar"), Qt::Orientation(orientation)));
        const bool horizontal = orientation == Qt::Horizontal;
        QCOMPARE(horizontal ? bar->sizeHint().height() : bar->sizeHint().width(), 16);
        WidgetStates::applyScrollBarPartState(bar.data(), QStyle::SubControl(part), state);
        const QImage image = SkinTest::render(bar.data());

        const QRect handleRect = scrollBarPartRect(bar.data(), QStyle::SC_ScrollBarSlider);
        QCOMPARE(horizontal ? handleRect.y() : handleRect.x(), 5);
        QCOMPARE(horizontal ? handleRect.height() : handleRect.width(), 6);
        const QColor fill = composite(white(handle), SkinTest::backdrop);
        SKIN_COMPARE_COLOUR(pixel(image, handleRect.center().x(), handleRect.center().y()), fill, SkinTest::blendedOverPage);
        // Round ends: the corner pixel of the handle's box is mostly backdrop.
        const QColor corner = pixel(image, handleRect.left(), handleRect.top());
        QVERIFY2(corner.red() - SkinTest::backdrop.red() < (fill.red() - SkinTest::backdrop.red()) / 2,
                 qPrintable(SkinTest::describe(corner)));
        for (QStyle::SubControl part : {QStyle::SC_ScrollBarAddLine, QStyle::SC_ScrollBarSubLine})
            QVERIFY(scrollBarPartRect(bar.data(), part).isEmpty());

        const QRect page = scrollBarPartRect(bar.data(), QStyle::SC_ScrollBarAddPage);
        SKIN_COMPARE_COLOUR(pixel(image, page.center().x(), page.center().y()), SkinTest::backdrop);
        const QPoint inMargin = horizontal ? QPoint(handleRect.center().x(), 2) : QPoint(2, handleRect.center().y());
        SKIN_COMPARE_COLOUR(pixel(image, inMargin.x(), inMargin.y()), SkinTest::backdrop);
    }

    // Over a long document the vertical handle keeps 20 px; the horizontal
    // one has no floor, and Qt shrinks it to nothing.
    void simpleHandleLength()
    {
        for (Qt::Orientation orientation : {Qt::Vertical, Qt::Horizontal}) {
            QScopedPointer<QScrollBar> bar(newScrollBar(QStringLiteral("CScrollBar"), orientation));
            bar->setRange(0, 100000);
            bar->setPageStep(1);
            SkinTest::render(bar.data());
            const QRect handle = scrollBarPartRect(bar.data(), QStyle::SC_ScrollBarSlider);
            if (orientation == Qt::Vertical)
                QCOMPARE(handle.height(), 20);
            else
                QCOMPARE(handle.width(), 0);
        }
    }

    void complexScrollBar_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("part");
        QTest::addColumn<QString>("state");
        QTest::addColumn<QColor>("groove");
        QTest::addColumn<QColor>("handle");
        QTest::addColumn<QColor>("addLine");
        QTest::addColumn<QColor>("subLine");
        const QColor rest = white(0.20), lit = white(0.25);
        const struct {
            const char *name;
            QStyle::SubControl part;
            const char *state;
            QColor groove, handle, addLine, subLine;
        } rows[] = {
            {"normal", QStyle::SC_None, "normal", rest, white(0.10), rest, rest},
            // The pointer over any part lights the groove; only the part
            // under it takes its own hover look.
            {"handle hovered", QStyle::SC_ScrollBarSlider, "hover", lit, white(0.25), rest, rest},
            {"handle pressed", QStyle::SC_ScrollBarSlider, "pressed", lit, white(0.15), rest, rest},
            // The pressed rules follow the hover rules.
            {"handle hovered and pressed", QStyle::SC_ScrollBarSlider, "hover + pressed", lit, white(0.15), rest, rest},
            {"groove hovered", QStyle::SC_ScrollBarAddPage, "hover", lit, white(0.10), rest, rest},
            {"add-line hovered", QStyle::SC_ScrollBarAddLine, "hover", lit, white(0.10), lit, rest},
            {"add-line pressed", QStyle::SC_ScrollBarAddLine, "pressed", lit, white(0.10), lit, rest},
            {"sub-line hovered", QStyle::SC_ScrollBarSubLine, "hover", lit, white(0.10), rest, lit},
            {"sub-line pressed", QStyle::SC_ScrollBarSubLine, "pressed", lit, white(0.10), rest, lit},
            {"disabled", QStyle::SC_None, "disabled", grey(0.12), grey(0.06), grey(0.12), grey(0.12)},
        };
        for (const char *kind : {"CComplexHorScrollBar", "CComplexVerScrollBar"})
            for (const auto &row : rows)
                QTest::addRow("%s %s", kind, row.name) << QString::fromLatin1(kind) << int(row.part)
                    << QString::fromLatin1(row.state) << row.groove << row.handle << row.addLine << row.subLine;
    }

    // The handle is painted over the groove, the line buttons beside it; the
    // arrows show the disabled pictures on a disabled bar.
    void complexScrollBar()
    {
        QFETCH(QString, kind);
        QFETCH(int, part);
        QFETCH(QString, state);
        QFETCH(QColor, groove);
        QFETCH(QColor, handle);
        QFETCH(QColor, addLine);
        QFETCH(QColor, subLine);
        QScopedPointer<QScrollBar> bar(newScrollBar(kind, Qt::Horizontal));
        WidgetStates::applyScrollBarPartState(bar.data(), QStyle::SubControl(part), state);
        const QImage image = SkinTest::render(bar.data());
        auto centreOf = [&](QStyle::SubControl control) {
            const QPoint p = scrollBarPartRect(bar.data(), control).center();
            return pixel(image, p.x(), p.y());
        };
        const QColor grooveSeen = composite(groove, SkinTest::backdrop);
        SKIN_COMPARE_COLOUR(centreOf(QStyle::SC_ScrollBarAddPage), grooveSeen, SkinTest::blendedOverPage);
        SKIN_COMPARE_COLOUR(centreOf(QStyle::SC_ScrollBarSubPage), grooveSeen, SkinTest::blendedOverPage);
        // Two translucent layers: each rounds.
        SKIN_COMPARE_COLOUR(centreOf(QStyle::SC_ScrollBarSlider), composite(handle, grooveSeen), 2 * SkinTest::blendedOverPage);

        // Qt gives the add-line button the right or down arrow and the
        // sub-line button the left or up arrow, wherever the sheet puts them.
        const bool horizontal = bar->orientation() == Qt::Horizontal;
        const QString suffix = bar->isEnabled() ? QString() : QStringLiteral("_dis");
        const struct { QStyle::SubControl control; QColor fill; QString arrow; } lines[] = {
            {QStyle::SC_ScrollBarAddLine, addLine, (horizontal ? "right" : "down") + suffix + ".svg"},
            {QStyle::SC_ScrollBarSubLine, subLine, (horizontal ? "left" : "up") + suffix + ".svg"},
        };
        for (const auto &line : lines) {
            const QRect button = scrollBarPartRect(bar.data(), line.control);
            const QImage shown = image.copy(button);
            const QColor fill = composite(line.fill, SkinTest::backdrop);
            SKIN_COMPARE_COLOUR(pixel(shown, 1, 1), fill, SkinTest::blendedOverPage);
            const QImage expected = arrowOver(line.arrow, fill);
            QVERIFY2(SkinTest::sameImage(shown, expected),
                     qPrintable(QStringLiteral("%1 pixels differ from %2").arg(SkinTest::differingPixels(shown, expected, 6)).arg(line.arrow)));
        }
    }

    void complexGeometry_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("horizontal") << "CComplexHorScrollBar";
        QTest::newRow("vertical") << "CComplexVerScrollBar";
    }

    // 16 px thick; a 16-px line button in each end margin: the horizontal
    // bar's add-line button at its left end, the vertical bar's at its
    // bottom. Pressing the add-line button steps forward, even at the left.
    void complexGeometry()
    {
        QFETCH(QString, kind);
        QScopedPointer<QScrollBar> bar(newScrollBar(kind, Qt::Horizontal));
        SkinTest::render(bar.data());
        const bool horizontal = bar->orientation() == Qt::Horizontal;
        QCOMPARE(horizontal ? bar->sizeHint().height() : bar->sizeHint().width(), 16);
        const QRect addLine = scrollBarPartRect(bar.data(), QStyle::SC_ScrollBarAddLine);
        const QRect subLine = scrollBarPartRect(bar.data(), QStyle::SC_ScrollBarSubLine);
        const QRect groove = scrollBarPartRect(bar.data(), QStyle::SC_ScrollBarGroove);
        if (horizontal) {
            QCOMPARE(addLine, QRect(0, 0, 16, 16));
            QCOMPARE(subLine, QRect(184, 0, 16, 16));
            QCOMPARE(groove, QRect(16, 0, 168, 16));
        } else {
            QCOMPARE(addLine, QRect(0, 184, 16, 16));
            QCOMPARE(subLine, QRect(0, 0, 16, 16));
            QCOMPARE(groove, QRect(0, 16, 16, 168));
        }
        const int before = bar->value();
        WidgetStates::pressAt(bar.data(), addLine.center());
        WidgetStates::releaseAt(bar.data(), addLine.center());
        QCOMPARE(bar->value(), before + bar->singleStep());
    }

    void progressBarLooks_data()
    {
        QTest::addColumn<QStringList>("sheets");  // empty: the whole skin in its order
        QTest::addColumn<int>("orientation");
        QTest::addColumn<QColor>("fill");         // invalid: no fill drawn
        QTest::addColumn<int>("border");
        QTest::addColumn<bool>("blueFrame");
        QTest::addColumn<QColor>("interior");
        const QStringList skin;
        const QStringList reversed = {QStringLiteral("ProgressBar.qss"), QStringLiteral("Bar.qss")};
        const QColor none;
        // The bars keep Qt's default palette, whose base is white.
        const QColor translucentWhite = rgbFourthValueBackground(SkinTest::backdrop, QColor(Qt::white));
        const int horizontal = Qt::Horizontal, vertical = Qt::Vertical;
        // Where both sheets meet, the later one's chunk colour wins, while
        // ProgressBar.qss's frame rule outranks Bar.qss's in either order.
        // Its 1-px border sets the width only: Qt draws the groove image in
        // place of a border line, and the image's opaque centre over the
        // translucent white.
        QTest::newRow("whole skin, horizontal") << skin << horizontal << paleBlueFill << 1 << false << grooveFace;
        QTest::newRow("reversed order, horizontal") << reversed << horizontal << darkBlueFill << 1 << false << grooveFace;
        // A vertical bar meets Bar.qss's groove and the chunk rules only;
        // Qt takes a chunk's height as its length on a vertical bar, and with
        // a width alone draws no fill at all.
        QTest::newRow("whole skin, vertical") << skin << vertical << none << 2 << false << grooveFace;
        QTest::newRow("reversed order, vertical") << reversed << vertical << none << 2 << false << grooveFace;
        QTest::newRow("Bar.qss alone, horizontal") << QStringList{"Bar.qss"} << horizontal << darkBlueFill << 2 << false << grooveFace;
        QTest::newRow("ProgressBar.qss alone, horizontal")
            << QStringList{"ProgressBar.qss"} << horizontal << paleBlueFill << 1 << true << translucentWhite;
    }

    void progressBarLooks()
    {
        QFETCH(QStringList, sheets);
        QFETCH(int, orientation);
        QFETCH(QColor, fill);
        QFETCH(int, border);
        QFETCH(bool, blueFrame);
        QFETCH(QColor, interior);
        if (sheets.isEmpty()) {
            const QStringList order = SkinHost::sheetOrder();
            QVERIFY2(order.indexOf(QStringLiteral("Bar.qss")) < order.indexOf(QStringLiteral("ProgressBar.qss")),
                     "the rows expect ProgressBar.qss applied after Bar.qss");
        } else {
            applySheets(sheets);
        }
        QScopedPointer<CProgressBar> bar(newProgressBar(Qt::Orientation(orientation)));
        bar->setTextVisible(false);
        const QImage image = SkinTest::render(bar.data());
        const bool horizontal = orientation == Qt::Horizontal;
        const int length = horizontal ? image.width() : image.height();
        const int middle = (horizontal ? image.height() : image.width()) / 2;
        auto along = [&](int position) {
            return horizontal ? pixel(image, position, middle) : pixel(image, middle, length - 1 - position);
        };

        const QColor edge = along(0);
        if (blueFrame) {
            SKIN_COMPARE_COLOUR(edge, lightBlueFrame);
        } else {
            QVERIFY2(edge.red() == edge.green() && edge.green() == edge.blue() && edge != SkinTest::backdrop,
                     qPrintable(QStringLiteral("no grey groove edge: %1").arg(SkinTest::describe(edge))));
        }
        // The unfilled end shows the interior.
        SKIN_COMPARE_COLOUR(along(length - border - 2), interior);
        if (!fill.isValid()) {
            for (const QColor &c : {paleBlueFill, darkBlueFill})
                QCOMPARE(SkinTest::countNear(image, c, 8), 0);
            SKIN_COMPARE_COLOUR(along(border + 2), interior);
            return;
        }
        // One continuous fill from just inside the border to 40 % of the
        // length inside it.
        const int filled = qRound((length - 2 * border) * 0.4);
        QVERIFY(!SkinTest::near(along(border - 1), fill, 8));
        for (int position = border; position < border + filled - 1; ++position)
            if (!SkinTest::near(along(position), fill))
                QFAIL(qPrintable(QStringLiteral("at %1: %2, expected the fill %3")
                                     .arg(position).arg(SkinTest::describe(along(position)), SkinTest::describe(fill))));
        SKIN_COMPARE_COLOUR(along(border + filled + 1), interior);
    }

    void progressText_data()
    {
        QTest::addColumn<QStringList>("sheets");
        QTest::addColumn<bool>("centred");
        QTest::newRow("whole skin") << QStringList() << true;
        QTest::newRow("Bar.qss alone") << QStringList{"Bar.qss"} << false;
    }

    // ProgressBar.qss centres the text of horizontal bars; Bar.qss sets no
    // alignment, and Qt's style-sheet engine then puts the text at the left.
    void progressText()
    {
        QFETCH(QStringList, sheets);
        QFETCH(bool, centred);
        if (!sheets.isEmpty())
            applySheets(sheets);
        QScopedPointer<CProgressBar> bar(newProgressBar(Qt::Horizontal));
        bar->setValue(0);
        const QImage image = SkinTest::render(bar.data());
        int left = image.width(), right = -1;
        for (int y = 2; y < image.height() - 2; ++y)
            for (int x = 2; x < image.width() - 2; ++x)
                if (pixel(image, x, y).lightness() < 0x60) {
                    left = qMin(left, x);
                    right = qMax(right, x);
                }
        QVERIFY2(right > left, "no text");
        const int centre = (left + right) / 2;
        if (centred)
            QVERIFY2(qAbs(centre - image.width() / 2) <= 3, qPrintable(QString::number(centre)));
        else
            QVERIFY2(left < 8, qPrintable(QString::number(left)));
    }

    void toolButton_data()
    {
        QTest::addColumn<QString>("states");
        QTest::addColumn<bool>("tile");
        QTest::newRow("normal") << "normal" << false;
        QTest::newRow("hover") << "hover" << true;
        // Pressed and checked have no rules of their own.
        QTest::newRow("pressed") << "pressed" << false;
        QTest::newRow("pressed + hover") << "pressed + hover" << true;
    }

    // On the tool-button frame's black, a tool button has no border and no
    // background of its own; hovered, it shows the whole hover tile.
    void toolButton()
    {
        QFETCH(QString, states);
        QFETCH(bool, tile);
        CPlayWndToolBar bar;
        bar.resize(bar.sizeHint());
        QToolButton *button = bar.toolButton(1);
        WidgetStates::applyState(button, states);
        const QImage image = SkinTest::render(&bar).copy(button->geometry());
        QCOMPARE(image.size(), QSize(28, 26));
        if (tile) {
            QVERIFY(SkinTest::sameImage(image, hoverTileOver(image.size(), black), 2));
        } else {
            QCOMPARE(SkinTest::countNear(image, black), image.width() * image.height());
        }
    }

    // Both frames are solid black: Qt's engine applies `opacity` to tool tips
    // only, and the stand-in host does not apply it itself. The tool-button
    // frame's "2px" border has no line style: no line, no room taken.
    void toolBarFrames()
    {
        CPlayWndToolBar bar;
        bar.setExtended(true);
        bar.resize(bar.sizeHint());
        const QImage image = SkinTest::render(&bar);
        for (QFrame *frame : {bar.toolButtonFrame(), bar.extendFrame()}) {
            QCOMPARE(frame->frameWidth(), 0);
            QCOMPARE(frame->contentsRect(), frame->rect());
            const QRect place = QRect(frame->mapTo(&bar, QPoint()), frame->size());
            for (const QPoint &p : {place.topLeft(), place.bottomLeft(), place.topRight(), place.bottomRight()})
                SKIN_COMPARE_COLOUR(pixel(image, p.x(), p.y()), black);
        }
    }

    void extendButton_data()
    {
        QTest::addColumn<bool>("hovered");
        QTest::newRow("normal") << false;
        QTest::newRow("hover") << true;
    }

    // 24 px high and at most 24 px wide, borderless over the play window;
    // hovered, the tool buttons' tile stretched over it (its own rule sets no
    // border image).
    void extendButton()
    {
        QFETCH(bool, hovered);
        CPlayWndToolBar bar;
        bar.resize(bar.sizeHint());
        QToolButton *button = bar.extendButton();
        if (hovered)
            WidgetStates::pinHover(button);
        const QImage image = SkinTest::render(&bar).copy(button->geometry());
        QCOMPARE(button->height(), 24);
        QVERIFY(button->width() <= 24);
        QCOMPARE(button->maximumSize(), QSize(24, 24));
        if (hovered)
            QVERIFY(SkinTest::sameImage(image, hoverTileOver(image.size(), SkinTest::backdrop), 2));
        else
            QCOMPARE(SkinTest::countNear(image, SkinTest::backdrop), image.width() * image.height());
    }

    // The sheet names the host's own "more" icon, which this stand-in host
    // does not have: Qt's SVG reader warns once per look-up, and the icon the
    // sheet sets is empty, even over one the button had before.
    void extendButtonIconIsTheHosts()
    {
        QVERIFY(!QFile::exists(hostMoreIcon));
        SkinTest::WarningRecorder recorder;
        CPlayWndToolBar bar;
        bar.extendButton()->setIcon(QIcon(toolBarHoverTile));
        bar.resize(bar.sizeHint());
        SkinTest::render(&bar);
        QVERIFY(bar.extendButton()->icon().isNull());
        QStringList warnings = recorder.warnings();
        QVERIFY(!warnings.isEmpty());
        warnings.removeDuplicates();
        QCOMPARE(warnings, QStringList({missingHostIconWarning}));
    }

    // The extend button shows and hides the extension frame.
    void extendButtonOpensTheExtensionFrame()
    {
        CPlayWndToolBar bar;
        bar.resize(bar.sizeHint());
        SkinTest::render(&bar);
        QVERIFY(bar.extendFrame()->isHidden());
        QTest::mouseClick(bar.extendButton(), Qt::LeftButton);
        QVERIFY(!bar.extendFrame()->isHidden());
        QTest::mouseClick(bar.extendButton(), Qt::LeftButton);
        QVERIFY(bar.extendFrame()->isHidden());
    }

    // No frame, and what the content leaves uncovered shows through.
    void scrollArea()
    {
        CScrollArea area;
        auto *content = new QLabel(QStringLiteral("Camera 1"));
        content->setFixedSize(60, 20);
        area.setWidget(content);
        area.setFixedSize(160, 80);
        const QImage image = SkinTest::render(&area);
        QCOMPARE(area.frameWidth(), 0);
        for (const QPoint &p : {QPoint(159, 79), QPoint(100, 40), QPoint(0, 79)})
            SKIN_COMPARE_COLOUR(pixel(image, p.x(), p.y()), SkinTest::backdrop);
    }

    void scrollBarsKeepTheirLookUnderTheWholeSkin_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("orientation");
        QTest::newRow("CScrollBar horizontal") << "CScrollBar" << int(Qt::Horizontal);
        QTest::newRow("CScrollBar vertical") << "CScrollBar" << int(Qt::Vertical);
        QTest::newRow("CComplexHorScrollBar") << "CComplexHorScrollBar" << int(Qt::Horizontal);
        QTest::newRow("CComplexVerScrollBar") << "CComplexVerScrollBar" << int(Qt::Vertical);
    }

    // Menu.qss also names CScrollBar, but only for the menu inside it: under
    // the whole skin every scroll bar looks as under Bar.qss alone.
    void scrollBarsKeepTheirLookUnderTheWholeSkin()
    {
        QFETCH(QString, kind);
        QFETCH(int, orientation);
        auto render = [&] {
            QScopedPointer<QScrollBar> bar(newScrollBar(kind, Qt::Orientation(orientation)));
            return SkinTest::render(bar.data());
        };
        const QImage skinned = render();
        applySheets({QStringLiteral("Bar.qss")});
        const QImage barSheetOnly = render();
        QVERIFY(SkinTest::sameImage(skinned, barSheetOnly, 0));
        // Something of the bar shows.
        QVERIFY(SkinTest::countNear(skinned, SkinTest::backdrop, 0) < skinned.width() * skinned.height());
    }

    // ... and the scroll bar's context menu looks as under Menu.qss alone:
    // the scroll-bar rules do not reach it.
    void scrollBarMenuKeepsTheMenuLook()
    {
        auto render = [] {
            CScrollBar bar(Qt::Vertical);
            QMenu *menu = bar.createContextMenu();
            menu->ensurePolished();
            menu->resize(menu->sizeHint());
            menu->setActiveAction(menu->actions().value(2));
            return menu->grab().toImage().convertToFormat(QImage::Format_ARGB32);
        };
        const QImage skinned = render();
        applySheets({QStringLiteral("Menu.qss")});
        const QImage menuSheetOnly = render();
        QVERIFY(SkinTest::sameImage(skinned, menuSheetOnly, 0));
        SKIN_COMPARE_COLOUR(pixel(skinned, 2, skinned.height() / 2), QColor(0x19, 0x1C, 0x1F));
    }
};

QTEST_MAIN(Bars)
#include "tst_bars.moc"
