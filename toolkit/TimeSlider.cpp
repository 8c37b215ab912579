/*
 * Maps seconds to pixels and paints recordings, tags and a time scale, in a single-row chart and
 * in a chart with one row per channel. Both charts convert through the same TimeWindow, so
 * whatever is drawn for one second over the same area lines up. Setters store their data and
 * request a repaint; the rectangles are worked out afresh from the current size. The filter keeps
 * its choice in its check boxes alone, and the multi-channel chart reads them each time it paints.
 */
#include "TimeSlider.h"

#include "QuorGUIToolkit.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

#include <cmath>

namespace QuorGUIToolkit {

// ---- Recordings ---------------------------------------------------------

QVector<RecordingType> recordingTypes()
{
    // The filter pop-up creates its boxes in this order and finds them again by position in it. A
    // new type needs an entry here and a row in recordingTypeInfo.
    return {RecordingType::Alarm,  RecordingType::Motion, RecordingType::Continuous,
            RecordingType::Command, RecordingType::Manual, RecordingType::Event,
            RecordingType::Mind,   RecordingType::AlarmAndMotion, RecordingType::AlarmOrMotion};
}

namespace {

// Ties a type to its label and swatch file; the pointers refer to string literals, so nothing has
// to be freed.
struct RecordingTypeInfo
{
    RecordingType type;
    const char *name;
    const char *swatchFile;
};

const RecordingTypeInfo recordingTypeInfo[] = {
    {RecordingType::Alarm, "Alarm", "IconAlarm.png"},
    {RecordingType::Motion, "Motion", "IconMotion.png"},
    {RecordingType::Continuous, "Continuous", "IconContinuous.png"},
    {RecordingType::Command, "Command", "IconCommand.png"},
    {RecordingType::Manual, "Manual", "IconManual.png"},
    {RecordingType::Event, "Event", "IconEvent.png"},
    {RecordingType::Mind, "Mind", "IconMind.png"},
    {RecordingType::AlarmAndMotion, "Alarm and motion", "IconAlarmAndMotion.png"},
    {RecordingType::AlarmOrMotion, "Alarm or motion", "IconAlarmOrMotion.png"},
};

const RecordingTypeInfo &infoOf(RecordingType type)
{
    for (const RecordingTypeInfo &info : recordingTypeInfo)
        if (info.type == type)
            return info;
    // A type without a row gets the first one, Alarm, so the returned reference is valid for any
    // value.
    return recordingTypeInfo[0];
}

} // namespace

QString recordingTypeName(RecordingType type)
{
    return QString::fromLatin1(infoOf(type).name);
}

QString recordingSwatchPath(RecordingType type)
{
    return QStringLiteral(":/QuorGUIToolkit/Timeslider/Images/Timeslider/") + QLatin1String(infoOf(type).swatchFile);
}

QPixmap recordingSwatch(RecordingType type)
{
    // The pixmap is null when the resource can't be loaded; both charts then leave that
    // recording's bar undrawn.
    return QPixmap(recordingSwatchPath(type));
}

QString timeOfDayText(int second, bool withSeconds)
{
    const int day = 24 * 3600;
    // C++ keeps the sign in %, so a day is added before the second %: -60 becomes 86340 and reads
    // 23:59, while 90000 wraps to 3600 and reads 01:00. Windows that cross midnight thus still
    // show times of day.
    second = ((second % day) + day) % day;
    const QString hoursMinutes = QStringLiteral("%1:%2").arg(second / 3600, 2, 10, QLatin1Char('0'))
                                     .arg(second / 60 % 60, 2, 10, QLatin1Char('0'));
    return withSeconds ? hoursMinutes + QStringLiteral(":%1").arg(second % 60, 2, 10, QLatin1Char('0')) : hoursMinutes;
}

double TimeWindow::xOf(int second, double left, double width) const
{
    // With left 240, width 720 and a 3600 s span, a second 1800 s into the window falls on 240 +
    // 1800 * 720 / 3600 = 600. Seconds outside the window give positions beyond the ends, which
    // callers clip or skip.
    return left + (second - firstSecond()) * width / spanSeconds;
}

int TimeWindow::secondAt(double x, double left, double width) const
{
    // The inverse of xOf, rounded to the nearest second; width must not be zero.
    return firstSecond() + int(std::lround((x - left) * spanSeconds / width));
}

// ---- Single chart view ------------------------------------------------------

namespace {

const QSize moveButtonSize(24, 23);
const QSize zoomPushButtonSize(32, 26);
const int singleChartHeight = 32;
const int singleChartGap = 4;
// The tag picture's staff stands on this point of the picture.
const QPoint tagFoot(4, 17);

} // namespace

CSingleChartView::CSingleChartView(QWidget *parent)
    : QWidget(parent)
    , m_moveLeft(new CDelayButton(this))
    , m_moveRight(new CDelayButton(this))
    , m_zoomIn(new CPushButton(this))
    , m_zoomOut(new CPushButton(this))
{
    // The time slider's sheet picks these buttons by object name, so a renamed one loses its
    // rules.
    m_moveLeft->setObjectName(QStringLiteral("MoveLeftBtn"));
    m_moveRight->setObjectName(QStringLiteral("MoveRightBtn"));
    m_zoomIn->setObjectName(QStringLiteral("ZoomInBtn"));
    m_zoomOut->setObjectName(QStringLiteral("ZoomOutBtn"));
    for (QPushButton *button : {static_cast<QPushButton *>(m_moveLeft), static_cast<QPushButton *>(m_moveRight)})
        button->setFixedSize(moveButtonSize);
    for (QPushButton *button : {static_cast<QPushButton *>(m_zoomIn), static_cast<QPushButton *>(m_zoomOut)})
        button->setFixedSize(zoomPushButtonSize);
    setMinimumHeight(singleChartHeight);
    placeButtons();
}

void CSingleChartView::setGroovePixmap(const QPixmap &pixmap)
{
    m_pixGroove = pixmap;
    update();
}

void CSingleChartView::setTagPixmap(const QPixmap &pixmap)
{
    m_pixTag = pixmap;
    update();
}

void CSingleChartView::setTimeWindow(const TimeWindow &window)
{
    m_window = window;
    update();
}

void CSingleChartView::setRecordings(const QVector<Recording> &recordings)
{
    m_recordings = recordings;
    update();
}

void CSingleChartView::setTags(const QVector<int> &tagSeconds)
{
    m_tags = tagSeconds;
    update();
}

// Must match placeButtons, which puts the buttons around the groove. At width 640 the groove runs
// from 28 up to 542, and the right move button stands at 546, one gap further on.
QRect CSingleChartView::grooveRect() const
{
    const int left = moveButtonSize.width() + singleChartGap;
    const int right = width() - moveButtonSize.width() - 2 * singleChartGap - 2 * zoomPushButtonSize.width() - 2;
    const int grooveHeight = m_pixGroove.isNull() ? 11 : m_pixGroove.height();
    // The groove runs below the middle, leaving room for the tags above it.
    const int top = height() / 2 + 1;
    // A widget narrower than its buttons gets an empty groove instead of a negative width.
    return QRect(left, top, qMax(0, right - left), grooveHeight);
}

QSize CSingleChartView::sizeHint() const
{
    return QSize(640, singleChartHeight);
}

void CSingleChartView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    placeButtons();
}

