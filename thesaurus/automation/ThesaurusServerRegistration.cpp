// SPDX-License-Identifier: MIT
#include "thesaurus/automation/ThesaurusServerRegistration.h"

#include "thesaurus/automation/AutomationInterfaces.h"
#include "thesaurus/automation/OleErrors.h"
#include "thesaurus/automation/RunningObjectTable.h"
#include "thesaurus/automation/ThesaurusServer.h"
#include "thesaurus/compiled/CompiledThesaurus.h"
#include "thesaurus/mythes/ThesaurusFileError.h"

#include <QFileInfo>

std::function<ThesaurusFiles()> ThesaurusServerClass::file(const QString& datPath) {
    return [datPath] {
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
                // in at once, those it asks for ahead come in ahead. Against
                // mapping in page by page, W took 1.029 and 1.045 of the CPU
                // time (quartiles 0.951 to 1.110 and 0.944 to 1.141, 100 and
                // 300 pairs of `script/bench --before` a build whose
                // MappedFile::mapIn does nothing): no gain to tell.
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
