// SPDX-License-Identifier: MIT
#pragma once

#include "thesaurus/automation/AutomationInterfaces.h"

#include <QUuid>

#include <functional>
#include <memory>

/**
 * The process-wide table of automation servers: the one class that can be
 * started, and the one server that runs. A running server stays running when
 * its connections go, until it is revoked. Used from the one user-interface
 * thread only.
 */
class RunningObjectTable {
public:
    /** Starts a server; throws EOleSysError when it cannot. */
    using ClassFactory = std::function<std::shared_ptr<IAutomationServer>()>;

    static RunningObjectTable& instance();

    /** Makes factory the class behind classId, replacing any earlier class. */
    void registerClass(const QUuid& classId, ClassFactory factory);
    void unregisterClass(const QUuid& classId);

    /** The running server of classId; nullptr when none runs. */
    std::shared_ptr<IAutomationServer> activeObject(const QUuid& classId) const;
    /** Makes server the one running, in place of any other. */
    void registerActiveObject(const QUuid& classId, std::shared_ptr<IAutomationServer> server);
    /**
     * Takes the running server of classId off the table; with a server given,
     * only when that is the one registered.
     */
    void revokeActiveObject(const QUuid& classId, const IAutomationServer* server = nullptr);

    /**
     * Running-or-new: the running server of classId, else a new one from its
     * class factory, registered as running. Throws EOleSysError when the
     * class is not registered or its server cannot be started.
     */
    std::shared_ptr<IAutomationServer> attachOrStart(const QUuid& classId);

private:
    RunningObjectTable() = default;

    QUuid m_classId;
    ClassFactory m_factory;
    QUuid m_runningClassId;
    std::shared_ptr<IAutomationServer> m_running;
};