void CSingleChartView::placeButtons()
{
    const int moveTop = (height() - moveButtonSize.height()) / 2;
    const int zoomTop = (height() - zoomPushButtonSize.height()) / 2;
    const int zoomOutLeft = width() - zoomPushButtonSize.width();
    const int zoomInLeft = zoomOutLeft - 2 - zoomPushButtonSize.width();
    m_moveLeft->move(0, moveTop);
    m_moveRight->move(zoomInLeft - singleChartGap - moveButtonSize.width(), moveTop);
    m_zoomIn->move(zoomInLeft, zoomTop);
    m_zoomOut->move(zoomOutLeft, zoomTop);
}

void CSingleChartView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QRect groove = grooveRect();
    if (!m_pixGroove.isNull())
        painter.drawTiledPixmap(groove, m_pixGroove);
    // Cuts off recordings that begin before the window or end after it.
    painter.setClipRect(groove);
    // Recordings run along the middle three rows of the groove, in their
    // swatches' own height.
    for (const Recording &recording : m_recordings) {
        const QPixmap swatch = recordingSwatch(recording.type);
        const int x1 = int(std::lround(m_window.xOf(recording.startSecond, groove.left(), groove.width())));
        const int x2 = int(std::lround(m_window.xOf(recording.endSecond, groove.left(), groove.width())));
        const int h = swatch.isNull() ? 3 : swatch.height();
        // For an 11 px groove with its top at 17 the centre row is 22, so a 3 px swatch fills rows
        // 21 to 23.
        const QRect strip(x1, groove.center().y() - h / 2, x2 - x1, h);
        if (!swatch.isNull())
            painter.drawTiledPixmap(strip, swatch);
    }
    // Tags rise above the groove, so the clip has to go before they are drawn.
    painter.setClipping(false);
    if (m_pixTag.isNull())
        return;
    for (const int second : m_tags) {
        const double x = m_window.xOf(second, groove.left(), groove.width());
        // With clipping off, a tag outside the window would land on the buttons. An empty groove
        // has its right edge left of its left edge, so every tag is skipped.
        if (x < groove.left() || x > groove.right())
            continue;
        // Shifts the picture so that the staff's foot stands on the groove's centre row: x 100 and
        // row 22 put its corner at (96, 5).
        painter.drawPixmap(QPoint(int(std::lround(x)) - tagFoot.x(), groove.center().y() - tagFoot.y()), m_pixTag);
    }
}

