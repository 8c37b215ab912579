// The dialogs rendered under the skin: bottom-bar and tip buttons by state,
// close buttons, labels, panels and the information windows, with the
// precedence cases between the dialog rules and the button rules.

#include "QuorGUIToolkit.h"
#include "SheetRules.h"
#include "SkinHost.h"
#include "SkinTestSupport.h"
#include "WidgetStates.h"

#include <QLayout>
#include <QMovie>
#include <QPainter>
#include <QSvgRenderer>
#include <QtTest>

using namespace QuorGUIToolkit;
using SkinTest::pixel;

namespace {

// Expected surface of the base dialogs. It is the opaque under-layer when translucent colours are
// composited, and the fallback colour behind their close button.
const QColor panel(0x31, 0x37, 0x42);
// Surface expected behind the close buttons of the two tip dialogs.
const QColor dark(0x19, 0x1C, 0x1F);
// Ends with a slash, so a bare file name such as "Loading.gif" can be appended directly.
const QString dialogPictures = QStringLiteral(":/QuorGUIToolkit/Dialog/Images/Dialog/");

// The order of arguments matters: `top` carries the alpha and `under` is what shows through it.
// Nested layers are built from the bottom up, each result serving as the next `under`.
QColor over(const QColor &top, const QColor &under)
{
    return SkinTest::composite(top, under);
}

// Shows `dialog` as a widget inside a backdrop window, like a page of the
// host would, and returns the window's picture.
QImage renderDialog(QDialog *dialog, const QSize &size)
{
    // Qt::Widget takes away the dialog's top-level window flag; with that flag it would open as a
    // window of its own instead of lying inside the backdrop.
    dialog->setWindowFlags(Qt::Widget);
    // A fixed size keeps a layout or size hint from changing the geometry, so the tests can sample
    // at literal coordinates.
    dialog->setFixedSize(size);
    return SkinTest::render(dialog);
}

// Cuts a child's rectangle out of the dialog's picture. `image` must have the dialog's top left as
// its origin, and the dialog must already be laid out, so the tests call this only after
// rendering. Positions are in widget units while copy() counts pixels, so the two have to
// coincide.
QImage part(const QImage &image, QWidget *dialog, QWidget *child)
{
    return image.copy(QRect(child->mapTo(dialog, QPoint()), child->size()));
}

// Applies "hover", "focus", "pressed" and "disabled" (joined by "+").
void applyStates(QAbstractButton *button, const QString &states, bool *focus)
{
    *focus = false;
    // Skipping empty parts makes "" mean the normal state: the loop body does not run.
    // "pressed+hover" applies pressed first, then hover.
    for (const QString &state : states.split(QLatin1Char('+'), Qt::SkipEmptyParts)) {
        // Focus is only reported to the caller, because it needs a different way of rendering and
        // not just a change to the button.
        if (state == QLatin1String("focus"))
            *focus = true;
        else if (state == QLatin1String("checked")) {
            // setChecked() has no effect on a button that is not checkable, so this has to come
            // first.
            button->setCheckable(true);
            button->setChecked(true);
        } else
            WidgetStates::applyState(button, state);
    }
}

// The picture of `button` inside `dialog` in the given states.
QImage renderButton(QDialog *dialog, const QSize &size, QAbstractButton *button, const QString &states)
{
    bool focus = false;
    applyStates(button, states, &focus);
    dialog->setWindowFlags(Qt::Widget);
    dialog->setFixedSize(size);
    // The focused path returns what renderFocused() gives for the button itself, so it is not cut
    // out with part(). Both paths must yield the button's picture, since callers sample relative
    // to its width and height.
    if (focus)
        return SkinTest::renderFocused(button);
    return part(SkinTest::render(dialog), dialog, button);
}

} // namespace

