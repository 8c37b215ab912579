/*
 * Builds item views and headers that draw check indicators with pressed and hover feedback, a
 * scroll bar menu, a menu row with an icon button, and a family of dialogs. The views and headers
 * record pointer state in their event handlers, ask the viewport to repaint, and read that state
 * back while painting. The dialogs are put together in their constructors: a base dialog makes the
 * panel, title row and content area, and derived ones fill the content area or append a button row
 * to the panel's layout. Object names are set throughout so that style sheet rules can find
 * individual widgets.
 */
#include "QuorGUIToolkit.h"

#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOption>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

namespace QuorGUIToolkit {

namespace {

// Tells an item's check indicator that the item is held down.
class PressAwareDelegate : public QStyledItemDelegate
{
public:
    // The view is also the QObject parent, so it owns the delegate and outlives the raw pointer
    // kept in m_view.
    explicit PressAwareDelegate(CAbstractItemView *view)
        : QStyledItemDelegate(view), m_view(view)
    {
    }

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override
    {
        // The base call fills the option from the model first; the pressed flag is then added on
        // top of the state the view passed in.
        QStyledItemDelegate::initStyleOption(option, index);
        // The validity test matters because two invalid indexes compare equal: with no item held,
        // an invalid index would otherwise match and be drawn sunken.
        if (index.isValid() && index == m_view->pressedIndex())
            option->state |= QStyle::State_Sunken;
    }

private:
    CAbstractItemView *m_view;
};

// The parent owns the returned button. The name is what style sheet rules select on, so changing
// one here also means changing the rules that use it.
QPushButton *namedPushButton(const char *name, const QString &text, QWidget *parent)
{
    auto *button = new QPushButton(text, parent);
    button->setObjectName(QLatin1String(name));
    return button;
}

QLabel *namedLabel(const char *name, const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    return label;
}

// The body both information windows share: the picture above its path, and
// a row of page buttons around the page label, all in the widget "widget".
InformationParts buildInformationParts(QDialog *dialog, QVBoxLayout *outer)
{
    // The struct holds plain pointers only. The widgets belong to the dialog through their Qt
    // parents, so copying or dropping the struct destroys nothing.
    InformationParts parts;
    parts.widget = new QWidget(dialog);
    parts.widget->setObjectName(QStringLiteral("widget"));
    auto *layout = new QVBoxLayout(parts.widget);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->setSpacing(6);

    parts.m_pLabelPic = namedLabel("m_pLabelPic", QString(), parts.widget);
    parts.m_pLabelPic->setMinimumSize(200, 112);
    layout->addWidget(parts.m_pLabelPic);

    parts.m_pLabelPath = new QTextBrowser(parts.widget);
    parts.m_pLabelPath->setObjectName(QStringLiteral("m_pLabelPath"));
    // The fixed height keeps a long path from pushing the page row down, and with both scroll bars
    // off the whole 40 pixels stay available for text.
    parts.m_pLabelPath->setFixedHeight(40);
    parts.m_pLabelPath->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    parts.m_pLabelPath->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    layout->addWidget(parts.m_pLabelPath);

    auto *pages = new QHBoxLayout;
    pages->setSpacing(2);
    parts.pHomePageBtn = namedPushButton("pHomePageBtn", QStringLiteral("|<"), parts.widget);
    parts.pPreviousBtn = namedPushButton("pPreviousBtn", QStringLiteral("<"), parts.widget);
    parts.m_pLabelPage = namedLabel("m_pLabelPage", QStringLiteral("1/1"), parts.widget);
    parts.m_pLabelPage->setAlignment(Qt::AlignCenter);
    parts.pNextBtn = namedPushButton("pNextBtn", QStringLiteral(">"), parts.widget);
    parts.pLastPageBtn = namedPushButton("pLastPageBtn", QStringLiteral(">|"), parts.widget);
    // The order of insertion is the order on screen: first, previous, label, next, last. Only the
    // label has a stretch factor, so it takes the spare width. In a row 200 pixels wide, four
    // buttons of 24 and four gaps of 2 use 104, which leaves 96 for the label.
    for (QPushButton *button : {parts.pHomePageBtn, parts.pPreviousBtn})
        pages->addWidget(button);
    pages->addWidget(parts.m_pLabelPage, 1);
    for (QPushButton *button : {parts.pNextBtn, parts.pLastPageBtn})
        pages->addWidget(button);
    for (QPushButton *button : {parts.pHomePageBtn, parts.pPreviousBtn, parts.pNextBtn, parts.pLastPageBtn})
        button->setFixedSize(24, 24);
    layout->addLayout(pages);

    outer->addWidget(parts.widget);
    return parts;
}

} // namespace

// ---- Check indicators ----------------------------------------------------

CAbstractItemView::CAbstractItemView(QWidget *parent)
    : QTreeView(parent)
{
    setItemDelegate(new PressAwareDelegate(this));
}

// Records the item under the pointer for the delegate, whichever button was pressed. A press on
// empty space gives an invalid index, so no item is drawn held down. The index is stored before
// the base handler runs, so a repaint caused by that handler already shows the press.
void CAbstractItemView::mousePressEvent(QMouseEvent *event)
{
    m_pressedIndex = indexAt(event->pos());
    viewport()->update();
    QTreeView::mousePressEvent(event);
}

void CAbstractItemView::mouseReleaseEvent(QMouseEvent *event)
{
    // Cleared before the base handler, so whatever the release sets off there no longer sees a
    // held item.
    m_pressedIndex = QPersistentModelIndex();
    viewport()->update();
    QTreeView::mouseReleaseEvent(event);
}

CHeaderView::CHeaderView(Qt::Orientation orientation, QWidget *parent)
    : QHeaderView(orientation, parent)
{
    // Makes Qt send hover events to the header itself; event() hands them to followPointer(), next
    // to the mouse moves that come through the viewport.
    setAttribute(Qt::WA_Hover, true);
}

// Switches the indicator in section 0 on or off. The check state is left as it is, so it reappears
// unchanged when the header is made checkable again.
void CHeaderView::setCheckable(bool checkable)
{
    if (checkable == m_checkable)
        return;
    m_checkable = checkable;
    // The sheets test m_bCheckable: its rules are looked up again, as the
    // host has the style re-applied when the property changes.
    style()->unpolish(this);
    style()->polish(this);
    viewport()->update();
}

// Stores the new state before emitting, so a slot that reads it back gets the current value. The
// early return means the signal marks real changes only, and it ends the loop when a slot sets the
// same state again.
void CHeaderView::setCheckState(Qt::CheckState state)
{
    if (state == m_checkState)
        return;
    m_checkState = state;
    viewport()->update();
    emit checkStateChanged(state);
}

// Used for both painting and hit testing, so the area that reacts to a click is the one where the
// indicator is drawn.
QRect CHeaderView::indicatorRectIn(const QRect &sectionRect) const
{
    // The style places the indicator in the section as in a check box, so
    // the indicator's own size and position rules apply.
    QStyleOptionButton option;
    option.initFrom(this);
    // Must follow initFrom(), which sets the rectangle to that of the whole header.
    option.rect = sectionRect;
    return style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, this);
}

