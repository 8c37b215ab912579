#pragma once

// Stand-ins for the host toolkit's check boxes, switches, item-view and
// header check indicators, menus, tool labels, the menu bar and dialogs. Like
// the classes of QuorGUIToolkit.h, each derives from the Qt widget whose
// sub-controls and states its rules use, and creates the children the rules
// reach by object name, spelled as the host spells them.

#include "QuorGUIToolkit.h"

#include <QCheckBox>
#include <QDialog>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPersistentModelIndex>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextBrowser>
#include <QTextEdit>
#include <QToolButton>
#include <QTreeView>
#include <QWidget>

class QFrame;

namespace QuorGUIToolkit {

// ---- Check boxes, switches and check indicators ---------------------------

class CCheckBox : public QCheckBox
{
    Q_OBJECT
public:
    using QCheckBox::QCheckBox;
};

// The switches are check boxes whose indicator is the whole switch picture.
// The middle switch box does not derive from the switch box: each class has
// its own pictures, and a subclass would also match the other's rules.
class CSwitchBox : public QCheckBox
{
    Q_OBJECT
public:
    using QCheckBox::QCheckBox;
};

class CMiddleSwitchBox : public QCheckBox
{
    Q_OBJECT
public:
    using QCheckBox::QCheckBox;
};

// The toolkit's item-view base. It stands on QTreeView, the one Qt view that
// draws items, branches and a header, so that every rule written for the base
// reaches a widget. Qt's item drawing tells the check indicator whether its
// item is checked, hovered and enabled; this view also tells it that the item
// is held down by the pointer, as the toolkit's views do.
class CAbstractItemView : public QTreeView
{
    Q_OBJECT
public:
    explicit CAbstractItemView(QWidget *parent = nullptr);
    // The item the pointer holds down, or an invalid index.
    QModelIndex pressedIndex() const { return m_pressedIndex; }

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QPersistentModelIndex m_pressedIndex;
};

// The header view draws a check indicator of its own in its first section
// while it is checkable (m_bCheckable). The indicator takes the header's
// check state and is hovered while the pointer is over the first section,
// held down while the pointer presses it, and focused with the header; a
// click toggles it between checked and unchecked.
class CHeaderView : public QHeaderView
{
    Q_OBJECT
    Q_PROPERTY(bool m_bCheckable READ isCheckable WRITE setCheckable)
public:
    explicit CHeaderView(Qt::Orientation orientation, QWidget *parent = nullptr);

    bool isCheckable() const { return m_checkable; }
    void setCheckable(bool checkable);
    Qt::CheckState checkState() const { return m_checkState; }
    void setCheckState(Qt::CheckState state);
    // Where the indicator stands, in the header's coordinates.
    QRect indicatorRect() const;

signals:
    void checkStateChanged(Qt::CheckState state);

protected:
    void paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const override;
    bool event(QEvent *event) override;
    bool viewportEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QRect indicatorRectIn(const QRect &sectionRect) const;
    void followPointer(QEvent *event);

