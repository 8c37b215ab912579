/*
 * Gathers findings in the order the checks report them and prints them sorted, followed by a
 * summary line. Sorting works on a copy, so printing leaves the stored order alone and can be
 * repeated.
 */
#include "Findings.h"

#include <QTextStream>

#include <algorithm>

void Findings::error(const QString &file, int line, const QString &message)
{
    add({file, line, Severity::Error, message});
}

void Findings::warning(const QString &file, int line, const QString &message)
{
    add({file, line, Severity::Warning, message});
}

void Findings::add(const Finding &finding)
{
    m_findings.append(finding);
}

int Findings::errorCount() const
{
    return int(std::count_if(m_findings.begin(), m_findings.end(),
                             [](const Finding &f) { return f.severity == Severity::Error; }));
}

int Findings::warningCount() const
{
    // Severity has two values, so whatever is not an error is a warning; a third value would be
    // counted here too.
    return m_findings.size() - errorCount();
}

namespace {

QString plural(int count, const char *word)
{
    return QStringLiteral("%1 %2%3").arg(count).arg(QLatin1String(word)).arg(count == 1 ? "" : "s");
}

} // namespace

void Findings::print(QTextStream &out, int sheetCount) const
{
    QVector<Finding> sorted = m_findings;
    // Stable: findings on one line keep the order the checks found them in.
    std::stable_sort(sorted.begin(), sorted.end(), [](const Finding &a, const Finding &b) {
        if (a.file != b.file)
            return a.file < b.file;
        return a.line < b.line;
    });
    for (const Finding &finding : sorted) {
        out << finding.file;
        if (finding.line > 0)
            out << ':' << finding.line;
        // One line each, whatever the message quotes: a line break in it is
        // shown, not printed.
        QString message = finding.message;
        message.replace(QLatin1Char('\r'), QLatin1String("\\r")).replace(QLatin1Char('\n'), QLatin1String("\\n"));
        out << (finding.severity == Severity::Error ? ": error: " : ": warning: ") << message << '\n';
    }
    out << plural(errorCount(), "error") << ", " << plural(warningCount(), "warning") << " in "
        << plural(sheetCount, "sheet") << '\n';
}
