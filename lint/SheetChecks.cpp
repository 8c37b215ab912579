/*
 * Checks style sheets one at a time against Qt's own parser and value readers, a catalogue of
 * classes and the skin's collections, and files each problem under the sheet's name and line.
 * check() stores the name, lets SheetReader parse the text and, if Qt accepts the sheet, walks its
 * rules: selectors first, then declarations, then the contrast of the rule as a whole. A
 * declaration has its property name, its URLs and its values checked in turn. Qt's log messages
 * are themselves a source of findings, so a MessageCapture surrounds the code that makes Qt
 * evaluate values.
 */
#include "SheetChecks.h"

#include "ClassCatalogue.h"
#include "Collections.h"
#include "Findings.h"
#include "MessageCapture.h"
#include "QtStyleFacts.h"
#include "SheetReader.h"

#include <QFont>
#include <QGuiApplication>
#include <QIcon>
#include <QMetaProperty>
#include <QPalette>

#include <algorithm>
#include <cmath>
#include <iterator>

using namespace QCss;

namespace {

// References that the sheets make outside the skin's collections.
struct OutsideReference
{
    // Compared with the sheet's URL character for character, so it must be spelled exactly as the
    // sheet writes it.
    const char *path;
    bool satisfiedByHost;  // false: absent everywhere, a known gap of the sheet
    // Ends the warning that checkUrl() gives when satisfiedByHost is false.
    const char *note;
};

const OutsideReference outsideReferences[] = {
    {":/Pendrake/Toolbar/Images/Public/Control/Toolbar/More_nor.svg", true, "a resource of the host's own"},
    {"res/Skin/QuorGuiPluginRedStyle/Timeslider/zoom_hover.png", true, "a file of the host's installation"},
    {":/QuorGUIToolkit/Tab/Images/Tab/TabUnselected.png", false,
     "the tab view's unselected-tab picture, which no collection holds; the property gets a null pixmap"},
};

const OutsideReference *outsideReference(const QString &url)
{
    // A linear search is enough for so short a table. Null means the URL is not a listed
    // exception, and checkUrl() then goes on to report it.
    const auto found = std::find_if(std::begin(outsideReferences), std::end(outsideReferences),
                                    [&](const OutsideReference &r) { return url == QLatin1String(r.path); });
    return found == std::end(outsideReferences) ? nullptr : found;
}

// Matched without regard to case; what follows it is the property's name, so "qproperty-iconSize"
// leaves "iconSize".
const QLatin1String qpropertyPrefix("qproperty-");
// The one remark Qt makes about a form the skin writes on purpose: rgb()
// with a fourth value, which Qt 5 takes as the alpha and Qt 6 drops.
const QLatin1String rgbWithAlphaRemark("Specified color without alpha value but alpha given");

// WCAG 2 relative luminance of an opaque colour.
double luminance(const QColor &colour)
{
    // Scales a channel from 0..255 to 0..1 and undoes the sRGB gamma, since luminance adds up
    // linear light. The weights below sum to 1, so black gives 0 and white gives 1. Alpha is
    // ignored here, which is why callers must pass opaque colours.
    const auto channel = [](double value) {
        value /= 255.0;
        return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(colour.red()) + 0.7152 * channel(colour.green()) + 0.0722 * channel(colour.blue());
}

double contrastRatio(const QColor &a, const QColor &b)
{
    // The lighter colour always goes on top, so the order of the arguments does not matter. Black
    // and white give 1.05 / 0.05 = 21, the largest ratio; two equal colours give 1, the smallest.
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// A brush that is one opaque colour, as "only plain colours" asks.
bool isPlainColour(const QBrush &brush)
{
    // A default-constructed brush has no pattern and fails the first test, so a colour the rule
    // never sets counts as not plain. Gradients and pictures fail it too.
    return brush.style() == Qt::SolidPattern && brush.color().alpha() == 255;
}

QString quoted(const QStringList &remarks)
{
    return QLatin1Char('"') + remarks.join(QStringLiteral("\"; \"")) + QLatin1Char('"');
}

} // namespace

SheetChecks::SheetChecks(const ClassCatalogue &classes, const Collections &collections, Findings &findings)
    : m_classes(classes)
    , m_collections(collections)
    , m_findings(findings)
{
}

void SheetChecks::error(int line, const QString &message)
{
    // Files the finding under m_sheet, so check() must have set the name before anything reports.
    m_findings.error(m_sheet, line, message);
}

void SheetChecks::warning(int line, const QString &message)
{
    m_findings.warning(m_sheet, line, message);
}

void SheetChecks::check(const QString &name, const QString &text)
{
    // Set before the text is read because error() and warning() take the sheet's name from here.
    // m_named is not reset, so the URLs of several sheets gather in one object.
    m_sheet = name;
    const SheetReader reader(text);
    // Faults are reported before the verdict is tested, so a sheet that Qt rejects still tells
    // why.
    for (const ReadFault &fault : reader.faults())
        error(fault.line, fault.message);
    if (!reader.acceptedByQt())
        return;  // the engine reads nothing of it: what it names is moot
    for (const RulePlace &rule : reader.rules()) {
        for (const SelectorPlace &selector : rule.selectors)
            checkSelector(reader, selector);
        for (const DeclarationPlace &declaration : rule.declarations)
            checkDeclaration(rule, declaration);
        // Comes last because it needs the whole rule, while the checks before it look at one
        // selector or declaration at a time.
        checkContrast(rule);
    }
}

// The types, sub-control and pseudo-states of one selector, as Qt reads
// them: the first unknown pseudo of the last compound names a sub-control;
// any later unknown one makes the selector match nothing; the pseudos of
// the compounds before it are never tested.
void SheetChecks::checkSelector(const SheetReader &reader, const SelectorPlace &place)
{
    const QVector<Symbol> &symbols = reader.symbols();
    // Parsed selectors carry no line numbers, so names are found again among the symbols. The
    // cursor moves past each match, which gives a repeated name its own place: in "QFrame QFrame"
    // the second look-up starts behind the first. This works only if names are sought in the order
    // they are written.
    int cursor = place.firstSymbol;
    // The next identifier `text` of the selector, from the cursor on.
    const auto find = [&](const QString &text) {
        for (int i = cursor; i < place.endSymbol; ++i) {
            if (symbols.at(i).token == IDENT && symbols.at(i).lexem() == text) {
                cursor = i + 1;
                return i;
            }
        }
        // A name that is not found leaves the cursor where it was, and the finding takes the line
        // of that symbol.
        return cursor;
    };
    const auto writtenAsSubControl = [&](int at) {
        // In "::drop-down" the two symbols before the identifier are both colons; in ":hover" only
        // one is. The test on `at` comes first so that the index cannot go below zero.
        return at >= 2 && symbols.at(at - 1).token == COLON && symbols.at(at - 2).token == COLON;
    };

    const QVector<BasicSelector> &compounds = place.selector.basicSelectors;
    for (int c = 0; c < compounds.size(); ++c) {
        const BasicSelector &compound = compounds.at(c);
        // The subject is the last compound, the one that names the widget being styled: QLabel in
        // "QFrame QLabel:hover".
        const bool subject = c == compounds.size() - 1;
        if (!compound.elementName.isEmpty()) {
            const QString &type = compound.elementName;
            const int line = reader.lineOfSymbol(find(type));
            if (!m_classes.find(type)) {
                // The three messages separate a misspelled toolkit class, for which the nearest
                // name is offered if there is one, from a class of a foreign namespace and from a
                // plain name that can only be meant for Qt.
                if (ClassCatalogue::isNamespaced(type) && m_classes.isToolkitNamespace(ClassCatalogue::namespaceOf(type))) {
                    const QString nearest = m_classes.nearestToolkitClass(type);
                    error(line, QStringLiteral("the toolkit has no class %1%2")
                                    .arg(type, nearest.isEmpty() ? QString() : QStringLiteral(" (did you mean %1?)").arg(nearest)));
                } else if (ClassCatalogue::isNamespaced(type)) {
                    error(line, QStringLiteral("%1 names a class of the namespace %2, which is neither the toolkit's nor Qt's")
                                    .arg(type, ClassCatalogue::namespaceOf(type)));
                } else {
                    error(line, QStringLiteral("Qt has no widget class %1").arg(type));
                }
            }
        }
        for (int p = 0; p < compound.pseudos.size(); ++p) {
            const Pseudo &pseudo = compound.pseudos.at(p);
            // A pseudo written as a function, name(...), is not judged and does not move the
            // cursor.
            if (!pseudo.function.isEmpty())
                continue;
            const int at = find(pseudo.name);
            const int line = reader.lineOfSymbol(at);
            const bool doubleColon = writtenAsSubControl(at);
            // The parser's own verdict comes first: a name it accepts as a pseudo-state is never
            // looked up as a sub-control, so at most one of the two flags is true.
            const bool known = pseudo.type != PseudoClass_Unknown;
            const bool subControl = !known && QtStyleFacts::isSubControl(pseudo.name);
            const QString written = (doubleColon ? QStringLiteral("::") : QStringLiteral(":"))
                                    + (pseudo.negated ? QStringLiteral("!") : QString()) + pseudo.name;
            // The first branch that fits wins, so a pseudo gets at most one finding. Unknown names
            // come first and are errors even on an ancestor, where Qt would not test them; the
            // later branches can rely on the name being one of the two kinds.
            if (!known && !subControl) {
                error(line, doubleColon ? QStringLiteral("Qt knows no sub-control %1").arg(written)
                                        : QStringLiteral("Qt knows no pseudo-state %1").arg(written));
            } else if (!subject) {
                warning(line, QStringLiteral("%1 stands on %2, which is not the selector's last part: Qt never tests it")
                                  .arg(written, compound.elementName.isEmpty() ? QStringLiteral("an ancestor") : compound.elementName));
            } else if (subControl && p > 0) {
                // Position decides here: "QComboBox::drop-down:hover" has the sub-control at p = 0
                // and passes, while "QComboBox:hover::drop-down" has it at p = 1 and is an error.
                error(line, QStringLiteral("the sub-control %1 comes after a pseudo-state: Qt reads it as an unknown "
                                           "pseudo-state and the selector matches nothing")
                                .arg(written));
            } else if (subControl && !doubleColon) {
                // Only a warning, as is the opposite case below: Qt goes by the name and not by
                // the number of colons, so the rule still works.
                warning(line, QStringLiteral("%1 is a sub-control: Qt reads it as \"::%2\"").arg(written, pseudo.name));
            } else if (known && doubleColon) {
                warning(line, QStringLiteral("%1 is a pseudo-state: Qt reads it as \":%2\"").arg(written, pseudo.name));
            }
        }
    }
}

void SheetChecks::checkDeclaration(const RulePlace &rule, const DeclarationPlace &place)
{
    const Declaration &declaration = place.declaration;
    const QString &property = declaration.d->property;
    // This prefix must be tested first. QCss has no property of such a name, so the next branch
    // would otherwise report every qproperty- declaration as unknown.
    if (property.startsWith(qpropertyPrefix, Qt::CaseInsensitive))
        checkProperty(rule, place, property.mid(qpropertyPrefix.size()));
    else if (declaration.d->propertyId == UnknownProperty && !QtStyleFacts::isStyleHint(property))
        error(place.line, QStringLiteral("Qt's style-sheet engine knows no property %1 and skips it").arg(property));

    // URLs and values are checked even when the property was reported, so one run shows all that
    // is wrong with the declaration.
    for (const Value &value : declaration.d->values)
        if (value.type == Value::Uri)
            checkUrl(value.variant.toString(), place.line);
    checkValues(place);
}

// Reads the declaration's values the way QRenderRule does, and reports what
// Qt says while it reads them.
void SheetChecks::checkValues(const DeclarationPlace &place)
{
    // Must exist before the first extraction, since the findings come from what Qt logs during the
    // calls below. Their results are thrown away; the variables are there only because the calls
    // need somewhere to write.
    MessageCapture remarks;
    // The extractor takes a list, so the declaration goes in alone. Whatever is logged then
    // belongs to this declaration and to its line.
    const QVector<Declaration> one{place.declaration};
    ValueExtractor extractor(one, QGuiApplication::palette());
    extractor.extractStyleFeatures();
    int w = -1, h = -1, minW = -1, minH = -1, maxW = -1, maxH = -1;
    extractor.extractGeometry(&w, &h, &minW, &minH, &maxW, &maxH);
    int left = 0, top = 0, right = 0, bottom = 0;
    Origin origin = Origin_Unknown;
    Qt::Alignment position, textAlignment;
    PositionMode mode = PositionMode_Unknown;
    extractor.extractPosition(&left, &top, &right, &bottom, &origin, &position, &mode, &textAlignment);
    int margins[4] = {}, paddings[4] = {}, spacing = -1;
    extractor.extractBox(margins, paddings, &spacing);
    int borders[4] = {}, offsets[4] = {};
    QBrush colours[4];
    BorderStyle styles[4] = {BorderStyle_None, BorderStyle_None, BorderStyle_None, BorderStyle_None};
    QSize radii[4];
    extractor.extractBorder(borders, colours, styles, radii);
    extractor.extractOutline(borders, colours, styles, radii, offsets);
    QBrush brush;
    QString uri;
    Repeat repeat = Repeat_XY;
    Qt::Alignment alignment;
    Attachment attachment = Attachment_Scroll;
    Origin clip = Origin_Border;
    extractor.extractBackground(&brush, &uri, &repeat, &alignment, &origin, &attachment, &clip);
    QBrush foreground, selectionForeground, selectionBackground, alternateBackground;
    extractor.extractPalette(&foreground, &selectionForeground, &selectionBackground, &alternateBackground);
    QIcon icon;
    QSize size;
    extractor.extractImage(&icon, &alignment, &size);
    extractor.extractIcon(&icon, &size);
    QFont font;
    int sizeAdjustment = -255;
    extractor.extractFont(&font, &sizeAdjustment);
    // border-image has its own reading method on the declaration, which is called only when the
    // declaration is of that property.
    if (place.declaration.d->propertyId == BorderImage) {
        int cuts[4] = {-1, -1, -1, -1};
        TileMode horizontal = TileMode_Unknown, vertical = TileMode_Unknown;
        place.declaration.borderImageValue(&uri, cuts, &horizontal, &vertical);
    }

    QStringList said = remarks.take();
    // Several extractors may read the same value and log the same words; one finding is enough.
    said.removeDuplicates();
    // A file that does not load is the url check's to report.
    for (const Value &value : place.declaration.d->values) {
        // Remarks are tied to a file by finding its URL in their text. If a collection serves the
        // URL, the remarks stay and are reported below.
        const QString url = value.variant.toString();
        if (value.type == Value::Uri && !m_collections.serves(url))
            said.erase(std::remove_if(said.begin(), said.end(), [&](const QString &r) { return r.contains(url); }), said.end());
    }
    for (const QString &remark : said) {
        if (remark.contains(rgbWithAlphaRemark)) {
            // What this Qt's parser makes of the colour: Qt 5 takes rgb()'s
            // fourth value as the alpha, Qt 6 finds no colour and drops the
            // declaration. Asked of a fresh declaration (the checks above
            // left their own parsed forms in this one); its remark is the
            // one already taken.
            Declaration colour;
            colour.d = new Declaration::DeclarationData;
            colour.d->values = place.declaration.d->values.mid(0, 1);
            const bool colourTaken = colour.colorValue().isValid();
            remarks.take();
            // A warning, because the skin uses this form on purpose; any other remark from Qt
            // becomes an error.
            warning(place.line, QStringLiteral("rgb() with a fourth value: Qt says \"%1\" and %2")
                                    .arg(remark, colourTaken ? QStringLiteral("takes the fourth value as the alpha "
                                                                              "(rgba() says so without the remark)")
                                                             : QStringLiteral("drops the declaration (rgba() gives "
                                                                              "the colour its alpha)")));
        } else
            error(place.line, QStringLiteral("Qt says \"%1\"").arg(remark));
    }
}

void SheetChecks::checkUrl(const QString &url, int line)
{
    // Recorded before any return, so m_named also holds URLs that do not resolve.
    m_named.insert(url);
    if (m_collections.serves(url))
        return;
    if (const OutsideReference *reference = outsideReference(url)) {
        // A file the host provides passes silently; a known gap is a warning and not an error, and
        // neither goes on to the checks below.
        if (!reference->satisfiedByHost)
            warning(line, QStringLiteral("%1 resolves nowhere: %2").arg(url, QLatin1String(reference->note)));
        return;
    }
    // Without a leading colon Qt takes the text for a file name, so "icons/a.png" ends here, while
    // ":/icons/a.png" is a resource path and goes on to the more exact reasons below. The bare
    // message at the end is for paths that fit none of them.
    if (!url.startsWith(QLatin1Char(':')))
        error(line, QStringLiteral("%1 is a file path, which Qt resolves against the host's working directory; "
                                   "no collection serves it")
                        .arg(url));
    else if (Collections::resolves(url))
        error(line, QStringLiteral("%1 resolves outside the skin's collections").arg(url));
    else if (const QString family = m_collections.absentFamily(url); !family.isEmpty())
        // Every family is in: a family name that is not is misspelled.
        error(line, QStringLiteral("%1 resolves in neither collection: the skin has no family %2")
                        .arg(url, family));
    else
        error(line, QStringLiteral("%1 resolves in neither collection").arg(url));
}

// qproperty-NAME: Qt sets it on the widgets the rule selects, from rules
// without a pseudo-state or sub-control, when the class has a writable,
// designable property NAME.
void SheetChecks::checkProperty(const RulePlace &rule, const DeclarationPlace &place, const QString &name)
{
    // Keeps a class that several selectors of the rule name from being reported more than once for
    // the same declaration.
    QSet<const QMetaObject *> checked;
    bool everApplied = false;
    for (const SelectorPlace &selector : rule.selectors) {
        const BasicSelector &subject = selector.selector.basicSelectors.last();
        // Noted before the skip below, so a selector counts here even if its class is unknown or
        // already checked. One selector without pseudos is enough: "QLabel, QLabel:hover" gives no
        // warning at the end, "QLabel:hover" alone does.
        if (subject.pseudos.isEmpty())
            everApplied = true;
        const QMetaObject *metaObject = m_classes.find(subject.elementName);
        if (!metaObject || checked.contains(metaObject))
            continue;  // an unknown class is reported with its selector
        checked.insert(metaObject);
        const QString type = subject.elementName;
        // The search includes inherited properties and respects case; -1 means that neither the
        // class nor a base class declares the name.
        const int index = metaObject->indexOfProperty(name.toLatin1().constData());
        if (index < 0) {
            error(place.line, QStringLiteral("%1 has no property %2 for qproperty-%2").arg(type, name));
            continue;
        }
        const QMetaProperty property = metaObject->property(index);
        // Read-only is tested first, so a property that is neither writable nor designable gets
        // one finding, not two.
        if (!property.isWritable())
            error(place.line, QStringLiteral("the property %2 of %1 is read-only").arg(type, name));
        else if (!property.isDesignable())
            error(place.line, QStringLiteral("the property %2 of %1 is not designable, so Qt does not set it").arg(type, name));
    }
    if (!everApplied)
        warning(place.line, QStringLiteral("qproperty-%1 stands in a rule whose selectors all have a pseudo-state or "
                                           "sub-control: Qt never sets it")
                                .arg(name));
}

// Text over background in one rule, when both are plain colours.
void SheetChecks::checkContrast(const RulePlace &rule)
{
    // The extractor gets all declarations together, because text and background colour usually
    // stand in different ones. If a colour is set twice, the line kept is that of the later
    // declaration.
    QVector<Declaration> declarations;
    int colourLine = rule.line, selectionLine = rule.line;
    for (const DeclarationPlace &place : rule.declarations) {
        declarations.append(place.declaration);
        if (place.declaration.d->propertyId == Color)
            colourLine = place.line;
        else if (place.declaration.d->propertyId == QtSelectionForeground)
            selectionLine = place.line;
    }
    MessageCapture quiet;  // each declaration's remarks are reported already
    ValueExtractor extractor(declarations, QGuiApplication::palette());
    // These start without a pattern, so a colour the rule does not set is turned away by
    // isPlainColour() and its pair is not judged.
    QBrush text, selectionText, selectionBackground, alternateBackground, background;
    extractor.extractPalette(&text, &selectionText, &selectionBackground, &alternateBackground);
    QString uri;
    Repeat repeat = Repeat_XY;
    Qt::Alignment alignment;
    Origin origin = Origin_Padding, clip = Origin_Border;
    Attachment attachment = Attachment_Scroll;
    extractor.extractBackground(&background, &uri, &repeat, &alignment, &origin, &attachment, &clip);

    const auto pair = [&](const QBrush &fore, const QBrush &back, int line, const char *what) {
        // A gradient, a picture or a translucent colour has no single ratio: the result would
        // depend on the spot or on what lies beneath.
        if (!isPlainColour(fore) || !isPlainColour(back))
            return;
        const double ratio = contrastRatio(fore.color(), back.color());
        // #999999 on #FFFFFF has a luminance of about 0.319 against 1, so 1.05 / 0.369 = 2.85 and
        // a warning; #777777 on white reaches about 4.48 and passes.
        if (ratio < 3.0)
            warning(line, QStringLiteral("%1 %2 on %3 has a contrast ratio of %4:1, below 3:1")
                              .arg(QLatin1String(what), fore.color().name(QColor::HexRgb).toUpper(),
                                   back.color().name(QColor::HexRgb).toUpper())
                              .arg(ratio, 0, 'f', 2));
    };
    pair(text, background, colourLine, "text");
    // Selection colours form a pair of their own: a rule that sets only one of them is not
    // compared with its ordinary text or background.
    pair(selectionText, selectionBackground, selectionLine, "selected text");
}
