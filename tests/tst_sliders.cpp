// Sliders and the volume controls under the skin: the groove, the pages on
// either side of the knob and the knob itself in each state and orientation;
// the volume pop-up and the volume button with their speaker icons; and the
// pop-up's own slider, which the slider's rules and the pop-up's rules style
// together.

#include "QuorGUIToolkit.h"
#include "SheetRules.h"
#include "SkinHost.h"
#include "SkinTestSupport.h"
#include "WidgetStates.h"

#include <QPainter>
#include <QSlider>
#include <QStyleOptionSlider>
#include <QVBoxLayout>
#include <QtTest>

using namespace QuorGUIToolkit;
using namespace WidgetStates::StateName;
using SkinTest::pixel;

namespace {

const QString sliderImages = QStringLiteral(":/QuorGUIToolkit/Slider/Images/Slider/");
const QString volumeImages = QStringLiteral(":/QuorGUIToolkit/Volume/Images/Volume/");

const QColor accentRed = SkinColour::accent;
const QColor troughGrey("#999999");
const QColor disabledTrough("#666666");
const QColor popUpBackground("#666464");

// ---- The sheets as written ----------------------------------------------------

// Each sheet's rules in file order, one an entry: "selectors | declarations".
const QStringList sliderRules = {
    "QuorGUIToolkit--CSlider::groove:horizontal | height: 4px; margin: 0 0; left: 9px; right: 9px; border-radius: 2px;",
    "QuorGUIToolkit--CSlider::handle | border: 0px; border-image: url(:/QuorGUIToolkit/Slider/Images/Slider/slider_nor.svg);"
    " width: 14px; height: 14px; margin: -9px -9px -9px -9px;",
    "QuorGUIToolkit--CSlider::handle:disabled | border: 0px; border-image: url(:/QuorGUIToolkit/Slider/Images/Slider/slider_dis.svg);"
    " width: 14px; height: 14px; margin: -9px -9px -7px -9px;",
    "QuorGUIToolkit--CSlider::handle:hover, QuorGUIToolkit--CSlider::handle:pressed |"
    " border-image: url(:/QuorGUIToolkit/Slider/Images/Slider/slider_hov.svg); width: 18px; height: 18px;"
    " margin: -9px -9px -9px -9px;",
    "QuorGUIToolkit--CSlider::add-page:horizontal | background: #999999; height: 4px; border-radius: 2px;",
    "QuorGUIToolkit--CSlider::add-page:horizontal:disabled | background: #666666;",
    "QuorGUIToolkit--CSlider::sub-page:horizontal | background: #F5252C; height: 4px; border-radius: 2px;",
    "QuorGUIToolkit--CSlider::sub-page:horizontal:disabled | background: #999999; height: 4px;",
    "QuorGUIToolkit--CSlider::groove:vertical | width: 4px; margin: 0 0; top: 9px; bottom: 9px; border-radius: 2px;",
    "QuorGUIToolkit--CSlider::add-page:vertical | background: #F5252C; height: 4px; border-radius: 2px;",
    "QuorGUIToolkit--CSlider::add-page:vertical:disabled | background: #999999;",
    "QuorGUIToolkit--CSlider::sub-page:vertical | background: #999999; height: 4px; border-radius: 2px;",
    "QuorGUIToolkit--CSlider::sub-page:vertical:disabled | background: #999999;",
};

const QStringList volumeRules = {
    "QuorGUIToolkit--CVolumeWidget | background-color: rgb(102,100,100);",
    "QuorGUIToolkit--CVolumeWidget | qproperty-m_iconOpen: url(:/QuorGUIToolkit/Volume/Images/Volume/OpenSound_nor.svg);"
    " qproperty-m_iconClose: url(:/QuorGUIToolkit/Volume/Images/Volume/CloseSound_nor.svg);",
    "QuorGUIToolkit--CVolumeWidget QSlider::groove:vertical |"
    " border-image: url(:/QuorGUIToolkit/Volume/Images/Volume/VolumeGroove.png); width: 12px;",
    "QuorGUIToolkit--CVolumeWidget QSlider::groove:vertical:disabled |"
    " border-image: url(:/QuorGUIToolkit/Volume/Images/Volume/VolumeGrooveDis.png); width: 12px;",
    "QuorGUIToolkit--CVolumeWidget QSlider::handle:vertical | width: 16px; height: 19px; margin: -4px -5px -6px -5px;",
    "QuorGUIToolkit--CVolumeWidget QToolButton#m_pVolumnBtn | border: transparent;",
    "QuorGUIToolkit--CVolumeButton | qproperty-m_iconOpen: url(:/QuorGUIToolkit/Volume/Images/Volume/OpenSound_nor.svg);"
    " qproperty-m_iconClose: url(:/QuorGUIToolkit/Volume/Images/Volume/CloseSound_nor.svg);",
    "QuorGUIToolkit--CVolumeButton:disabled | qproperty-m_iconOpen: url(:/QuorGUIToolkit/Volume/Images/Volume/OpenSound_dis.svg);"
    " qproperty-m_iconClose: url(:/QuorGUIToolkit/Volume/Images/Volume/CloseSound_dis.svg);",
};

// ---- Sliders ------------------------------------------------------------------

// Where the style puts a slider's groove.
QRect grooveRect(const QSlider *slider)
{
    const QStyleOptionSlider option = WidgetStates::sliderOption(slider);
    return slider->style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderGroove, slider);
}