// Dialog.qss rule by rule, as its table gives it: "selector, selector |
// property: value; ...", one rule a line (45 rules).
const char *const dialogSheetRules = R"rules(
QuorGUIToolkit--CBaseDialog QWidget#m_pNoBottomWidget | background-color: #313742; opacity: 245; border: 1px solid #000000
QuorGUIToolkit--CBaseDialog QLabel | color: #D9EAFF
QuorGUIToolkit--CBaseDialog QLabel:disabled | color: #666666
QuorGUIToolkit--CBaseDialogWithBottom QPushButton#m_pConfirmBtn, QuorGUIToolkit--CBaseDialogWithBottom QPushButton#m_pLeftBtn | background-color: #078DF5
QuorGUIToolkit--CBaseDialogWithBottom QPushButton#m_pConfirmBtn:hover, QuorGUIToolkit--CBaseDialogWithBottom QPushButton#m_pLeftBtn:hover | background-color: #38A3F7
QuorGUIToolkit--CBaseDialogWithBottom QPushButton#m_pConfirmBtn:pressed, QuorGUIToolkit--CBaseDialogWithBottom QPushButton#m_pLeftBtn:pressed | background-color: #067EDC
QuorGUIToolkit--CBaseDialogWithBottom QPushButton#m_pCancelBtn | background-color: #5E6A7A
QuorGUIToolkit--CBaseDialogWithBottom QPushButton#m_pCancelBtn:hover | background-color: #7E8794
QuorGUIToolkit--CBaseDialogWithBottom QPushButton#m_pCancelBtn:pressed | background-color: #545F6E
QuorGUIToolkit--CBaseDialogWithBottom QWidget#m_pWithBottomWidget | background-color: #313742; opacity: 245; border: 1px solid #000000
QuorGUIToolkit--CBaseDialog QuorGUIToolkit--CTitleWidget | min-height: 32px; max-height: 32px
QuorGUIToolkit--CBaseDialog QuorGUIToolkit--CTitleLabel | border: none; color: #D9EAFF; font-size: 16px; font-weight: bold
QuorGUIToolkit--CChaseDialog | background: rgba(0,0,0,178); border-radius: 2px
QuorGUIToolkit--CBaseDialog QToolButton#m_pDialogCloseBtn | border: none; background: transparent; background-image: url(:/QuorGUIToolkit/Dialog/Images/Dialog/Clear.svg)
QuorGUIToolkit--CBaseDialog QToolButton#m_pDialogCloseBtn:hover | background-color: #2F3540
QuorGUIToolkit--CBaseDialog QToolButton#m_pDialogCloseBtn:checked, QuorGUIToolkit--CBaseDialog QToolButton#m_pDialogCloseBtn:pressed | background-color: rgba(0, 0, 0, 50%)
QuorGUIToolkit--CWarningDlg QWidget#scrollAreaWidgetContents | background-color: transparent
QuorGUIToolkit--CWarningDlg QLabel#m_pInfoLabel | border: none; color: #E6E6E6; font-size: 12px
QuorGUIToolkit--CInformationDlg#CUiSnapshotInfoWnd, QuorGUIToolkit--CRightBottomInformationDlg#CUiRightBottomInfoWnd | background-color: #191C1F; border: 1px solid #4D4D4D
QuorGUIToolkit--CInformationDlg QLabel#m_pLabelPage, QuorGUIToolkit--CRightBottomInformationDlg QLabel#m_pLabelPage | color: rgb(255, 255, 255)
QuorGUIToolkit--CInformationDlg QTextBrowser#m_pLabelPath, QuorGUIToolkit--CRightBottomInformationDlg QTextBrowser#m_pLabelPath | background-color: #191C1F; color: rgb(255, 255, 255); font-size: 12px
QuorGUIToolkit--CInformationDlg#CUiSnapshotInfoWnd QWidget#widget, QuorGUIToolkit--CRightBottomInformationDlg#CUiRightBottomInfoWnd QWidget#widget | background-color: #272a2d
QuorGUIToolkit--CInformationDlg#CUiSnapshotInfoWnd QPushButton#pOpenFolder | border: none; font-family: MicrosoftYaHei; color: #2196F3
QuorGUIToolkit--CInformationDlg#CUiSnapshotInfoWnd QPushButton#pHomePageBtn, QuorGUIToolkit--CInformationDlg#CUiSnapshotInfoWnd QPushButton#pLastPageBtn, QuorGUIToolkit--CInformationDlg#CUiSnapshotInfoWnd QPushButton#pNextBtn, QuorGUIToolkit--CInformationDlg#CUiSnapshotInfoWnd QPushButton#pPreviousBtn, QuorGUIToolkit--CRightBottomInformationDlg#CUiRightBottomInfoWnd QPushButton#pHomePageBtn, QuorGUIToolkit--CRightBottomInformationDlg#CUiRightBottomInfoWnd QPushButton#pLastPageBtn, QuorGUIToolkit--CRightBottomInformationDlg#CUiRightBottomInfoWnd QPushButton#pNextBtn, QuorGUIToolkit--CRightBottomInformationDlg#CUiRightBottomInfoWnd QPushButton#pPreviousBtn | border: none
QuorGUIToolkit--CInformationDlg QLabel#m_pLabelPic, QuorGUIToolkit--CRightBottomInformationDlg QLabel#m_pLabelPic | background-color: rgb(0, 0, 0)
QuorGUIToolkit--CInformationDlg QCheckBox#m_pChkPSWTipHide | background-color: rgb(15, 15, 15); color: rgb(255, 255, 255)
QuorGUIToolkit--CPrintCaptureDialog QTextEdit#m_pTextEdit | border: none; background-color: rgb(25, 28, 31)
QuorGUIToolkit--TipDialog | background-color: #191C1F; opacity: 0.96
QuorGUIToolkit--TipDialog QFrame#frame | border: 1px solid #4D4D4D
QuorGUIToolkit--TipDialog QLabel#tittleLabel | border: none; color: #ffffff; font-size: 14px; font-weight: bold
QuorGUIToolkit--TipDialog QLabel#textLabel | border: none; color: #E6E6E6; font-size: 12px
QuorGUIToolkit--TipDialog QPushButton#closeBtn | border: none; background: transparent; background-image: url(:/QuorGUIToolkit/Dialog/Images/Dialog/Clear.svg)
QuorGUIToolkit--TipDialog QPushButton#okBtn | background: #f5252c; border-radius: 2px; color: #ffffff; font-size: 14px; font-weight: bold
QuorGUIToolkit--TipDialog QPushButton#okBtn:hover | background: #f75056
QuorGUIToolkit--TipDialog QPushButton#okBtn:pressed | background: #dc2127
QuorGUIToolkit--TipDialog QPushButton#cancelBtn | color: #ffffff; font-size: 14px; background: #191C1F; border: 1px solid #999999; border-radius: 2px; font-weight: bold
QuorGUIToolkit--TipDialog QPushButton#cancelBtn:hover | background: #999999
QuorGUIToolkit--TipDialog QPushButton#cancelBtn:pressed | background: #808080
QuorGUIToolkit--TipDialogWithoutButton | background-color: #191C1F; opacity: 0.96
QuorGUIToolkit--TipDialogWithoutButton QLabel#m_textLabel | border: none; color: #E6E6E6; font-size: 12px
QuorGUIToolkit--TipDialogWithoutButton QPushButton#m_closeBtn | border: none; background: transparent; background-image: url(:/QuorGUIToolkit/Dialog/Images/Dialog/Clear.svg)
QuorGUIToolkit--ProgressDialogWithClose | color: #ffffff; font-size: 12px; background-color: rgba(0,0,0,0.70)
QuorGUIToolkit--ProgressDialogWithClose QToolButton#m_pCloseBtn | border: none; background: transparent; background: url(:/QuorGUIToolkit/Dialog/Images/Dialog/Clear.svg)
QuorGUIToolkit--ProgressDialogWithClose QProgressBar#m_pProgressBar | border-radius: 4px; background: rgba(255, 255, 255, 0.24)
QuorGUIToolkit--ProgressDialogWithClose QProgressBar::chunk | border-radius: 4px; background-color: #4390FA
)rules";

