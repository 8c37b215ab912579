// The stand-in toolkit itself: each class's name as the sheets select it and
// the Qt class it stands on. The sheets reach a widget's sub-controls and
// states through that Qt class, so a stand-in moved onto another base changes
// which rules reach it, often without changing a rendered pixel.

#include "QuorGUIToolkit.h"
#include "SkinTestSupport.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QtTest>

Q_DECLARE_METATYPE(const QMetaObject *)

namespace {

struct StandIn
{
    const char *name;
    const QMetaObject *metaObject;
    const char *base;  // the direct superclass, as its meta-object names it
};

#define STAND_IN(name, base) StandIn{#name, &QuorGUIToolkit::name::staticMetaObject, base}

// The record of every stand-in class and its base.
const StandIn standIns[] = {
    // Base widgets
    STAND_IN(CFrame, "QFrame"),
    STAND_IN(CTitleWidget, "QWidget"),
    STAND_IN(CSelectCutNum, "QFrame"),
    STAND_IN(CListWidget, "QListWidget"),
    STAND_IN(CCustomLayoutEdit, "QWidget"),
    // Buttons: none derives from CPushButton.
    STAND_IN(CPushButton, "QPushButton"),
    STAND_IN(CCommandButton, "QPushButton"),
    STAND_IN(CSecondaryButton, "QPushButton"),
    STAND_IN(CIconToolButton, "QToolButton"),
    STAND_IN(CToolPushButton, "QPushButton"),
    STAND_IN(CHyperlinkButton, "QPushButton"),
    // Text entry: the status edits are line edits of the toolkit, the fancy
    // edit is not.
    STAND_IN(CLineEdit, "QLineEdit"),
    STAND_IN(CStatusLineEdit, "QuorGUIToolkit::CLineEdit"),
    STAND_IN(ValidateStatusEdit, "QuorGUIToolkit::CLineEdit"),
    STAND_IN(CFancyLineEdit, "QLineEdit"),
    STAND_IN(CTextEdit, "QTextEdit"),
    STAND_IN(CSearchLineEdit, "QWidget"),
    // Drop-down lists, combo boxes, spin boxes, date and time editors
    STAND_IN(CListView, "QListView"),
    STAND_IN(C3ListView, "QListView"),
    STAND_IN(CComboBox, "QComboBox"),
    STAND_IN(CPathComboBox, "QComboBox"),
    STAND_IN(CStatusPathComboBox, "QuorGUIToolkit::CPathComboBox"),
    STAND_IN(C3ComboBox, "QComboBox"),
    STAND_IN(C3PathComboBox, "QComboBox"),
    STAND_IN(CScheduleComBoBox, "QComboBox"),
    STAND_IN(CSpinBox, "QSpinBox"),
    STAND_IN(CDoubleSpinBox, "QDoubleSpinBox"),
    STAND_IN(CDateEdit, "QDateEdit"),
    STAND_IN(CTimeEdit, "QTimeEdit"),
    STAND_IN(CDateTimeEdit, "QDateTimeEdit"),
    STAND_IN(CYearMonthDayEdit, "QDateEdit"),
    STAND_IN(C3TimeEdit, "QTimeEdit"),
    // Calendars and time pickers: frames, so that their own rules paint
    // their surfaces; the day grid is an item view.
    STAND_IN(CCalendarView, "QTableView"),
    STAND_IN(CCalendarWidget, "QFrame"),
    STAND_IN(CBeginEndCalendarWidget, "QFrame"),
    STAND_IN(CCalendarTimeWidget, "QFrame"),
    STAND_IN(CHourTimeEditPopup, "QFrame"),
    STAND_IN(CMinuteTimeEditPopup, "QFrame"),
    // Check boxes and switches
    STAND_IN(CCheckBox, "QCheckBox"),
    STAND_IN(CSwitchBox, "QCheckBox"),
    STAND_IN(CMiddleSwitchBox, "QCheckBox"),
    // Item views
    STAND_IN(CAbstractItemView, "QTreeView"),
    STAND_IN(CHeaderView, "QHeaderView"),
    // The views are item-view bases, so the base's rules reach them; the
    // tree-table view is a tree view, so the tree view's reach it too.
    STAND_IN(CTreeView, "QuorGUIToolkit::CAbstractItemView"),
    STAND_IN(CTableView, "QuorGUIToolkit::CAbstractItemView"),
    STAND_IN(CTreeTableView, "QuorGUIToolkit::CTreeView"),
    STAND_IN(CHeaderShowWidget, "QWidget"),
    STAND_IN(CBlankPage, "QWidget"),
    // Menus, tool tips, menu bar; checkable actions are a menu's items.
    STAND_IN(CMenu, "QMenu"),
    STAND_IN(CMenuBar, "QMenuBar"),
    STAND_IN(CScrollBar, "QScrollBar"),
    STAND_IN(CToolLabel, "QLabel"),
    STAND_IN(CAction, "QMenu"),
    STAND_IN(CActionwithRightIcon, "QWidget"),
    // Dialogs
    STAND_IN(CTitleLabel, "QLabel"),
    STAND_IN(CBaseDialog, "QDialog"),
    STAND_IN(CBaseDialogWithBottom, "QuorGUIToolkit::CBaseDialog"),
    STAND_IN(CChaseDialog, "QDialog"),
    STAND_IN(CWarningDlg, "QuorGUIToolkit::CBaseDialogWithBottom"),
    STAND_IN(CInformationDlg, "QDialog"),
    STAND_IN(CRightBottomInformationDlg, "QDialog"),
    STAND_IN(CPrintCaptureDialog, "QuorGUIToolkit::CBaseDialogWithBottom"),
    STAND_IN(TipDialog, "QDialog"),
    STAND_IN(TipDialogWithoutButton, "QDialog"),
    STAND_IN(ProgressDialogWithClose, "QDialog"),
    // Scroll areas, progress bars, the complex scroll bars (not simple
    // CScrollBars, whose rules would reach them) and the play-window tool bar
    STAND_IN(CScrollArea, "QScrollArea"),
    STAND_IN(CProgressBar, "QProgressBar"),
    STAND_IN(CComplexHorScrollBar, "QScrollBar"),
    STAND_IN(CComplexVerScrollBar, "QScrollBar"),
    STAND_IN(CPlayWndToolBar, "QWidget"),
    // Tabs and tool boxes: the custom tool box lays out its own tab buttons,
    // which Qt's tool box cannot take.
    STAND_IN(CTabBar, "QTabBar"),
    STAND_IN(CTabWidget, "QTabWidget"),
    STAND_IN(CTabView, "QWidget"),
    STAND_IN(CToolBox, "QToolBox"),
    STAND_IN(CToolBoxButton, "QAbstractButton"),
    STAND_IN(CCustomToolBox, "QFrame"),
    // Sliders and volume controls
    STAND_IN(CSlider, "QSlider"),
    STAND_IN(CVolumeWidget, "QWidget"),
    STAND_IN(CVolumeButton, "QToolButton"),
    // Time slider: the chart views paint themselves; the move keys are not
    // the toolkit's push buttons, the filter and zoom push buttons are.
    STAND_IN(CDelayButton, "QPushButton"),
    STAND_IN(CToolButton, "QToolButton"),
    STAND_IN(CSingleChartView, "QWidget"),
    STAND_IN(CTimeSliderFilterPopup, "QFrame"),
    STAND_IN(CMultiChartView, "QWidget"),
    // Schedule editor: the frames are frames; the recording-type choice is a
    // radio button; the day's scene is a graphics view. Paged table.
    STAND_IN(CGraphicsView, "QGraphicsView"),
    STAND_IN(DayPlanView, "QuorGUIToolkit::CGraphicsView"),
    STAND_IN(ScheduleFrame, "QFrame"),
    STAND_IN(ScheduleDayPlanFrame, "QFrame"),
    STAND_IN(CRadioEditComb, "QRadioButton"),
    STAND_IN(DaySelectFrame, "QFrame"),
    STAND_IN(ScheduleWidget, "QWidget"),
    STAND_IN(CMultiPageTableView, "QWidget"),
};

#undef STAND_IN

// Every class the toolkit's headers declare in its namespace with a base.
QStringList declaredClasses()
{
    const QDir toolkit(SkinTest::sourceDir() + QStringLiteral("/toolkit"));
    const QRegularExpression declaration(QStringLiteral("^class\\s+(\\w+)\\s*:\\s*public\\s"),
                                         QRegularExpression::MultilineOption);
    QStringList names;
    for (const QString &file : toolkit.entryList({QStringLiteral("*.h")}, QDir::Files)) {
        QFile header(toolkit.filePath(file));
        if (!header.open(QIODevice::ReadOnly))
            continue;
        const QString text = QString::fromUtf8(header.readAll());
        if (!text.contains(QLatin1String("namespace QuorGUIToolkit {")))
            continue;
        for (auto match = declaration.globalMatch(text); match.hasNext();)
            names.append(match.next().captured(1));
    }
    return names;
}

} // namespace

