/*
 * Holds the gallery's list of pages and the widgets those pages are built from. PageRegistration
 * objects add their title, order and builder to one shared registry, and pages() hands out a
 * sorted copy. Pictures loaded by path go through pixmapByPath or iconByPath, which note each path
 * in a second shared set that pathsLoadedByPath() lists. The widgets draw icons, plates with text,
 * grids of control states and frame animations.
 */
#include "GalleryPage.h"

#include "HostPictures.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLayout>
#include <QPainter>
#include <QSet>
#include <QTimer>

#include <algorithm>

namespace Gallery {

namespace {

// A static inside a function is made on first use, so a PageRegistration constructed during static
// initialisation in another source file finds the list ready.
QVector<Page> &registry()
{
    static QVector<Page> all;
    return all;
}

QSet<QString> &loadedByPath()
{
    static QSet<QString> paths;
    return paths;
}

} // namespace

// Matches by wording and case: the first text only at the start of the message, the other two
// anywhere in it.
bool isExpectedRemark(const QString &message)
{
    return message.startsWith(QLatin1String("This plugin does not support"))
           || message.contains(QLatin1String("Specified color without alpha value but alpha given: 'rgb 255, 255, 255, 150'"))
           || message.contains(QLatin1String(":/Pendrake/Toolbar/Images/Public/Control/Toolbar/More_nor.svg"));
}

// Sorts a copy and leaves the registry as it was. Pages with the same order keep the order in
// which they were registered.
QVector<Page> pages()
{
    QVector<Page> sorted = registry();
    std::stable_sort(sorted.begin(), sorted.end(), [](const Page &a, const Page &b) { return a.order < b.order; });
    return sorted;
}

// Only stores the builder. A widget cannot be made before the QApplication exists, and a
// registration may run earlier than that.
PageRegistration::PageRegistration(const QString &title, int order, std::function<QWidget *()> build)
{
    registry().append({title, order, std::move(build)});
}

QPixmap pixmapByPath(const QString &path)
{
    // Noted before loading, so the path is listed whether or not a picture comes back.
    noteLoadedByPath(path);
    // As the host guide says: on a high-density screen the @2x twin, where
    // the skin's build serves one, with its device pixel ratio.
    return QuorGUIToolkit::picturePixmap(path);
}

QIcon iconByPath(const QString &path, const QString &disabledPath)
{
    noteLoadedByPath(path);
    QIcon icon = QuorGUIToolkit::pictureIcon(path);
    if (!disabledPath.isEmpty()) {
        noteLoadedByPath(disabledPath);
        // The icon so far is passed in and replaced by the result, so the normal picture has to be
        // loaded first.
        icon = QuorGUIToolkit::pictureIcon(disabledPath, QIcon::Disabled, icon);
    }
    return icon;
}

void noteLoadedByPath(const QString &path)
{
    loadedByPath().insert(path);
}

QStringList pathsLoadedByPath()
{
    QStringList paths = loadedByPath().values();
    // A QSet has no defined order, so sorting is what makes the list repeatable.
    paths.sort();
    return paths;
}

IconPicture::IconPicture(const QString &path, const QSize &size, const QString &disabledPath, QWidget *parent)
    : QWidget(parent)
    , m_path(path)
    , m_disabledPath(disabledPath)
    , m_icon(iconByPath(path, disabledPath))
    , m_size(size)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void IconPicture::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // The state is read at each paint, and QWidget repaints when it is enabled or disabled, so the
    // picture follows without a setter.
    m_icon.paint(&painter, rect(), Qt::AlignCenter, isEnabled() ? QIcon::Normal : QIcon::Disabled);
}

PicturePlate::PicturePlate(const QPixmap &picture, const QString &text, QWidget *parent)
    : QWidget(parent)
    , m_picture(picture)
    , m_text(text)
{
}

void PicturePlate::setTextColour(const QColor &colour)
{
    m_textColour = colour;
    update();
}

void PicturePlate::setFill(const QColor &colour)
{
    m_fill = colour;
    update();
}

void PicturePlate::setTrail(const QPixmap &trail)
{
    m_trail = trail;
    update();
}

// A non-zero indent moves the text to the left even when the lead is null; see paintEvent.
void PicturePlate::setLead(const QPixmap &lead, int indent)
{
    m_lead = lead;
    m_indent = indent;
    update();
}

void PicturePlate::setVertical(bool vertical)
{
    m_vertical = vertical;
    update();
}

// In logical pixels: a 200x60 picture with ratio 2 asks for 100x30. Text, lead and trail do not
// widen the hint.
QSize PicturePlate::sizeHint() const
{
    return m_picture.isNull() ? QSize(100, 30) : m_picture.size() / m_picture.devicePixelRatio();
}