class Dialogs : public QObject
{
    Q_OBJECT

private slots:
    // Each sheet holds the rules of its table in their order (a font
    // family's own quotation marks aside, as the tables drop them).
    void sheetRulesAsTabled_data()
    {
        QTest::addColumn<QString>("sheet");
        QTest::addColumn<QString>("table");
        QTest::newRow("Dialog.qss") << QStringLiteral("Dialog.qss") << QString::fromLatin1(dialogSheetRules);
    }

    void sheetRulesAsTabled()
    {
        QFETCH(QString, sheet);
        QFETCH(QString, table);
        SKIN_COMPARE_RULES(SkinTest::withFontFamiliesUnquoted(SkinTest::sheetRules(SkinHost::readSheet(sheet))),
                           SkinTest::ruleTable(table));
    }

    void initTestCase()
    {
        SkinTest::installTextColourRecorder();
        SkinTest::applySkin();
    }

    void bottomButtons_data()
    {
        // Column names and types must match the QFETCH calls in bottomButtons(), and the values of
        // each row must follow the column order.
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("states");
        QTest::addColumn<QColor>("background");
        const QColor blue = SkinColour::primaryBlue, blueHover("#38A3F7"), bluePressed("#067EDC");
        const QColor slate("#5E6A7A"), slateHover("#7E8794"), slatePressed("#545F6E");
        // Both names get the same six rows, so the two buttons must look alike in every state
        // tested.
        for (const char *button : {"m_pConfirmBtn", "m_pLeftBtn"}) {
            QTest::addRow("%s normal", button) << button << "" << blue;
            QTest::addRow("%s hover", button) << button << "hover" << blueHover;
            QTest::addRow("%s pressed", button) << button << "pressed" << bluePressed;
            // Both rules match; the later pressed rule wins.
            QTest::addRow("%s pressed+hover", button) << button << "pressed+hover" << bluePressed;
            // The dialog rule outranks the command button's focus rule.
            QTest::addRow("%s focus", button) << button << "focus" << blue;
            // Disabled expects the normal colour: these buttons have no separate disabled face.
            QTest::addRow("%s disabled", button) << button << "disabled" << blue;
        }
        QTest::newRow("m_pCancelBtn normal") << "m_pCancelBtn" << "" << slate;
        QTest::newRow("m_pCancelBtn hover") << "m_pCancelBtn" << "hover" << slateHover;
        QTest::newRow("m_pCancelBtn pressed") << "m_pCancelBtn" << "pressed" << slatePressed;
        QTest::newRow("m_pCancelBtn pressed+hover") << "m_pCancelBtn" << "pressed+hover" << slatePressed;
        QTest::newRow("m_pCancelBtn focus") << "m_pCancelBtn" << "focus" << slate;
        // As with the blue buttons, neither focus nor disabling changes the slate face.
        QTest::newRow("m_pCancelBtn disabled") << "m_pCancelBtn" << "disabled" << slate;
    }

