/*
 * Loads the skin plugin once per program, renders widgets on a known backdrop in chosen states,
 * and measures the resulting pixels. Text colours take a second route: a proxy style and a paint
 * engine that draws nothing both append to one list, which the lookups search from its end.
 * Warnings go through a message handler into another list shared by the whole program. Rendering
 * reparents a parentless widget for a moment, shows its window, settles activation and focus,
 * re-applies the pinned states and only then grabs. The colour and picture helpers at the end
 * depend on no widget.
 */
#include "SkinTestSupport.h"

#include "Inventory.h"
#include "SkinHost.h"
#include "WidgetStates.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMutex>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <QPen>
#include <QTextItem>
#include <QTransform>
#include <climits>
#include <QPainter>
#include <QProcess>
#include <QProxyStyle>
#include <QSvgRenderer>
#include <QWidget>
#include <QXmlStreamReader>
#include <QtTest>

namespace SkinTest {

QString pluginFile()
{
    return QStringLiteral(CORVETH_PLUGIN_FILE);
}

QString sourceDir()
{
    return QStringLiteral(CORVETH_SOURCE_DIR);
}

namespace {

// Every test program renders as the gallery does, alike under Qt 5 and 6.
void prepareOffscreenRendering()
{
    // The startup hook also runs in programs with a plain QCoreApplication; there the cast gives
    // null and nothing is prepared.
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        SkinHost::prepareOffscreenRendering();
}
Q_COREAPP_STARTUP_FUNCTION(prepareOffscreenRendering)

} // namespace

SkinHost &host()
{
    // Loaded on the first call rather than at program start, so programs that never ask for the
    // plugin don't load it. A failed load ends the program in qFatal, so a caller never gets an
    // unloaded host.
    static SkinHost loaded;
    static bool tried = false;
    if (!tried) {
        tried = true;
        QString error;
        if (!loaded.load(pluginFile(), &error))
            qFatal("cannot load the skin: %s", qPrintable(error));
    }
    return loaded;
}

namespace {

// File-wide because Qt's message handler is a plain function that carries no object. The lock
// guards the list, as messages may arrive from several threads.
QtMessageHandler previousHandler = nullptr;
QStringList recorded;
QMutex recordedLock;

void recordWarning(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtWarningMsg || type == QtCriticalMsg) {
        // The offscreen platform reports what it cannot do with windows.
        if (!message.contains(QLatin1String("propagateSizeHints"))) {
            QMutexLocker locker(&recordedLock);
            recorded.append(message);
        }
    }
    // Messages left out of the list are still passed on, and the lock is already released here, so
    // the earlier handler runs without holding it.
    if (previousHandler)
        previousHandler(type, context, message);
}

} // namespace

namespace {

QVector<ResourceEntry> inventoryEntries(bool sheets)
{
    QVector<ResourceEntry> entries;
    for (const Inventory::Entry &entry : Inventory::servedResources(CORVETH_HIGH_DENSITY))
        if (entry.isSheet() == sheets)
            entries.append({entry.resourcePath, sourceDir() + QLatin1Char('/') + entry.source, entry});
    return entries;
}

} // namespace

QVector<ResourceEntry> imageInventory()
{
    return inventoryEntries(false);
}

QVector<ResourceEntry> sheetInventory()
{
    return inventoryEntries(true);
}

// Starts with an empty list, then puts itself in front of the current handler, which the
// destructor restores. Only one recorder may live at a time: a second would empty the list of the
// first and replace the handler it remembers.
WarningRecorder::WarningRecorder()
{
    recorded.clear();
    previousHandler = qInstallMessageHandler(recordWarning);
}

WarningRecorder::~WarningRecorder()
{
    qInstallMessageHandler(previousHandler);
}

// Returns a copy taken under the lock, so the caller can walk it while further messages are
// appended.
QStringList WarningRecorder::warnings() const
{
    QMutexLocker locker(&recordedLock);
    return recorded;
}

void applyStyleSheet(const QString &styleSheet)
{
    qApp->setStyleSheet(styleSheet);
}