// The indicator's place in viewport coordinates. The result is a null rectangle, which contains no
// point, when the header is not checkable or has no sections, so the mouse handlers need no test
// of their own for an empty header.
QRect CHeaderView::indicatorRect() const
{
    if (!m_checkable || count() == 0)
        return {};
    // The viewport position takes scrolling into account. A horizontal first section 100 pixels
    // wide, scrolled by 30, starts at x = -30 and keeps its width of 100, so the indicator moves
    // along with it.
    const QRect section = orientation() == Qt::Horizontal
        ? QRect(sectionViewportPosition(0), 0, sectionSize(0), height())
        : QRect(0, sectionViewportPosition(0), width(), sectionSize(0));
    return indicatorRectIn(section);
}

// Draws the normal section, then the indicator over it for logical index 0. Because the index is
// logical, the indicator stays with its section when the user moves that section elsewhere.
void CHeaderView::paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const
{
    // The base class may leave the painter with a changed pen, font or clip; restoring it keeps
    // those from affecting the indicator.
    painter->save();
    QHeaderView::paintSection(painter, rect, logicalIndex);
    painter->restore();
    if (!m_checkable || logicalIndex != 0)
        return;
    QStyleOptionButton option;
    option.initFrom(this);
    option.rect = indicatorRectIn(rect);
    // initFrom() reports hover and focus for the header as a whole. Both are removed here and
    // added again below under narrower conditions, or the indicator would light up with the
    // pointer over some other section.
    option.state &= ~(QStyle::State_MouseOver | QStyle::State_HasFocus);
    switch (m_checkState) {
    case Qt::Unchecked:
        option.state |= QStyle::State_Off;
        break;
    case Qt::PartiallyChecked:
        option.state |= QStyle::State_NoChange;
        break;
    case Qt::Checked:
        option.state |= QStyle::State_On;
        break;
    }
    // A disabled header gets none of the interactive states, only its check state.
    if (isEnabled()) {
        if (m_firstSectionHovered && underMouse())
            option.state |= QStyle::State_MouseOver;
        if (hasFocus())
            option.state |= QStyle::State_HasFocus;
        if (m_indicatorDown)
            option.state |= QStyle::State_Sunken;
    }
    style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &option, painter, this);
}

