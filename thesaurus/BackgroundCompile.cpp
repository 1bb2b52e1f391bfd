// SPDX-License-Identifier: MIT
#include "thesaurus/BackgroundCompile.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

// Finds the command-line program and launches it detached on one thesaurus. program() tries the
// running program's folder, then cli/ under it, then the PATH, and gives an empty string when none
// has it, which start() turns into false before setting up a process.
QString BackgroundCompile::program() {
    const QString name = QStringLiteral("verbaloom-cli");
    const QString here = QCoreApplication::applicationDirPath();
    for (const QString& candidate : {here + u'/' + name, here + QStringLiteral("/cli/") + name}) {
        if (QFileInfo(candidate).isExecutable())
            return candidate;
    }
    return QStandardPaths::findExecutable(name);
}

bool BackgroundCompile::start(const ThesaurusFiles& files, const QString& labelLanguage,
                              const QString& program) {
    if (program.isEmpty())
        return false;
    QStringList arguments{QStringLiteral("--compile"), QStringLiteral("--background"),
                          QStringLiteral("--thesaurus"), files.datPath};
    if (!labelLanguage.isEmpty())
        arguments << QStringLiteral("--language") << labelLanguage;
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    // True tells only that the process was launched, not how its compile ends; being detached, it
    // outlives this local QProcess.
    return process.startDetached();
}