// ---- Filter pop-up ----------------------------------------------------------

CTimeSliderFilterPopup::CTimeSliderFilterPopup(QWidget *parent)
    : QFrame(parent)
    , m_panel(new QWidget(this))
{
    m_panel->setObjectName(QStringLiteral("widget"));
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(m_panel);
    auto *grid = new QGridLayout(m_panel);
    grid->setContentsMargins(10, 8, 10, 8);
    grid->setHorizontalSpacing(16);
    grid->setVerticalSpacing(6);
    const QVector<RecordingType> types = recordingTypes();
    for (int i = 0; i < types.size(); ++i) {
        auto *box = new QCheckBox(recordingTypeName(types[i]), m_panel);
        box->setIcon(recordingSwatch(types[i]));
        box->setIconSize(QSize(12, 3));
        box->setChecked(true);
        // Connected after setChecked, so the initial ticks send no signal.
        connect(box, &QCheckBox::toggled, this, &CTimeSliderFilterPopup::shownTypesChanged);
        // Three boxes to a row: box 7 goes to row 2, column 1.
        grid->addWidget(box, i / 3, i % 3);
        m_boxes.append(box);
    }
}

QCheckBox *CTimeSliderFilterPopup::typeBox(RecordingType type) const
{
    // Relies on m_boxes following recordingTypes(). An unlisted type has index -1, for which
    // value() returns a null pointer.
    return m_boxes.value(recordingTypes().indexOf(type));
}

QSet<RecordingType> CTimeSliderFilterPopup::shownTypes() const
{
    QSet<RecordingType> shown;
    for (const RecordingType type : recordingTypes())
        if (typeBox(type)->isChecked())
            shown.insert(type);
    return shown;
}

// ---- Multi chart view -------------------------------------------------------