// Only watches events; both callers still pass them on to the base class. It keeps
// m_firstSectionHovered current and requests the repaints that paintSection() depends on.
void CHeaderView::followPointer(QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseMove:
    case QEvent::HoverMove:
    case QEvent::HoverEnter: {
        // Mouse and hover events are separate classes, so the cast has to follow the event type.
        const QPoint pos = event->type() == QEvent::MouseMove ? static_cast<QMouseEvent *>(event)->pos()
                                                               : static_cast<QHoverEvent *>(event)->pos();
        const bool hovered = logicalIndexAt(pos) == 0;
        // Repaints only when the pointer crosses the edge of section 0, not on each move inside
        // it.
        if (hovered != m_firstSectionHovered) {
            m_firstSectionHovered = hovered;
            viewport()->update();
        }
        break;
    }
    case QEvent::Leave:
    case QEvent::HoverLeave:
        m_firstSectionHovered = false;
        viewport()->update();
        break;
    // Focus is one of the states drawn on the indicator, so gaining or losing it needs a repaint.
    case QEvent::FocusIn:
    case QEvent::FocusOut:
        viewport()->update();
        break;
    default:
        break;
    }
}

bool CHeaderView::event(QEvent *event)
{
    followPointer(event);
    return QHeaderView::event(event);
}

bool CHeaderView::viewportEvent(QEvent *event)
{
    followPointer(event);
    return QHeaderView::viewportEvent(event);
}

// A left press on the indicator is kept from the base class, so it does not also start a section
// click, move or resize. m_indicatorDown tells the release handler that the press was taken here.
void CHeaderView::mousePressEvent(QMouseEvent *event)
{
    if (m_checkable && event->button() == Qt::LeftButton && indicatorRect().contains(event->pos())) {
        m_indicatorDown = true;
        viewport()->update();
        return;
    }
    QHeaderView::mousePressEvent(event);
}

// Completes a press that began on the indicator. Releasing elsewhere cancels it without a change.
// The base class never saw that press, so it is not given the release either.
void CHeaderView::mouseReleaseEvent(QMouseEvent *event)
{
    if (m_indicatorDown) {
        // Reset before setCheckState(), whose signal may run slots that cause a repaint; the
        // indicator is then no longer drawn as held.
        m_indicatorDown = false;
        // A click leads from unchecked or partially checked to checked, and from checked to
        // unchecked. The partial state is reached only through setCheckState() called from code.
        if (indicatorRect().contains(event->pos()))
            setCheckState(m_checkState == Qt::Checked ? Qt::Unchecked : Qt::Checked);
        // Still needed when the pointer was released outside, since setCheckState() did not run
        // and the sunken look must go.
        viewport()->update();
        return;
    }
    QHeaderView::mouseReleaseEvent(event);
}

// ---- Menus -------------------------------------------------------------

QMenu *CScrollBar::createContextMenu()
{
    auto *menu = new QMenu(this);
    const bool horizontal = orientation() == Qt::Horizontal;
    menu->addAction(tr("Scroll here"));
    menu->addSeparator();
    // The connected entries go through triggerAction(), so the scroll bar applies its own range
    // and step sizes. Passing the bar as context object drops the connections when it is
    // destroyed.
    menu->addAction(horizontal ? tr("Left edge") : tr("Top"), this, [this] { triggerAction(SliderToMinimum); });
    menu->addAction(horizontal ? tr("Right edge") : tr("Bottom"), this, [this] { triggerAction(SliderToMaximum); });
    menu->addSeparator();
    menu->addAction(horizontal ? tr("Page left") : tr("Page up"), this, [this] { triggerAction(SliderPageStepSub); });
    menu->addAction(horizontal ? tr("Page right") : tr("Page down"), this, [this] { triggerAction(SliderPageStepAdd); });
    menu->addSeparator();
    menu->addAction(horizontal ? tr("Scroll left") : tr("Scroll up"), this, [this] { triggerAction(SliderSingleStepSub); });
    menu->addAction(horizontal ? tr("Scroll right") : tr("Scroll down"), this, [this] { triggerAction(SliderSingleStepAdd); });
    return menu;
}