    void bottomButtons()
    {
        QFETCH(QString, button);
        QFETCH(QString, states);
        QFETCH(QColor, background);
        CBaseDialogWithBottom dialog;
        // Looked up by object name, which is also what the table's first column holds. The check
        // below stops a renamed button from being dereferenced as null.
        auto *target = dialog.findChild<QPushButton *>(button);
        QVERIFY(target);
        const QImage image = renderButton(&dialog, QSize(320, 140), target, states);
        // Two samples near the edges, 4 px from the right at mid height and 3 px below the top at
        // mid width, keep away from a caption in the middle.
        SKIN_COMPARE_COLOUR(pixel(image, image.width() - 4, image.height() / 2), background);
        SKIN_COMPARE_COLOUR(pixel(image, image.width() / 2, 3), background);
    }

    void closeButtons_data()
    {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QString>("states");
        QTest::addColumn<QColor>("behind");  // invalid: the dialog's surface
        const QColor hover("#2F3540");
        // The panel darkened by about half: alpha 128 leaves 127/255 of it, so (49, 55, 66)
        // becomes roughly (24, 27, 33).
        const QColor halfBlack = over(QColor(0, 0, 0, 128), panel);
        // The invalid colour tells closeButtons() to use the dialog's own surface, which it knows
        // only after creating the dialog.
        QTest::newRow("base normal") << "CBaseDialog" << "" << QColor();
        QTest::newRow("base hover") << "CBaseDialog" << "hover" << hover;
        QTest::newRow("base pressed") << "CBaseDialog" << "pressed" << halfBlack;
        QTest::newRow("base pressed+hover") << "CBaseDialog" << "pressed+hover" << halfBlack;
        QTest::newRow("base checked") << "CBaseDialog" << "checked" << halfBlack;
        // Nine rows, three dialogs by three states, all expecting the plain surface. They show
        // that the hover and pressed looks do not leak from the base dialog's button. The empty
        // state is printed as "normal" in the row name.
        for (const char *dialog : {"TipDialog", "TipDialogWithoutButton", "ProgressDialogWithClose"})
            for (const char *states : {"", "hover", "pressed"})
                QTest::addRow("%s %s", dialog, *states ? states : "normal") << dialog << states << QColor();
    }

    // Every close button draws Clear.svg at its natural size at its top
    // left; only the base dialog's has hover, pressed and checked looks.
    void closeButtons()
    {
        QFETCH(QString, dialog);
        QFETCH(QString, states);
        QFETCH(QColor, behind);
        QScopedPointer<QDialog> window;
        QAbstractButton *button = nullptr;
        QColor surface;
        if (dialog == QLatin1String("CBaseDialog")) {
            auto *base = new CBaseDialog;
            button = base->closeButton();
            window.reset(base);
            surface = panel;
        } else if (dialog == QLatin1String("TipDialog")) {
            auto *tip = new TipDialog;
            button = tip->closeButton();
            window.reset(tip);
            surface = dark;
        } else if (dialog == QLatin1String("TipDialogWithoutButton")) {
            auto *tip = new TipDialogWithoutButton;
            button = tip->closeButton();
            window.reset(tip);
            surface = dark;
        } else {
            auto *progress = new ProgressDialogWithClose;
            button = progress->closeButton();
            window.reset(progress);
            surface = over(QColor(0, 0, 0, 179), SkinTest::backdrop);
        }
        const QImage image = renderButton(window.data(), QSize(280, 130), button, states);
        QCOMPARE(image.size(), QSize(24, 24));
        const QColor expected = behind.isValid() ? behind : surface;
        // Clear.svg as its row gives it, over the expected background: a thin
        // #B3B3B3 cross from (6, 6) to (18, 18) with round ends, so lit from
        // about 5.5 to 18.5, symmetric about the middle, clear in the corners.
        SKIN_COMPARE_COLOUR_WITHIN(pixel(image, 0, 0), expected, 2);
        SKIN_COMPARE_COLOUR_WITHIN(pixel(image, 23, 23), expected, 2);
        QRect cross;
        for (int y = 0; y < 24; ++y)
            for (int x = 0; x < 24; ++x)
                if (pixel(image, x, y).lightness() > expected.lightness() + 40)
                    cross |= QRect(x, y, 1, 1);
        QVERIFY2(qAbs(cross.left() - 5) <= 1 && qAbs(cross.top() - 5) <= 1 && qAbs(cross.right() - 18) <= 1
                     && qAbs(cross.bottom() - 18) <= 1,
                 qPrintable(QStringLiteral("cross at (%1, %2)-(%3, %4) over %5").arg(cross.left()).arg(cross.top())
                                .arg(cross.right()).arg(cross.bottom()).arg(SkinTest::describe(expected))));
        SKIN_COMPARE_COLOUR_WITHIN(pixel(image, 12, 12), QColor(0xB3, 0xB3, 0xB3), 24);
        for (int y = 0; y < 24; ++y)
            for (int x = 0; x < 24; ++x)
                QVERIFY2(SkinTest::near(pixel(image, x, y), pixel(image, 23 - x, y), 24),
                         qPrintable(QStringLiteral("cross not symmetric at (%1, %2)").arg(x).arg(y)));
    }

