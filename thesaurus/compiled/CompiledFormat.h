// SPDX-License-Identifier: MIT
// A compiled thesaurus: a MyThes thesaurus read once and written in the form
// its answers take, so that later runs map the file and answer from it
// without reading any text.
#pragma once

#include <QtGlobal>

#include <array>
#include <cstddef>

/**
 * The layout of a compiled thesaurus file, version `formatVersion`.
 *
 * All numbers are little-endian; every section starts on an 8-byte boundary
 * and is named in the header by its offset and size in bytes. Ids number the
 * file's words from 0; a word's case-folded form is a word too.
 *
 *   Header          the fields of `CompiledHeader`.
 *   Paths           the .dat's and the .idx's resolved paths, UTF-8, one after
 *                   the other (their sizes are in the header).
 *   WordOffsets     u32 × (words + 1): where word i's text starts in WordBytes;
 *                   the last is WordBytes's size.
 *   WordBytes       every word's text, UTF-8, one after the other.
 *   Folded          u32 × words: the id of each word's case-folded form. The
 *                   first ownFolds words are their own folded forms (the
 *                   others come after them), and need not be looked up here.
 *   WordSlots       u32 × slots (a power of two): an open-addressing index of
 *                   every word by its text. A slot holds id + 1, or 0 when
 *                   empty; a word's search starts at XXH3(text, hashSeed) mod
 *                   slots and goes on one slot at a time, at most maxProbes.
 *   AnswerOf        u32 × words: for a word that is its own folded form, the
 *                   offset in u32s of its answer in Answers plus 1; 0 for none.
 *                   Other words are looked up by their folded form's.
 *   Answers         each headword's answer, every entry of every headword
 *                   that folds alike, in file order, as u32s:
 *                     headword  id of the headword as the file spells it
 *                     meanings  M
 *                     terms     N
 *                     merged    K, the related words merged; K = N says they
 *                               are the terms themselves and are not repeated
 *                     ends      M: one past each meaning's last term
 *                     labels    M: each meaning's label number
 *                     ids       N: the terms' word ids, meaning after meaning
 *                     notes     N: each term's notes number
 *                     merged    K ids, when K != N
 *                   The words from "ends" on are laid out as a kept answer's
 *                   are (SynonymAnswer), which reads them where they lie.
 *   Labels          per label number: u32 text offset and u32 size into
 *                   Strings, u32 kinds (WordKinds), u32 relation (Relations, 0
 *                   when it names none). Number 0 is the empty label.
 *   Notes           per notes number: u32 offset and u32 size into Strings of
 *                   its notes joined by '|', u32 relation. Number 0 is none.
 *   Strings         UTF-8 texts of labels and notes.
 *
 * The header ends in two checksums (XXH3, 64 bits): bodyDigest of every byte
 * after the header to the end of the file, padding included, and headerDigest
 * of the header's bytes before it. Opening checks the header against its
 * checksum and that every section lies within the file, in order and of the
 * size its counts give, and nothing more, so that a large thesaurus opens in
 * well under a millisecond; the body's checksum is checked once a day, off
 * the run's path (CompiledCheck). Every id, offset and count is checked as it
 * is read: a damaged or hostile file gives wrong words at worst, never a read
 * outside the mapping or a loop without end.
 */
namespace CompiledFormat {

/** Changes whenever the engine's reading of a thesaurus or this layout changes. */
inline constexpr quint32 formatVersion = 2;
inline constexpr std::array<char, 8> magic{'V', 'L', 'M', 'T', 'H', 'E', 'S', '\0'};
/** The most slots a word's search visits; the compiler makes sure none needs more. */
inline constexpr quint32 maxProbes = 64;

enum Section : std::size_t {
    Paths,
    WordOffsets,
    WordBytes,
    Folded,
    WordSlots,
    AnswerOf,
    Answers,
    Labels,
    Notes,
    Strings,
    SectionCount
};

/** A source file as it was when compiled: the compiled file is stale when any of these differ. */
struct SourceStamp {
    quint64 size = 0;
    qint64 modifiedSeconds = 0;
    qint64 modifiedNanoseconds = 0;
    quint64 inode = 0;
    quint64 device = 0;
    quint64 pathBytes = 0; // of its resolved path in Paths
};

struct SectionPlace {
    quint64 offset = 0;
    quint64 size = 0;
};

struct CompiledHeader {
    std::array<char, 8> magic{};
    quint32 version = 0;
    quint32 maxProbes = 0;
    /** The label and note tables the terms were read with (LabelTable::rows(), hashed). */
    quint64 tablesDigest = 0;
    quint64 hashSeed = 0;
    quint32 words = 0;
    quint32 ownFolds = 0;
    quint32 slotCount = 0;
    quint32 labels = 0;
    quint32 notes = 0;
    quint32 reserved = 0;
    SourceStamp dat;
    SourceStamp idx; // all zero when the thesaurus has no .idx
    std::array<SectionPlace, SectionCount> sections{};
    quint64 bodyDigest = 0;
    quint64 headerDigest = 0; // last: of every byte before it
};

inline constexpr quint32 labelFields = 4;
inline constexpr quint32 notesFields = 3;
/** headword, meanings, terms, merged: the u32s before an answer's ends. */
inline constexpr quint32 answerHead = 4;

} // namespace CompiledFormat
