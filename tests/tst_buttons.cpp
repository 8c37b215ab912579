// The six button classes in each state, rendered under the skin.

#include "QuorGUIToolkit.h"
#include "SheetRules.h"
#include "SkinHost.h"
#include "SkinTestSupport.h"
#include "WidgetStates.h"

#include <QtTest>

using namespace QuorGUIToolkit;
using SkinTest::pixel;

namespace {

// Renders buttons in chosen widget states under the applied skin and compares fills, borders,
// fonts and label colours with the expected values, and also checks the sheet's text against a
// table. The tests that look at pixels get their picture from renderButton(), which takes a button
// from makeButton(), puts it in a window and returns the image. initTestCase() has to come before
// them, as it applies the skin and installs the recorder of text colours. That recorder is shared
// state: states() clears it before its render and reads the label's colour from it afterwards.
QAbstractButton *makeButton(const QString &className)
{
    // Stays null unless one of the names below matches, so a new class needs its own branch here
    // before a data row can name it.
    QAbstractButton *button = nullptr;
    if (className == QLatin1String("CPushButton"))
        button = new CPushButton;
    else if (className == QLatin1String("CCommandButton"))
        button = new CCommandButton;
    else if (className == QLatin1String("CSecondaryButton"))
        button = new CSecondaryButton;
    else if (className == QLatin1String("CIconToolButton"))
        button = new CIconToolButton;
    else if (className == QLatin1String("CToolPushButton"))
        button = new CToolPushButton;
    else if (className == QLatin1String("CHyperlinkButton"))
        button = new CHyperlinkButton;
    // states() asks the recorder for the colour of exactly this word, so the two have to change
    // together. The 25 px limit in linkUnderline() rests on its width too.
    button->setText(QStringLiteral("Apply"));
    return button;
}

// A button of `className` in `states` ("hover", "focus", "pressed",
// "disabled", combined with "+"), rendered inside a window.
QImage renderButton(const QString &className, const QString &states)
{
    // Owns the button through the parent link and deletes it on return; the image is returned by
    // value and outlives both.
    QWidget window;
    QAbstractButton *button = makeButton(className);
    // The parent comes before the geometry: setParent() moves a widget to (0, 0) of its new parent
    // and would undo the position.
    button->setParent(&window);
    button->setGeometry(10, 10, 100, 32);
    return SkinTest::renderInStates(button, states);
}

const QColor white(255, 255, 255);

} // namespace

// Button.qss rule by rule, as its table gives it: "selector, selector |
// property: value; ...", one rule a line (24 rules).
const char *const buttonSheetRules = R"rules(
QuorGUIToolkit--CPushButton | border-radius: 2px; border: 1px solid #999999; font-family: Microsoft YaHei; font-weight: bold; font-size: 12px; color: #ffffff
QuorGUIToolkit--CPushButton:hover, QuorGUIToolkit--CPushButton:focus | background: rgba(255,255,255,8%); color: #CCCCCC
QuorGUIToolkit--CPushButton:pressed | background: rgba(255,255,255,16%); color: #CCCCCC
QuorGUIToolkit--CPushButton:disabled | color: #808080
QuorGUIToolkit--CCommandButton | background: #078DF5; border-radius: 2px; font-family: Microsoft YaHei; font-size: 14px; color: #ffffff
QuorGUIToolkit--CCommandButton:hover, QuorGUIToolkit--CCommandButton:focus | background: #38A3F7
QuorGUIToolkit--CCommandButton:pressed | background: #067EDC
QuorGUIToolkit--CCommandButton:disabled | opacity: 0.5; background: #078DF5
QuorGUIToolkit--CSecondaryButton | background-color: #5E6A7A; border-radius: 2px; border: none; font-family: Microsoft YaHei; font-size: 14px; color: #E7F2FF
QuorGUIToolkit--CSecondaryButton:hover, QuorGUIToolkit--CSecondaryButton:focus | background: #7E8794
QuorGUIToolkit--CSecondaryButton:pressed | background: #545F6E
QuorGUIToolkit--CSecondaryButton:disabled | opacity: 0.5; background: #5E6A7A; border-radius: 2px
QuorGUIToolkit--CIconToolButton | border: 0px; border-radius: 2px; font-family: Microsoft YaHei; font-size: 12px
QuorGUIToolkit--CIconToolButton:hover, QuorGUIToolkit--CIconToolButton:focus | background-color: rgba(0,0,0,84%)
QuorGUIToolkit--CIconToolButton:pressed | background-color: rgba(0,0,0,76%)
QuorGUIToolkit--CIconToolButton:disabled | color: #666666
QuorGUIToolkit--CToolPushButton | border: 0px; border-radius: 2px; font-family: Microsoft YaHei; font-size: 14px; color: #cccccc
QuorGUIToolkit--CToolPushButton:hover, QuorGUIToolkit--CToolPushButton:focus | background-color: rgba(255,255,255,0.1)
QuorGUIToolkit--CToolPushButton:pressed | background-color: rgba(255,255,255,0.2)
QuorGUIToolkit--CToolPushButton:disabled | color: #666666
QuorGUIToolkit--CHyperlinkButton | border: 0px; color: #2196F3; text-align: left
QuorGUIToolkit--CHyperlinkButton:hover | text-decoration: underline; color: #2196F3
QuorGUIToolkit--CHyperlinkButton:pressed | text-decoration: underline; color: #007BDC
QuorGUIToolkit--CHyperlinkButton:disabled | color: #135A91
)rules";

