#pragma once

// The toolkit's tool boxes: a column of tab buttons, each opening its page,
// which stands in a QScrollArea. CToolBox is Qt's QToolBox, with Qt's own
// QToolBoxButton tabs; CCustomToolBox lays out the toolkit's CToolBoxButton
// tabs itself and has them drawn as QToolBox's are.

#include <QAbstractButton>
#include <QFrame>
#include <QToolBox>
#include <QVector>

class QScrollArea;
class QStyleOptionToolBox;

namespace QuorGUIToolkit {

class CToolBox : public QToolBox
{
    Q_OBJECT
public:
    using QToolBox::QToolBox;
    // Qt's tab button of page `index`.
    QAbstractButton *tabButton(int index) const;
};

class CCustomToolBox;

// A tab of a CCustomToolBox. It draws through the style as a tool-box tab
// of its tool box, so the tool box's ::tab rules give its look.
class CToolBoxButton : public QAbstractButton
{
    Q_OBJECT
public:
    CToolBoxButton(const QString &text, CCustomToolBox *toolBox);

    bool isSelected() const { return m_selected; }
    void setSelected(bool selected);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void initStyleOption(QStyleOptionToolBox *option) const;
    void paintEvent(QPaintEvent *event) override;

private:
    CCustomToolBox *m_toolBox;
    bool m_selected = false;
};

class CCustomToolBox : public QFrame
{
    Q_OBJECT
public:
    explicit CCustomToolBox(QWidget *parent = nullptr);

    int addItem(QWidget *page, const QString &text);
    int count() const { return m_items.size(); }
    int currentIndex() const { return m_current; }
    void setCurrentIndex(int index);
    int indexOf(const CToolBoxButton *button) const;

    CToolBoxButton *tabButton(int index) const { return m_items.value(index).button; }
    QScrollArea *scrollArea(int index) const { return m_items.value(index).scrollArea; }

signals:
    void currentChanged(int index);

private:
    struct Item
    {
        CToolBoxButton *button = nullptr;
        QScrollArea *scrollArea = nullptr;
    };
    QVector<Item> m_items;
    int m_current = -1;
};

} // namespace QuorGUIToolkit
