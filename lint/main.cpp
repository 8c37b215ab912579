// corveth-lint: lints the skin's style sheets and the collections they name.
//
//   corveth-lint                 the sheets of the plugin just built
//   corveth-lint --plugin FILE   the sheets of another built skin library
//   corveth-lint --sheets DIR    the .qss files of DIR, against the built
//                                collections (for sheets not yet rebuilt)
//   corveth-lint --inventory FILE  the collections against another resource
//                                list than the repository's
//   corveth-lint --write-class-reference FILE   writes the host's class
//                                reference of those sheets to FILE
//   corveth-lint --check-class-reference FILE   names each class whose row in
//                                FILE differs from them; exits 1 if any does
//
// One line per finding, "Sheet.qss:LINE: error: ..." or "...: warning: ...",
// then "N errors, M warnings in K sheets".
//
// Exit codes: 0 no error (warnings allowed), 1 errors found, 2 the lint could
// not run (a bad argument, no such plugin, a folder or sheet it cannot read).

#include "Arguments.h"
#include "ClassCatalogue.h"
#include "ClassReference.h"
#include "Collections.h"
#include "Findings.h"
#include "Inventory.h"
#include "PlainFile.h"
#include "ScannerStop.h"
#include "SheetChecks.h"
#include "SkinHost.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

#include <algorithm>

namespace {

struct Sheet
{
    QString name;  // "Tab.qss"
    QString text;
};

// Every character of the file, a NUL too (QString::fromUtf8(QByteArray)
// would end the text at the first one).
QString sheetText(const QByteArray &bytes)
{
    return QString::fromUtf8(bytes.constData(), bytes.size());
}

// The sheets the loaded plugin serves, by name.
QVector<Sheet> pluginSheets()
{
    const QDir folder(SkinHost::sheetPath(QString()));
    QVector<Sheet> sheets;
    for (const QString &name : folder.entryList({QStringLiteral("*.qss")}, QDir::Files, QDir::Name)) {
        QFile file(folder.filePath(name));
        file.open(QIODevice::ReadOnly);
        sheets.append({name, sheetText(file.readAll())});
    }
    return sheets;
}

bool folderSheets(const QString &path, QVector<Sheet> *sheets, QString *error)
{
    const QFileInfo info(path);
    if (!info.isDir()) {
        *error = QStringLiteral("no folder %1").arg(path);
        return false;
    }
    if (!info.isReadable() || !info.isExecutable()) {
        *error = QStringLiteral("cannot read the folder %1").arg(path);
        return false;
    }
    const QDir folder(path);
    // Every entry named *.qss, so that one that is not a readable file is
    // reported rather than passed over.
    const QDir::Filters entries = QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System;
    for (const QString &name : folder.entryList({QStringLiteral("*.qss")}, entries, QDir::Name)) {
        QFile file(folder.filePath(name));
        if (!QFileInfo(file.fileName()).isFile()) {
            *error = QStringLiteral("%1 is not a file").arg(file.fileName());
            return false;
        }
        if (!file.open(QIODevice::ReadOnly)) {
            *error = QStringLiteral("cannot read %1: %2").arg(file.fileName(), file.errorString());
            return false;
        }
        const QByteArray bytes = file.readAll();
        if (file.error() != QFileDevice::NoError) {
            *error = QStringLiteral("cannot read %1: %2").arg(file.fileName(), file.errorString());
            return false;
        }
        sheets->append({name, sheetText(bytes)});
    }
    // A folder without sheets is a mistyped --sheets, not a clean lint.
    if (sheets->isEmpty()) {
        *error = QStringLiteral("no sheets (*.qss) in %1").arg(path);
        return false;
    }
    return true;
}

// A comment left open swallows, as the host joins the sheets, the rest of
// its sheet and every sheet after it up to the first "*/" in one of them.
// Reported at the line where it opens, naming what it swallows.
void checkOpenComments(const QVector<Sheet> &sheets, Findings &findings)
{
    const QStringList order = SkinHost::sheetOrder();
    // The text the host joins under each name: the linted one where there
    // is one, else the skin's own.
    const auto joinedText = [&](const QString &name) {
        for (const Sheet &sheet : sheets)
            if (sheet.name == name)
                return sheet.text;
        return SkinHost::readSheet(name);
    };
    for (const Sheet &sheet : sheets) {
        const OpenComment comment = findOpenComment(sheet.text);
        if (!comment.open())
            continue;
        QString message = QStringLiteral("a comment opens here and never closes: Qt's engine skips the rest of the sheet");
        QStringList swallowed;
        for (int i = order.indexOf(sheet.name) + 1; i > 0 && i < order.size(); ++i) {
            const QString text = joinedText(order.at(i));
            const int close = text.indexOf(QLatin1String("*/"));
            if (close < 0) {
                swallowed.append(order.at(i));
                continue;
            }
            swallowed.append(QStringLiteral("%1 up to line %2").arg(order.at(i)).arg(1 + text.left(close).count(QLatin1Char('\n'))));
            break;
        }
        if (!swallowed.isEmpty())
            message += QStringLiteral(", and with the sheets joined in the host's order it swallows %1")
                           .arg(swallowed.join(QStringLiteral(", ")));
        findings.error(sheet.name, comment.line, message);
    }
}

// The lint's own exit codes; a usage error means it could not run.
enum Exit { Clean = 0, ErrorsFound = 1, CouldNotRun = 2 };

} // namespace