// Qt Test calls initTestCase() before the other slots, wherever it stands in the class, and runs a
// slot x() once for each row that x_data() adds.
class Buttons : public QObject
{
    Q_OBJECT

private slots:
    // Each sheet holds the rules of its table in their order (a font
    // family's own quotation marks aside, as the tables drop them).
    void sheetRulesAsTabled_data()
    {
        QTest::addColumn<QString>("sheet");
        QTest::addColumn<QString>("table");
        QTest::newRow("Button.qss") << QStringLiteral("Button.qss") << QString::fromLatin1(buttonSheetRules);
    }

    // Compares parsed text only and renders nothing, so it tells a changed sheet from a changed
    // drawing when states() fails as well.
    void sheetRulesAsTabled()
    {
        QFETCH(QString, sheet);
        QFETCH(QString, table);
        // Only the sheet's side has its quotation marks taken off, since the table already writes
        // the family without them.
        SKIN_COMPARE_RULES(SkinTest::withFontFamiliesUnquoted(SkinTest::sheetRules(SkinHost::readSheet(sheet))),
                           SkinTest::ruleTable(table));
    }

    void initTestCase()
    {
        // Has to be in place before the first label is drawn, or states() would find no colour
        // recorded for it.
        SkinTest::installTextColourRecorder();
        SkinTest::applySkin();
    }