    bool m_checkable = false;
    Qt::CheckState m_checkState = Qt::Unchecked;
    bool m_firstSectionHovered = false;
    bool m_indicatorDown = false;
};

// ---- Menus, tool tips and menu bar -------------------------------------

class CMenu : public QMenu
{
    Q_OBJECT
public:
    using QMenu::QMenu;
};

class CMenuBar : public QMenuBar
{
    Q_OBJECT
public:
    using QMenuBar::QMenuBar;
};

// Its context menu is a QMenu parented to the scroll bar, as Qt's own is.
class CScrollBar : public QScrollBar
{
    Q_OBJECT
public:
    using QScrollBar::QScrollBar;
    // The scroll bar's context menu: Qt's scroll commands, parented to the bar.
    QMenu *createContextMenu();

protected:
    void contextMenuEvent(QContextMenuEvent *event) override;
};

// A tool label: a label on the dark translucent plate of tool tips.
class CToolLabel : public QLabel
{
    Q_OBJECT
public:
    using QLabel::QLabel;
};

// The toolkit's checkable actions are shown as the items of a QMenu: the
// sheet gives the picture of such an item by its check state (::item:checked,
// ::item:unchecked), which only a menu's checkable items carry.
class CAction : public QMenu
{
    Q_OBJECT
public:
    using QMenu::QMenu;
};

// A menu row whose icon stands to the right of its text; the host puts it in
// a menu through a QWidgetAction. It is found by its object name,
// "CActionwithRightIcon", and its icon is the push button "m_pBtnIcon".
class CActionwithRightIcon : public QWidget
{
    Q_OBJECT
public:
    explicit CActionwithRightIcon(const QString &text, const QIcon &icon, QWidget *parent = nullptr);
    QLabel *textLabel() const { return m_textLabel; }
    QPushButton *iconButton() const { return m_pBtnIcon; }

protected:
    // A plain QWidget subclass draws its style-sheet background only here.
    void paintEvent(QPaintEvent *event) override;

private:
    QLabel *m_textLabel;
    QPushButton *m_pBtnIcon;
};

// ---- Dialogs -----------------------------------------------------------

class CTitleLabel : public QLabel
{
    Q_OBJECT
public:
    using QLabel::QLabel;
};

// The base dialog: one body panel holding the title widget (a CTitleLabel
// and the close button "m_pDialogCloseBtn") above the content area. Without a
// bottom bar the panel is "m_pNoBottomWidget".
class CBaseDialog : public QDialog
{
    Q_OBJECT
public:
    explicit CBaseDialog(QWidget *parent = nullptr);

