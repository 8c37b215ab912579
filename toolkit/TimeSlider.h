#pragma once

// Stand-ins for the playback time bar: the single chart view, the multi chart
// view (as the multi-window time bar "MultiChartView" or the single-window
// one "SimplifyMultiChartView"), their buttons and the filter pop-up. The
// views paint themselves from the colour and pixmap properties that the
// skin's sheet sets; recordings are drawn with the recording-type swatches,
// which the host loads by path.

#include "Buttons.h"

#include <QColor>
#include <QFrame>
#include <QHash>
#include <QPixmap>
#include <QPushButton>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QToolButton>
#include <QVector>
#include <QWidget>

#include <optional>

class QCheckBox;

namespace QuorGUIToolkit {

// ---- Recordings ---------------------------------------------------------

enum class RecordingType {
    Alarm,
    Motion,
    Continuous,
    Command,
    Manual,
    Event,
    Mind,
    AlarmAndMotion,
    AlarmOrMotion,
};

inline uint qHash(RecordingType type, uint seed = 0)
{
    return ::qHash(int(type), seed);
}

// Every recording type, in the order the filter pop-up lists them.
QVector<RecordingType> recordingTypes();
QString recordingTypeName(RecordingType type);
// Where the host loads the type's swatch, a 12 x 3 px picture in one colour.
QString recordingSwatchPath(RecordingType type);
QPixmap recordingSwatch(RecordingType type);

// One recording of one channel; times are seconds after midnight.
struct Recording
{
    int channel = 0;
    int startSecond = 0;
    int endSecond = 0;
    RecordingType type = RecordingType::Continuous;
};

// "HH:mm:ss" (or "HH:mm" without seconds) of a time of day in seconds.
QString timeOfDayText(int second, bool withSeconds = true);

// ---- Buttons --------------------------------------------------------------

// The single chart view's move keys; the host repeats their click after a
// delay while they are held.
class CDelayButton : public QPushButton
{
    Q_OBJECT
public:
    using QPushButton::QPushButton;
};

class CToolButton : public QToolButton
{
    Q_OBJECT
public:
    using QToolButton::QToolButton;
};

// ---- Time window ----------------------------------------------------------

// The stretch of the day a chart shows: the playback time stands in the
// middle, `spanSeconds` wide.
class TimeWindow
{
public:
    int playbackSecond = 12 * 3600;
    int spanSeconds = 2 * 3600;

    int firstSecond() const { return playbackSecond - spanSeconds / 2; }
    int lastSecond() const { return firstSecond() + spanSeconds; }
    // x of `second` in a strip from `left`, `width` px wide, and back.
    double xOf(int second, double left, double width) const;
    int secondAt(double x, double left, double width) const;
};

// ---- Single chart view ------------------------------------------------------

// A groove between the move keys, followed by the two zoom buttons. The
// groove tile is repeated along the groove, the channel's recordings run
// along its middle in their swatches, and each tag stands on the groove.
class CSingleChartView : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QPixmap m_pixGroove READ groovePixmap WRITE setGroovePixmap)
    Q_PROPERTY(QPixmap m_pixTag READ tagPixmap WRITE setTagPixmap)
public:
    explicit CSingleChartView(QWidget *parent = nullptr);

    QPixmap groovePixmap() const { return m_pixGroove; }
    void setGroovePixmap(const QPixmap &pixmap);
    QPixmap tagPixmap() const { return m_pixTag; }
    void setTagPixmap(const QPixmap &pixmap);

    CDelayButton *moveLeftButton() const { return m_moveLeft; }
    CDelayButton *moveRightButton() const { return m_moveRight; }
    CPushButton *zoomInButton() const { return m_zoomIn; }
    CPushButton *zoomOutButton() const { return m_zoomOut; }

    TimeWindow timeWindow() const { return m_window; }
    void setTimeWindow(const TimeWindow &window);
    void setRecordings(const QVector<Recording> &recordings);
    void setTags(const QVector<int> &tagSeconds);

    // Where the groove lies, in the view's coordinates.
    QRect grooveRect() const;

    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void placeButtons();

    QPixmap m_pixGroove;
    QPixmap m_pixTag;
    CDelayButton *m_moveLeft;
    CDelayButton *m_moveRight;
    CPushButton *m_zoomIn;
    CPushButton *m_zoomOut;
    TimeWindow m_window;
    QVector<Recording> m_recordings;
    QVector<int> m_tags;
};

// ---- Filter pop-up ----------------------------------------------------------

// The recording types a time bar shows: one check box per type, with its
// swatch, on the content panel "widget".
class CTimeSliderFilterPopup : public QFrame
{
    Q_OBJECT
public:
    explicit CTimeSliderFilterPopup(QWidget *parent = nullptr);

    QWidget *contentPanel() const { return m_panel; }
    QCheckBox *typeBox(RecordingType type) const;
    QSet<RecordingType> shownTypes() const;

signals:
    void shownTypesChanged();

private:
    QWidget *m_panel;
    QVector<QCheckBox *> m_boxes;
};

// ---- Multi chart view -------------------------------------------------------

