// SPDX-License-Identifier: MIT
#pragma once

#include <QFlags>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

// What a thesaurus says of a word besides its text: the kinds of word its
// meaning's label names, and how the word relates to the word looked up.

/** A kind of word; a meaning's label may name several ("Adjectif Nom"). */
enum class WordKind : quint8 { Noun = 1, Verb = 2, Adjective = 4, Adverb = 8 };
Q_DECLARE_FLAGS(WordKinds, WordKind)
Q_DECLARE_OPERATORS_FOR_FLAGS(WordKinds)

/** How a term relates to the headword of its entry: synonym unless a note or the label says. */
enum class Relation : quint8 {
    Synonym = 1,
    Similar = 2,
    Broader = 4,
    Narrower = 8,
    Related = 16,
    Antonym = 32,
};
Q_DECLARE_FLAGS(Relations, Relation)
Q_DECLARE_OPERATORS_FOR_FLAGS(Relations)

namespace WordSense {

inline constexpr std::array<WordKind, 4> allKinds{WordKind::Noun, WordKind::Verb,
                                                  WordKind::Adjective, WordKind::Adverb};
inline constexpr std::array<Relation, 6> allRelations{Relation::Synonym, Relation::Similar,
                                                      Relation::Broader, Relation::Narrower,
                                                      Relation::Related, Relation::Antonym};

/** Every relation but antonym: the words related to a seed, which a column holds by default. */
inline Relations relatedWords() {
    return Relations(Relation::Synonym) | Relation::Similar | Relation::Broader |
           Relation::Narrower | Relation::Related;
}

/** "noun", "verb", "adjective", "adverb". */
QString kindName(WordKind kind);
/** The names of kinds, in the order of allKinds. */
QStringList kindNames(WordKinds kinds);
/** A kind by its name or WordNet's letter (n, v, a, r); none when it names none. */
std::optional<WordKind> kindNamed(const QString& name);

/** "synonym", "similar", "broader", "narrower", "related", "antonym". */
QString relationName(Relation relation);
/** A relation by its name; none when it names none. */
std::optional<Relation> relationNamed(const QString& name);

} // namespace WordSense
