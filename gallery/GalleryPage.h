#pragma once

// A gallery page shows one widget family: each widget in each of its states,
// side by side and labelled. Pages register themselves from their own files.

#include "WidgetStates.h"

#include <QIcon>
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

// What Qt says while the pages are built and painted offscreen that says
// nothing of the skin: the offscreen platform's remarks on the window
// features it lacks, and two remarks expected of the skin itself,
// ProgressBar.qss's own colour form and the tool bar's icon, which the
// host's own resources provide.
bool isExpectedRemark(const QString &message);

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

// The skin's pictures that the host loads by path, loaded as the host loads
// them. Pages load every such picture through these, so that the gallery
// knows which of them it shows.
QPixmap pixmapByPath(const QString &path);
// An icon from `path`, with `disabledPath` for its disabled mode when given.
QIcon iconByPath(const QString &path, const QString &disabledPath = QString());
// Notes a path that a toolkit class on a page loads by itself.
void noteLoadedByPath(const QString &path);
// Every path loaded or noted so far, sorted.
QStringList pathsLoadedByPath();

// A picture loaded by path as an icon and drawn at the screen's density, as
// item views draw their icons: an SVG is drawn at device resolution at any
// scale, where a pixmap read from its file holds only its 1x pixels. While
// the widget is disabled it shows `disabledPath`, when given.
class IconPicture : public QWidget
{
    Q_OBJECT
public:
    IconPicture(const QString &path, const QSize &size, const QString &disabledPath = QString(),
                QWidget *parent = nullptr);
    QSize sizeHint() const override { return m_size; }
    QString path() const { return m_path; }
    QString disabledPath() const { return m_disabledPath; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_path;
    QString m_disabledPath;
    QIcon m_icon;
    QSize m_size;
};

// A plate the host paints from a picture: a fill colour (none unless set),
// the picture stretched over the whole widget (nothing when it is null), a
// small lead picture after `indent` pixels with the text after it (centred
// when there is neither), and a small trail picture at the right end. A
// vertical plate is turned a quarter to the left, its text running upwards.
// Its size is the picture's unless it is given one.
class PicturePlate : public QWidget
{
    Q_OBJECT
public:
    explicit PicturePlate(const QPixmap &picture, const QString &text = QString(), QWidget *parent = nullptr);
    void setTextColour(const QColor &colour);
    void setFill(const QColor &colour);
    void setLead(const QPixmap &lead, int indent);
    void setTrail(const QPixmap &trail);
    void setVertical(bool vertical);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPixmap m_picture;
    QString m_text;
    QColor m_textColour = Qt::black;
    QColor m_fill;
    QPixmap m_lead;
    int m_indent = 0;
    QPixmap m_trail;
    bool m_vertical = false;
};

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