    // The rows give what the cascade should end in, not what a single rule says. The disabled
    // rules of CCommandButton and CSecondaryButton carry opacity: 0.5, yet their rows expect the
    // flat fill at full strength.
    void states_data()
    {
        QTest::addColumn<QString>("className");
        QTest::addColumn<QString>("states");
        QTest::addColumn<QColor>("background");  // as seen over the backdrop
        QTest::addColumn<QColor>("text");        // invalid: not set by the skin
        QTest::addColumn<int>("tolerance");      // of the background: exact unless blended over the page

        // Where a class sets no background in a state, the backdrop behind the button shows
        // through.
        const QColor none = SkinTest::backdrop;
        // A background as seen: a flat colour exactly, a translucent one
        // blended over the backdrop within Qt's rounding.
        struct Seen
        {
            // Not explicit on purpose of the table below: a bare colour in a row converts to a
            // Seen with the flat-fill tolerance, while over() gives the wider one for blends.
            Seen(const QColor &c, int t = SkinTest::flatFill) : colour(c), tolerance(t) {}
            QColor colour;
            int tolerance;
        };
        // Takes the sheet's translucent colour with its alpha as a byte. 8% of 255 is 20.4, so 20;
        // 16% gives 41, 84% gives 214, 76% gives 194, and the fractions 0.1 and 0.2 give 26 and
        // 51.
        auto over = [](const QColor &c) { return Seen(SkinTest::composite(c, SkinTest::backdrop), SkinTest::blendedOverPage); };
        struct Row { const char *className; const char *states; Seen background; QColor text; };
        // Combined states follow the order of the rules, which weigh the same: pressed stands
        // after hover, so "pressed+hover" looks pressed, and disabled stands last, so
        // "focus+disabled" looks disabled. CHyperlinkButton has no focus rule and keeps its normal
        // blue there. CIconToolButton sets a text colour only when disabled, hence the invalid
        // QColor() in its other rows.
        const Row rows[] = {
            {"CPushButton", "", none, QColor("#ffffff")},
            {"CPushButton", "hover", over(QColor(255, 255, 255, 20)), QColor("#CCCCCC")},
            {"CPushButton", "focus", over(QColor(255, 255, 255, 20)), QColor("#CCCCCC")},
            {"CPushButton", "pressed", over(QColor(255, 255, 255, 41)), QColor("#CCCCCC")},
            {"CPushButton", "pressed+hover", over(QColor(255, 255, 255, 41)), QColor("#CCCCCC")},
            {"CPushButton", "disabled", none, QColor("#808080")},

            {"CCommandButton", "", SkinColour::primaryBlue, white},
            {"CCommandButton", "hover", QColor("#38A3F7"), white},
            {"CCommandButton", "focus", QColor("#38A3F7"), white},
            {"CCommandButton", "pressed", QColor("#067EDC"), white},
            {"CCommandButton", "disabled", SkinColour::primaryBlue, white},
            {"CCommandButton", "focus+disabled", SkinColour::primaryBlue, white},

            {"CSecondaryButton", "", QColor("#5E6A7A"), QColor("#E7F2FF")},
            {"CSecondaryButton", "hover", QColor("#7E8794"), QColor("#E7F2FF")},
            {"CSecondaryButton", "focus", QColor("#7E8794"), QColor("#E7F2FF")},
            {"CSecondaryButton", "pressed", QColor("#545F6E"), QColor("#E7F2FF")},
            {"CSecondaryButton", "disabled", QColor("#5E6A7A"), QColor("#E7F2FF")},

            {"CIconToolButton", "", none, QColor()},
            {"CIconToolButton", "hover", over(QColor(0, 0, 0, 214)), QColor()},
            {"CIconToolButton", "focus", over(QColor(0, 0, 0, 214)), QColor()},
            {"CIconToolButton", "pressed", over(QColor(0, 0, 0, 194)), QColor()},
            {"CIconToolButton", "disabled", none, QColor("#666666")},

            {"CToolPushButton", "", none, QColor("#cccccc")},
            {"CToolPushButton", "hover", over(QColor(255, 255, 255, 26)), QColor("#cccccc")},
            {"CToolPushButton", "focus", over(QColor(255, 255, 255, 26)), QColor("#cccccc")},
            {"CToolPushButton", "pressed", over(QColor(255, 255, 255, 51)), QColor("#cccccc")},
            {"CToolPushButton", "disabled", none, QColor("#666666")},

            {"CHyperlinkButton", "", none, QColor("#2196F3")},
            {"CHyperlinkButton", "hover", none, QColor("#2196F3")},
            {"CHyperlinkButton", "focus", none, QColor("#2196F3")},
            {"CHyperlinkButton", "pressed", none, QColor("#007BDC")},
            {"CHyperlinkButton", "disabled", none, QColor("#135A91")},
        };
        // An empty state is called "normal" in the row's tag alone; the column keeps the empty
        // string that renderButton() takes for no state.
        for (const Row &row : rows)
            QTest::addRow("%s %s", row.className, *row.states ? row.states : "normal")
                << QString::fromLatin1(row.className) << QString::fromLatin1(row.states) << row.background.colour << row.text
                << row.background.tolerance;
    }

    // Background beside the text, and the text colour among the glyphs.
    void states()
    {
        QFETCH(QString, className);
        QFETCH(QString, states);
        QFETCH(QColor, background);
        QFETCH(QColor, text);
        QFETCH(int, tolerance);
        // Each row draws the same word, so a colour left from the row before could otherwise pass
        // for this one's.
        SkinTest::clearTextColours();
        const QImage image = renderButton(className, states);
        // Inside the border and the 2 px corner radius, right of the text.
        SKIN_COMPARE_COLOUR(pixel(image, image.width() - 5, image.height() / 2), background, tolerance);
        // A second point near the top, still inside the 1 px border, so that a fill reaching only
        // the middle of the button does not pass.
        SKIN_COMPARE_COLOUR(pixel(image, image.width() - 5, 4), background, tolerance);
        // An invalid colour marks a state in which the skin leaves the text colour to the palette,
        // so there is nothing to compare.
        if (text.isValid()) {
            // The colour the engine drew the grabbed label in, exactly; and
            // glyphs of about that colour in the picture.
            const QColor drawn = SkinTest::lastTextColour(QStringLiteral("Apply"));
            // QColor's comparison includes alpha, which is why the message prints both colours
            // with it.
            QVERIFY2(drawn == text, qPrintable(QStringLiteral("the label is drawn in %1, not %2")
                                                   .arg(drawn.name(QColor::HexArgb).toUpper(), text.name(QColor::HexArgb).toUpper())));
            // Smoothed glyph edges blend into the fill, so just a few pixels carry the pure text
            // colour: eight within a distance of 6 are enough.
            QVERIFY2(SkinTest::countNear(image, text, 6) >= 8,
                     qPrintable(QStringLiteral("no text in %1").arg(text.name())));
        }
    }

