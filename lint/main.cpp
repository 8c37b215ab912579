// corveth-lint: lints the skin's style sheets and the collections they name.
//
//   corveth-lint                 the sheets of the plugin just built
//   corveth-lint --plugin FILE   the sheets of another built skin library
//   corveth-lint --sheets DIR    the .qss files of DIR, against the built
//                                collections (for sheets not yet rebuilt)
//   corveth-lint --write-class-reference FILE   writes the host's class
//                                reference of those sheets to FILE
//   corveth-lint --check-class-reference FILE   names each class whose row in
//                                FILE differs from them; exits 1 if any does
//
// One line per finding, "Sheet.qss:LINE: error: ..." or "...: warning: ...",
// then "N errors, M warnings in K sheets". Exits 1 when there is an error.

#include "ClassCatalogue.h"
#include "ClassReference.h"
#include "Collections.h"
#include "Findings.h"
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

// The sheets the loaded plugin serves, by name.
QVector<Sheet> pluginSheets()
{
    const QDir folder(SkinHost::sheetPath(QString()));
    QVector<Sheet> sheets;
    for (const QString &name : folder.entryList({QStringLiteral("*.qss")}, QDir::Files, QDir::Name))
        sheets.append({name, SkinHost::readSheet(name)});
    return sheets;
}

bool folderSheets(const QString &path, QVector<Sheet> *sheets, QString *error)
{
    const QDir folder(path);
    if (!folder.exists()) {
        *error = QStringLiteral("no folder %1").arg(path);
        return false;
    }
    for (const QString &name : folder.entryList({QStringLiteral("*.qss")}, QDir::Files, QDir::Name)) {
        QFile file(folder.filePath(name));
        if (!file.open(QIODevice::ReadOnly)) {
            *error = QStringLiteral("cannot read %1").arg(file.fileName());
            return false;
        }
        sheets->append({name, QString::fromUtf8(file.readAll())});
    }
    return true;
}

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
    options.setApplicationDescription(QStringLiteral("Lints the skin's style sheets and the images they name."));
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
    options.addOption(pluginOption);
    options.addOption(sheetsOption);
    options.addOption(writeReferenceOption);
    options.addOption(checkReferenceOption);
    options.process(arguments);

    QTextStream out(stdout);
    QTextStream err(stderr);
    SkinHost host;
    QString error;
    if (!host.load(options.value(pluginOption), &error)) {
        err << "corveth-lint: " << error << '\n';
        return 1;
    }

    QVector<Sheet> sheets;
    if (options.isSet(sheetsOption)) {
        if (!folderSheets(options.value(sheetsOption), &sheets, &error)) {
            err << "corveth-lint: " << error << '\n';
            return 1;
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

    collections.checkImages(findings);
    // Which images go unused can be told only from every sheet the skin has.
    QStringList linted;
    for (const Sheet &sheet : sheets)
        linted.append(sheet.name);
    const QStringList all = collections.inventorySheets();
    if (std::all_of(all.begin(), all.end(), [&](const QString &name) { return linted.contains(name); }))
        collections.checkUse(checks.namedPaths(), findings);

    findings.print(out, sheets.size());
    return findings.errorCount() > 0 ? 1 : 0;
}
