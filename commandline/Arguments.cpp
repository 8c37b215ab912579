/*
 * Turns argv into a string list, checks it against the caller's option set, and converts text to
 * bounded numbers. Bad input comes back as false for the caller to report; only --help ends the
 * process here. The number readers write their result only on success, so a preset default
 * survives a rejected value.
 */
#include "Arguments.h"

#include <QCommandLineParser>

#include <cmath>

namespace Arguments {

bool parse(QCommandLineParser &parser, const QStringList &arguments, int positional, QString *reason)
{
    // "-platform" is one unknown option, not the letters p, l, a, ...
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    if (!parser.parse(arguments)) {
        *reason = parser.errorText();
        if (reason->endsWith(QLatin1Char('.')))
            reason->chop(1);
        *reason += QStringLiteral("; see --help");
        return false;
    }
    // showHelp() does not return. Unknown options have already failed above, so they win over
    // --help.
    if (parser.isSet(QStringLiteral("help")))
        parser.showHelp(0);
    // An empty value is no folder, file or number: taken as one it would
    // mean the current folder, or zero.
    for (const QString &name : parser.optionNames()) {
        const QStringList values = parser.values(name);
        if (values.contains(QString())) {
            *reason = QStringLiteral("--%1 takes a value, not an empty one; see --help").arg(name);
            return false;
        }
    }
    // With positional 1, "a b" leaves "b" as extra; too few arguments pass.
    const QStringList extra = parser.positionalArguments().mid(positional);
    if (!extra.isEmpty()) {
        *reason = QStringLiteral("unexpected argument '%1'; see --help").arg(extra.first());
        return false;
    }
    return true;
}

bool integer(const QString &text, int lowest, int highest, int *value)
{
    bool ok = false;
    // Read as 64 bits so that 3000000000 meets the range check before the narrowing cast.
    const qlonglong read = text.toLongLong(&ok);
    if (!ok || read < lowest || read > highest)
        return false;
    *value = int(read);
    return true;
}

bool number(const QString &text, double lowest, double highest, double *value)
{
    bool ok = false;
    const double read = text.toDouble(&ok);
    // NaN compares false with both bounds, so the range tests alone would let it through.
    if (!ok || !std::isfinite(read) || read < lowest || read > highest)
        return false;
    *value = read;
    return true;
}

QStringList fromArgv(int argc, char *argv[])
{
    QStringList all;
    for (int i = 0; i < argc; ++i)
        all.append(QString::fromLocal8Bit(argv[i]));
    return all;
}

} // namespace Arguments
