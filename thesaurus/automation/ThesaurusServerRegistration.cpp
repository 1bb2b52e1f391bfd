// SPDX-License-Identifier: MIT
#include "thesaurus/automation/ThesaurusServerRegistration.h"

#include "thesaurus/automation/AutomationInterfaces.h"
#include "thesaurus/automation/OleErrors.h"
#include "thesaurus/automation/RunningObjectTable.h"
#include "thesaurus/automation/ThesaurusServer.h"
#include "thesaurus/mythes/ThesaurusFileError.h"
#include "thesaurus/mythes/ThesaurusLocator.h"

#include <QFileInfo>

namespace {

ThesaurusFiles locate(const ThesaurusServerClass& serverClass) {
    const QString& datPath = serverClass.datPath;
    if (datPath.isEmpty()) {
        const QStringList patterns = ThesaurusLocator::defaultSearchPatterns(serverClass.language);
        if (std::optional<ThesaurusFiles> found =
                ThesaurusLocator::find(patterns, serverClass.language))
            return *found;
        throw EOleSysError(ThesaurusLocator::notFoundMessage(patterns, serverClass.language),
                           OleError::ServerStartFailed);
    }
    if (!QFileInfo(datPath).isFile())
        throw EOleSysError(QStringLiteral("Thesaurus file %1 not found").arg(datPath),
                           OleError::ServerStartFailed);
    return ThesaurusLocator::forDatFile(datPath);
}

} // namespace

void registerThesaurusServerClass(const ThesaurusServerClass& serverClass) {
    RunningObjectTable& table = RunningObjectTable::instance();
    const QUuid classId = WordServerIdentity::ClassId;
    table.registerClass(classId, [serverClass, classId]() -> std::shared_ptr<IAutomationServer> {
        const ThesaurusFiles files = locate(serverClass);
        try {
            return std::make_shared<ThesaurusServer>(files.datPath, files.idxPath, classId,
                                                     serverClass.access, serverClass.languageId);
        } catch (const ThesaurusFileError& failure) {
            throw EOleSysError(failure.message(), OleError::ServerStartFailed);
        }
    });
    // A server still running on other files must not answer for these.
    table.revokeActiveObject(classId);
}

void registerThesaurusServerClass(const QString& datPath, MyThesReader::EntryAccess access) {
    ThesaurusServerClass serverClass;
    serverClass.datPath = datPath;
    serverClass.access = access;
    registerThesaurusServerClass(serverClass);
}
