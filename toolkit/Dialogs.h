#pragma once

// Stand-ins for the toolkit's dialogs.

#include "BaseWidgets.h"
#include "Buttons.h"

#include <QCheckBox>
#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QString>
#include <QTextBrowser>
#include <QTextEdit>
#include <QToolButton>
#include <QWidget>

namespace QuorGUIToolkit {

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

// The chase dialog: a translucent wait window whose label plays the wait
// indicator, Loading.gif, while the dialog is shown.
class CChaseDialog : public QDialog
{
    Q_OBJECT
public:
    explicit CChaseDialog(QWidget *parent = nullptr);
    QLabel *movieLabel() const { return m_movieLabel; }

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    QLabel *m_movieLabel;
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
// The page buttons show the first, previous, next and last page arrows, each
// with its own picture for the disabled button.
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