// Where the knob is drawn in `states`. The handle takes the hover and
// pressed rules, and their size, only while the pointer rests on the handle
// itself or holds it down, which the slider's public state does not tell.
QRect handleRect(const QSlider *slider, const QString &states)
{
    QStyleOptionSlider option = WidgetStates::sliderOption(slider);
    if (states.contains(hover) || states.contains(pressed)) {
        option.activeSubControls = QStyle::SC_SliderHandle;
        option.state |= states.contains(pressed) ? QStyle::State_Sunken : QStyle::State_MouseOver;
    }
    return slider->style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, slider);
}

// A border image without slice widths: the picture, read at its own size,
// stretched smoothly over the box.
QImage withStretchedPicture(const QImage &under, const QString &file, const QRect &box)
{
    QImage image = under.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(box, QPixmap(file));
    painter.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}

// Renders `window` and crops `part` (one of its descendants) out of it.
QImage renderPart(QWidget *window, QWidget *part)
{
    const QImage whole = SkinTest::render(window);
    return whole.copy(QRect(part->mapTo(window, QPoint()), part->size()));
}

// The same, with no picture on the slider's knob: what lies under the knob.
QImage renderPartWithoutKnob(QWidget *window, QSlider *slider)
{
    slider->setStyleSheet(QStringLiteral("QSlider::handle { border-image: none; }"));
    const QImage image = renderPart(window, slider);
    slider->setStyleSheet(QString());
    return image;
}

#define SKIN_COMPARE_IMAGES(actual, expected, what)                                                        \
    do {                                                                                                   \
        const int differing_ = SkinTest::differingPixels((actual), (expected), 6);                         \
        QVERIFY2(differing_ == 0, qPrintable(QStringLiteral("%1: %2 pixels differ, by up to %3")           \
                                                 .arg(what).arg(differing_)                                \
                                                 .arg(SkinTest::largestDifference((actual), (expected))))); \
    } while (false)

CSlider *newSlider(Qt::Orientation orientation)
{
    auto *slider = new CSlider(orientation);
    slider->setRange(0, 100);
    slider->setValue(40);
    slider->setFixedSize(orientation == Qt::Horizontal ? QSize(160, 30) : QSize(30, 160));
    return slider;
}

