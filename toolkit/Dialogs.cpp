/*
 * Builds the widget trees of the toolkit's dialogs and gives the parts the object names by which
 * style-sheet rules reach them. The title-bar dialogs are built in layers: the base constructor
 * makes the panel, title row and empty content area, the bottom-bar constructor renames the panel
 * and appends the buttons, and the warning and capture dialogs then lay out their own widget in
 * the content area. The two information windows share one builder, while the tip dialogs build
 * straight on QDialog. After construction, code here runs only for titles and messages, for
 * starting and stopping the wait animation, and for painting the progress message.
 */
#include "Dialogs.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QMovie>
#include <QPainter>
#include <QVBoxLayout>

namespace QuorGUIToolkit {

namespace {

// Where the host loads the Dialog family's pictures.
QString dialogPicture(const char *file)
{
    // The argument is a bare file name joined to the resource folder, so "Loading.gif" gives
    // ":/QuorGUIToolkit/Dialog/Images/Dialog/Loading.gif".
    return QStringLiteral(":/QuorGUIToolkit/Dialog/Images/Dialog/") + QLatin1String(file);
}

// A page button's arrow: its normal picture, and its disabled one for the
// disabled button.
QIcon pageArrow(const char *picture, const char *disabledPicture)
{
    QIcon icon;
    icon.addFile(dialogPicture(picture), QSize(), QIcon::Normal);
    // Without a picture for the disabled mode, Qt would derive a greyed one from the normal
    // picture.
    icon.addFile(dialogPicture(disabledPicture), QSize(), QIcon::Disabled);
    return icon;
}

// The name is what "#name" selectors and findChild() match, so changing one of the strings passed
// in detaches the button from its rules without any compile error.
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
    // The struct only borrows the widgets: Qt's parent chain, from the dialog through "widget" to
    // the children, owns and deletes them. Returning it by value therefore copies plain pointers.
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
    // The path gets a fixed strip 40 pixels high; with both scroll bars off, none of it is lost to
    // a bar when the path is long.
    parts.m_pLabelPath->setFixedHeight(40);
    parts.m_pLabelPath->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    parts.m_pLabelPath->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    layout->addWidget(parts.m_pLabelPath);

    auto *pages = new QHBoxLayout;
    pages->setSpacing(2);
    // Each row holds the address of a member of the local struct, so the loop can create the
    // button and store it in one step. The addresses are used only within this function, before
    // the struct is returned.
    const struct { QPushButton **button; const char *name, *picture, *disabledPicture; } pageButtons[] = {
        {&parts.pHomePageBtn, "pHomePageBtn", "HomePage.png", "HomePageDisabled.png"},
        {&parts.pPreviousBtn, "pPreviousBtn", "PreviousPage.png", "PreviousPageDisabled.png"},
        {&parts.pNextBtn, "pNextBtn", "NextPage.png", "NextPageDisabled.png"},
        {&parts.pLastPageBtn, "pLastPageBtn", "LastPage.png", "LastPageDisabled.png"},
    };
    for (const auto &page : pageButtons) {
        *page.button = namedPushButton(page.name, QString(), parts.widget);
        (*page.button)->setIcon(pageArrow(page.picture, page.disabledPicture));
        (*page.button)->setIconSize(QSize(24, 24));
    }
    // "1/1" is just the starting text; the page label is the one item in the row that stretches,
    // which pushes the button pairs to the two ends.
    parts.m_pLabelPage = namedLabel("m_pLabelPage", QStringLiteral("1/1"), parts.widget);
    parts.m_pLabelPage->setAlignment(Qt::AlignCenter);
    for (QPushButton *button : {parts.pHomePageBtn, parts.pPreviousBtn})
        pages->addWidget(button);
    pages->addWidget(parts.m_pLabelPage, 1);
    for (QPushButton *button : {parts.pNextBtn, parts.pLastPageBtn})
        pages->addWidget(button);
    // The same 24 by 24 as the icon size set above, so the arrow picture covers the whole button.
    for (QPushButton *button : {parts.pHomePageBtn, parts.pPreviousBtn, parts.pNextBtn, parts.pLastPageBtn})
        button->setFixedSize(24, 24);
    layout->addLayout(pages);

