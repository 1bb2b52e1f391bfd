// SPDX-License-Identifier: MIT
#pragma once

#include "thesaurus/automation/MyThesServer.h"

#include <QSet>
#include <QString>

#include <memory>
#include <optional>

/**
 * How a front end reads its thesaurus: from the compiled copy when one is
 * there, else from the text, and then, once the run has answered, leaves the
 * compiling to a process of its own (BackgroundCompile), once per thesaurus.
 * Nobody waits for a compile.
 */
class CompiledUse {
public:
    /** server looks for compiled copies in cache, and tells this what it read. */
    CompiledUse(MyThesServer& server, const CompiledCache& cache);

    /** Why no compiled copy is made, or the one there is not used. */
    struct Refusal {
        enum class Kind {
            Unwritable, // the folder cannot be made or written
            Untrusted,  // the folder, or the copy there, is not the user's alone
        };
        Kind kind;
        QString why;
    };
    /**
     * After a run: starts compiling the thesaurus its server read as text,
     * unless a compile of it gave up on the same sources before. Returns why
     * not when the cache stands in the way.
     */
    std::optional<Refusal> compileLater();
    /** Whether the last thesaurus opened was read from a compiled copy. */
    bool readCompiled() const { return m_started->files && !m_started->fromText; }
    const CompiledCache& cache() const { return m_cache; }

private:
    struct Started {
        std::optional<ThesaurusFiles> files;
        QString labelLanguage;
        bool fromText = false;
    };
    std::shared_ptr<Started> m_started = std::make_shared<Started>();
    CompiledCache m_cache;
    QSet<QString> m_compiling; // .dat files whose compile was started
};
