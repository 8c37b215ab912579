#pragma once

// A gallery page shows one widget family: each widget in each of its states,
// side by side and labelled. Pages register themselves from their own files.

#include "WidgetStates.h"

#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

class QGridLayout;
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

} // namespace Gallery