    void tipButtons_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("states");
        QTest::addColumn<QColor>("background");
        const char *names[] = {"okBtn", "cancelBtn"};
        // Rows follow the order of `names`, and the columns are normal, hover and pressed. Both
        // arrays must be changed together, along with the loop's limit of 2.
        const QColor colours[][3] = {{SkinColour::accent, SkinColour::accentHover, SkinColour::accentPressed},
                                     {QColor("#191C1F"), QColor("#999999"), QColor("#808080")}};
        for (int i = 0; i < 2; ++i) {
            QTest::addRow("%s normal", names[i]) << names[i] << "" << colours[i][0];
            QTest::addRow("%s hover", names[i]) << names[i] << "hover" << colours[i][1];
            QTest::addRow("%s pressed", names[i]) << names[i] << "pressed" << colours[i][2];
            // Reuses the pressed column: with both states set, pressed must win over hover.
            QTest::addRow("%s pressed+hover", names[i]) << names[i] << "pressed+hover" << colours[i][2];
        }
    }

    // Red OK and dark cancel buttons with 14 px bold white text; the cancel
    // button's 1 px #999999 border stays in every state, and merges with its
    // face on hover.
    void tipButtons()
    {
        QFETCH(QString, button);
        QFETCH(QString, states);
        QFETCH(QColor, background);
        TipDialog dialog;
        auto *target = dialog.findChild<QPushButton *>(button);
        QVERIFY(target);
        target->setText(QStringLiteral("WWWW"));
        SkinTest::clearTextColours();
        const QImage image = renderButton(&dialog, QSize(300, 140), target, states);
        SKIN_COMPARE_COLOUR(pixel(image, image.width() - 4, image.height() / 2), background);
        // The colour the engine drew the label in, exactly.
        const QColor drawn = SkinTest::lastTextColour(QStringLiteral("WWWW"));
        QVERIFY2(drawn == QColor(255, 255, 255), qPrintable(QStringLiteral("the label is drawn in %1, not white")
                                                                .arg(drawn.name(QColor::HexArgb).toUpper())));
        QVERIFY2(SkinTest::countNear(image, QColor(255, 255, 255), 8) >= 10, "no white text");
        QCOMPARE(target->font().pixelSize(), 14);
        QVERIFY(target->font().bold());
        if (button == QLatin1String("cancelBtn")) {
            SKIN_COMPARE_COLOUR(pixel(image, 0, image.height() / 2), QColor("#999999"));
            SKIN_COMPARE_COLOUR(pixel(image, image.width() / 2, image.height() - 1), QColor("#999999"));
        }
    }

    // Labels in a base dialog are #D9EAFF, disabled ones #666666; the title
    // label 16 px bold in the same colour, in a 32 px title widget; the
    // warning dialog's message label keeps its own #E6E6E6 at 12 px.
    void labels()
    {
        CWarningDlg dialog;
        dialog.setTitle(QStringLiteral("WWWW"));
        dialog.infoLabel()->setText(QStringLiteral("WWWW WWWW"));
        // The content area is the parent and deletes both labels with the dialog. They must also
        // join its layout before rendering, or they would have no proper place to be cut from.
        auto *plain = new QLabel(QStringLiteral("WWWW"), dialog.contentArea());
        auto *disabled = new QLabel(QStringLiteral("WWWW"), dialog.contentArea());
        disabled->setEnabled(false);
        dialog.contentArea()->layout()->addWidget(plain);
        dialog.contentArea()->layout()->addWidget(disabled);
        const QImage image = renderDialog(&dialog, QSize(320, 220));

        // True when at least 8 pixels of the widget lie within 6 of the colour. The low count
        // allows for thin, smoothed glyphs.
        auto textIn = [&](QWidget *widget, const QColor &colour) {
            return SkinTest::countNear(part(image, &dialog, widget), colour, 6) >= 8;
        };
        QVERIFY2(textIn(plain, QColor("#D9EAFF")), "label not #D9EAFF");
        QVERIFY2(textIn(disabled, QColor("#666666")), "disabled label not #666666");
        QVERIFY2(textIn(dialog.titleLabel(), QColor("#D9EAFF")), "title not #D9EAFF");
        QVERIFY2(textIn(dialog.infoLabel(), QColor("#E6E6E6")), "message not #E6E6E6");
        // Rules out the general label colour. #D9EAFF and #E6E6E6 differ by 13 in red and 25 in
        // blue, so a tolerance of 6 keeps them apart.
        QVERIFY(!textIn(dialog.infoLabel(), QColor("#D9EAFF")));
        QCOMPARE(dialog.titleLabel()->font().pixelSize(), 16);
        QVERIFY(dialog.titleLabel()->font().bold());
        QCOMPARE(dialog.infoLabel()->font().pixelSize(), 12);
        QCOMPARE(dialog.titleWidget()->height(), 32);
        // The scroll area's contents let the panel show through.
        SKIN_COMPARE_COLOUR(pixel(part(image, &dialog, dialog.scrollArea()), 2, 2), panel);
    }

    void panels_data()
    {
        QTest::addColumn<bool>("withBottom");
        QTest::newRow("no bottom") << false;
        QTest::newRow("with bottom") << true;
    }

    // Both base dialogs: the #313742 panel inside a 1 px black border.
    void panels()
    {
        QFETCH(bool, withBottom);
        // Both classes are held through CBaseDialog, so the same checks serve either one.
        QScopedPointer<CBaseDialog> dialog(withBottom ? new CBaseDialogWithBottom : new CBaseDialog);
        // The panel's object name depends on the variant, so this confirms that the right one was
        // built before its colours are measured.
        QCOMPARE(dialog->panel()->objectName(),
                 withBottom ? QStringLiteral("m_pWithBottomWidget") : QStringLiteral("m_pNoBottomWidget"));
        const QImage image = renderDialog(dialog.data(), QSize(260, 140));
        // In a 260 x 140 picture, x = 0 and y = 139 are the outermost column and row. The panel
        // colour is then expected at x = 1, which limits the left border to exactly 1 px.
        SKIN_COMPARE_COLOUR(pixel(image, 0, 70), QColor(0, 0, 0));
        SKIN_COMPARE_COLOUR(pixel(image, 130, 139), QColor(0, 0, 0));
        SKIN_COMPARE_COLOUR(pixel(image, 1, 70), panel);
        SKIN_COMPARE_COLOUR(pixel(image, 130, 60), panel);
    }

    // Translucent black with 2 px rounded corners.
    void chaseDialog()
    {
        CChaseDialog dialog;
        const QImage image = renderDialog(&dialog, QSize(248, 248));
        // Alpha 178 here, against 179 for the progress dialog. The values are one step apart and
        // not interchangeable by name.
        const QColor face = over(QColor(0, 0, 0, 178), SkinTest::backdrop);
        SKIN_COMPARE_COLOUR(pixel(image, 4, 124), face);
        SKIN_COMPARE_COLOUR(pixel(image, 124, 1), face);
        // The corner pixel must not have the full face colour; square corners would fail here. The
        // sample at y = 1 above stays valid because it lies at mid width, far from the rounding.
        QVERIFY(!SkinTest::near(pixel(image, 0, 0), face, 1));
    }

    // The chase dialog's label plays the wait indicator while it is shown,
    // from its first frame each time.
    void chaseAnimation()
    {
        QWidget window;
        auto *dialog = new CChaseDialog(&window);
        QMovie *movie = dialog->movieLabel()->movie();
        QVERIFY(movie);
        QCOMPARE(movie->fileName(), dialogPictures + QStringLiteral("Loading.gif"));
        QVERIFY(movie->isValid());
        QCOMPARE(movie->frameCount(), 8);
        // Constructing the dialog must not start the movie; showing it does.
        QCOMPARE(movie->state(), QMovie::NotRunning);
        // Rendering shows the dialog, and that is what sets the movie running for the next check.
        const QImage image = renderDialog(dialog, QSize(248, 248));
        QCOMPARE(movie->state(), QMovie::Running);
        // The brightest disc, about 1020 pixels, shows on the dialog.
        QVERIFY2(SkinTest::countNear(image, QColor("#F2F2F2"), 2) >= 900, "no disc of the wait indicator shows");
        // Lets the event loop run until the movie's timer has advanced. Without leaving frame 0
        // first, the restart check at the end would prove nothing.
        QTRY_VERIFY(movie->currentFrameNumber() > 0);
        dialog->hide();
        QCOMPARE(movie->state(), QMovie::NotRunning);
        dialog->show();
        QCOMPARE(movie->state(), QMovie::Running);
        // Checked straight after show(), with no event processing between, so the first frame must
        // still be the current one.
        QCOMPARE(movie->currentFrameNumber(), 0);
    }

    void pageButtons_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("picture");
        QTest::addColumn<QString>("disabledPicture");
        QTest::addColumn<QString>("pageBarPicture");
        // The first two pictures are full file names, but the last is only a stem: pageButtons()
        // turns "Page_01home" into "Page_01home.svg" when enabled and "Page_01home_dis.svg" when
        // disabled.
        QTest::newRow("first") << "pHomePageBtn" << "HomePage.png" << "HomePageDisabled.png" << "Page_01home";
        QTest::newRow("previous") << "pPreviousBtn" << "PreviousPage.png" << "PreviousPageDisabled.png" << "Page_02prev";
        QTest::newRow("next") << "pNextBtn" << "NextPage.png" << "NextPageDisabled.png" << "Page_03next";
        QTest::newRow("last") << "pLastPageBtn" << "LastPage.png" << "LastPageDisabled.png" << "Page_04end";
    }

    // The page buttons show their arrows, and their disabled arrows when
    // disabled, at the pictures' own size on the borderless buttons. The
    // page bar's sheet names buttons of these names wherever they are, so
    // its arrow lies under each button's own, from the button's corner.
    void pageButtons()
    {
        QFETCH(QString, button);
        QFETCH(QString, picture);
        QFETCH(QString, disabledPicture);
        QFETCH(QString, pageBarPicture);
        const QString pageBarPictures = QStringLiteral(":/QuorGUIToolkit/MultiPageTableView/Images/MultiPageTableView/");
        const QImage normalArrow(dialogPictures + picture);
        const QImage disabledArrow(dialogPictures + disabledPicture);
        // A missing resource loads as a null image without an error, and its empty size would then
        // be used in the comparisons below.
        QVERIFY(!normalArrow.isNull() && !disabledArrow.isNull());
        const QColor widgetColour("#272a2d");
        for (const bool rightBottom : {false, true}) {
            // The cast gives both arms of the conditional a common type; the two classes have no
            // implicit conversion to each other here.
            QScopedPointer<QDialog> dialog(rightBottom ? static_cast<QDialog *>(new CRightBottomInformationDlg)
                                                       : new CInformationDlg);
            auto *target = dialog->findChild<QPushButton *>(button);
            QVERIFY(target);
            QVERIFY(target->text().isEmpty());
            const QIcon icon = target->icon();
            QVERIFY(!icon.isNull());
            QCOMPARE(target->iconSize(), normalArrow.size());
            // QIcon never scales a pixmap up, so getting the full size back shows that the icon
            // holds a picture at least that large.
            QCOMPARE(icon.pixmap(normalArrow.size()).size(), normalArrow.size());
            // The same dialog is rendered twice, enabled and then disabled, so the second picture
            // also covers the change of state on a live button.
            for (const bool enabled : {true, false}) {
                target->setEnabled(enabled);
                const QImage shown = part(renderDialog(dialog.data(), QSize(300, 260)), dialog.data(), target);
                // The expected picture is built from the bottom up: the inner widget's colour, the
                // page bar's arrow for this state, then the button's own arrow at (0, 0).
                QImage expected = SkinTest::svgOver(pageBarPictures + pageBarPicture
                                                        + (enabled ? QStringLiteral(".svg") : QStringLiteral("_dis.svg")),
                                                    normalArrow.size(), widgetColour);
                // The temporary painter is destroyed at the end of this statement, which finishes
                // the drawing before the image is compared.
                QPainter(&expected).drawImage(0, 0, enabled ? normalArrow : disabledArrow);
                QVERIFY2(SkinTest::sameImage(shown, expected, 3),
                         qPrintable(QStringLiteral("%1 does not show %2").arg(button, enabled ? picture : disabledPicture)));
            }
        }
    }

    // Black at 70 % with white 12 px text; the bar's track white at 24 %
    // and its chunk #4390FA.
    void progressDialog()
    {
        ProgressDialogWithClose dialog;
        dialog.setText(QStringLiteral("WWWW WWWW"));
        // The end of the chunk has to fall between the two sample points, at a quarter and three
        // quarters of the bar's width.
        dialog.progressBar()->setValue(50);
        const QImage image = renderDialog(&dialog, QSize(260, 80));
        // Kept for later, since the bar's translucent track is composited over this face and not
        // over the bare backdrop.
        const QColor face = over(QColor(0, 0, 0, 179), SkinTest::backdrop);
        SKIN_COMPARE_COLOUR(pixel(image, 2, 2), face);
        QCOMPARE(dialog.font().pixelSize(), 12);
        QVERIFY2(SkinTest::countNear(image.copy(dialog.textRect()), QColor(255, 255, 255), 8) >= 8, "no white text");
        const QImage bar = part(image, &dialog, dialog.progressBar());
        const int y = bar.height() / 2;
        SKIN_COMPARE_COLOUR(pixel(bar, bar.width() / 4, y), QColor("#4390FA"));
        // Alpha 61 of 255 is about 24 % white, laid over the already darkened face.
        SKIN_COMPARE_COLOUR(pixel(bar, bar.width() * 3 / 4, y), over(QColor(255, 255, 255, 61), face));
        // 4 px radius: the track's corner pixel lets the dialog show.
        QVERIFY(!SkinTest::near(pixel(bar, bar.width() - 1, 0), over(QColor(255, 255, 255, 61), face), 2));
    }

    void informationWindows_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("named");  // the object name the window rules test
        // An empty name leaves the object name set by the dialog itself. The last two rows replace
        // it, to show which rules depend on the name and which on the class.
        QTest::newRow("snapshot window") << "CInformationDlg" << "" << true;
        QTest::newRow("bottom-right window") << "CRightBottomInformationDlg" << "" << true;
        QTest::newRow("snapshot dialog, other name") << "CInformationDlg" << "otherInfoWnd" << false;
        QTest::newRow("bottom-right dialog, other name") << "CRightBottomInformationDlg" << "otherInfoWnd" << false;
    }

    // Window background, border, inner widget and page buttons only in the
    // two named windows; the picture label and path box in either class
    // whatever its name; the check box in any snapshot dialog.
    void informationWindows()
    {
        QFETCH(QString, kind);
        QFETCH(QString, name);
        QFETCH(bool, named);
        QScopedPointer<QDialog> dialog(kind == QLatin1String("CInformationDlg") ? static_cast<QDialog *>(new CInformationDlg)
                                                                                : new CRightBottomInformationDlg);
        if (!name.isEmpty())
            dialog->setObjectName(name);
        const InformationParts &parts = kind == QLatin1String("CInformationDlg")
            ? static_cast<CInformationDlg *>(dialog.data())->parts()
            : static_cast<CRightBottomInformationDlg *>(dialog.data())->parts();
        parts.m_pLabelPath->setPlainText(QStringLiteral("WWWW"));
        parts.m_pLabelPage->setText(QStringLiteral("WWWW"));
        SkinTest::clearTextColours();
        const QImage image = renderDialog(dialog.data(), QSize(300, 260));

        if (named) {
            SKIN_COMPARE_COLOUR(pixel(image, 0, 130), QColor("#4D4D4D"));
            SKIN_COMPARE_COLOUR(pixel(image, 3, 130), QColor("#191C1F"));
            SKIN_COMPARE_COLOUR(pixel(part(image, dialog.data(), parts.widget), 2, 2), QColor("#272a2d"));
        } else {
            SKIN_COMPARE_COLOUR(pixel(image, 0, 130), SkinTest::backdrop);
            SKIN_COMPARE_COLOUR(pixel(image, 3, 130), SkinTest::backdrop);
            SKIN_COMPARE_COLOUR(pixel(part(image, dialog.data(), parts.widget), 2, 2), SkinTest::backdrop);
        }
        SKIN_COMPARE_COLOUR(pixel(part(image, dialog.data(), parts.m_pLabelPic), 5, 5), QColor(0, 0, 0));
        const QImage path = part(image, dialog.data(), parts.m_pLabelPath->viewport());
        SKIN_COMPARE_COLOUR(pixel(path, path.width() - 3, path.height() - 3), QColor("#191C1F"));
        QVERIFY2(SkinTest::countNear(path, QColor(255, 255, 255), 8) >= 8, "path text not white");
        QCOMPARE(parts.m_pLabelPath->font().pixelSize(), 12);
        QVERIFY2(SkinTest::countNear(part(image, dialog.data(), parts.m_pLabelPage), QColor(255, 255, 255), 8) >= 8,
                 "page label not white");

        // Page buttons: no border in the named windows, the base style's
        // frame otherwise.
        const QImage home = part(image, dialog.data(), parts.pHomePageBtn);
        const QColor widgetColour = named ? QColor("#272a2d") : SkinTest::backdrop;
        QCOMPARE(SkinTest::near(pixel(home, 0, home.height() / 2), widgetColour, 3), named);

        if (auto *snapshot = qobject_cast<CInformationDlg *>(dialog.data())) {
            const QImage check = part(image, dialog.data(), snapshot->tipHideCheckBox());
            SKIN_COMPARE_COLOUR(pixel(check, check.width() - 2, 2), QColor(15, 15, 15));
            QVERIFY2(SkinTest::countNear(check, QColor(255, 255, 255), 8) >= 8, "check box text not white");
            const QColor drawn = SkinTest::lastTextColour(snapshot->tipHideCheckBox()->text());
            QVERIFY2(drawn == QColor(255, 255, 255), qPrintable(QStringLiteral("the check box's text is drawn in %1, not white")
                                                                    .arg(drawn.name(QColor::HexArgb).toUpper())));
            QPushButton *folder = snapshot->openFolderButton();
            QCOMPARE(folder->font().family() == QLatin1String("MicrosoftYaHei"), named);
            QCOMPARE(SkinTest::countNear(part(image, dialog.data(), folder), QColor("#2196F3"), 8) >= 8, named);
        }
    }

    void printCaptureTextArea()
    {
        CPrintCaptureDialog dialog;
        const QImage image = renderDialog(&dialog, QSize(300, 180));
        // Cuts out the whole text edit and not just its viewport, so that a frame around it would
        // be seen at the left edge.
        const QImage text = part(image, &dialog, dialog.textEdit());
        // No border: the edge pixels are the text area's own colour.
        SKIN_COMPARE_COLOUR(pixel(text, 0, text.height() / 2), QColor(25, 28, 31));
        SKIN_COMPARE_COLOUR(pixel(text, text.width() / 2, text.height() / 2), QColor(25, 28, 31));
    }
};

// Supplies a main() that creates the application object and runs the tests. The generated moc file
// is included because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(Dialogs)
#include "tst_dialogs.moc"