void PicturePlate::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (m_fill.isValid())
        painter.fillRect(rect(), m_fill);
    if (!m_picture.isNull())
        painter.drawPixmap(rect(), m_picture);
    QRect area = rect();
    // The fill and the picture are already drawn and stay upright; only what follows is turned.
    // The origin moves to the bottom left and x then runs upwards, so the text reads from bottom
    // to top and the area swaps its sides: a 30x100 plate gives 100x30.
    if (m_vertical) {
        painter.translate(0, height());
        painter.rotate(-90);
        area = QRect(0, 0, height(), width());
    }
    auto centredAt = [&area](const QPixmap &pixmap, int x) {
        const QSize size = pixmap.size() / pixmap.devicePixelRatio();
        return QRect(QPoint(x, area.top() + (area.height() - size.height()) / 2), size);
    };
    int left = m_indent;
    if (!m_lead.isNull()) {
        const QRect lead = centredAt(m_lead, left);
        painter.drawPixmap(lead, m_lead);
        // right() is the last pixel inside, hence the + 1 before the gap of 6. An indent of 8 and
        // a lead 16 wide fill 8 to 23, and the text starts at 30.
        left = lead.right() + 1 + 6;
    }
    int right = area.right();
    if (!m_trail.isNull()) {
        const QSize size = m_trail.size() / m_trail.devicePixelRatio();
        // Leaves 8 pixels free at the end: in an area 100 wide, a trail 16 wide covers 76 to 91
        // and the text stops at 70.
        const QRect trail = centredAt(m_trail, area.right() - 8 - size.width() + 1);
        painter.drawPixmap(trail, m_trail);
        right = trail.left() - 6;
    }
    painter.setPen(m_textColour);
    // Centred text is centred in the space the trail leaves, not in the whole plate.
    const bool centred = m_lead.isNull() && m_indent == 0;
    painter.drawText(QRect(QPoint(left, area.top()), QPoint(right, area.bottom())),
                     centred ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter, m_text);
}

// The layout installs itself on the page, which must not have one yet. Row 0 holds the state
// headings and column 0 is left for the row labels, so state 0 stands in column 1.
StateGrid::StateGrid(QWidget *page, const QStringList &states)
    : m_layout(new QGridLayout(page))
    , m_states(states)
{
    m_layout->setHorizontalSpacing(16);
    m_layout->setVerticalSpacing(12);
    for (int column = 0; column < states.size(); ++column) {
        auto *heading = new QLabel(states[column], page);
        heading->setObjectName(QStringLiteral("galleryHeading"));
        m_layout->addWidget(heading, 0, column + 1, Qt::AlignCenter);
    }
}

void StateGrid::addRow(const QString &kind, const std::function<QWidget *(const QString &state)> &make)
{
    auto *page = m_layout->parentWidget();
    auto *label = new QLabel(kind, page);
    label->setObjectName(QStringLiteral("galleryHeading"));
    m_layout->addWidget(label, m_row, 0, Qt::AlignRight | Qt::AlignVCenter);
    for (int column = 0; column < m_states.size(); ++column) {
        // A null from `make` leaves that state's cell empty, and the later states keep their
        // columns.
        if (QWidget *widget = make(m_states[column]))
            m_layout->addWidget(widget, m_row, column + 1, Qt::AlignCenter);
    }
    ++m_row;
}

// The page must already have a layout. The section comes back without one, for the caller to fill,
// and belongs to the page.
QWidget *addSection(QWidget *page, const QString &title)
{
    auto *heading = new QLabel(title, page);
    heading->setObjectName(QStringLiteral("galleryHeading"));
    page->layout()->addWidget(heading);
    auto *section = new QWidget(page);
    page->layout()->addWidget(section);
    return section;
}

FrameAnimation::FrameAnimation(const QVector<QPixmap> &frames, int intervalMs, QWidget *parent)
    : QLabel(parent)
    , m_frames(frames)
    , m_timer(new QTimer(this))
{
    m_timer->setInterval(intervalMs);
    connect(m_timer, &QTimer::timeout, this, [this] { jumpToFrame((m_current + 1) % m_frames.size()); });
    // The timer must exist by now, since jumpToFrame asks whether it is active. It starts only
    // with two or more frames, so the modulo above never runs with an empty list.
    jumpToFrame(0);
    if (m_frames.size() > 1)
        m_timer->start();
}

void FrameAnimation::jumpToFrame(int frame)
{
    if (m_frames.isEmpty())
        return;
    m_current = frame;
    // value() gives an empty pixmap for a frame out of range instead of reading past the end.
    setPixmap(m_frames.value(frame));
    // Only a running timer is restarted, so a stopped animation stays on the frame it was sent to.
    if (m_timer->isActive())
        m_timer->start();  // a whole interval from now
}

} // namespace Gallery
