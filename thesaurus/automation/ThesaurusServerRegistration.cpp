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

ThesaurusFiles locate(const QString& datPath) {
    if (datPath.isEmpty()) {
        const QStringList patterns = ThesaurusLocator::defaultSearchPatterns();
        if (std::optional<ThesaurusFiles> found = ThesaurusLocator::find(patterns))
            return *found;
        throw EOleSysError(ThesaurusLocator::notFoundMessage(patterns),
                           OleError::ServerStartFailed);
    }
    if (!QFileInfo(datPath).isFile())
        throw EOleSysError(QStringLiteral("Thesaurus file %1 not found").arg(datPath),
                           OleError::ServerStartFailed);
    return ThesaurusLocator::forDatFile(datPath);
}

} // namespace

void registerThesaurusServerClass(const QString& datPath, MyThesReader::EntryAccess access) {
    RunningObjectTable& table = RunningObjectTable::instance();
    const QUuid classId = WordServerIdentity::ClassId;
    table.registerClass(classId,
                        [datPath, classId, access]() -> std::shared_ptr<IAutomationServer> {
                            // The files are looked for each time a server starts, so a thesaurus
                            // installed while the program runs is found by the next start.
                            const ThesaurusFiles files = locate(datPath);
                            try {
                                return std::make_shared<ThesaurusServer>(
                                    files.datPath, files.idxPath, classId, access);
                            } catch (const ThesaurusFileError& failure) {
                                throw EOleSysError(failure.message(), OleError::ServerStartFailed);
                            }
                        });
    // A server still running on other files must not answer for these.
    table.revokeActiveObject(classId);
}
