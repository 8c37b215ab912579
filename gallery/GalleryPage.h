#pragma once

// A gallery page shows one widget family: each widget in each of its states,
// side by side and labelled. Pages register themselves from their own files.

#include "WidgetStates.h"

#include <QLabel>
#include <QPixmap>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

class QGridLayout;
class QTimer;
class QWidget;

namespace Gallery {

struct Page
{
    QString title;
    int order;  // pages are shown in ascending order
    std::function<QWidget *()> build;
};

QVector<Page> pages();  // sorted by order

struct PageRegistration
{
    PageRegistration(const QString &title, int order, std::function<QWidget *()> build);
};

// A grid of labelled cells: one row per widget kind, one column per state.
class StateGrid
{
public:
    StateGrid(QWidget *page, const QStringList &states);
    // Adds one row; `make` builds the widget for a state column, or nullptr
    // to leave the cell empty.
    void addRow(const QString &kind, const std::function<QWidget *(const QString &state)> &make);
    QGridLayout *layout() const { return m_layout; }

private:
    QGridLayout *m_layout;
    QStringList m_states;
    int m_row = 1;
};

// Adds a headed section to a page laid out top to bottom; returns the
// section's own widget, to be given a StateGrid.
QWidget *addSection(QWidget *page, const QString &title);

// An animation the host plays from separate picture files: the frames shown
// one after another, for ever. Screenshots take it at its first frame, as
// they take a QMovie.
class FrameAnimation : public QLabel
{
    Q_OBJECT
public:
    FrameAnimation(const QVector<QPixmap> &frames, int intervalMs, QWidget *parent = nullptr);
    int currentFrame() const { return m_current; }
    // Shows `frame` and waits a whole interval before the next one.
    void jumpToFrame(int frame);

private:
    QVector<QPixmap> m_frames;
    QTimer *m_timer;
    int m_current = 0;
};

} // namespace Gallery
