#pragma once

// Where Qt's style-sheet scanner gives up on a text. At a character it has no
// token for (a backtick, a control character, DEL, NUL) or a token it cannot
// finish ("#" without a name), the scanner ends its list of symbols without a
// word, and Qt's engine reads the sheet as if it ended there: the rest of it,
// and every sheet joined after it, is lost. The parser may still report
// success. The lint and the gallery's live preview both report it.

#include <QString>

struct ScannerStop
{
    int offset = -1;  // into the text after Qt's escape processing; -1: read to the end
    int line = 0;     // 1-based
    QString what;     // "Qt's style-sheet scanner has no token for ... and stops here"

    bool stopped() const { return offset >= 0; }
};

ScannerStop findScannerStop(const QString &text);

// A comment that opens and never closes. Qt's scanner takes everything after
// "/*" up to the next "*/" as the comment, without a word: to the end of a
// sheet of its own, and into the sheets joined after it up to the first
// "*/" in one of them.
struct OpenComment
{
    int offset = -1;  // of its "/*", into the text after Qt's escape processing
    int line = 0;     // 1-based

    bool open() const { return offset >= 0; }
};

OpenComment findOpenComment(const QString &text);

// Qt's own verdict on a sheet: false when its engine drops all of it.
bool qtParsesSheet(const QString &text);