    outer->addWidget(parts.widget);
    return parts;
}

} // namespace

// The initializers use earlier members as parents, so the panel must be declared before the title
// widget and content area, and the title widget before its label and close button. Members are
// initialized in declaration order, whatever the order written here.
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
    // The cast is unchecked: it relies on CTitleWidget's constructor having installed a
    // QHBoxLayout. The label goes in front of whatever that layout already holds, the close button
    // after it.
    auto *titleLayout = static_cast<QHBoxLayout *>(m_titleWidget->layout());
    titleLayout->insertWidget(0, m_titleLabel);
    titleLayout->addWidget(m_closeButton);

    auto *panelLayout = new QVBoxLayout(m_panel);
    panelLayout->setContentsMargins(1, 1, 1, 1);
    panelLayout->setSpacing(0);
    panelLayout->addWidget(m_titleWidget);
    // The stretch of 1 gives spare height to the content, so the title row, and a bottom bar added
    // later, keep their own height.
    panelLayout->addWidget(m_content, 1);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_panel);
}

void CBaseDialog::setTitle(const QString &title)
{
    // The label shows the title inside the dialog, while the window title is what the window
    // system displays.
    m_titleLabel->setText(title);
    setWindowTitle(title);
}

// The base constructor has finished before these initializers run, so panel() already returns the
// finished panel with its layout.
CBaseDialogWithBottom::CBaseDialogWithBottom(QWidget *parent)
    : CBaseDialog(parent)
    , m_pLeftBtn(new CCommandButton(tr("Apply"), panel()))
    , m_pConfirmBtn(new CCommandButton(tr("OK"), panel()))
    , m_pCancelBtn(new CSecondaryButton(tr("Cancel"), panel()))
{
    // Replaces the name the base constructor gave, so the panel matches the rules for a panel with
    // a bottom bar and no longer those for one without.
    panel()->setObjectName(QStringLiteral("m_pWithBottomWidget"));
    m_pLeftBtn->setObjectName(QStringLiteral("m_pLeftBtn"));
    m_pConfirmBtn->setObjectName(QStringLiteral("m_pConfirmBtn"));
    m_pCancelBtn->setObjectName(QStringLiteral("m_pCancelBtn"));

    auto *bottom = new QHBoxLayout;
    bottom->setContentsMargins(12, 8, 12, 12);
    bottom->setSpacing(8);
    bottom->addWidget(m_pLeftBtn);
    bottom->addStretch();
    // The casts give the braced list a single element type, which the range-based for needs
    // because the buttons are of two different classes.
    for (QPushButton *button : {static_cast<QPushButton *>(m_pConfirmBtn), static_cast<QPushButton *>(m_pCancelBtn)})
        bottom->addWidget(button);
    for (QPushButton *button : {static_cast<QPushButton *>(m_pLeftBtn), static_cast<QPushButton *>(m_pConfirmBtn),
                                static_cast<QPushButton *>(m_pCancelBtn)})
        button->setFixedSize(80, 30);
    // The base constructor gave the panel a QVBoxLayout, which this cast depends on. The bar is
    // appended last and so lands below the content area.
    static_cast<QVBoxLayout *>(panel()->layout())->addLayout(bottom);
}

CChaseDialog::CChaseDialog(QWidget *parent)
    : QDialog(parent)
    , m_movieLabel(new QLabel(this))
{
    m_movieLabel->setAlignment(Qt::AlignCenter);
    // QLabel does not take ownership of a movie, so the label is also made its parent and deletes
    // it. Setting a text or pixmap on the label would drop the movie, and the show and hide
    // handlers use movie() without a null check.
    m_movieLabel->setMovie(new QMovie(dialogPicture("Loading.gif"), QByteArray(), m_movieLabel));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->addWidget(m_movieLabel);
}

void CChaseDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    m_movieLabel->movie()->start();
}

void CChaseDialog::hideEvent(QHideEvent *event)
{
    // Starts again from its first frame when the dialog is shown again.
    m_movieLabel->movie()->stop();
    QDialog::hideEvent(event);
}