// A point on the groove's middle line, `fromStart` pixels in from its left
// or top end (negative: from its right or bottom end).
QPoint alongGroove(const QSlider *slider, const QRect &groove, int fromStart)
{
    if (slider->orientation() == Qt::Horizontal)
        return QPoint(fromStart >= 0 ? groove.left() + fromStart : groove.right() + fromStart + 1, groove.top() + 1);
    return QPoint(groove.left() + 1, fromStart >= 0 ? groove.top() + fromStart : groove.bottom() + fromStart + 1);
}

// ---- Volume controls ------------------------------------------------------------

const QSize speakerSize(24, 24);

// A picture as an icon hands it out at the picture's own size.
QImage iconPicture(const QIcon &icon)
{
    return icon.pixmap(speakerSize).toImage().convertToFormat(QImage::Format_ARGB32);
}

QImage speakerPicture(const QString &file)
{
    return SkinTest::svgOver(volumeImages + file, speakerSize, Qt::transparent);
}

// The 24 x 24 px square in the middle of a button, where its icon lies.
QRect iconSquare(const QWidget *button, const QWidget *window)
{
    const QRect face(button->mapTo(window, QPoint()), button->size());
    return QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, speakerSize, face);
}

QString combinedSheets(const QStringList &order)
{
    QString combined;
    for (const QString &name : order)
        combined += SkinHost::readSheet(name) + QLatin1Char('\n');
    return combined;
}

} // namespace

