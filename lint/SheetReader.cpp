/*
 * Turns a sheet's text into located rules and faults, all within the constructor. Qt first parses
 * the whole text for a yes or no; m_parser then walks the same text one construct at a time, its
 * index being the position every step shares. The line table and the scanner stop come before the
 * walk, since failAt needs both. A fault that costs the sheet ends the walk by returning false up
 * through readSheet, while a declaration Qt recovers from only adds a fault. Rules finished before
 * a failure stay in m_rules.
 */
#include "SheetReader.h"

#include "MessageCapture.h"
#include "ScannerStop.h"

#include <algorithm>

using namespace QCss;

SheetReader::SheetReader(const QString &text)
{
    MessageCapture quiet;  // the parser's own remarks are reported as faults
    m_acceptedByQt = qtParsesSheet(text);

    m_parser.init(text);
    // The symbols point into the text after Qt's escape processing.
    const QString scanned = m_parser.symbols.isEmpty() ? Scanner::preprocess(text) : m_parser.symbols.first().text;
    m_lineStarts.append(0);
    for (int i = 0; i < scanned.size(); ++i)
        if (scanned.at(i) == QLatin1Char('\n'))
            m_lineStarts.append(i + 1);
    // Must be known before readSheet: failAt consults it to tell symbols that ran out at a scanner
    // stop from a sheet that is itself unfinished. The stop is reported only after the walk,
    // because its message depends on whether failAt found a rule left open.
    const ScannerStop stop = findScannerStop(text);
    m_scannerStop = stop.offset;

    const bool accepted = readSheet();
    if (stop.stopped())
        noteScannerStop(stop);
    // The reader takes Qt's steps, so the two agree; should they ever not,
    // Qt's verdict stands.
    if (accepted && !m_acceptedByQt)
        m_faults.append({lineOfSymbol(m_parser.index), QStringLiteral("Qt's style-sheet parser rejects the sheet"), true});
}

void SheetReader::noteScannerStop(const ScannerStop &stop)
{
    QString what = stop.what;
    // Lines count from 1, so 0 means the walk left no rule open. The same test sets dropsSheet in
    // the fault below: an open rule costs the whole sheet, a stop between rules only what follows
    // it.
    if (m_openRuleAtStop > 0)
        what += QStringLiteral(": the sheet then ends inside the rule on line %1, so Qt's engine drops the whole sheet, "
                               "and every sheet joined with it")
                    .arg(m_openRuleAtStop);
    else
        what += QStringLiteral(": Qt's engine reads the sheet as if it ended here, and drops the rest of it and every "
                               "sheet joined after it");
    m_faults.append({stop.line, what, m_openRuleAtStop > 0});
}

int SheetReader::lineAt(int offset) const
{
    return int(std::upper_bound(m_lineStarts.begin(), m_lineStarts.end(), offset) - m_lineStarts.begin());
}

int SheetReader::lineOfSymbol(int index) const
{
    const QVector<Symbol> &symbols = m_parser.symbols;
    if (symbols.isEmpty())
        return 1;
    // An error index may lie one past the last symbol when the text runs out; clamping reports
    // such an error on the last symbol's line.
    index = qBound(0, index, symbols.size() - 1);
    return lineAt(symbols.at(index).start);
}

QString SheetReader::lexem(int index) const
{
    if (index < 0 || index >= m_parser.symbols.size())
        return QStringLiteral("the end of the sheet");
    return m_parser.symbols.at(index).lexem();
}

QString SheetReader::text(int first, int end) const
{
    QString joined;
    for (int i = first; i < end && i < m_parser.symbols.size(); ++i)
        joined += m_parser.symbols.at(i).lexem();
    joined = joined.simplified();
    const int longest = 60;
    return joined.size() > longest ? joined.left(longest) + QStringLiteral("...") : joined;
}

void SheetReader::skipFiller()
{
    // test() steps past a symbol when it matches, so the loop needs no body.
    while (m_parser.test(S) || m_parser.test(CDO) || m_parser.test(CDC)) {
    }
}

// Always returns false, so that a caller can record the fault and give up in one return statement.
bool SheetReader::failAt(int symbol, const QString &what)
{
    // Where the symbols run out because the scanner stopped, the stop is the
    // fault; the open rule is what it costs.
    if (m_scannerStop >= 0 && !m_parser.hasNext()) {
        m_openRuleAtStop = lineOfSymbol(symbol);
        return false;
    }
    m_faults.append({lineOfSymbol(symbol), what + QStringLiteral("; Qt's engine drops the whole sheet"), true});
    return false;
}