    void setTitle(const QString &title);
    QWidget *panel() const { return m_panel; }
    CTitleWidget *titleWidget() const { return m_titleWidget; }
    CTitleLabel *titleLabel() const { return m_titleLabel; }
    QToolButton *closeButton() const { return m_closeButton; }
    // Where subclasses and users put the dialog's content.
    QWidget *contentArea() const { return m_content; }

private:
    QWidget *m_panel;
    CTitleWidget *m_titleWidget;
    CTitleLabel *m_titleLabel;
    QToolButton *m_closeButton;
    QWidget *m_content;
};

// The base dialog with a bottom button bar: its panel is "m_pWithBottomWidget",
// and the bar holds the left and confirm buttons (main command buttons) and the
// cancel button (a secondary command button).
class CBaseDialogWithBottom : public CBaseDialog
{
    Q_OBJECT
public:
    explicit CBaseDialogWithBottom(QWidget *parent = nullptr);
    CCommandButton *leftButton() const { return m_pLeftBtn; }
    CCommandButton *confirmButton() const { return m_pConfirmBtn; }
    CSecondaryButton *cancelButton() const { return m_pCancelBtn; }

private:
    CCommandButton *m_pLeftBtn;
    CCommandButton *m_pConfirmBtn;
    CSecondaryButton *m_pCancelBtn;
};

// The chase dialog: a translucent wait window; the host draws its animation.
class CChaseDialog : public QDialog
{
    Q_OBJECT
public:
    explicit CChaseDialog(QWidget *parent = nullptr);
    QLabel *textLabel() const { return m_textLabel; }

private:
    QLabel *m_textLabel;
};

// A warning message box: a base dialog with a bottom bar whose message, the
// label "m_pInfoLabel", scrolls in a scroll area.
class CWarningDlg : public CBaseDialogWithBottom
{
    Q_OBJECT
public:
    explicit CWarningDlg(QWidget *parent = nullptr);
    QLabel *infoLabel() const { return m_pInfoLabel; }
    QScrollArea *scrollArea() const { return m_scrollArea; }

private:
    QScrollArea *m_scrollArea;
    QLabel *m_pInfoLabel;
};

// The children both information windows share: the picture, its path, the
// page label and the four page buttons inside the content widget "widget".
struct InformationParts
{
    QWidget *widget = nullptr;
    QLabel *m_pLabelPic = nullptr;
    QTextBrowser *m_pLabelPath = nullptr;
    QLabel *m_pLabelPage = nullptr;
    QPushButton *pHomePageBtn = nullptr;
    QPushButton *pPreviousBtn = nullptr;
    QPushButton *pNextBtn = nullptr;
    QPushButton *pLastPageBtn = nullptr;
};

// The snapshot information window, "CUiSnapshotInfoWnd" unless the host
// names it otherwise; it adds the open-folder button and the check box
// "m_pChkPSWTipHide".
class CInformationDlg : public QDialog
{
    Q_OBJECT
public:
    explicit CInformationDlg(QWidget *parent = nullptr);
    const InformationParts &parts() const { return m_parts; }
    QPushButton *openFolderButton() const { return m_pOpenFolder; }
    QCheckBox *tipHideCheckBox() const { return m_pChkPSWTipHide; }

private:
    InformationParts m_parts;
    QPushButton *m_pOpenFolder;
    QCheckBox *m_pChkPSWTipHide;
};

// The information window at the bottom right of the screen,
// "CUiRightBottomInfoWnd".
class CRightBottomInformationDlg : public QDialog
{
    Q_OBJECT
public:
    explicit CRightBottomInformationDlg(QWidget *parent = nullptr);
    const InformationParts &parts() const { return m_parts; }

private:
    InformationParts m_parts;
};

// Print and capture: a base dialog with a bottom bar around the text edit
// "m_pTextEdit".
class CPrintCaptureDialog : public CBaseDialogWithBottom
{
    Q_OBJECT
public:
    explicit CPrintCaptureDialog(QWidget *parent = nullptr);
    QTextEdit *textEdit() const { return m_pTextEdit; }

private:
    QTextEdit *m_pTextEdit;
};

// The tip dialog: inside the framed "frame", the title "tittleLabel" (as the
// host spells it), the text "textLabel", the close button "closeBtn" and the
// "okBtn" and "cancelBtn" push buttons.
class TipDialog : public QDialog
{
    Q_OBJECT
public:
    explicit TipDialog(QWidget *parent = nullptr);
    QFrame *frame() const { return m_frame; }
    QLabel *titleLabel() const { return m_tittleLabel; }
    QLabel *textLabel() const { return m_textLabel; }
    QPushButton *closeButton() const { return m_closeBtn; }
    QPushButton *okButton() const { return m_okBtn; }
    QPushButton *cancelButton() const { return m_cancelBtn; }

private:
    QFrame *m_frame;
    QLabel *m_tittleLabel;
    QLabel *m_textLabel;
    QPushButton *m_closeBtn;
    QPushButton *m_okBtn;
    QPushButton *m_cancelBtn;
};

// The tip without buttons: the text "m_textLabel" and the close button
// "m_closeBtn".
class TipDialogWithoutButton : public QDialog
{
    Q_OBJECT
public:
    explicit TipDialogWithoutButton(QWidget *parent = nullptr);
    QLabel *textLabel() const { return m_textLabel; }
    QPushButton *closeButton() const { return m_closeBtn; }

private:
    QLabel *m_textLabel;
    QPushButton *m_closeBtn;
};

// A wait window with the progress bar "m_pProgressBar" and the close button
// "m_pCloseBtn". It draws its message itself, in its own font and text
// colour: style sheets do not hand those on to child labels.
class ProgressDialogWithClose : public QDialog
{
    Q_OBJECT
public:
    explicit ProgressDialogWithClose(QWidget *parent = nullptr);
    QString text() const { return m_text; }
    void setText(const QString &text);
    QProgressBar *progressBar() const { return m_pProgressBar; }
    QToolButton *closeButton() const { return m_pCloseBtn; }
    // Where the message is drawn.
    QRect textRect() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_text;
    QProgressBar *m_pProgressBar;
    QToolButton *m_pCloseBtn;
};

} // namespace QuorGUIToolkit