namespace {

const int topBandHeight = 28;
const int rowHeight = 24;
const int leftChartWidth = 240;
const QSize calendarButtonSize(165, 20);
const QSize filterButtonSize(13, 12);
const QSize zoomToolButtonSize(17, 16);
// Channel names are the host's own light grey.
const QColor channelNameColour(0xC8, 0xC8, 0xC8);

// A pixel size replaces the base font's point size, so the text keeps its height whatever the
// screen's dpi. Bold is set either way, so a bold base font doesn't carry through.
QFont pixelFont(const QFont &base, int pixels, bool bold = false)
{
    QFont font = base;
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

} // namespace

CMultiChartView::CMultiChartView(QWidget *parent)
    : QWidget(parent)
{
    build();
}

CMultiChartView::CMultiChartView(const QString &objectName, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(objectName);
    build();
}

// Shared by both constructors. The pop-up has to exist before the first paint, which reads the
// filter from it.
void CMultiChartView::build()
{
    m_zoomIn = new CToolButton(this);
    m_zoomOut = new CToolButton(this);
    m_filter = new CPushButton(this);
    m_calendar = new QPushButton(this);
    m_zoomIn->setObjectName(QStringLiteral("ZoomInBtn"));
    m_zoomOut->setObjectName(QStringLiteral("ZoomOutBtn"));
    m_filter->setObjectName(QStringLiteral("FilterBtn"));
    m_calendar->setObjectName(QStringLiteral("CalendarBtn"));
    m_zoomIn->setFixedSize(zoomToolButtonSize);
    m_zoomOut->setFixedSize(zoomToolButtonSize);
    m_filter->setFixedSize(filterButtonSize);
    m_calendar->setFixedSize(calendarButtonSize);
    m_calendar->setText(QStringLiteral("2024-05-17"));
    m_calendar->setFont(pixelFont(m_calendar->font(), 12));

    m_filterPopup = new CTimeSliderFilterPopup(this);
    // As a pop-up it is a window of its own that closes on a click outside it, though this widget
    // still owns it.
    m_filterPopup->setWindowFlags(Qt::Popup);
    // Filtering leaves the stored recordings alone; the repaint asks the boxes again.
    connect(m_filterPopup, &CTimeSliderFilterPopup::shownTypesChanged, this, [this] { update(); });
    connect(m_filter, &QPushButton::clicked, this, &CMultiChartView::toggleFilterPopup);

    // Lets the time under the pointer follow it with no button held.
    setMouseTracking(true);
    setChannels({QStringLiteral("Camera 1")});
    placeButtons();
}

void CMultiChartView::toggleFilterPopup()
{
    if (m_filterPopup->isVisible()) {
        m_filterPopup->hide();
        return;
    }
    m_filterPopup->adjustSize();
    // A pop-up window is placed in screen coordinates, hence mapToGlobal. Size and position are
    // settled before show() so that it doesn't appear elsewhere first.
    m_filterPopup->move(m_filter->mapToGlobal(QPoint(0, m_filter->height() + 2)));
    m_filterPopup->show();
}

void CMultiChartView::setTimeWindow(const TimeWindow &window)
{
    m_window = window;
    update();
}

void CMultiChartView::setChannels(const QStringList &names)
{
    m_channels = names;
    // Three channels need 28 + 3 * 24 = 100 px; an empty list still keeps room for one row.
    setMinimumHeight(topBandHeight + rowHeight * qMax(1, int(names.size())));
    updateGeometry();
    update();
}

void CMultiChartView::setRecordings(const QVector<Recording> &recordings)
{
    m_recordings = recordings;
    update();
}

// No value means the pointer is outside the widget, and no pointer time is drawn.
void CMultiChartView::setPointerX(std::optional<int> x)
{
    m_pointerX = x;
    update();
}

QRect CMultiChartView::topBandRect() const
{
    return QRect(0, 0, width(), topBandHeight);
}

QRect CMultiChartView::leftChartRect() const
{
    return QRect(0, topBandHeight, leftChartWidth, height() - topBandHeight);
}

QRect CMultiChartView::rightChartRect() const
{
    return QRect(leftChartWidth, topBandHeight, qMax(0, width() - leftChartWidth), height() - topBandHeight);
}

QRect CMultiChartView::axisRect() const
{
    // Same left edge and width as the right chart, so a scale line and a recording at the same
    // second share one x.
    return QRect(leftChartWidth, 0, qMax(0, width() - leftChartWidth), topBandHeight);
}

QRect CMultiChartView::rowRect(int channel) const
{
    // Rows span both charts: channel 2 starts at 28 + 2 * 24 = 76 and ends at row 99.
    return QRect(0, topBandHeight + channel * rowHeight, width(), rowHeight);
}

QRect CMultiChartView::recordingRect(const Recording &recording) const
{
    const QRect chart = rightChartRect();
    const QRect row = rowRect(recording.channel);
    const int x1 = int(std::lround(m_window.xOf(recording.startSecond, chart.left(), chart.width())));
    const int x2 = int(std::lround(m_window.xOf(recording.endSecond, chart.left(), chart.width())));
    // Leaves 6 px free above the bar and 5 below: in channel 0 it covers rows 34 to 46. The
    // intersection trims the bar to the visible time, and a recording wholly outside the window
    // comes back empty.
    return QRect(x1, row.top() + 6, x2 - x1, row.height() - 11).intersected(chart);
}

// The playback line stays in the middle of the chart, at 240 + 660 / 2 = 570 for a 900 px widget;
// it is the recordings that shift beneath it.
int CMultiChartView::midLineX() const
{
    const QRect chart = rightChartRect();
    return chart.left() + chart.width() / 2;
}

QSize CMultiChartView::sizeHint() const
{
    return QSize(900, topBandHeight + rowHeight * qMax(1, int(m_channels.size())));
}

void CMultiChartView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    placeButtons();
}