// QCss::Parser::parse, step by step.
bool SheetReader::readSheet()
{
    Parser &p = m_parser;
    const auto unexpected = [&](int symbol) {
        return failAt(symbol, QStringLiteral("unexpected '%1'").arg(lexem(symbol)));
    };
    if (p.testTokenAndEndsWith(ATKEYWORD_SYM, QLatin1String("charset"))) {
        skipFiller();
        if (!p.next(STRING) || !p.next(SEMICOLON))
            return unexpected(p.errorIndex);
    }
    skipFiller();
    while (p.testImport()) {
        ImportRule rule;
        if (!p.parseImport(&rule))
            return unexpected(p.errorIndex);
        skipFiller();
    }
    // The body runs once even for an empty sheet: no branch matches, nothing is left to read, and
    // the sheet is accepted. Only plain rulesets reach m_rules; import, media and page rules are
    // parsed for their errors and then let go.
    do {
        if (p.testMedia()) {
            MediaRule rule;
            if (!p.parseMedia(&rule))
                return unexpected(p.errorIndex);
        } else if (p.testPage()) {
            PageRule rule;
            if (!p.parsePage(&rule))
                return unexpected(p.errorIndex);
        } else if (p.testRuleset()) {
            RulePlace rule;
            if (!readRuleset(&rule))
                return false;
            m_rules.append(rule);
        } else if (p.test(ATKEYWORD_SYM)) {
            // The test has already stepped past the keyword, so the rule's own symbol is one back.
            // Rules of this kind are skipped whole, up to their '}'.
            const int start = p.index - 1;
            if (!p.until(RBRACE))
                return failAt(start, QStringLiteral("'%1' is never closed by '}'").arg(lexem(start)));
        } else if (p.hasNext()) {
            return unexpected(p.index);
        }
        skipFiller();
    } while (p.hasNext());
    return true;
}

// QCss::Parser::parseRuleset, step by step. The parser has taken the first
// symbol of the first selector.
bool SheetReader::readRuleset(RulePlace *rule)
{
    Parser &p = m_parser;
    const int ruleStart = p.index - 1;
    rule->line = lineOfSymbol(ruleStart);
    const auto badSelector = [&]() {
        const int at = p.errorIndex >= 0 ? p.errorIndex : p.index;
        return failAt(at, QStringLiteral("malformed selector at '%1'").arg(lexem(at)));
    };

    SelectorPlace first;
    first.firstSymbol = ruleStart;
    if (!p.parseSelector(&first.selector))
        return badSelector();
    first.endSymbol = p.index;
    rule->selectors.append(first);
    while (p.test(COMMA)) {
        p.skipSpace();
        SelectorPlace next;
        next.firstSymbol = p.index;
        // The first selector went through parseSelector because its first symbol was already
        // taken; after a comma nothing has been taken yet, so the parser must fetch that symbol
        // itself.
        if (!p.parseNextSelector(&next.selector))
            return badSelector();
        next.endSymbol = p.index;
        rule->selectors.append(next);
    }

    p.skipSpace();
    if (!p.next(LBRACE)) {
        const int at = p.index - 1;
        return failAt(at, QStringLiteral("'{' expected after the selectors, found '%1'").arg(lexem(at)));
    }
    const int declarationStart = p.index;

    MessageCapture remarks;
    do {
        p.skipSpace();
        Declaration declaration;
        const int rewind = p.index;
        p.errorIndex = -1;
        const bool parsed = p.parseNextDeclaration(&declaration);
        QStringList said = remarks.take();
        if (!parsed) {
            p.index = rewind;
            const bool foundSemicolon = p.until(SEMICOLON);
            const int semicolonIndex = p.index;
            // The search for '}' starts again at the top of the block, not at the bad declaration.
            // The ';' counts only if it comes before that '}': in "a { x y; color: red }" reading
            // resumes at color, but in "a { x y } b { color: red; }" the ';' belongs to the next
            // rule and this one ends at its '}'.
            p.index = declarationStart;
            const bool foundRBrace = p.until(RBRACE);
            const bool skipsToSemicolon = foundSemicolon && semicolonIndex < p.index;
            const int end = skipsToSemicolon ? semicolonIndex - 1 : p.index - 1;
            QString what = QStringLiteral("malformed declaration \"%1\"").arg(text(rewind, end));
            if (!said.isEmpty())
                what += QStringLiteral(" (Qt says \"%1\")").arg(said.join(QStringLiteral("\"; \"")));
            if (skipsToSemicolon) {
                // Qt skips to the ';' and reads on.
                m_faults.append({lineOfSymbol(rewind), what + QStringLiteral(": Qt skips it"), false});
                declaration = Declaration();
                // Steps back onto the ';' so that the loop's own test takes it and goes on to the
                // next declaration. The emptied declaration keeps the skipped text out of the
                // rule.
                p.index = semicolonIndex - 1;
            } else {
                p.skipSpace();
                if (!foundRBrace)
                    return failAt(ruleStart, QStringLiteral("the rule that starts here is never closed: its '}' is missing"));
                // Qt ends the rule at the first '}' and drops what lies between.
                m_faults.append({lineOfSymbol(rewind),
                                 what + QStringLiteral(": Qt drops everything from here to the '}' on line %1")
                                           .arg(lineOfSymbol(p.index - 1)),
                                 false});
                return true;
            }
        } else if (!said.isEmpty()) {
            m_faults.append({lineOfSymbol(rewind), QStringLiteral("Qt says \"%1\"").arg(said.join(QStringLiteral("\"; \""))), false});
        }
        // A trailing ';' as in "color: red; }" leads to one more pass that parses successfully but
        // holds nothing; such blanks are not recorded.
        if (!declaration.isEmpty())
            rule->declarations.append({declaration, lineOfSymbol(rewind), rewind, p.index});
    } while (p.test(SEMICOLON));

    // Asked before next(), which steps over a symbol even when it is the wrong one. Afterwards a
    // wrong last symbol would look like a missing '}'.
    const bool atEnd = !p.hasNext();
    if (!p.next(RBRACE)) {
        if (atEnd)
            return failAt(ruleStart, QStringLiteral("the rule that starts here is never closed: its '}' is missing"));
        const int at = p.index - 1;
        return failAt(at, QStringLiteral("';' or '}' expected, found '%1'").arg(lexem(at)));
    }
    p.skipSpace();
    return true;
}
