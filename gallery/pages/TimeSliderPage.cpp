// The playback time bar: the multi-window and single-window time bars with
// recordings of every type, the single chart view with its groove and tags,
// the bars' buttons in each state and the filter pop-up.

#include "../GalleryPage.h"
#include "QuorGUIToolkit.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

using namespace QuorGUIToolkit;
using namespace WidgetStates::StateName;

namespace {

const int hour = 3600;
// Both values are in seconds: 12 * 3600 + 20 * 60 = 44400, which is 12:20, and 7200, which is two
// hours. The sample recordings and tags are placed relative to this window, so changing it moves
// them along.
const TimeWindow shownWindow{12 * hour + 20 * 60, 2 * hour};

// A day's recordings on `channels` channels: every type appears, on each
// channel at a different time.
QVector<Recording> sampleRecordings(int channels)
{
    const QVector<RecordingType> types = recordingTypes();
    QVector<Recording> recordings;
    for (int channel = 0; channel < channels; ++channel) {
        // Each channel starts 420 seconds later than the one before: channel 0 at 180 seconds
        // after the window's first second, channel 1 at 600, channel 3 at 1440.
        int start = shownWindow.firstSecond() + 180 + channel * 420;
        for (int i = 0; i < types.size(); ++i) {
            // Shifting the index by two per channel changes which type comes first, while the
            // modulo still reaches each type exactly once.
            const RecordingType type = types[(i + channel * 2) % types.size()];
            // The remainder is 0 to 4, so a length is 240 to 840 seconds. Channel 0 begins with
            // 240, 540 and 840; channel 1 begins with 240 + 3 * 150 = 690.
            const int length = 240 + ((i * 7 + channel * 3) % 5) * 150;
            recordings.append({channel, start, start + length, type});
            // The gaps cycle through 60, 150 and 240 seconds, so recordings on one channel never
            // overlap. On channel 0 the second one starts at 180 + 240 + 60 = 480.
            start += length + 60 + (i % 3) * 90;
        }
    }
    return recordings;
}

CMultiChartView *timeBar(const QString &name, const QStringList &channels, int width)
{
    // The view has no parent yet; the layout the caller adds it to gives it one, and with that an
    // owner.
    auto *view = new CMultiChartView(name, nullptr);
    view->setChannels(channels);
    view->setTimeWindow(shownWindow);
    view->setRecordings(sampleRecordings(channels.size()));
    view->setFixedSize(width, view->sizeHint().height());
    // The pointer rests over the recordings, a little after the playback time.
    view->setPointerX(view->midLineX() + 150);
    return view;
}

CSingleChartView *singleChart(int width)
{
    auto *view = new CSingleChartView;
    view->setTimeWindow(shownWindow);
    view->setRecordings(sampleRecordings(1));
    // One tag on each side of the playback time: 44400 - 2100 = 42300 (11:45) and 44400 + 1500 =
    // 45900 (12:45).
    view->setTags({shownWindow.playbackSecond - 35 * 60, shownWindow.playbackSecond + 25 * 60});
    view->setFixedSize(width, view->sizeHint().height());
    return view;
}

// A view holding `button` in `state`, cut to the buttons' cluster.
QWidget *multiButtonCell(const QString &viewName, QAbstractButton *(*button)(CMultiChartView *), const QString &state)
{
    auto *view = new CMultiChartView(viewName, nullptr);
    // Child widgets are clipped to their parent, so shrinking the view is enough to hide the rest
    // of it.
    view->setFixedSize(view->leftChartRect().width(), view->topBandRect().height());
    // The button is fetched from the view just built, so the state affects this cell alone.
    WidgetStates::applyState(button(view), state);
    return view;
}

// The counterpart for the single chart, which keeps its full hinted height and is narrowed to 180
// pixels.
QWidget *singleButtonCell(QAbstractButton *(*button)(CSingleChartView *), const QString &state)
{
    auto *view = new CSingleChartView;
    view->setFixedSize(180, view->sizeHint().height());
    WidgetStates::applyState(button(view), state);
    return view;
}

QWidget *buildTimeSliderPage()
{
    auto *page = new QWidget;
    // Passing the page installs the layout on it; the page->layout() call at the end relies on
    // that.
    new QVBoxLayout(page);

    auto *bars = Gallery::addSection(page, QStringLiteral("Time bars: CMultiChartView \"MultiChartView\" (four channels), "
                                                          "\"SimplifyMultiChartView\" (one), another name, CSingleChartView"));
    auto *barsLayout = new QVBoxLayout(bars);
    barsLayout->setSpacing(14);
    const QStringList cameras = {QStringLiteral("Camera 1 Entrance"), QStringLiteral("Camera 2 Lobby"),
                                 QStringLiteral("Camera 3 Car park"), QStringLiteral("Camera 4 Loading bay")};
    barsLayout->addWidget(timeBar(QStringLiteral("MultiChartView"), cameras, 1000));
    // With one channel, sampleRecordings repeats channel 0 of the bar above, so the remaining bars
    // and the single chart all show the same recordings.
    barsLayout->addWidget(timeBar(QStringLiteral("SimplifyMultiChartView"), {QStringLiteral("Camera 1 Entrance")}, 1000));
    // Only the filter and calendar rules reach a view of another name.
    barsLayout->addWidget(timeBar(QStringLiteral("PlaybackChartView"), {QStringLiteral("Camera 1 Entrance")}, 1000));
    barsLayout->addWidget(singleChart(1000));

    const QStringList states = {normal, hover, pressed, pressed + QStringLiteral("+") + hover, focus, disabled};
    Gallery::StateGrid buttons(
        Gallery::addSection(page, QStringLiteral("Buttons (the host's zoom_hover.png is not installed here)")), states);
    for (const QString &viewName : {QStringLiteral("MultiChartView"), QStringLiteral("SimplifyMultiChartView")}) {
        // viewName is captured by value because the list it refers to ends with the loop, while a
        // copy stays valid whenever the callback runs. The inner lambda captures nothing, which is
        // what lets it convert to the plain function pointer that multiButtonCell takes.
        buttons.addRow(viewName + QStringLiteral(" ZoomInBtn"), [viewName](const QString &state) {
            return multiButtonCell(viewName, [](CMultiChartView *v) -> QAbstractButton * { return v->zoomInButton(); }, state);
        });
        buttons.addRow(viewName + QStringLiteral(" ZoomOutBtn"), [viewName](const QString &state) {
            return multiButtonCell(viewName, [](CMultiChartView *v) -> QAbstractButton * { return v->zoomOutButton(); }, state);
        });
    }
    buttons.addRow(QStringLiteral("MultiChartView FilterBtn"), [](const QString &state) {
        return multiButtonCell(QStringLiteral("MultiChartView"),
                               [](CMultiChartView *v) -> QAbstractButton * { return v->filterButton(); }, state);
    });
    buttons.addRow(QStringLiteral("MultiChartView CalendarBtn"), [](const QString &state) {
        return multiButtonCell(QStringLiteral("MultiChartView"),
                               [](CMultiChartView *v) -> QAbstractButton * { return v->calendarButton(); }, state);
    });
    buttons.addRow(QStringLiteral("CSingleChartView MoveLeftBtn"), [](const QString &state) {
        return singleButtonCell([](CSingleChartView *v) -> QAbstractButton * { return v->moveLeftButton(); }, state);
    });
    buttons.addRow(QStringLiteral("CSingleChartView ZoomInBtn"), [](const QString &state) {
        return singleButtonCell([](CSingleChartView *v) -> QAbstractButton * { return v->zoomInButton(); }, state);
    });
    buttons.addRow(QStringLiteral("CSingleChartView ZoomOutBtn"), [](const QString &state) {
        return singleButtonCell([](CSingleChartView *v) -> QAbstractButton * { return v->zoomOutButton(); }, state);
    });

    auto *popupSection = Gallery::addSection(page, QStringLiteral("Filter pop-up (CTimeSliderFilterPopup); its check boxes take the check boxes' #CCCCCC text"));
    auto *popupLayout = new QVBoxLayout(popupSection);
    auto *popup = new CTimeSliderFilterPopup;
    // Unchecking one box puts the unchecked look on the page whatever state the boxes start in.
    popup->typeBox(RecordingType::Mind)->setChecked(false);
    // The alignment keeps the pop-up at its preferred width; without it the layout could stretch
    // it across the section.
    popupLayout->addWidget(popup, 0, Qt::AlignLeft);

    // The expanding spacer takes the spare height, so the sections stay together at the top. The
    // layout owns the item.
    page->layout()->addItem(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding));
    return page;
}

// This runs during static initialisation, normally before main creates the QApplication, so it
// passes the function and not a finished page: a QWidget cannot be constructed that early.
const Gallery::PageRegistration registration(QStringLiteral("Time slider"), 130, buildTimeSliderPage);

} // namespace