class Sliders : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        SkinTest::applySkin();
    }

    void cleanupTestCase()
    {
        SkinTest::applyStyleSheet(QString());
    }

    void sheetRules_data()
    {
        QTest::addColumn<QString>("sheet");
        QTest::addColumn<QStringList>("rules");
        QTest::addColumn<int>("comments");
        QTest::addColumn<bool>("leadingEmptyLine");
        QTest::newRow("Slider.qss") << QStringLiteral("Slider.qss") << sliderRules << 0 << true;
        QTest::newRow("VolumeWidget.qss") << QStringLiteral("VolumeWidget.qss") << volumeRules << 1 << false;
    }

    // Rule for rule as the sheets are written; the slider's sheet opens with
    // an empty line and has no comment, the pop-up's has one.
    void sheetRules()
    {
        QFETCH(QString, sheet);
        QFETCH(QStringList, rules);
        QFETCH(int, comments);
        QFETCH(bool, leadingEmptyLine);
        const QString text = SkinHost::readSheet(sheet);
        SKIN_COMPARE_RULES(SkinTest::sheetRules(text), SkinTest::ruleTable(rules));
        QCOMPARE(text.count(QLatin1String("/*")), comments);
        QCOMPARE(text.startsWith(QLatin1String("\r\n")), leadingEmptyLine);
    }

    void slider_data()
    {
        QTest::addColumn<int>("orientation");
        QTest::addColumn<QString>("states");
        QTest::addColumn<QString>("knob");
        QTest::addColumn<QSize>("knobBox");
        QTest::addColumn<QColor>("subPage");
        QTest::addColumn<QColor>("addPage");
        // The handle's width and height apply along the groove only: across
        // it the knob is as thick as the groove, 4 px, plus the negative
        // margins (9 + 9 px, 9 + 7 px disabled). The picture is stretched
        // over that box.
        const struct {
            const char *states;
            const char *knob;
            QSize horizontalBox;
            QSize verticalBox;
            QColor horizontalSubPage, horizontalAddPage;
            QColor verticalSubPage, verticalAddPage;
        } rows[] = {
            {"normal", "slider_nor.svg", {14, 22}, {22, 14}, accentRed, troughGrey, troughGrey, accentRed},
            {"hover", "slider_hov.svg", {18, 22}, {22, 18}, accentRed, troughGrey, troughGrey, accentRed},
            {"pressed", "slider_hov.svg", {18, 22}, {22, 18}, accentRed, troughGrey, troughGrey, accentRed},
            {"pressed+hover", "slider_hov.svg", {18, 22}, {22, 18}, accentRed, troughGrey, troughGrey, accentRed},
            {"disabled", "slider_dis.svg", {14, 20}, {22, 14}, troughGrey, disabledTrough, troughGrey, troughGrey},
        };
        for (const auto &row : rows) {
            QTest::addRow("horizontal %s", row.states)
                << int(Qt::Horizontal) << QString::fromLatin1(row.states) << sliderImages + QLatin1String(row.knob)
                << row.horizontalBox << row.horizontalSubPage << row.horizontalAddPage;
            QTest::addRow("vertical %s", row.states)
                << int(Qt::Vertical) << QString::fromLatin1(row.states) << sliderImages + QLatin1String(row.knob)
                << row.verticalBox << row.verticalSubPage << row.verticalAddPage;
        }
    }

    // A 4 px groove set in 9 px from both ends, the red part from the minimum
    // (left, or bottom) to the knob, and the state's knob picture.
    void slider()
    {
        QFETCH(int, orientation);
        QFETCH(QString, states);
        QFETCH(QString, knob);
        QFETCH(QSize, knobBox);
        QFETCH(QColor, subPage);
        QFETCH(QColor, addPage);
        QWidget window;
        CSlider *slider = newSlider(Qt::Orientation(orientation));
        slider->setParent(&window);
        slider->move(8, 8);
        window.resize(slider->size() + QSize(16, 16));
        WidgetStates::applyState(slider, states);
        const QImage image = renderPart(&window, slider);
        QCOMPARE(slider->isSliderDown(), states.contains(pressed));

        const bool horizontal = orientation == Qt::Horizontal;
        const QRect groove = grooveRect(slider);
        const QSize size = slider->size();
        QCOMPARE(groove, horizontal ? QRect(9, (size.height() - 4) / 2, size.width() - 18, 4)
                                    : QRect((size.width() - 4) / 2, 9, 4, size.height() - 18));

        // Sub-page at the groove's start, add-page at its end; nothing beside
        // the groove's 4 px nor beyond its ends.
        const QPoint start = alongGroove(slider, groove, 4);
        const QPoint end = alongGroove(slider, groove, -4);
        SKIN_COMPARE_COLOUR(pixel(image, start.x(), start.y()), subPage);
        SKIN_COMPARE_COLOUR(pixel(image, end.x(), end.y()), addPage);
        const QPoint across = horizontal ? QPoint(0, 1) : QPoint(1, 0);
        const QPoint along = horizontal ? QPoint(1, 0) : QPoint(0, 1);
        const QPoint beside = start - across * 2;
        const QPoint besideFar = start + across * 3;
        SKIN_COMPARE_COLOUR(pixel(image, beside.x(), beside.y()), SkinTest::backdrop);
        SKIN_COMPARE_COLOUR(pixel(image, besideFar.x(), besideFar.y()), SkinTest::backdrop);
        const QPoint beyond = start - along * 5;
        SKIN_COMPARE_COLOUR(pixel(image, beyond.x(), beyond.y()), SkinTest::backdrop);
        // Rounded ends: the groove's corner pixel is only partly covered.
        const QColor corner = pixel(image, groove.left(), groove.top());
        QVERIFY2(!SkinTest::near(corner, subPage, 16) && !SkinTest::near(corner, SkinTest::backdrop, 8),
                 qPrintable(SkinTest::describe(corner)));

        // The knob: the picture stretched over the handle's box.
        const QRect box = handleRect(slider, states);
        QCOMPARE(box.size(), knobBox);
        const QImage under = renderPartWithoutKnob(&window, slider);
        SKIN_COMPARE_IMAGES(image, withStretchedPicture(under, knob, box), knob);
    }

    void volumeGrooveNarrows_data()
    {
        QTest::addColumn<QString>("file");
        QTest::newRow("VolumeGroove.png") << volumeImages + QStringLiteral("VolumeGroove.png");
        QTest::newRow("VolumeGrooveDis.png") << volumeImages + QStringLiteral("VolumeGrooveDis.png");
    }

    // A wedge at the picture's left edge: 11 px wide in the top row, 4 px
    // in the bottom row, never widening on the way down.
    void volumeGrooveNarrows()
    {
        QFETCH(QString, file);
        const QImage groove = QImage(file).convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(groove.size(), QSize(12, 92));
        auto width = [&groove](int y) {
            double covered = 0;
            for (int x = 0; x < groove.width(); ++x)
                covered += qAlpha(groove.pixel(x, y)) / 255.0;
            return covered;
        };
        QVERIFY2(qAbs(width(0) - 11) < 0.5, qPrintable(QString::number(width(0))));
        QVERIFY2(qAbs(width(91) - 4) < 0.5, qPrintable(QString::number(width(91))));
        for (int y = 1; y < groove.height(); ++y)
            QVERIFY2(width(y) <= width(y - 1) + 0.01, qPrintable(QStringLiteral("row %1").arg(y)));
        // Standing at the left edge: the two leftmost columns are covered
        // in every row.
        for (int y = 0; y < groove.height(); ++y)
            QCOMPARE(qAlpha(groove.pixel(1, y)), 255);
    }

    void verticalThumbsMirrorHorizontalOnes_data()
    {
        QTest::addColumn<QString>("state");
        for (const char *state : {"", "Dis", "Hover"})
            QTest::newRow(*state ? state : "normal") << QString::fromLatin1(state);
    }

    // Each vertical thumb is its horizontal twin mirrored along the diagonal.
    void verticalThumbsMirrorHorizontalOnes()
    {
        QFETCH(QString, state);
        const QImage horizontal = QImage(sliderImages + QStringLiteral("SliderHorizontalThumb%1.png").arg(state));
        const QImage vertical = QImage(sliderImages + QStringLiteral("SliderVerticalThumb%1.png").arg(state));
        QCOMPARE(vertical.size(), horizontal.size().transposed());
        for (int y = 0; y < horizontal.height(); ++y)
            for (int x = 0; x < horizontal.width(); ++x)
                QCOMPARE(vertical.pixel(y, x), horizontal.pixel(x, y));
    }

    // The pop-up's surface is rgb(102,100,100), not the #666462 of the light
    // pop-ups' borders.
    void volumePopUpBackground()
    {
        CVolumeWidget widget;
        widget.setFixedSize(40, 150);
        const QImage image = SkinTest::render(&widget);
        QCOMPARE(pixel(image, 1, 1).name(), popUpBackground.name());
        QCOMPARE(pixel(image, 38, 60).name(), popUpBackground.name());
    }

    void iconsAfterPolish_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("CVolumeWidget") << QStringLiteral("CVolumeWidget") << true;
        QTest::newRow("CVolumeButton") << QStringLiteral("CVolumeButton") << true;
        // Qt sets no property from a rule with a pseudo-state: a button
        // polished while disabled keeps the pictures of the plain rule.
        QTest::newRow("CVolumeButton disabled") << QStringLiteral("CVolumeButton") << false;
    }

    // The sound-on picture in m_iconOpen, the sound-off one in m_iconClose,
    // each handed out at its own 24 x 24 px.
    void iconsAfterPolish()
    {
        QFETCH(QString, kind);
        QFETCH(bool, enabled);
        QScopedPointer<QWidget> control(kind == QLatin1String("CVolumeWidget") ? static_cast<QWidget *>(new CVolumeWidget)
                                                                                : new CVolumeButton);
        control->setEnabled(enabled);
        control->ensurePolished();
        const QIcon open = control->property("m_iconOpen").value<QIcon>();
        const QIcon close = control->property("m_iconClose").value<QIcon>();
        QVERIFY(!open.isNull());
        QVERIFY(!close.isNull());
        QCOMPARE(iconPicture(open).size(), speakerSize);
        QCOMPARE(iconPicture(close).size(), speakerSize);
        SKIN_COMPARE_IMAGES(iconPicture(open), speakerPicture(QStringLiteral("OpenSound_nor.svg")), "m_iconOpen");
        SKIN_COMPARE_IMAGES(iconPicture(close), speakerPicture(QStringLiteral("CloseSound_nor.svg")), "m_iconClose");
        QVERIFY(!SkinTest::sameImage(iconPicture(open), speakerPicture(QStringLiteral("OpenSound_dis.svg"))));
        QVERIFY(!SkinTest::sameImage(iconPicture(open), iconPicture(close)));
    }

    void muteButtonIcon_data()
    {
        QTest::addColumn<bool>("muted");
        QTest::addColumn<QString>("picture");
        QTest::newRow("sound on") << false << QStringLiteral("OpenSound_nor.svg");
        QTest::newRow("muted") << true << QStringLiteral("CloseSound_nor.svg");
    }

    // The pop-up's button "m_pVolumnBtn" draws no frame of its own: its
    // icon lies on the pop-up's surface.
    void muteButtonIcon()
    {
        QFETCH(bool, muted);
        QFETCH(QString, picture);
        CVolumeWidget widget;
        widget.setFixedSize(40, 150);
        widget.setMuted(muted);
        QToolButton *button = widget.findChild<QToolButton *>(QStringLiteral("m_pVolumnBtn"));
        QVERIFY(button);
        QCOMPARE(button, widget.muteButton());
        const QImage image = SkinTest::render(&widget);
        SKIN_COMPARE_IMAGES(image.copy(iconSquare(button, &widget)),
                            SkinTest::svgOver(volumeImages + picture, speakerSize, popUpBackground), picture);
        const QRect face(button->mapTo(&widget, QPoint()), button->size());
        for (const QPoint &p : {face.topLeft(), face.topRight(), face.bottomLeft(), face.bottomRight()})
            QCOMPARE(pixel(image, p.x(), p.y()).name(), popUpBackground.name());
    }

    void volumeButtonIcon_data()
    {
        muteButtonIcon_data();
    }

    void volumeButtonIcon()
    {
        QFETCH(bool, muted);
        QFETCH(QString, picture);
        CVolumeButton button;
        button.setMuted(muted);
        const QImage image = SkinTest::render(&button);
        SKIN_COMPARE_IMAGES(image.copy(iconSquare(&button, &button)),
                            SkinTest::svgOver(volumeImages + picture, speakerSize, SkinTest::backdrop), picture);
        // A click switches the icon.
        QTest::mouseClick(&button, Qt::LeftButton);
        QCOMPARE(button.isMuted(), !muted);
        QCOMPARE(button.icon().cacheKey(), (muted ? button.iconOpen() : button.iconClose()).cacheKey());
    }

    void volumeSlider_data()
    {
        QTest::addColumn<QString>("states");
        QTest::addColumn<QString>("knob");
        QTest::addColumn<QColor>("below");
        for (const char *states : {"normal", "hover", "pressed"})
            QTest::newRow(states) << QString::fromLatin1(states)
                                  << sliderImages + (QLatin1String(states) == QLatin1String("normal")
                                                         ? QStringLiteral("slider_nor.svg")
                                                         : QStringLiteral("slider_hov.svg"))
                                  << accentRed;
        QTest::newRow("disabled") << QStringLiteral("disabled") << sliderImages + QStringLiteral("slider_dis.svg")
                                  << troughGrey;
    }

    // The pop-up's slider is the toolkit's: the pop-up's more specific rules
    // give its groove 12 px and its handle 16 x 19 px with their margins in
    // every state, the slider's rules add the groove's 9 px insets, the
    // knob pictures and the pages, which cover the groove picture.
    void volumeSlider()
    {
        QFETCH(QString, states);
        QFETCH(QString, knob);
        QFETCH(QColor, below);
        CVolumeWidget widget;
        widget.setFixedSize(40, 150);
        CSlider *slider = widget.volumeSlider();
        slider->setValue(60);
        WidgetStates::applyState(slider, states);
        const QImage image = renderPart(&widget, slider);
        QCOMPARE(slider->isSliderDown(), states == pressed);

        const QRect groove = grooveRect(slider);
        QCOMPARE(groove, QRect((slider->width() - 12) / 2, 9, 12, slider->height() - 18));
        // Across the groove the handle is as wide as it plus 5 + 5 px; along
        // it 19 px, the margins of -4 and -6 px taken into the height.
        const QRect box = handleRect(slider, states);
        QCOMPARE(box.size(), QSize(22, 19));

        const QPoint above = alongGroove(slider, groove, 4) + QPoint(4, 0);
        const QPoint underneath = alongGroove(slider, groove, -4) + QPoint(4, 0);
        SKIN_COMPARE_COLOUR(pixel(image, above.x(), above.y()), troughGrey);
        SKIN_COMPARE_COLOUR(pixel(image, underneath.x(), underneath.y()), below);

        const QImage under = renderPartWithoutKnob(&widget, slider);
        SKIN_COMPARE_IMAGES(image, withStretchedPicture(under, knob, box), knob);
    }

    // Specificity, not the order of the two sheets, settles the contest.
    void volumeSliderIgnoresSheetOrder()
    {
        auto render = [] {
            CVolumeWidget widget;
            widget.setFixedSize(40, 150);
            widget.volumeSlider()->setValue(60);
            WidgetStates::applyState(widget.volumeSlider(), hover);
            return renderPart(&widget, widget.volumeSlider());
        };
        const QImage skinOrder = render();
        QStringList order = SkinHost::sheetOrder();
        const int slider = order.indexOf(QStringLiteral("Slider.qss"));
        const int volume = order.indexOf(QStringLiteral("VolumeWidget.qss"));
        QVERIFY(slider >= 0 && slider < volume);
        order.swapItemsAt(slider, volume);
        SkinTest::applyStyleSheet(combinedSheets(order));
        QCOMPARE(render(), skinOrder);
    }

    void otherSliderInThePopUp_data()
    {
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<QString>("groovePicture");
        QTest::newRow("enabled") << true << volumeImages + QStringLiteral("VolumeGroove.png");
        QTest::newRow("disabled") << false << volumeImages + QStringLiteral("VolumeGrooveDis.png");
    }

    // A slider of another class in the pop-up takes only the pop-up's rules:
    // the groove picture over the slider's full height, 12 px wide, and a
    // handle with a size but nothing to draw.
    void otherSliderInThePopUp()
    {
        QFETCH(bool, enabled);
        QFETCH(QString, groovePicture);
        CVolumeWidget widget;
        widget.setFixedSize(40, 150);
        auto *slider = new QSlider(Qt::Vertical);
        slider->setValue(60);
        slider->setEnabled(enabled);
        widget.volumeSlider()->hide();
        static_cast<QVBoxLayout *>(widget.layout())->insertWidget(0, slider, 1, Qt::AlignHCenter);
        const QImage image = renderPart(&widget, slider);

        const QRect groove = grooveRect(slider);
        QCOMPARE(groove, QRect((slider->width() - 12) / 2, 0, 12, slider->height()));
        QCOMPARE(WidgetStates::sliderHandleRect(slider).size(), QSize(22, 19));
        QImage surface(slider->size(), QImage::Format_ARGB32);
        surface.fill(popUpBackground);
        SKIN_COMPARE_IMAGES(image, withStretchedPicture(surface, groovePicture, groove), groovePicture);
    }
};

QTEST_MAIN(Sliders)
#include "tst_sliders.moc"