class Toolkit : public QObject
{
    Q_OBJECT

private slots:
    void standInBase_data()
    {
        QTest::addColumn<const QMetaObject *>("metaObject");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("base");
        for (const StandIn &standIn : standIns)
            QTest::newRow(standIn.name) << standIn.metaObject << QString::fromLatin1(standIn.name)
                                        << QString::fromLatin1(standIn.base);
    }

    // The sheets select "QuorGUIToolkit--<Name>": the meta-object must carry
    // the namespaced name (a class without its own Q_OBJECT would answer with
    // its base's name and match none of its rules).
    void standInBase()
    {
        QFETCH(const QMetaObject *, metaObject);
        QFETCH(QString, name);
        QFETCH(QString, base);
        QCOMPARE(QString::fromLatin1(metaObject->className()), QStringLiteral("QuorGUIToolkit::") + name);
        QVERIFY(metaObject->superClass());
        QCOMPARE(QString::fromLatin1(metaObject->superClass()->className()), base);
    }

    // A class added to the toolkit is added to the record above.
    void everyDeclaredClassIsRecorded()
    {
        QSet<QString> recorded;
        for (const StandIn &standIn : standIns)
            recorded.insert(QString::fromLatin1(standIn.name));
        const QStringList declared = declaredClasses();
        QVERIFY2(declared.size() >= int(std::size(standIns)), "the toolkit's headers were not read");
        QStringList missing;
        for (const QString &name : declared)
            if (!recorded.contains(name))
                missing.append(name);
        QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("not recorded: ") + missing.join(QStringLiteral(", "))));
    }
};

QTEST_MAIN(Toolkit)
#include "tst_toolkit.moc"
