#pragma once

// What every command-line tool here does with its arguments: a stray
// argument or a bad value stops the tool with one line that says why.

#include <QString>
#include <QStringList>

class QCommandLineParser;

namespace Arguments {

// Parses `arguments` (the program's name first). Prints the help and exits 0
// for --help; otherwise returns false, with the reason, for an unknown
// option (Qt's own "-platform" too: the tools give Qt none of their
// arguments), a missing or empty value, or more positional arguments than
// `positional`.
bool parse(QCommandLineParser &parser, const QStringList &arguments, int positional, QString *reason);

// A whole number in [lowest, highest], written as one ("12", not "12abc").
bool integer(const QString &text, int lowest, int highest, int *value);

// A finite number in [lowest, highest] ("nan" and "inf" are not).
bool number(const QString &text, double lowest, double highest, double *value);

QStringList fromArgv(int argc, char *argv[]);

} // namespace Arguments
