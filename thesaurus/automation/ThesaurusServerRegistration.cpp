// SPDX-License-Identifier: MIT
#include "thesaurus/automation/ThesaurusServerRegistration.h"

#include "thesaurus/automation/AutomationInterfaces.h"
#include "thesaurus/automation/OleErrors.h"
#include "thesaurus/automation/RunningObjectTable.h"
#include "thesaurus/automation/ThesaurusServer.h"
#include "thesaurus/compiled/CompiledThesaurus.h"
#include "thesaurus/mythes/FileAccess.h"
#include "thesaurus/mythes/ThesaurusFileError.h"

#include <QFileInfo>

std::function<ThesaurusFiles()> ThesaurusServerClass::file(const QString& datPath) {
    return [datPath] {
        if (const QString kind = notRegularFile(datPath); !kind.isEmpty())
            throw EOleSysError(QStringLiteral("Thesaurus file %1 %2").arg(datPath, kind),
                               OleError::ServerStartFailed);
        if (!QFileInfo(datPath).isFile())
            throw EOleSysError(QStringLiteral("Thesaurus file %1 not found").arg(datPath),
                               OleError::ServerStartFailed);
        return ThesaurusLocator::forDatFile(datPath);
    };
}

void registerThesaurusServerClass(const ThesaurusServerClass& serverClass) {
    RunningObjectTable& table = RunningObjectTable::instance();
    const QUuid classId = WordServerIdentity::ClassId;
    table.registerClass(classId, [serverClass, classId]() -> std::shared_ptr<IAutomationServer> {
        const ThesaurusFiles files = serverClass.locate();
        if (serverClass.opened || serverClass.compiled) {
            std::unique_ptr<CompiledThesaurus> compiled =
                serverClass.opened ? serverClass.opened->share()
                                   : serverClass.compiled->open(files, serverClass.labelLanguage);
            if (compiled) {
                // A run that maps its entries ends soon: with the answers mapped
                // in at once, those it asks for ahead come in ahead. W took
                // 0.901 of the CPU time mapped in page by page (quartiles 0.858
                // to 0.939, 80 pairs; the whole file, 0.902); a run of one seed
                // took no longer (1.015).
                if (serverClass.access == MyThesReader::EntryAccess::Mapping && !serverClass.opened)
                    compiled->mapInAnswers();
                if (serverClass.started)
                    serverClass.started(files, true);
                return std::make_shared<ThesaurusServer>(std::move(compiled), classId,
                                                         serverClass.languageId);
            }
        }
        if (serverClass.started)
            serverClass.started(files, false);
        try {
            return std::make_shared<ThesaurusServer>(files.datPath, files.idxPath, classId,
                                                     serverClass.access, serverClass.languageId,
                                                     serverClass.labelLanguage);
        } catch (const ThesaurusFileError& failure) {
            throw EOleSysError(failure.message(), OleError::ServerStartFailed);
        }
    });
    // A server still running on other files must not answer for these.
    table.revokeActiveObject(classId);
}

void registerThesaurusServerClass(const QString& datPath, MyThesReader::EntryAccess access) {
    ThesaurusServerClass serverClass;
    serverClass.locate = ThesaurusServerClass::file(datPath);
    serverClass.access = access;
    registerThesaurusServerClass(serverClass);
}
