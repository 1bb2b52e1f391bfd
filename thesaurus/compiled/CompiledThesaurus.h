// SPDX-License-Identifier: MIT
#pragma once

#include "text/ThesaurusAnswers.h"
#include "thesaurus/compiled/CompiledFormat.h"

#include <QString>

#include <memory>
#include <optional>
#include <span>
#include <string_view>

/**
 * A compiled thesaurus, mapped read-only and answered from where its bytes
 * lie: a word's answer is found by its folded form's id and read in place,
 * with no text parsed and no table of its own beyond the answers handed out.
 * Nothing it reads is trusted: a damaged or hostile file gives wrong words at
 * worst (see CompiledFormat).
 *
 * After every answer it asks whether the mapping still holds the file it
 * opened: a file truncated or written over in place while mapped makes it
 * damaged(), and from then on every answer throws ThesaurusFileError (a
 * server goes out of service, and the next reads the text) and entryOf()
 * finds none.
 */
class CompiledThesaurus : public ThesaurusAnswers {
public:
    ~CompiledThesaurus() override;

    /**
     * Maps path and checks its header, against its checksum, and the places
     * of its sections; none, with why in problem, when it is not a compiled
     * thesaurus of this format or does not hold what its header says. name,
     * when given, is what path() says: the file's own name where path is
     * another way to it.
     */
    static std::unique_ptr<CompiledThesaurus> open(const QString& path, QString* problem = nullptr,
                                                   const QString& name = QString());

    /**
     * Another handle on the same mapping, words and checked answers: a
     * server and the front end that started it reading one compiled file.
     */
    std::unique_ptr<CompiledThesaurus> share() const;

    const CompiledFormat::CompiledHeader& header() const;
    /** The compiled file's path, or the name it was opened under. */
    QString path() const;
    /** Whether the file changed under its mapping since it was opened, as an answer found. */
    bool damaged() const;
    /**
     * Maps the answers in at once, for a run that reads all over them and
     * then ends; a window, which stays, maps in only what it reads.
     */
    void mapInAnswers() const;
    /** The resolved paths of the .dat and the .idx it was compiled from. */
    QString datPath() const;
    QString idxPath() const;

    const std::shared_ptr<WordTable>& wordTable() const override;
    std::shared_ptr<const SynonymAnswer> answer(const QString& word) override;
    std::shared_ptr<const SynonymAnswer> answerOf(WordTable::Id id) override;
    LentAnswer lendAnswerOf(WordTable::Id id) override;
    void prefetchAnswerOf(WordTable::Id id, int lookupsAhead) override;
    std::optional<QString> headwordOf(const QString& word) override;
    void prefetchHeadwordOf(std::string_view word, int step) override;

    /** What a seed of one word finds: its entry's headword and the entry's words, merged. */
    struct Entry {
        /** The seed, as the compiled words hold it. */
        WordTable::Id seed;
        WordTable::Id headword;
        std::span<const WordTable::Id> words;
    };
    /**
     * The entry headwordOf() finds for the word spelled utf8, when that
     * spelling is one of the compiled words as it is; none otherwise, or when
     * it has no entry, or the mapping is damaged(). The words lie in the
     * mapping, valid as long as this.
     */
    std::optional<Entry> entryOf(std::string_view utf8);

private:
    struct Mapping;
    explicit CompiledThesaurus(std::shared_ptr<Mapping> mapping);

    std::shared_ptr<Mapping> m_mapping;
};
