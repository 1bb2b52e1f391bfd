/*
 * Keeps one table for the whole process with class factories and running servers, both found by
 * class id. attachOrStart() hands out the running server or else calls the factory and records the
 * result, so later callers share that server until revokeActiveObject() removes it.
 */
#include "thesaurus/RunningObjectTable.h"

#include "thesaurus/OleErrors.h"

RunningObjectTable& RunningObjectTable::instance() {
    static RunningObjectTable table;
    return table;
}

void RunningObjectTable::registerClass(const QUuid& classId, ClassFactory factory) {
    m_classes.insert(classId, std::move(factory));
}

void RunningObjectTable::unregisterClass(const QUuid& classId) {
    m_classes.remove(classId);
}

std::shared_ptr<IAutomationServer> RunningObjectTable::activeObject(const QUuid& classId) const {
    return m_running.value(classId);
}

void RunningObjectTable::registerActiveObject(const QUuid& classId,
                                              std::shared_ptr<IAutomationServer> server) {
    m_running.insert(classId, std::move(server));
}

void RunningObjectTable::revokeActiveObject(const QUuid& classId, const IAutomationServer* server) {
    const auto found = m_running.constFind(classId);
    if (found == m_running.constEnd())
        return;
    // A null server revokes whatever is registered. Otherwise only that server's own registration
    // goes, so one that has been replaced cannot remove its successor.
    if (server && found->get() != server)
        return;
    // Moved out first: the server's destructor may come back to this table.
    std::shared_ptr<IAutomationServer> revoked = *found;
    m_running.erase(found);
}

std::shared_ptr<IAutomationServer> RunningObjectTable::attachOrStart(const QUuid& classId) {
    if (std::shared_ptr<IAutomationServer> running = activeObject(classId))
        return running;
    const auto factory = m_classes.constFind(classId);
    if (factory == m_classes.constEnd())
        throw EOleSysError(EOleSysError::systemMessage(OleError::ClassNotRegistered),
                           OleError::ClassNotRegistered);
    // A copy: the factory may re-register its class while it runs.
    const ClassFactory start = *factory;
    std::shared_ptr<IAutomationServer> server = start();
    if (!server)
        throw EOleSysError(EOleSysError::systemMessage(OleError::ServerStartFailed),
                           OleError::ServerStartFailed);
    // Recorded only after the null check, so a null result is not stored and the next call runs
    // the factory again.
    registerActiveObject(classId, server);
    return server;
}
