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

namespace {

// What the servers of one class have read of compiled copies: once one is
// found damaged, the rest of the run reads the text.
struct CompiledRead {
    std::shared_ptr<const CompiledThesaurus> last; // to ask whether it was damaged
    bool damaged = false;

    // Whether the next server reads the text for good, said once.
    bool textOnly(const ThesaurusServerClass& serverClass) {
        if (!damaged && last && last->damaged()) {
            damaged = true;
            if (serverClass.compiledDamaged)
                serverClass.compiledDamaged(last->path());
            last.reset();
        }
        return damaged;
    }
};

} // namespace

void registerThesaurusServerClass(const ThesaurusServerClass& serverClass) {
    RunningObjectTable& table = RunningObjectTable::instance();
    const QUuid classId = WordServerIdentity::ClassId;
    const auto read = std::make_shared<CompiledRead>(CompiledRead{serverClass.opened});
    table.registerClass(classId, [=]() -> std::shared_ptr<IAutomationServer> {
        const ThesaurusFiles files = serverClass.locate();
        if ((serverClass.opened || serverClass.compiled) && !read->textOnly(serverClass)) {
            std::unique_ptr<CompiledThesaurus> compiled =
                serverClass.opened ? serverClass.opened->share()
                                   : serverClass.compiled->open(files, serverClass.labelLanguage);
            if (compiled) {
                read->last = compiled->share();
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