void CMultiChartView::placeButtons()
{
    // Calendar, filter and zoom buttons side by side over the left chart.
    auto centredTop = [](const QSize &size) { return (topBandHeight - size.height()) / 2; };
    // The offsets add up to 4, 175, 196 and 217, and the last button ends at 234, just inside the
    // 240 px left chart. Wider buttons or gaps would run onto the time axis.
    int x = 4;
    m_calendar->move(x, centredTop(calendarButtonSize));
    x += calendarButtonSize.width() + 6;
    m_filter->move(x, centredTop(filterButtonSize));
    x += filterButtonSize.width() + 8;
    m_zoomIn->move(x, centredTop(zoomToolButtonSize));
    x += zoomToolButtonSize.width() + 4;
    m_zoomOut->move(x, centredTop(zoomToolButtonSize));
}

void CMultiChartView::mouseMoveEvent(QMouseEvent *event)
{
    // Stored even over the left chart; paintEvent decides whether a time belongs there.
    setPointerX(event->pos().x());
    QWidget::mouseMoveEvent(event);
}

void CMultiChartView::leaveEvent(QEvent *event)
{
    // Otherwise the last pointer time would stay on the band after the pointer has gone.
    setPointerX(std::nullopt);
    QWidget::leaveEvent(event);
}

// Paints from back to front: backgrounds, recordings, grid, names, axis and finally the playback
// line with the times. Changing the order changes what covers what.
void CMultiChartView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QRect chart = rightChartRect();
    painter.fillRect(topBandRect(), m_colours.topBackground);
    painter.fillRect(leftChartRect(), m_colours.leftChartBackground);
    painter.fillRect(chart, m_colours.rightChartBackground);

    // Recordings of the types the filter shows, each bar in its swatch.
    const QSet<RecordingType> shown = m_filterPopup->shownTypes();
    for (const Recording &recording : m_recordings) {
        // A recording whose channel number is past the last name has no row to stand in.
        if (!shown.contains(recording.type) || recording.channel >= m_channels.size())
            continue;
        const QRect bar = recordingRect(recording);
        // Here the swatch is stretched over the bar, where the single chart repeats it.
        if (!bar.isEmpty())
            painter.drawPixmap(bar, recordingSwatch(recording.type));
    }

    // Grid: the line under each channel row, the border between the two
    // charts and the hour lines across the recordings.
    painter.setPen(m_colours.gridLine);
    for (int channel = 0; channel < m_channels.size(); ++channel) {
        const int y = rowRect(channel).bottom();
        painter.drawLine(0, y, width() - 1, y);
    }
    painter.drawLine(chart.left(), chart.top(), chart.left(), chart.bottom());
    // Starts at the first full hour after the window's start: 34200 (09:30) gives hour 10. A
    // window starting at 36000 begins with hour 11, as the chart's border already stands at its
    // left edge.
    for (int hour = m_window.firstSecond() / 3600 + 1; hour * 3600 < m_window.lastSecond(); ++hour) {
        const int x = int(std::lround(m_window.xOf(hour * 3600, chart.left(), chart.width())));
        painter.drawLine(x, chart.top(), x, chart.bottom());
    }

    painter.setFont(pixelFont(font(), 12));
    painter.setPen(channelNameColour);
    // Cutting the rectangle to the left chart keeps a long name off the recordings.
    for (int channel = 0; channel < m_channels.size(); ++channel)
        painter.drawText(rowRect(channel).adjusted(8, 0, 0, 0).intersected(leftChartRect()),
                         Qt::AlignLeft | Qt::AlignVCenter, m_channels[channel]);

    // The playback time and the time under the pointer stand on the top band
    // beside their lines; axis labels they would cover are left out.
    const int mid = midLineX();
    QVector<QPair<QRect, QString>> flags;
    // The playback time must be the first entry, since the drawing loop below picks its colour by
    // index 0.
    if (!chart.isEmpty())
        flags.append({timeFlagRect(mid, timeOfDayText(m_window.playbackSecond)), timeOfDayText(m_window.playbackSecond)});
    // Passing the chart's own top row makes this a test of x alone, so the pointer may also be
    // over the axis. Within 2 px of the playback line the two times would overprint, so only the
    // playback time is shown.
    if (m_pointerX && chart.contains(*m_pointerX, chart.top()) && qAbs(*m_pointerX - mid) > 2) {
        const QString text = timeOfDayText(m_window.secondAt(*m_pointerX, chart.left(), chart.width()));
        flags.append({timeFlagRect(*m_pointerX, text), text});
    }
    QVector<QRect> covered;
    for (const auto &flag : flags)
        covered.append(flag.first);
    // The flags are measured before this call because the axis needs their rectangles to drop the
    // labels beneath them.
    paintAxis(painter, covered);

    if (chart.isEmpty())
        return;
    painter.setPen(m_colours.midLine);
    painter.drawLine(mid, 0, mid, height() - 1);
    painter.setFont(timeFlagFont());
    for (int i = 0; i < flags.size(); ++i) {
        painter.setPen(i == 0 ? m_colours.midLineTimeText : m_colours.mouseText);
        painter.drawText(flags[i].first, Qt::AlignCenter, flags[i].second);
    }
}

