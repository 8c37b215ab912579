#pragma once

// What the lint found: one finding per fault, at a file and line, printed as
// compilers print diagnostics so that editors can jump to them.

#include <QString>
#include <QVector>

class QTextStream;

enum class Severity { Error, Warning };

struct Finding
{
    QString file;   // "Tab.qss", "inventory/Resources.tsv"
    int line = 0;   // 1-based; 0 when the finding concerns the whole file
    Severity severity = Severity::Error;
    QString message;
};

class Findings
{
public:
    void error(const QString &file, int line, const QString &message);
    void warning(const QString &file, int line, const QString &message);
    void add(const Finding &finding);

    int errorCount() const;
    int warningCount() const;
    const QVector<Finding> &all() const { return m_findings; }

    // "File:LINE: error: message", one a line, by file and line, then the
    // summary "N errors, M warnings in K sheets".
    void print(QTextStream &out, int sheetCount) const;

private:
    QVector<Finding> m_findings;
};