    // On a 100 x 32 picture the probes fall at (0, 16) and (50, 0), on the 1 px border and far
    // from the rounded corners.
    void pushButtonFrame()
    {
        const QImage image = renderButton(QStringLiteral("CPushButton"), QString());
        const QColor border("#999999");
        SKIN_COMPARE_COLOUR(pixel(image, 0, image.height() / 2), border);
        SKIN_COMPARE_COLOUR(pixel(image, image.width() / 2, 0), border);
        // The 2 px radius leaves the very corner mostly backdrop.
        QVERIFY(!SkinTest::near(pixel(image, 0, 0), border, 10));
    }

    // CHyperlinkButton has no row because its rules set neither family nor size.
    void fonts_data()
    {
        QTest::addColumn<QString>("className");
        QTest::addColumn<int>("pixelSize");
        QTest::addColumn<bool>("bold");
        QTest::newRow("push") << "CPushButton" << 12 << true;
        QTest::newRow("command") << "CCommandButton" << 14 << false;
        QTest::newRow("secondary") << "CSecondaryButton" << 14 << false;
        QTest::newRow("icon-only") << "CIconToolButton" << 12 << false;
        QTest::newRow("icon-and-text") << "CToolPushButton" << 14 << false;
    }

    void fonts()
    {
        QFETCH(QString, className);
        QFETCH(int, pixelSize);
        QFETCH(bool, bold);
        // Has no parent to delete it, so the scoped pointer does.
        QScopedPointer<QAbstractButton> button(makeButton(className));
        // The sheet's font reaches font() when the widget is polished, so the button is rendered
        // before it is asked.
        SkinTest::render(button.data());
        // family() returns the name that was requested, not the font found for it, so this holds
        // on a machine without that font.
        QCOMPARE(button->font().family(), QStringLiteral("Microsoft YaHei"));
        QCOMPARE(button->font().pixelSize(), pixelSize);
        QCOMPARE(button->font().bold(), bold);
    }

    // The sheet sets text-decoration for hover and pressed alone, so focus and disabled expect
    // none.
    void linkUnderline_data()
    {
        QTest::addColumn<QString>("states");
        QTest::addColumn<bool>("underlined");
        QTest::newRow("normal") << "" << false;
        QTest::newRow("focus") << "focus" << false;
        QTest::newRow("hover") << "hover" << true;
        QTest::newRow("pressed") << "pressed" << true;
        QTest::newRow("disabled") << "disabled" << false;
    }

    // An underline is one row of text colour longer than any glyph is wide.
    void linkUnderline()
    {
        QFETCH(QString, states);
        QFETCH(bool, underlined);
        const QImage image = renderButton(QStringLiteral("CHyperlinkButton"), states);
        int longestRun = 0;
        for (int y = 0; y < image.height(); ++y) {
            int run = 0;
            for (int x = 0; x < image.width(); ++x) {
                // Counts neighbouring pixels that differ from the backdrop and starts again at a
                // gap: drawn, drawn, backdrop, drawn gives 1, 2, 0, 1, and the longest run is 2.
                // This works because no rule gives the link a background, which would count as one
                // long run.
                run = SkinTest::near(pixel(image, x, y), SkinTest::backdrop, 30) ? 0 : run + 1;
                longestRun = qMax(longestRun, run);
            }
        }
        // Checked in both directions: a missing underline fails the hover row, and a stray one
        // fails the normal row.
        QCOMPARE(longestRun >= 25, underlined);
    }

    // Link text starts at the left edge, not centred.
    void linkAlignsLeft()
    {
        const QImage image = renderButton(QStringLiteral("CHyperlinkButton"), QString());
        // Holds the leftmost column with a drawn pixel. The break leaves just the inner loop; the
        // outer one ends through its first < 0 condition.
        int first = -1;
        for (int x = 0; x < image.width() && first < 0; ++x)
            for (int y = 0; y < image.height(); ++y)
                if (!SkinTest::near(pixel(image, x, y), SkinTest::backdrop, 30)) {
                    first = x;
                    break;
                }
        // A value of -1 means that nothing was drawn, which fails as well. A label 30 px wide
        // centred in 100 px would start at 35, well past the limit of 12.
        QVERIFY(first >= 0 && first < 12);
    }
};

// Widgets need a QApplication, which this macro creates before the tests run.
QTEST_MAIN(Buttons)
#include "tst_buttons.moc"