int main(int argc, char *argv[])
{
    // The lint shows nothing; it needs no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt would take "--plugin FILE" for its own option: the application sees
    // only the program's name, and the lint reads its arguments itself.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    int applicationArgc = 1;
    QApplication application(applicationArgc, argv);
    QApplication::setApplicationName(QStringLiteral("corveth-lint"));

    QCommandLineParser options;
    options.setApplicationDescription(QStringLiteral(
        "Lints the skin's style sheets and the images they name.\n\n"
        "Exit codes: 0 no error (warnings allowed), 1 errors found, 2 the lint could not run\n"
        "(a bad argument, no such plugin, a folder or sheet it cannot read)."));
    options.addHelpOption();
    const QCommandLineOption pluginOption(QStringLiteral("plugin"), QStringLiteral("The skin library whose collections to read."),
                                          QStringLiteral("file"), QStringLiteral(CORVETH_PLUGIN_FILE));
    const QCommandLineOption sheetsOption(QStringLiteral("sheets"),
                                          QStringLiteral("Lint the .qss files of this folder instead of the plugin's sheets."),
                                          QStringLiteral("folder"));
    const QCommandLineOption writeReferenceOption(QStringLiteral("write-class-reference"),
                                                  QStringLiteral("Write the host's class reference of the sheets to this file."),
                                                  QStringLiteral("file"));
    const QCommandLineOption checkReferenceOption(QStringLiteral("check-class-reference"),
                                                  QStringLiteral("Compare this class reference with the sheets and the toolkit."),
                                                  QStringLiteral("file"));
    const QCommandLineOption inventoryOption(QStringLiteral("inventory"),
                                             QStringLiteral("Check the collections against this resource list."),
                                             QStringLiteral("file"));
    options.addOption(pluginOption);
    options.addOption(sheetsOption);
    options.addOption(writeReferenceOption);
    options.addOption(checkReferenceOption);
    options.addOption(inventoryOption);
    QTextStream out(stdout);
    QTextStream err(stderr);
    // Not process(): its exit code for a bad argument, 1, means "errors
    // found" here.
    QString reason;
    if (!Arguments::parse(options, arguments, 0, &reason)) {
        err << "corveth-lint: " << reason << '\n';
        return CouldNotRun;
    }
    if (options.isSet(inventoryOption)) {
        // A FIFO would hold the lint up waiting for a writer.
        if (!PlainFile::check(options.value(inventoryOption), &reason)) {
            err << "corveth-lint: " << reason << '\n';
            return CouldNotRun;
        }
        QVector<Inventory::Entry> entries;
        if (!Inventory::readResources(options.value(inventoryOption), &entries, &reason)) {
            err << "corveth-lint: " << reason << '\n';
            return CouldNotRun;
        }
        Inventory::useResourcesFile(options.value(inventoryOption));
    }

    SkinHost host;
    QString error;
    if (!host.load(options.value(pluginOption), &error)) {
        err << "corveth-lint: " << error << '\n';
        return CouldNotRun;
    }

    QVector<Sheet> sheets;
    if (options.isSet(sheetsOption)) {
        if (!folderSheets(options.value(sheetsOption), &sheets, &error)) {
            err << "corveth-lint: " << error << '\n';
            return CouldNotRun;
        }
    } else {
        sheets = pluginSheets();
    }

    const ClassCatalogue classes;
    if (options.isSet(writeReferenceOption) || options.isSet(checkReferenceOption)) {
        ClassReference reference(classes);
        for (const Sheet &sheet : sheets)
            reference.addSheet(sheet.name, sheet.text);
        return options.isSet(writeReferenceOption) ? writeClassReference(reference, options.value(writeReferenceOption))
                                                   : checkClassReference(reference, options.value(checkReferenceOption));
    }

    Findings findings;
    const Collections collections;
    SheetChecks checks(classes, collections, findings);
    for (const Sheet &sheet : sheets)
        checks.check(sheet.name, sheet.text);
    checkOpenComments(sheets, findings);

    collections.checkImages(findings);
    // Which images go unused can be told only from every sheet the skin has.
    QStringList linted;
    for (const Sheet &sheet : sheets)
        linted.append(sheet.name);
    const QStringList all = collections.inventorySheets();
    if (std::all_of(all.begin(), all.end(), [&](const QString &name) { return linted.contains(name); }))
        collections.checkUse(checks.namedPaths(), findings);

    findings.print(out, sheets.size());
    return findings.errorCount() > 0 ? ErrorsFound : Clean;
}
