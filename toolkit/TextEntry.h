#pragma once

// Stand-ins for the toolkit's text-entry widgets: line edits, the
// status-bearing and fancy line edits, the text edit and the search field.

#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <QTextEdit>
#include <QWidget>

namespace QuorGUIToolkit {

class CLineEdit : public QLineEdit
{
    Q_OBJECT
public:
    using QLineEdit::QLineEdit;
};

// The status-bearing line edits are line edits of the toolkit: the line
// edit's own looks hold for them, and their status only changes the border.
// The host sets LineEditStatus ("1" valid, "2" invalid) and re-polishes the
// field; path pickers that reuse a status line edit set PathComboBoxStatus.
class CStatusLineEdit : public CLineEdit
{
    Q_OBJECT
    Q_PROPERTY(QString LineEditStatus READ lineEditStatus WRITE setLineEditStatus)
    Q_PROPERTY(QString PathComboBoxStatus READ pathComboBoxStatus WRITE setPathComboBoxStatus)
public:
    using CLineEdit::CLineEdit;
    QString lineEditStatus() const { return m_lineEditStatus; }
    void setLineEditStatus(const QString &status) { m_lineEditStatus = status; }
    QString pathComboBoxStatus() const { return m_pathComboBoxStatus; }
    void setPathComboBoxStatus(const QString &status) { m_pathComboBoxStatus = status; }

private:
    QString m_lineEditStatus;
    QString m_pathComboBoxStatus;
};

class ValidateStatusEdit : public CLineEdit
{
    Q_OBJECT
    Q_PROPERTY(QString LineEditStatus READ lineEditStatus WRITE setLineEditStatus)
public:
    using CLineEdit::CLineEdit;
    QString lineEditStatus() const { return m_lineEditStatus; }
    void setLineEditStatus(const QString &status) { m_lineEditStatus = status; }

private:
    QString m_lineEditStatus;
};

// The fancy edit is not a CLineEdit: its rules give its whole look, and the
// line edit's hover and focus rules would also reach a subclass.
class CFancyLineEdit : public QLineEdit
{
    Q_OBJECT
public:
    using QLineEdit::QLineEdit;
};

class CTextEdit : public QTextEdit
{
    Q_OBJECT
public:
    using QTextEdit::QTextEdit;
};

// The search field: a plain QLineEdit filling the widget, and the magnifier,
// a QPushButton sitting inside the line edit's right end, so the field's hover
// and focus frame goes round both.
class CSearchLineEdit : public QWidget
{
    Q_OBJECT
public:
    explicit CSearchLineEdit(QWidget *parent = nullptr);
    QLineEdit *lineEdit() const { return m_lineEdit; }
    QPushButton *searchButton() const { return m_searchButton; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QLineEdit *m_lineEdit;
    QPushButton *m_searchButton;
};

} // namespace QuorGUIToolkit