void CScrollBar::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu *menu = createContextMenu();
    // popup() returns at once, so the menu has to live on the heap past this call. Deleting it on
    // close keeps used menus from piling up as children of the scroll bar.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

CActionwithRightIcon::CActionwithRightIcon(const QString &text, const QIcon &icon, QWidget *parent)
    : QWidget(parent)
    , m_textLabel(new QLabel(text, this))
    , m_pBtnIcon(new QPushButton(this))
{
    setObjectName(QStringLiteral("CActionwithRightIcon"));
    // Hover is a state the style sheet tests; plain widgets track it only so.
    setAttribute(Qt::WA_Hover, true);
    m_pBtnIcon->setObjectName(QStringLiteral("m_pBtnIcon"));
    m_pBtnIcon->setIcon(icon);
    m_pBtnIcon->setIconSize(QSize(16, 16));
    m_pBtnIcon->setFixedSize(24, 24);
    m_pBtnIcon->setFlat(true);

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(20, 4, 10, 4);
    // The stretch factor gives the text the spare width and holds the icon button at the right
    // edge.
    layout->addWidget(m_textLabel, 1);
    layout->addWidget(m_pBtnIcon);
}

// A plain QWidget subclass does not draw its style sheet background and border by itself; drawing
// PE_Widget does that, with the hover state taken over by initFrom().
void CActionwithRightIcon::paintEvent(QPaintEvent *)
{
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}

// ---- Dialogs -----------------------------------------------------------

CBaseDialog::CBaseDialog(QWidget *parent)
    : QDialog(parent)
    , m_panel(new QWidget(this))
    , m_titleWidget(new CTitleWidget(m_panel))
    , m_titleLabel(new CTitleLabel(m_titleWidget))
    , m_closeButton(new QToolButton(m_titleWidget))
    , m_content(new QWidget(m_panel))
{
    m_panel->setObjectName(QStringLiteral("m_pNoBottomWidget"));
    m_titleLabel->setObjectName(QStringLiteral("m_pTitleLabel"));
    m_closeButton->setObjectName(QStringLiteral("m_pDialogCloseBtn"));
    m_closeButton->setFixedSize(24, 24);

    // The dialog's title is its CTitleLabel; the title widget's own label
    // stays empty and hidden.
    m_titleWidget->titleLabel()->hide();
    // The cast is unchecked and relies on CTitleWidget having installed a QHBoxLayout; another
    // layout type there would make these calls undefined. The label goes in at position 0 and the
    // close button at the end.
    auto *titleLayout = static_cast<QHBoxLayout *>(m_titleWidget->layout());
    titleLayout->insertWidget(0, m_titleLabel);
    titleLayout->addWidget(m_closeButton);

    auto *panelLayout = new QVBoxLayout(m_panel);
    // The one pixel margin keeps the title and content off the panel's edge, so a border drawn by
    // the panel's style stays visible.
    panelLayout->setContentsMargins(1, 1, 1, 1);
    panelLayout->setSpacing(0);
    panelLayout->addWidget(m_titleWidget);
    panelLayout->addWidget(m_content, 1);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_panel);
}

void CBaseDialog::setTitle(const QString &title)
{
    m_titleLabel->setText(title);
    setWindowTitle(title);
}