namespace {

// `rect` is the whole text rectangle when the style recorded the text, but a single pixel at the
// baseline's start when the paint engine did.
struct DrawnText
{
    QString text;
    QRect rect;
    QColor colour;
};

// Entries stand in drawing order, which is why the lookups walk backwards to find the latest. The
// style and the paint engine share this list, so one text may appear in it twice.
QVector<DrawnText> &drawnTexts()
{
    static QVector<DrawnText> texts;
    return texts;
}

class TextColourRecorder : public QProxyStyle
{
public:
    void drawItemText(QPainter *painter, const QRect &rect, int flags, const QPalette &palette, bool enabled,
                      const QString &text, QPalette::ColorRole textRole) const override
    {
        // Without a role the text takes the painter's current pen, so the palette holds no colour
        // to note; it is still drawn below.
        if (textRole != QPalette::NoRole)
            drawnTexts().append({text, rect, palette.brush(textRole).color()});
        QProxyStyle::drawItemText(painter, rect, flags, palette, enabled, text, textRole);
    }
};

// A paint device that draws nothing and notes the pen each text is drawn
// with, where the painter's transformation places the text's baseline. Qt's
// item views and line edits set the pen from the palette their rules make
// and draw their text themselves, past the style's drawItemText.
class TextRecordingEngine : public QPaintEngine
{
public:
    // Claiming every feature keeps QPainter from applying transformations itself: positions arrive
    // unmapped and drawTextItem maps them.
    TextRecordingEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}
    bool begin(QPaintDevice *) override { return true; }
    bool end() override { return true; }
    // QPainter reports only what has changed since the last call, so the pen and the
    // transformation are kept here until the next text needs them.
    void updateState(const QPaintEngineState &state) override
    {
        if (state.state() & QPaintEngine::DirtyPen)
            m_pen = state.pen();
        if (state.state() & QPaintEngine::DirtyTransform)
            m_transform = state.transform();
    }
    // The base class turns lines, rectangles, ellipses and images into these calls; left empty,
    // they discard the shapes and leave only text to be noted.
    void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override {}
    void drawPath(const QPainterPath &) override {}
    void drawPolygon(const QPointF *, int, PolygonDrawMode) override {}
    void drawPolygon(const QPoint *, int, PolygonDrawMode) override {}
    void drawTextItem(const QPointF &position, const QTextItem &item) override
    {
        // A child at (10, 20) that draws at (3, 12) gives (13, 32). The 1x1 rectangle is its own
        // centre, so the area lookup tests exactly this point.
        const QPoint at = m_transform.map(position).toPoint();
        drawnTexts().append({item.text(), QRect(at, QSize(1, 1)), m_pen.color()});
    }
    Type type() const override { return QPaintEngine::User; }

private:
    QPen m_pen;
    QTransform m_transform;
};

class TextRecordingDevice : public QPaintDevice
{
public:
    explicit TextRecordingDevice(const QSize &size) : m_size(size) {}
    QPaintEngine *paintEngine() const override { return &m_engine; }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth: return m_size.width();
        case PdmHeight: return m_size.height();
        // Millimetres at 96 dots per inch in whole numbers: 25.4 / 96 is 254 / 960, so 960 pixels
        // give 254 mm.
        case PdmWidthMM: return m_size.width() * 254 / 960;
        case PdmHeightMM: return m_size.height() * 254 / 960;
        case PdmNumColors: return INT_MAX;
        case PdmDepth: return 32;
        case PdmDpiX: case PdmDpiY: case PdmPhysicalDpiX: case PdmPhysicalDpiY: return 96;
        case PdmDevicePixelRatio: return 1;
        // Qt divides this value by the same scale, so the ratio comes out as 1 and one unit stays
        // one pixel.
        case PdmDevicePixelRatioScaled: return int(QPaintDevice::devicePixelRatioFScale());
        default: return 0;
        }
    }

private:
    QSize m_size;
    // Mutable because paintEngine() is const yet must hand out a pointer through which the
    // engine's state changes.
    mutable TextRecordingEngine m_engine;
};

} // namespace

void recordTextsDrawn(QWidget *widget)
{
    // The device is declared before the painter, so the painter ends first and never outlives the
    // engine it draws with.
    TextRecordingDevice device(widget->size());
    QPainter painter(&device);
    // DrawChildren alone leaves out the window background, which holds no text.
    widget->render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
}

QColor drawnTextColour(QWidget *widget, const QString &text, const QRect &area)
{
    // Drops everything recorded before, so an earlier paint of the same text can't answer for this
    // one.
    clearTextColours();
    recordTextsDrawn(widget);
    return area.isNull() ? lastTextColour(text) : lastTextColourIn(text, area);
}

void installTextColourRecorder()
{
    // The application takes ownership of the style and deletes it.
    QApplication::setStyle(new TextColourRecorder);
}

void clearTextColours()
{
    drawnTexts().clear();
}

