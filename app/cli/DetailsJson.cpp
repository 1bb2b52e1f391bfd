// SPDX-License-Identifier: MIT
#include "app/cli/DetailsJson.h"

#include "text/WordList.h"
#include "text/WordSense.h"
#include "thesaurus/WordDetails.h"
#include "util/PieceWriter.h"

#include <array>
#include <charconv>
#include <cstring>

namespace {

// A QString's JSON string.
std::string encoded(QStringView text) {
    // Sized to the most the encoding can take, then cut back to where encodeJson() stopped, so
    // text is encoded in a single pass.
    std::string json(PieceWriter::jsonBound(text), '\0');
    json.resize(std::size_t(PieceWriter::encodeJson(json.data(), text) - json.data()));
    return json;
}

// ["noun", "verb"] for every set of kinds, made once.
std::string_view kindsJson(WordKinds kinds) {
    // Four kind bits make 16 sets, so the arrays are built on the first call and found by their
    // bits afterwards; views of them stay valid until the program ends.
    static const std::array<std::string, 16> all = [] {
        std::array<std::string, 16> made;
        for (int bits = 0; bits < 16; ++bits) {
            QStringList quoted;
            for (const QString& name : WordSense::kindNames(WordKinds::fromInt(bits)))
                quoted.append(QString::fromStdString(encoded(name)));
            made[std::size_t(bits)] =
                (u'[' + quoted.join(QStringLiteral(", ")) + u']').toStdString();
        }
        return made;
    }();
    return all[std::size_t(kinds.toInt() & 15)];
}

// Strings are kept by position in allRelations, not by enum value, so that list may hold no more
// than the six entries there is room for. A relation it lacks gets the first one's string.
std::string_view relationJson(Relation relation) {
    static const std::array<std::string, 6> all = [] {
        std::array<std::string, 6> made;
        for (std::size_t i = 0; i < WordSense::allRelations.size(); ++i)
            made[i] = encoded(WordSense::relationName(WordSense::allRelations[i]));
        return made;
    }();
    for (std::size_t i = 0; i < WordSense::allRelations.size(); ++i) {
        if (WordSense::allRelations[i] == relation)
            return all[i];
    }
    return all[0];
}

} // namespace

DetailsJson::DetailsJson() = default;
DetailsJson::~DetailsJson() = default;

// The view returned points into m_words and lasts until another table comes or the vector grows.
// Holding the table's shared_ptr keeps its address from being reused, so an equal pointer does
// mean the same ids.
std::string_view DetailsJson::wordJson(const std::shared_ptr<WordTable>& table, WordTable::Id id) {
    if (table != m_table) {
        m_table = table;
        m_words.clear();
    }
    // Grown to the whole table at once: write() still holds the view of a word when it asks for
    // its via, and a resize in between could move short strings out from under it.
    if (m_words.size() <= id)
        m_words.resize(std::max<std::size_t>(id + 1, std::size_t(table->size())));
    std::string& json = m_words[id];
    // Even an empty word encodes to two quotes, so an empty string here can only mean not made
    // yet.
    if (json.empty()) {
        if (const std::optional<std::string_view> utf8 = table->utf8(id)) {
            json.resize(PieceWriter::jsonBound(*utf8));
            json.resize(std::size_t(PieceWriter::encodeJson(json.data(), *utf8) - json.data()));
        } else {
            json = encoded(table->view(id));
        }
    }
    return json;
}

// Label and note numbers count only within one SenseTable. labelJson() and notesJson() get the
// same table for one word, so the second call clears nothing that the first one's view points to.
void DetailsJson::follow(const SenseTable* senses) {
    if (senses == m_senses)
        return;
    m_senses = senses;
    m_labels.clear();
    m_notes.clear();
}

std::string_view DetailsJson::labelJson(const SenseTable* senses, quint32 label) {
    if (!senses)
        return "\"\"";
    follow(senses);
    if (m_labels.size() <= label)
        m_labels.resize(label + 1);
    std::string& json = m_labels[label];
    if (json.empty())
        json = encoded(senses->label(label).text);
    return json;
}

// Number 0 is answered as no notes, without a look at the table.
std::string_view DetailsJson::notesJson(const SenseTable* senses, quint32 notes) {
    if (!senses || notes == 0)
        return "[]";
    follow(senses);
    if (m_notes.size() <= notes)
        m_notes.resize(notes + 1);
    std::string& json = m_notes[notes];
    if (json.empty()) {
        QStringList quoted;
        for (const QString& note : senses->notes(notes).notes)
            quoted.append(QString::fromStdString(encoded(note)));
        json = (u'[' + quoted.join(QStringLiteral(", ")) + u']').toStdString();
    }
    return json;
}

void DetailsJson::write(PieceWriter& out, const WordList& words, ColumnDetails& details) {
    // The longest int, -2147483648, takes 11 characters.
    constexpr std::size_t numberBytes = 12;
    for (qsizetype w = 0; w < words.count(); ++w) {
        const WordDetails word = details.at(w);
        const std::string_view text = wordJson(words.table(), words.idAt(w));
        const std::string_view via = word.viaId ? wordJson(words.table(), *word.viaId) : "";
        const std::string_view kinds = kindsJson(word.kinds);
        const std::string_view label = labelJson(word.senses, word.label);
        const std::string_view relation = relationJson(word.relation);
        const std::string_view notes = notesJson(word.senses, word.notes);
        // Written in place: the most it can take, then each piece.
        const std::size_t bound = 160 + text.size() + via.size() + kinds.size() + label.size() +
                                  relation.size() + notes.size() +
                                  (word.viaId ? 0 : PieceWriter::jsonBound(word.via)) +
                                  numberBytes * std::size_t(3 + word.meanings.size());
        // The fixed text comes to at most 108 of the 160 bytes, and a number's 12 hold ten digits
        // and a separator. Neither add() nor number() checks against the room, so a member added
        // to the object must be counted in bound first.
        char* at = out.room(bound);
        const auto add = [&at](std::string_view piece) {
            std::memcpy(at, piece.data(), piece.size());
            at += piece.size();
        };
        const auto number = [&at](int value) {
            at = std::to_chars(at, at + numberBytes, value).ptr;
        };
        add(w > 0 ? ", {\"word\": " : "{\"word\": ");
        add(text);
        add(", \"level\": ");
        number(word.level);
        add(", \"via\": ");
        // A via without an id has no cached string; it is encoded straight into the room, where
        // bound has allowed for it.
        if (word.viaId)
            add(via);
        else
            at = PieceWriter::encodeJson(at, word.via);
        add(", \"meaning\": ");
        number(word.meaning);
        add(", \"meanings\": [");
        for (qsizetype m = 0; m < word.meanings.size(); ++m) {
            if (m > 0)
                add(", ");
            number(word.meanings[m]);
        }
        add("], \"kinds\": ");
        add(kinds);
        add(", \"label\": ");
        add(label);
        add(", \"relation\": ");
        add(relation);
        add(", \"notes\": ");
        add(notes);
        add("}");
        // bound was only a ceiling; at marks where the object really ends.
        out.wrote(at);
    }
}
