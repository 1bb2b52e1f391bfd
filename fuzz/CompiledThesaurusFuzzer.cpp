// SPDX-License-Identifier: MIT
// A compiled thesaurus's bytes, as a damaged or hostile file may hold them:
// opening checks the header and the sections' places; every word, answer,
// label and note read after that is checked as it is read. Nothing may read
// outside the file, crash or loop without end. The header's checksum is
// made to match first, as a hostile file's would: else hardly a change to
// the header would get past opening.

#include "thesaurus/compiled/CompiledCheck.h"
#include "thesaurus/compiled/CompiledThesaurus.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryFile>

#include <cstdint>
#include <cstdlib>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    if (size >= sizeof(CompiledFormat::CompiledHeader)) {
        CompiledFormat::CompiledHeader header;
        std::memcpy(&header, bytes.constData(), sizeof header);
        header.headerDigest = CompiledCheck::headerDigest(header);
        std::memcpy(bytes.data(), &header, sizeof header);
    }
    QTemporaryFile file;
    if (!file.open() || file.write(bytes) != bytes.size())
        std::abort();
    file.flush();
    const std::unique_ptr<CompiledThesaurus> compiled = CompiledThesaurus::open(file.fileName());
    if (!compiled)
        return 0;
    compiled->mapInAnswers();
    (void)compiled->datPath();
    (void)compiled->idxPath();
    // Its own words, by id and by text, and some no thesaurus has.
    const std::shared_ptr<WordTable>& table = compiled->wordTable();
    const WordTable::Id words = WordTable::Id(std::min<qsizetype>(table->size(), 64));
    for (WordTable::Id id = 0; id < words; ++id) {
        // Hints read where answers start: a hostile offset is never followed.
        compiled->prefetchAnswerOf(id, 8);
        compiled->prefetchAnswerOf(id, 4);
        const QString text = table->text(id);
        for (const std::shared_ptr<const SynonymAnswer>& answer :
             {compiled->answerOf(id), compiled->answer(text)}) {
            const SenseTable& senses = answer->senses();
            for (int m = 1; m <= answer->meaningCount(); ++m) {
                (void)senses.label(answer->label(m)).text;
                (void)answer->meaning(m);
                for (const WordTable::Id* term = answer->begin(m); term != answer->end(m); ++term)
                    (void)senses.notes(answer->notes(term)).notes;
            }
            for (const WordTable::Id merged : answer->merged())
                (void)table->view(merged);
        }
        const QByteArray utf8 = text.toUtf8();
        for (int step = 0; step < ThesaurusAnswers::headwordSteps; ++step)
            compiled->prefetchHeadwordOf(
                std::string_view(utf8.constData(), std::size_t(utf8.size())), step);
        (void)compiled->headwordOf(text);
        if (const auto entry = compiled->entryOf({utf8.constData(), std::size_t(utf8.size())})) {
            (void)table->view(entry->headword);
            for (const WordTable::Id word : entry->words)
                (void)table->view(word);
        }
    }
    (void)compiled->answer(QStringLiteral("nowhere at all"));
    return 0;
}