CBaseDialogWithBottom::CBaseDialogWithBottom(QWidget *parent)
    : CBaseDialog(parent)
    , m_pLeftBtn(new CCommandButton(tr("Apply"), panel()))
    , m_pConfirmBtn(new CCommandButton(tr("OK"), panel()))
    , m_pCancelBtn(new CSecondaryButton(tr("Cancel"), panel()))
{
    // Replaces the name given by the base constructor, which has already run, so that rules can
    // tell a panel with a button row from one without.
    panel()->setObjectName(QStringLiteral("m_pWithBottomWidget"));
    m_pLeftBtn->setObjectName(QStringLiteral("m_pLeftBtn"));
    m_pConfirmBtn->setObjectName(QStringLiteral("m_pConfirmBtn"));
    m_pCancelBtn->setObjectName(QStringLiteral("m_pCancelBtn"));

    auto *bottom = new QHBoxLayout;
    bottom->setContentsMargins(12, 8, 12, 12);
    bottom->setSpacing(8);
    bottom->addWidget(m_pLeftBtn);
    bottom->addStretch();
    // The casts give the list a single element type, which a braced list in a range-based for
    // needs; the two button classes differ.
    for (QPushButton *button : {static_cast<QPushButton *>(m_pConfirmBtn), static_cast<QPushButton *>(m_pCancelBtn)})
        bottom->addWidget(button);
    for (QPushButton *button : {static_cast<QPushButton *>(m_pLeftBtn), static_cast<QPushButton *>(m_pConfirmBtn),
                                static_cast<QPushButton *>(m_pCancelBtn)})
        button->setFixedSize(80, 30);
    // Relies on the vertical layout that the base constructor put on the panel. The row lands
    // below the title and the content area.
    static_cast<QVBoxLayout *>(panel()->layout())->addLayout(bottom);
}

CChaseDialog::CChaseDialog(QWidget *parent)
    : QDialog(parent)
    , m_textLabel(new QLabel(tr("Loading..."), this))
{
    m_textLabel->setAlignment(Qt::AlignCenter);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->addWidget(m_textLabel);
}

CWarningDlg::CWarningDlg(QWidget *parent)
    : CBaseDialogWithBottom(parent)
    , m_scrollArea(new QScrollArea(contentArea()))
    , m_pInfoLabel(nullptr)
{
    // Created without a parent because setWidget() below hands ownership to the scroll area. The
    // label is made in the body, not the initialiser list, since it needs this widget as its
    // parent.
    auto *contents = new QWidget;
    contents->setObjectName(QStringLiteral("scrollAreaWidgetContents"));
    m_pInfoLabel = namedLabel("m_pInfoLabel", QString(), contents);
    m_pInfoLabel->setWordWrap(true);
    auto *contentsLayout = new QVBoxLayout(contents);
    contentsLayout->addWidget(m_pInfoLabel);
    contentsLayout->addStretch();
    m_scrollArea->setWidget(contents);
    // Lets the contents follow the width of the area, so the message wraps there and a long one
    // scrolls vertically.
    m_scrollArea->setWidgetResizable(true);
    m_scrollArea->setFrameShape(QFrame::NoFrame);
    // The message lies on the dialog's panel.
    m_scrollArea->viewport()->setAutoFillBackground(false);

    auto *layout = new QVBoxLayout(contentArea());
    layout->setContentsMargins(12, 8, 12, 0);
    layout->addWidget(m_scrollArea);
}

CInformationDlg::CInformationDlg(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("CUiSnapshotInfoWnd"));
    auto *layout = new QVBoxLayout(this);
    // The bottom margin is 0 because the footer brings its own 6. On the left, the footer's 6 + 8
    // = 14 pixels line up with the contents of the shared body, which has the same two margins.
    layout->setContentsMargins(6, 6, 6, 0);
    layout->setSpacing(0);
    m_parts = buildInformationParts(this, layout);
    auto *footer = new QHBoxLayout;
    footer->setContentsMargins(8, 4, 8, 6);
    m_pChkPSWTipHide = new QCheckBox(tr("Hide tips"), this);
    m_pChkPSWTipHide->setObjectName(QStringLiteral("m_pChkPSWTipHide"));
    m_pOpenFolder = namedPushButton("pOpenFolder", tr("Open folder"), this);
    footer->addWidget(m_pChkPSWTipHide);
    footer->addStretch();
    footer->addWidget(m_pOpenFolder);
    layout->addLayout(footer);
}

CRightBottomInformationDlg::CRightBottomInformationDlg(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("CUiRightBottomInfoWnd"));
    auto *layout = new QVBoxLayout(this);
    // With no footer below the shared body, the bottom margin is set here.
    layout->setContentsMargins(6, 6, 6, 6);
    layout->setSpacing(0);
    m_parts = buildInformationParts(this, layout);
}

