#pragma once

// One sheet read exactly as Qt's style-sheet engine reads it, with the places
// in the text that the checks report.
//
// The reader drives Qt's own parser (QCss::Parser) step by step, in the order
// QCss::Parser::parse takes, and notes where each rule, selector and
// declaration starts. It also notes what Qt reads past without a word: a
// malformed declaration that Qt skips, and the text it drops when a rule's
// block goes wrong (a missing "}" swallows the next rule). Qt's own
// QCss::Parser::parse gives the verdict on the whole sheet.

#include <QString>
#include <QVector>

#include <QtGui/private/qcssparser_p.h>

struct ScannerStop;

struct SelectorPlace
{
    QCss::Selector selector;
    int firstSymbol = 0;  // [firstSymbol, endSymbol): the selector's symbols
    int endSymbol = 0;
};

struct DeclarationPlace
{
    QCss::Declaration declaration;
    int line = 0;
    int firstSymbol = 0;
    int endSymbol = 0;
};

struct RulePlace
{
    int line = 0;  // of the first selector
    QVector<SelectorPlace> selectors;
    QVector<DeclarationPlace> declarations;
};

// A fault of the text itself. `dropsSheet`: Qt's engine rejects the whole sheet.
struct ReadFault
{
    int line = 0;
    QString message;
    bool dropsSheet = false;
};

class SheetReader
{
public:
    explicit SheetReader(const QString &text);

    const QVector<RulePlace> &rules() const { return m_rules; }
    const QVector<ReadFault> &faults() const { return m_faults; }
    // Qt's verdict: false when its engine drops the whole sheet.
    bool acceptedByQt() const { return m_acceptedByQt; }
    // Where Qt's scanner stopped before the end of the text: the offset into
    // the scanned text, or -1 when it read the text to its end.
    int scannerStop() const { return m_scannerStop; }

    // Where a symbol of the text stands.
    const QVector<QCss::Symbol> &symbols() const { return m_parser.symbols; }
    int lineOfSymbol(int index) const;
    QString lexem(int index) const;
    // The text of symbols [first, end), white space simplified, cut short.
    QString text(int first, int end) const;

private:
    bool readSheet();
    bool readRuleset(RulePlace *rule);
    bool failAt(int symbol, const QString &what);
    void noteScannerStop(const ScannerStop &stop);
    void skipFiller();
    int lineAt(int offset) const;

    QCss::Parser m_parser;
    QVector<int> m_lineStarts;  // offsets in the text the symbols point into
    QVector<RulePlace> m_rules;
    QVector<ReadFault> m_faults;
    bool m_acceptedByQt = false;
    int m_scannerStop = -1;
    int m_openRuleAtStop = 0;  // the line of a rule the stop leaves open
};