// A time bar of channel rows. The top band carries the calendar, filter and
// zoom buttons over the left chart (the channel names) and the time axis over
// the right chart (the recordings). The middle line marks the playback time,
// with its time above it; the time under the pointer is shown beside the
// pointer.
class CMultiChartView : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QColor m_colorTopBackground READ topBackground WRITE setTopBackground)
    Q_PROPERTY(QColor m_colorLeftChartBackground READ leftChartBackground WRITE setLeftChartBackground)
    Q_PROPERTY(QColor m_colorRightChartBackground READ rightChartBackground WRITE setRightChartBackground)
    Q_PROPERTY(QColor m_colorAxisText READ axisText WRITE setAxisText)
    Q_PROPERTY(QColor m_colorAxisSmallText READ axisSmallText WRITE setAxisSmallText)
    Q_PROPERTY(QColor m_colorScaleLine READ scaleLine WRITE setScaleLine)
    Q_PROPERTY(QColor m_colorGridLine READ gridLine WRITE setGridLine)
    Q_PROPERTY(QColor m_colorMidLine READ midLine WRITE setMidLine)
    Q_PROPERTY(QColor m_colorMidLineTimeText READ midLineTimeText WRITE setMidLineTimeText)
    Q_PROPERTY(QColor m_colorMouseText READ mouseText WRITE setMouseText)
public:
    // The host's own colours, kept where no rule sets them.
    struct Colours
    {
        QColor topBackground{0x2B, 0x2B, 0x2B};
        QColor leftChartBackground{0x33, 0x33, 0x33};
        QColor rightChartBackground{0x26, 0x26, 0x26};
        QColor axisText{0xB4, 0xB4, 0xB4};
        QColor axisSmallText{0x8C, 0x8C, 0x8C};
        QColor scaleLine{0x8C, 0x8C, 0x8C};
        QColor gridLine{0x40, 0x40, 0x40};
        QColor midLine{0xE0, 0xE0, 0xE0};
        QColor midLineTimeText{0xE0, 0xE0, 0xE0};
        QColor mouseText{0xFF, 0xD2, 0x4D};
    };

    explicit CMultiChartView(QWidget *parent = nullptr);
    // Named before its children exist, as the host's forms name their widgets.
    CMultiChartView(const QString &objectName, QWidget *parent);

    QColor topBackground() const { return m_colours.topBackground; }
    void setTopBackground(const QColor &c) { m_colours.topBackground = c; update(); }
    QColor leftChartBackground() const { return m_colours.leftChartBackground; }
    void setLeftChartBackground(const QColor &c) { m_colours.leftChartBackground = c; update(); }
    QColor rightChartBackground() const { return m_colours.rightChartBackground; }
    void setRightChartBackground(const QColor &c) { m_colours.rightChartBackground = c; update(); }
    QColor axisText() const { return m_colours.axisText; }
    void setAxisText(const QColor &c) { m_colours.axisText = c; update(); }
    QColor axisSmallText() const { return m_colours.axisSmallText; }
    void setAxisSmallText(const QColor &c) { m_colours.axisSmallText = c; update(); }
    QColor scaleLine() const { return m_colours.scaleLine; }
    void setScaleLine(const QColor &c) { m_colours.scaleLine = c; update(); }
    QColor gridLine() const { return m_colours.gridLine; }
    void setGridLine(const QColor &c) { m_colours.gridLine = c; update(); }
    QColor midLine() const { return m_colours.midLine; }
    void setMidLine(const QColor &c) { m_colours.midLine = c; update(); }
    QColor midLineTimeText() const { return m_colours.midLineTimeText; }
    void setMidLineTimeText(const QColor &c) { m_colours.midLineTimeText = c; update(); }
    QColor mouseText() const { return m_colours.mouseText; }
    void setMouseText(const QColor &c) { m_colours.mouseText = c; update(); }

    CToolButton *zoomInButton() const { return m_zoomIn; }
    CToolButton *zoomOutButton() const { return m_zoomOut; }
    CPushButton *filterButton() const { return m_filter; }
    QPushButton *calendarButton() const { return m_calendar; }
    // The pop-up the filter button opens; it decides which types are drawn.
    CTimeSliderFilterPopup *filterPopup() const { return m_filterPopup; }

    TimeWindow timeWindow() const { return m_window; }
    void setTimeWindow(const TimeWindow &window);
    void setChannels(const QStringList &names);
    void setRecordings(const QVector<Recording> &recordings);
    // The pointer's x in the view, or none: the mouse text follows it.
    void setPointerX(std::optional<int> x);

    // The parts of the view, in its coordinates.
    QRect topBandRect() const;
    QRect leftChartRect() const;
    QRect rightChartRect() const;
    QRect axisRect() const;
    QRect rowRect(int channel) const;
    QRect recordingRect(const Recording &recording) const;
    int midLineX() const;

    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    void build();
    void placeButtons();
    void toggleFilterPopup();
    void paintAxis(QPainter &painter, const QVector<QRect> &covered);
    QFont timeFlagFont() const;
    QRect timeFlagRect(int x, const QString &text) const;

    Colours m_colours;
    CToolButton *m_zoomIn = nullptr;
    CToolButton *m_zoomOut = nullptr;
    CPushButton *m_filter = nullptr;
    QPushButton *m_calendar = nullptr;
    CTimeSliderFilterPopup *m_filterPopup = nullptr;
    TimeWindow m_window;
    QStringList m_channels;
    QVector<Recording> m_recordings;
    std::optional<int> m_pointerX;
};

} // namespace QuorGUIToolkit
