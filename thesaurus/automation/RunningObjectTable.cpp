// SPDX-License-Identifier: MIT
#include "thesaurus/automation/RunningObjectTable.h"

#include "thesaurus/automation/OleErrors.h"

#include <utility>

// Holds one startable class and one running server for the whole process. attachOrStart ties the
// two together: it hands out the running server when the ids match, else runs the registered
// factory and registers what that returns. The two halves are otherwise independent, so
// unregistering a class leaves its running server in place. No lock guards the fields.
RunningObjectTable& RunningObjectTable::instance() {
    static RunningObjectTable table;
    return table;
}

void RunningObjectTable::registerClass(const QUuid& classId, ClassFactory factory) {
    m_classId = classId;
    m_factory = std::move(factory);
}

void RunningObjectTable::unregisterClass(const QUuid& classId) {
    if (classId != m_classId)
        return;
    m_classId = QUuid();
    m_factory = nullptr;
}

std::shared_ptr<IAutomationServer> RunningObjectTable::activeObject(const QUuid& classId) const {
    return classId == m_runningClassId ? m_running : nullptr;
}

void RunningObjectTable::registerActiveObject(const QUuid& classId,
                                              std::shared_ptr<IAutomationServer> server) {
    // Swapped out first: the server replaced may come back to this table as it goes.
    std::shared_ptr<IAutomationServer> replaced = std::exchange(m_running, std::move(server));
    m_runningClassId = classId;
}

void RunningObjectTable::revokeActiveObject(const QUuid& classId, const IAutomationServer* server) {
    // With a server given, the pointers must match too: a server that was already replaced and
    // revokes itself late leaves its successor registered.
    if (!m_running || classId != m_runningClassId || (server && m_running.get() != server))
        return;
    // Held in a local until the fields are cleared: if this is the last reference, the server is
    // destroyed on return, when the table no longer names it.
    std::shared_ptr<IAutomationServer> revoked = std::move(m_running);
    m_running = nullptr;
    m_runningClassId = QUuid();
}

std::shared_ptr<IAutomationServer> RunningObjectTable::attachOrStart(const QUuid& classId) {
    if (std::shared_ptr<IAutomationServer> running = activeObject(classId))
        return running;
    if (classId != m_classId || !m_factory)
        throw EOleSysError(EOleSysError::systemMessage(OleError::ClassNotRegistered),
                           OleError::ClassNotRegistered);
    // A copy: the factory may re-register its class while it runs.
    const ClassFactory start = m_factory;
    std::shared_ptr<IAutomationServer> server = start();
    if (!server)
        throw EOleSysError(EOleSysError::systemMessage(OleError::ServerStartFailed),
                           OleError::ServerStartFailed);
    // Reached only after a successful start, so a factory that throws or returns nullptr leaves
    // the earlier entry alone.
    registerActiveObject(classId, server);
    return server;
}
