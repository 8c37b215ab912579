#include "ScannerStop.h"

#include "MessageCapture.h"

#include <QVector>

#include <algorithm>

#include <QtGui/private/qcssparser_p.h>

using namespace QCss;

namespace {

// The character the scanner stopped at, named so that an invisible one can
// be found: "a backtick '`'", "NUL (U+0000)", "the control character U+001B".
QString nameCharacter(QChar c)
{
    const QString code = QStringLiteral("U+%1").arg(c.unicode(), 4, 16, QLatin1Char('0')).toUpper();
    if (c.unicode() == 0)
        return QStringLiteral("NUL (U+0000)");
    if (c.unicode() == 0x7F)
        return QStringLiteral("DEL (U+007F)");
    if (c.unicode() < 0x20)
        return QStringLiteral("the control character %1").arg(code);
    if (c == QLatin1Char('`'))
        return QStringLiteral("a backtick '`' (U+0060)");
    return QStringLiteral("'%1' (%2)").arg(c).arg(code);
}

// Whether some token of Qt's scanner starts with `c`: "#" starts a name,
// "@" a keyword, "$" and "^" a match operator, "<" a comment opener, "\"
// an escape. The scanner stops at any character that starts none.
bool startsAToken(QChar c)
{
    for (const char *continuation : {"", "a", "=", "!--", "g"}) {
        QVector<Symbol> symbols;
        Scanner::scan(QString(c) + QLatin1String(continuation), &symbols);
        if (!symbols.isEmpty())
            return true;
    }
    return false;
}

} // namespace

ScannerStop findScannerStop(const QString &text)
{
    // As QCss::Parser::init scans a sheet.
    const QString scanned = Scanner::preprocess(text);
    QVector<Symbol> symbols;
    Scanner::scan(scanned, &symbols);
    const int scannedTo = symbols.isEmpty() ? 0 : symbols.last().start + symbols.last().len;
    ScannerStop stop;
    if (scannedTo >= scanned.size())
        return stop;
    stop.offset = scannedTo;
    stop.line = 1 + int(std::count(scanned.begin(), scanned.begin() + scannedTo, QLatin1Char('\n')));
    const QChar c = scanned.at(scannedTo);
    if (startsAToken(c)) {
        QString start = scanned.mid(scannedTo, 2);
        for (QChar &s : start)
            if (s.unicode() < 0x20 || s.unicode() == 0x7F)
                s = QLatin1Char(' ');
        stop.what = QStringLiteral("Qt's style-sheet scanner cannot finish the token that starts with \"%1\" and stops here")
                        .arg(start.trimmed());
    } else {
        stop.what = QStringLiteral("Qt's style-sheet scanner has no token for %1 and stops here").arg(nameCharacter(c));
    }
    return stop;
}

OpenComment findOpenComment(const QString &text)
{
    const QString scanned = Scanner::preprocess(text);
    QVector<Symbol> symbols;
    Scanner::scan(scanned, &symbols);
    OpenComment comment;
    // The scanner gives a comment as white space, "/*" to "*/" or to the
    // end; a "/*" in a string is part of the string's token.
    for (const Symbol &symbol : symbols) {
        if (symbol.token != S || symbol.len < 2 || scanned.mid(symbol.start, 2) != QLatin1String("/*"))
            continue;
        if (symbol.len >= 4 && scanned.mid(symbol.start + symbol.len - 2, 2) == QLatin1String("*/"))
            continue;
        comment.offset = symbol.start;
        comment.line = 1 + int(std::count(scanned.begin(), scanned.begin() + symbol.start, QLatin1Char('\n')));
        break;
    }
    return comment;
}

bool qtParsesSheet(const QString &text)
{
    MessageCapture quiet;  // the parser's remarks are the caller's to report
    Parser parser(text);
    StyleSheet sheet;
    return parser.parse(&sheet);
}