QColor lastTextColour(const QString &text)
{
    const QVector<DrawnText> &texts = drawnTexts();
    for (auto it = texts.crbegin(); it != texts.crend(); ++it)
        if (it->text == text)
            return it->colour;
    return {};
}

QColor lastTextColourIn(const QString &text, const QRect &area)
{
    const QVector<DrawnText> &texts = drawnTexts();
    for (auto it = texts.crbegin(); it != texts.crend(); ++it)
        if (it->text == text && area.contains(it->rect.center()))
            return it->colour;
    return {};
}

void applySkin()
{
    // Called for its effect alone: combinedStyleSheet() is static, and this makes sure the plugin
    // is loaded before the sheets are asked for.
    host();
    applyStyleSheet(SkinHost::combinedStyleSheet());
}

// The header's extern declaration gives this constant external linkage; a namespace-scope const
// would otherwise be private to this file.
const QColor backdrop(0x20, 0x20, 0x20);

namespace {

// Shows `window` on the backdrop colour as the active window, with no focus
// anywhere and every pinned state re-applied.
void showOnBackdrop(QWidget *window)
{
    QPalette palette = window->palette();
    palette.setColor(QPalette::Window, backdrop);
    window->setPalette(palette);
    window->setAutoFillBackground(true);
    window->show();
    QApplication::setActiveWindow(window);
    // Showing and activating can hand a child the focus, so these events are worked off before the
    // focus is cleared. The pins are refreshed after that, and the second round delivers what the
    // refresh queued.
    QCoreApplication::processEvents();
    if (QWidget *focused = QApplication::focusWidget())
        focused->clearFocus();
    WidgetStates::refreshPins(window);
    QCoreApplication::processEvents();
}

QImage grabInWindow(QWidget *widget)
{
    QWidget *window = widget->window();
    // Grabs from the window rather than the widget, so that see-through parts show what lies
    // behind them. The unpremultiplied format lets pixels be read as plain colours.
    return window->grab(QRect(widget->mapTo(window, QPoint()), widget->size()))
        .toImage().convertToFormat(QImage::Format_ARGB32);
}

// A parentless widget is rendered inside a backdrop window, so that what it
// leaves unpainted shows the backdrop.
class BackdropWindow
{
public:
    explicit BackdropWindow(QWidget *widget)
        : m_widget(widget->parentWidget() ? nullptr : widget)
    {
        if (!m_widget)
            return;
        // The larger of each dimension: a 100x30 widget with an 80x40 hint becomes 100x40, in a
        // 116x56 window that leaves 8 pixels on each side.
        const QSize size = widget->size().expandedTo(widget->sizeHint()).expandedTo(widget->minimumSize());
        widget->setParent(&m_window);
        widget->setGeometry(QRect(QPoint(8, 8), size));
        m_window.resize(size + QSize(16, 16));
        // Changing the parent hides a widget, so it has to be shown again.
        widget->show();
    }
    ~BackdropWindow()
    {
        // Hands the widget back before `m_window` is destroyed, which would delete it as a child.
        // It ends up parentless and hidden.
        if (m_widget)
            m_widget->setParent(nullptr);
    }

private:
    QWidget m_window;
    QWidget *m_widget;
};

} // namespace

QImage render(QWidget *widget)
{
    // Must come before widget->window() is asked, as it may change the answer, and must live until
    // the grab is done.
    BackdropWindow backdropWindow(widget);
    showOnBackdrop(widget->window());
    return grabInWindow(widget);
}

QImage renderFocused(QWidget *widget, FocusBy how)
{
    BackdropWindow backdropWindow(widget);
    QWidget *window = widget->window();
    showOnBackdrop(window);
    // As after a Tab key press: styles draw focus frames only then.
    window->setAttribute(Qt::WA_KeyboardFocusChange, how == FocusBy::Keyboard);
    widget->setFocusPolicy(Qt::StrongFocus);
    widget->setFocus(how == FocusBy::Keyboard ? Qt::TabFocusReason : Qt::MouseFocusReason);
    // The focus change comes after showOnBackdrop() refreshed the pins, so they are applied once
    // more before the grab.
    WidgetStates::refreshPins(window);
    QCoreApplication::processEvents();
    // A disabled widget can't take focus, so only an enabled one is reported. The warning also
    // lands in a live WarningRecorder.
    if (!widget->hasFocus() && widget->isEnabled())
        qWarning("could not give %s the focus", widget->metaObject()->className());
    return grabInWindow(widget);
}