CPrintCaptureDialog::CPrintCaptureDialog(QWidget *parent)
    : CBaseDialogWithBottom(parent)
    , m_pTextEdit(new QTextEdit(contentArea()))
{
    m_pTextEdit->setObjectName(QStringLiteral("m_pTextEdit"));
    auto *layout = new QVBoxLayout(contentArea());
    // No bottom margin is needed, as the button row of the base dialog starts with 8 pixels of its
    // own.
    layout->setContentsMargins(12, 8, 12, 0);
    layout->addWidget(m_pTextEdit);
}

TipDialog::TipDialog(QWidget *parent)
    : QDialog(parent)
    , m_frame(new QFrame(this))
    , m_tittleLabel(namedLabel("tittleLabel", QString(), m_frame))
    , m_textLabel(namedLabel("textLabel", QString(), m_frame))
    , m_closeBtn(namedPushButton("closeBtn", QString(), m_frame))
    , m_okBtn(namedPushButton("okBtn", tr("OK"), m_frame))
    , m_cancelBtn(namedPushButton("cancelBtn", tr("Cancel"), m_frame))
{
    m_frame->setObjectName(QStringLiteral("frame"));
    m_closeBtn->setFixedSize(24, 24);
    m_textLabel->setWordWrap(true);
    for (QPushButton *button : {m_okBtn, m_cancelBtn})
        button->setFixedSize(80, 30);

    auto *title = new QHBoxLayout;
    title->addWidget(m_tittleLabel, 1);
    title->addWidget(m_closeBtn);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_okBtn);
    buttons->addWidget(m_cancelBtn);

    auto *frameLayout = new QVBoxLayout(m_frame);
    frameLayout->setContentsMargins(16, 8, 8, 16);
    frameLayout->setSpacing(10);
    frameLayout->addLayout(title);
    frameLayout->addWidget(m_textLabel, 1);
    frameLayout->addLayout(buttons);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_frame);
}

TipDialogWithoutButton::TipDialogWithoutButton(QWidget *parent)
    : QDialog(parent)
    , m_textLabel(namedLabel("m_textLabel", QString(), this))
    , m_closeBtn(namedPushButton("m_closeBtn", QString(), this))
{
    m_textLabel->setWordWrap(true);
    m_closeBtn->setFixedSize(24, 24);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(16, 8, 8, 8);
    layout->addWidget(m_textLabel, 1);
    // Top alignment keeps the close button in the corner when the text wraps onto several lines.
    layout->addWidget(m_closeBtn, 0, Qt::AlignTop);
}

ProgressDialogWithClose::ProgressDialogWithClose(QWidget *parent)
    : QDialog(parent)
    , m_pProgressBar(new QProgressBar(this))
    , m_pCloseBtn(new QToolButton(this))
{
    m_pProgressBar->setObjectName(QStringLiteral("m_pProgressBar"));
    m_pProgressBar->setTextVisible(false);
    m_pProgressBar->setFixedHeight(8);
    m_pCloseBtn->setObjectName(QStringLiteral("m_pCloseBtn"));
    m_pCloseBtn->setFixedSize(24, 24);

    auto *top = new QHBoxLayout;
    top->addStretch();
    top->addWidget(m_pCloseBtn);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 8, 8, 16);
    layout->addLayout(top);
    layout->addWidget(m_pProgressBar);
}

// The text is painted, not held in a label, so a repaint must be requested here. The dialog does
// not resize to fit it.
void ProgressDialogWithClose::setText(const QString &text)
{
    m_text = text;
    update();
}

// Space left of the close button, from the layout's left margin of 16 to the button's edge. In a
// dialog 300 wide, the button sits at x = 300 - 8 - 24 = 268, so the text gets 268 - 16 = 252
// pixels. The 16 must match the layout margin set in the constructor.
QRect ProgressDialogWithClose::textRect() const
{
    return QRect(16, m_pCloseBtn->y(), m_pCloseBtn->x() - 16, m_pCloseBtn->height());
}

void ProgressDialogWithClose::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setFont(font());
    painter.setPen(palette().color(foregroundRole()));
    painter.drawText(textRect(), Qt::AlignLeft | Qt::AlignVCenter, m_text);
}

} // namespace QuorGUIToolkit
