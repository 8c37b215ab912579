/*
 * Answers what Qt itself knows of a name met in a style sheet: whether it is a sub-control,
 * whether it is a style hint, and which widget class it stands for. The first two are searches
 * through fixed tables. The third goes through a map from class name to meta-object, filled on
 * first use from a table of public classes and from widgets built briefly to reach the private
 * ones. Some table entries depend on the Qt version compiled against, so the same name can get
 * another answer under another Qt.
 */
#include "QtStyleFacts.h"

#include <QtWidgets>

#include <algorithm>
#include <iterator>

namespace QtStyleFacts {

namespace {

// qstylesheetstyle.cpp's knownPseudoElements, the same in Qt 5.15 and 6.4.
const char *const subControls[] = {
    "add-line", "add-page", "branch", "chunk", "close-button", "contexthelp-button", "corner",
    "down-arrow", "down-button", "drop-down", "first", "float-button", "groove", "handle", "icon",
    "indicator", "item", "last", "left-arrow", "left-corner", "maximize-button", "menu-arrow",
    "menu-button", "menu-indicator", "minimize-button", "normal-button", "pane", "right-arrow",
    "right-corner", "scroller", "section", "separator", "shade-button", "sub-line", "sub-page",
    "sys-menu", "tab", "tab-bar", "tear", "tearoff", "text", "tick-mark", "title",
    "unshade-button", "up-arrow", "up-button",
};

// qstylesheetstyle.cpp's knownStyleHints, one list per Qt major: Qt 5.15's,
// and below it what Qt 6.4 reads besides.
const char *const styleHints[] = {
    "activate-on-singleclick", "alignment", "arrow-keys-navigate-into-children", "backward-icon",
    "button-layout", "cd-icon", "combobox-list-mousetracking", "combobox-popup", "computer-icon",
    "desktop-icon", "dialog-apply-icon", "dialog-cancel-icon", "dialog-close-icon",
    "dialog-discard-icon", "dialog-help-icon", "dialog-no-icon", "dialog-ok-icon",
    "dialog-open-icon", "dialog-reset-icon", "dialog-save-icon", "dialog-yes-icon",
    "dialogbuttonbox-buttons-have-icons", "directory-closed-icon", "directory-icon",
    "directory-link-icon", "directory-open-icon", "dither-disable-text", "dockwidget-close-icon",
    "downarrow-icon", "dvd-icon", "etch-disabled-text", "file-icon", "file-link-icon",
    "filedialog-backward-icon", "filedialog-contentsview-icon", "filedialog-detailedview-icon",
    "filedialog-end-icon", "filedialog-infoview-icon", "filedialog-listview-icon",
    "filedialog-new-directory-icon", "filedialog-parent-directory-icon", "filedialog-start-icon",
    "floppy-icon", "forward-icon", "gridline-color", "harddisk-icon", "home-icon", "icon-size",
    "leftarrow-icon", "lineedit-password-character", "lineedit-password-mask-delay",
    "mdi-fill-space-on-maximize", "menu-scrollable", "menubar-altkey-navigation",
    "menubar-separator", "messagebox-critical-icon", "messagebox-information-icon",
    "messagebox-question-icon", "messagebox-text-interaction-flags", "messagebox-warning-icon",
    "mouse-tracking", "network-icon", "opacity", "paint-alternating-row-colors-for-empty-area",
    "rightarrow-icon", "scrollbar-contextmenu", "scrollbar-leftclick-absolute-position",
    "scrollbar-middleclick-absolute-position", "scrollbar-roll-between-buttons",
    "scrollbar-scroll-when-pointer-leaves-control", "scrollview-frame-around-contents",
    "show-decoration-selected", "spinbox-click-autorepeat-rate", "spincontrol-disable-on-bounds",
    "tabbar-elide-mode", "tabbar-prefer-no-arrows", "titlebar-close-icon",
    "titlebar-contexthelp-icon", "titlebar-maximize-icon", "titlebar-menu-icon",
    "titlebar-minimize-icon", "titlebar-normal-icon", "titlebar-shade-icon",
    "titlebar-show-tooltips-on-buttons", "titlebar-unshade-icon", "toolbutton-popup-delay",
    "trash-icon", "uparrow-icon", "widget-animation-duration",
#if QT_VERSION >= QT_VERSION_CHECK(6, 4, 0)
    "lineedit-clear-button-icon",
#endif
};

// Qt 5.15's public widget classes (QtWidgets); Qt 6 has the same less one.
const QMetaObject *const publicWidgetClasses[] = {
    &QWidget::staticMetaObject, &QAbstractButton::staticMetaObject,
    &QAbstractItemView::staticMetaObject, &QAbstractScrollArea::staticMetaObject,
    &QAbstractSlider::staticMetaObject, &QAbstractSpinBox::staticMetaObject,
    &QCalendarWidget::staticMetaObject, &QCheckBox::staticMetaObject,
    &QColorDialog::staticMetaObject, &QColumnView::staticMetaObject, &QComboBox::staticMetaObject,
    &QCommandLinkButton::staticMetaObject, &QDateEdit::staticMetaObject,
    &QDateTimeEdit::staticMetaObject,
#if QT_VERSION < QT_VERSION_CHECK(6, 0, 0)
    &QDesktopWidget::staticMetaObject, // gone in Qt 6
#endif
    &QDial::staticMetaObject,
    &QDialog::staticMetaObject, &QDialogButtonBox::staticMetaObject,
    &QDockWidget::staticMetaObject, &QDoubleSpinBox::staticMetaObject,
    &QErrorMessage::staticMetaObject, &QFileDialog::staticMetaObject,
    &QFocusFrame::staticMetaObject, &QFontComboBox::staticMetaObject,
    &QFontDialog::staticMetaObject, &QFrame::staticMetaObject, &QGraphicsView::staticMetaObject,
    &QGroupBox::staticMetaObject, &QHeaderView::staticMetaObject, &QInputDialog::staticMetaObject,
    &QKeySequenceEdit::staticMetaObject, &QLCDNumber::staticMetaObject, &QLabel::staticMetaObject,
    &QLineEdit::staticMetaObject, &QListView::staticMetaObject, &QListWidget::staticMetaObject,
    &QMainWindow::staticMetaObject, &QMdiArea::staticMetaObject, &QMdiSubWindow::staticMetaObject,
    &QMenu::staticMetaObject, &QMenuBar::staticMetaObject, &QMessageBox::staticMetaObject,
    &QPlainTextEdit::staticMetaObject, &QProgressBar::staticMetaObject,
    &QProgressDialog::staticMetaObject, &QPushButton::staticMetaObject,
    &QRadioButton::staticMetaObject, &QRubberBand::staticMetaObject,
    &QScrollArea::staticMetaObject, &QScrollBar::staticMetaObject, &QSizeGrip::staticMetaObject,
    &QSlider::staticMetaObject, &QSpinBox::staticMetaObject, &QSplashScreen::staticMetaObject,
    &QSplitter::staticMetaObject, &QSplitterHandle::staticMetaObject,
    &QStackedWidget::staticMetaObject, &QStatusBar::staticMetaObject, &QTabBar::staticMetaObject,
    &QTabWidget::staticMetaObject, &QTableView::staticMetaObject, &QTableWidget::staticMetaObject,
    &QTextBrowser::staticMetaObject, &QTextEdit::staticMetaObject, &QTimeEdit::staticMetaObject,
    &QToolBar::staticMetaObject, &QToolBox::staticMetaObject, &QToolButton::staticMetaObject,
    &QTreeView::staticMetaObject, &QTreeWidget::staticMetaObject, &QUndoView::staticMetaObject,
    &QWizard::staticMetaObject, &QWizardPage::staticMetaObject,
};

// Qt's private widget classes that sheets style as parts of a public widget
// (QToolBoxButton, QComboBoxListView, ...), taken from a live instance of
// their owner: Qt exports no meta-object for them.
QVector<const QMetaObject *> privateWidgetClasses()
{
    // The pointers outlive the widgets built below, which are destroyed on return, because the
    // meta-object of a compiled class is static data.
    QVector<const QMetaObject *> classes;
    // metaObject() is virtual, so it yields the real private class even though the part is held
    // through a public base pointer. A part that is not found is left out, and widgetClass() then
    // answers null for its name.
    const auto add = [&](const QObject *part) {
        if (part)
            classes.append(part->metaObject());
    };
    QToolBox toolBox;
    // The tool box creates its button together with an item, so without this page the search below
    // would find nothing. The tool box becomes the page's parent and deletes it.
    toolBox.addItem(new QWidget, QString());
    // Searched for by its public base, since the button's own class is not declared in Qt's public
    // headers.
    add(toolBox.findChild<QAbstractButton *>());
    QComboBox comboBox;
    // The first call to view() builds the popup, so the view has its private container as parent
    // by the time the next line asks for it.
    add(comboBox.view());
    add(comboBox.view()->parentWidget());
    QCalendarWidget calendar;
    add(calendar.findChild<QTableView *>());
    return classes;
}

// N is deduced from the array, so entries can be added to a table, or depend on the Qt version,
// without a count to keep in step.
template <std::size_t N>
bool contains(const char *const (&names)[N], const QString &name, Qt::CaseSensitivity sensitivity)
{
    // Whole names are compared, not prefixes: "tab" and "tab-bar" each need their own entry.
    return std::any_of(std::begin(names), std::end(names), [&](const char *known) {
        return name.compare(QLatin1String(known), sensitivity) == 0;
    });
}

} // namespace

// Takes the bare name, without colons: "Down-Arrow" is found, "::down-arrow" is not.
bool isSubControl(const QString &name)
{
    // QStyleSheetStyle compares pseudo-element names without regard to case.
    return contains(subControls, name, Qt::CaseInsensitive);
}

// Case counts here, unlike in isSubControl: "icon-size" is found and "Icon-Size" is not. False
// means no more than that the name is missing from the hint table; an ordinary property such as
// "color" gets the same answer, so a caller has to recognise those by other means.
bool isStyleHint(const QString &property)
{
    return contains(styleHints, property, Qt::CaseSensitive);
}

// Takes the class name exactly as Qt spells it, with case, and returns null for a name that is not
// in the map, toolkit classes included. The meta-object belongs to Qt and must not be deleted.
const QMetaObject *widgetClass(const QString &name)
{
    // Filled on the first call and kept for the rest of the run. Filling it builds real widgets,
    // so the first call needs a live QApplication and must come from the GUI thread; later calls
    // are plain lookups.
    static const QHash<QString, const QMetaObject *> classes = [] {
        QHash<QString, const QMetaObject *> byName;
        // Keys are taken from the meta-objects themselves, so a class added to the table needs no
        // separately written name.
        for (const QMetaObject *metaObject : publicWidgetClasses)
            byName.insert(QString::fromLatin1(metaObject->className()), metaObject);
        for (const QMetaObject *metaObject : privateWidgetClasses())
            byName.insert(QString::fromLatin1(metaObject->className()), metaObject);
        // The engine matches Qt's tool-tip label (a QLabel) by this name only.
        byName.insert(QStringLiteral("QToolTip"), &QLabel::staticMetaObject);
        // The key and the class's own name can differ: looking up "QToolTip" yields a meta-object
        // whose className() is "QLabel". A caller that reports the name should keep the one it
        // asked with.
        return byName;
    }();
    return classes.value(name);
}

} // namespace QtStyleFacts