// The time axis: a scale line at every step along the bottom of the top band,
// longer at labelled steps; the labelled steps carry their time in the axis
// text, the half steps between them in the small axis text. Labels that would
// leave the axis or run into `covered` are left out.
void CMultiChartView::paintAxis(QPainter &painter, const QVector<QRect> &covered)
{
    const QRect axis = axisRect();
    // Also keeps the division below from a zero span.
    if (axis.width() <= 0 || m_window.spanSeconds <= 0)
        return;
    const double pixelsPerSecond = double(axis.width()) / m_window.spanSeconds;
    int step = 60;
    for (const int candidate : {60, 300, 600, 900, 1800, 3600, 7200, 10800, 21600, 43200}) {
        step = candidate;
        // Takes the smallest step that puts labels at least 120 px apart. With 660 px for 3600 s,
        // 600 s gives 110 px and is too tight, while 900 s gives 165 px and is chosen. If none is
        // wide enough, the last candidate stays.
        if (candidate * pixelsPerSecond >= 120)
            break;
    }
    // Each candidate divides evenly by 6, so every third tick falls exactly on a half step. A new
    // candidate must do so too, or labels would be missed.
    const int tick = step / 6;
    painter.save();
    painter.setClipRect(axis);
    // Rounds the start down to a whole tick: 35000 with a tick of 150 begins at 34950, and the
    // clip hides what lies left of the axis.
    for (int second = (m_window.firstSecond() / tick) * tick; second <= m_window.lastSecond(); second += tick) {
        const int x = int(std::lround(m_window.xOf(second, axis.left(), axis.width())));
        const bool labelled = second % step == 0;
        const bool half = !labelled && second % (step / 2) == 0;
        const int length = labelled ? 8 : half ? 6 : 3;
        painter.setPen(m_colours.scaleLine);
        painter.drawLine(x, axis.bottom() - length + 1, x, axis.bottom());
        if (!labelled && !half)
            continue;
        painter.setFont(pixelFont(font(), labelled ? 12 : 10));
        const QString text = timeOfDayText(second, false);
        const int textWidth = QFontMetrics(painter.font()).horizontalAdvance(text);
        // Centred on the line with 1 px to spare on each side. On the 28 px band it takes rows 1
        // to 18, clear of the longest scale line, which starts at row 20.
        const QRect label(x - textWidth / 2 - 1, axis.top() + 1, textWidth + 2, axis.height() - 10);
        // A label is drawn whole or not at all; its scale line has been drawn by now either way.
        bool free = axis.contains(label);
        for (const QRect &flag : covered)
            free = free && !flag.intersects(label);
        if (!free)
            continue;
        painter.setPen(labelled ? m_colours.axisText : m_colours.axisSmallText);
        painter.drawText(label, Qt::AlignHCenter | Qt::AlignBottom, text);
    }
    // Lifts the clip again, since the playback line drawn next runs the full height of the widget.
    painter.restore();
}

QFont CMultiChartView::timeFlagFont() const
{
    // Used both to measure the flags and to draw them; two different fonts would make the text
    // miss its box.
    return pixelFont(font(), 12, true);
}

// Where a time is written beside the line at `x`: to its right, or to its
// left near the end of the axis.
QRect CMultiChartView::timeFlagRect(int x, const QString &text) const
{
    const QFontMetrics metrics(timeFlagFont());
    QRect box(x + 3, 1, metrics.horizontalAdvance(text) + 6, metrics.height());
    // With the axis ending at 899, a 60 px box for x 850 would reach 912, so it moves to the left
    // of the line and ends at 847.
    if (box.right() > axisRect().right())
        box.moveRight(x - 3);
    return box;
}

} // namespace QuorGUIToolkit
