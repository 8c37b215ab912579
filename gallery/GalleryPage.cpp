#include "GalleryPage.h"

#include <QGridLayout>
#include <QLabel>
#include <QLayout>
#include <QTimer>

#include <algorithm>

namespace Gallery {

namespace {

QVector<Page> &registry()
{
    static QVector<Page> all;
    return all;
}

} // namespace

QVector<Page> pages()
{
    QVector<Page> sorted = registry();
    std::stable_sort(sorted.begin(), sorted.end(), [](const Page &a, const Page &b) { return a.order < b.order; });
    return sorted;
}

PageRegistration::PageRegistration(const QString &title, int order, std::function<QWidget *()> build)
{
    registry().append({title, order, std::move(build)});
}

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
        if (QWidget *widget = make(m_states[column]))
            m_layout->addWidget(widget, m_row, column + 1, Qt::AlignCenter);
    }
    ++m_row;
}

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
    jumpToFrame(0);
    if (m_frames.size() > 1)
        m_timer->start();
}

void FrameAnimation::jumpToFrame(int frame)
{
    if (m_frames.isEmpty())
        return;
    m_current = frame;
    setPixmap(m_frames.value(frame));
    if (m_timer->isActive())
        m_timer->start();  // a whole interval from now
}

} // namespace Gallery