CWarningDlg::CWarningDlg(QWidget *parent)
    : CBaseDialogWithBottom(parent)
    , m_scrollArea(new QScrollArea(contentArea()))
    , m_pInfoLabel(nullptr)
{
    // Needs no parent here, because setWidget() below hands it to the scroll area. The label is
    // created inside it, which is why the initializer list leaves that member null.
    auto *contents = new QWidget;
    contents->setObjectName(QStringLiteral("scrollAreaWidgetContents"));
    m_pInfoLabel = namedLabel("m_pInfoLabel", QString(), contents);
    m_pInfoLabel->setWordWrap(true);
    auto *contentsLayout = new QVBoxLayout(contents);
    contentsLayout->addWidget(m_pInfoLabel);
    // Takes up the spare height, so a short message stays at the top.
    contentsLayout->addStretch();
    // Qt requires the widget's layout to be in place before setWidget() is called; a layout added
    // later would leave the contents unseen.
    m_scrollArea->setWidget(contents);
    // Makes the contents follow the viewport's width, which is what the label wraps to; a long
    // message then grows downwards and scrolls.
    m_scrollArea->setWidgetResizable(true);
    m_scrollArea->setFrameShape(QFrame::NoFrame);
    // The message lies on the dialog's panel.
    m_scrollArea->viewport()->setAutoFillBackground(false);

    auto *layout = new QVBoxLayout(contentArea());
    // No bottom margin, since the button bar below brings 8 pixels of its own at its top.
    layout->setContentsMargins(12, 8, 12, 0);
    layout->addWidget(m_scrollArea);
}

CInformationDlg::CInformationDlg(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("CUiSnapshotInfoWnd"));
    auto *layout = new QVBoxLayout(this);
    // The bottom margin is left to the footer, which adds 6 pixels itself; the window without a
    // footer sets all four sides to 6.
    layout->setContentsMargins(6, 6, 6, 0);
    layout->setSpacing(0);
    m_parts = buildInformationParts(this, layout);
    auto *footer = new QHBoxLayout;
    footer->setContentsMargins(8, 4, 8, 6);
    m_pChkPSWTipHide = new QCheckBox(tr("Hide tips"), this);
    m_pChkPSWTipHide->setObjectName(QStringLiteral("m_pChkPSWTipHide"));
    // The object name has no "m_" prefix, unlike the member, so rules and lookups must use
    // "pOpenFolder".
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
    layout->setContentsMargins(6, 6, 6, 6);
    layout->setSpacing(0);
    m_parts = buildInformationParts(this, layout);
}

CPrintCaptureDialog::CPrintCaptureDialog(QWidget *parent)
    : CBaseDialogWithBottom(parent)
    , m_pTextEdit(new QTextEdit(contentArea()))
{
    m_pTextEdit->setObjectName(QStringLiteral("m_pTextEdit"));
    // A widget holds one layout, so this occupies the content area; further widgets must go into
    // this layout rather than a second one.
    auto *layout = new QVBoxLayout(contentArea());
    layout->setContentsMargins(12, 8, 12, 0);
    layout->addWidget(m_pTextEdit);
}

// The frame is the parent of the labels and buttons created after it, so it must stay the first
// member declared in the class.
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
    // Keeps the button in the top corner when the message wraps to several lines.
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

void ProgressDialogWithClose::setText(const QString &text)
{
    m_text = text;
    // The message is painted by paintEvent() and not held by a child label, so without this
    // request the old text would stay on screen.
    update();
}

QRect ProgressDialogWithClose::textRect() const
{
    // Spans from the left margin of 16 to the close button, on the button's row. In a dialog 300
    // wide the button stands at x = 300 - 8 - 24 = 268, so the width is 252 and the text ends at
    // 16 + 252 = 268. The result follows the button's position, so it is meaningful once the
    // layout has placed it. The 16 must match the layout's left margin for the text to line up
    // with the progress bar.
    return QRect(16, m_pCloseBtn->y(), m_pCloseBtn->x() - 16, m_pCloseBtn->height());
}

void ProgressDialogWithClose::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setFont(font());
    // Font and colour are read at each paint, so a changed style sheet shows at the next repaint.
    painter.setPen(palette().color(foregroundRole()));
    // No word-wrap flag is given, so a long message does not wrap at the close button.
    painter.drawText(textRect(), Qt::AlignLeft | Qt::AlignVCenter, m_text);
}

} // namespace QuorGUIToolkit