ProgramRun runProgram(const QString &program, const QStringList &arguments, int timeoutMs)
{
    QProcess process;
    process.start(program, arguments);
    // Also false when the program could not be started, so that too gives exit code -1 with empty
    // output. After a kill, the second wait lets the process end before QProcess is destroyed.
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished();
        return {};
    }
    QStringList errors;
    for (const QString &line : QString::fromLocal8Bit(process.readAllStandardError()).split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        if (!line.contains(QLatin1String("propagateSizeHints")) && !line.startsWith(QLatin1String("QStandardPaths")))
            errors.append(line);
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromLocal8Bit(process.readAllStandardOutput()), errors.join(QLatin1Char('\n'))};
}

QImage renderInStates(QWidget *widget, const QString &states)
{
    WidgetStates::applyState(widget, states);
    bool focus = false;
    // Blanks around a name are allowed: "pressed + focus" counts as focused.
    for (const QString &state : states.split(QLatin1Char('+'), Qt::SkipEmptyParts))
        focus |= state.trimmed() == WidgetStates::StateName::focus;
    return focus ? renderFocused(widget) : render(widget);
}

QColor pixel(const QImage &image, int x, int y)
{
    // fromRgba keeps the alpha; constructing a QColor from the QRgb would make it opaque.
    return QColor::fromRgba(image.pixel(x, y));
}

// Takes `under` as opaque: its alpha is ignored and the result has none. White at alpha 128 over a
// channel of 32 gives 128 + 15.94, rounded to 144.
QColor composite(const QColor &over, const QColor &under)
{
    const double a = over.alphaF();
    auto channel = [a](int top, int bottom) { return qRound(top * a + bottom * (1.0 - a)); };
    return QColor(channel(over.red(), under.red()), channel(over.green(), under.green()),
                  channel(over.blue(), under.blue()));
}

// Each channel is judged alone, alpha included: a tolerance of 2 lets all four be off by 2 at
// once.
bool near(const QColor &a, const QColor &b, int tolerance)
{
    return qAbs(a.red() - b.red()) <= tolerance && qAbs(a.green() - b.green()) <= tolerance
        && qAbs(a.blue() - b.blue()) <= tolerance && qAbs(a.alpha() - b.alpha()) <= tolerance;
}

QString describe(const QColor &c)
{
    return c.alpha() == 255 ? c.name() : c.name(QColor::HexArgb);
}

int countNear(const QImage &image, const QColor &c, int tolerance)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (near(pixel(image, x, y), c, tolerance))
                ++count;
    return count;
}

double luminance(const QColor &colour)
{
    auto linear = [](double channel) {
        return channel <= 0.03928 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    // The weights add up to 1, so white gives 1 and black 0.
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) + 0.0722 * linear(colour.blueF());
}

double contrast(const QColor &a, const QColor &b)
{
    // Sorting the two makes the order of arguments irrelevant. White against black gives 1.05 /
    // 0.05 = 21.
    const double lighter = qMax(luminance(a), luminance(b)), darker = qMin(luminance(a), luminance(b));
    return (lighter + 0.05) / (darker + 0.05);
}

QImage pictureOver(const QImage &picture, const QColor &under)
{
    QImage image(picture.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(under);
    QPainter painter(&image);
    painter.drawImage(0, 0, picture);
    // Ends painting before the image is converted and the result returned.
    painter.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}

QImage svgOver(const QString &file, const QSize &size, const QColor &under)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(under);
    QPainter painter(&image);
    QSvgRenderer(file).render(&painter, QRectF(QPointF(), size));
    painter.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}

// Walks the size of `a`, so `b` must be at least as large. Channel differences of 3, 0, 1 and 5
// count as 5, not as their sum.
int largestDifference(const QImage &a, const QImage &b)
{
    int largest = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QColor p = pixel(a, x, y), q = pixel(b, x, y);
            largest = qMax(largest, qMax(qMax(qAbs(p.red() - q.red()), qAbs(p.green() - q.green())),
                                         qMax(qAbs(p.blue() - q.blue()), qAbs(p.alpha() - q.alpha()))));
        }
    return largest;
}

int differingPixels(const QImage &a, const QImage &b, int tolerance)
{
    int differing = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (!near(pixel(a, x, y), pixel(b, x, y), tolerance))
                ++differing;
    return differing;
}

bool sameImage(const QImage &a, const QImage &b, int tolerance)
{
    // The size test comes first, so pixels are compared only between pictures of one size.
    return a.size() == b.size() && differingPixels(a, b, tolerance) == 0;
}

} // namespace SkinTest
