// SPDX-License-Identifier: MIT
#pragma once

#include "text/WordSense.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringView>

#include <memory>
#include <optional>

/**
 * What the labels of a language's thesaurus say of their meanings' kinds of
 * word, and what its labels and notes say of relations: "(noun)" is a noun,
 * "(Adjectif Nom)" an adjective and a noun, Russian "(антоним)" an antonym,
 * English "(generic term)" on a term a broader word, German "(ugs.)" a note
 * of register that names no relation.
 *
 * The tables are data, one a language (labels/LL.tsv), counted from the
 * labels and notes of every thesaurus Debian ships. Each line is a kind of
 * row, a text and what it means, TAB-separated:
 *   label  TEXT  MEANING   the whole label, without one enclosing () or [], trimmed
 *   lead   TEXT  MEANING   the label's first word, when no label row matches the whole
 *   note   TEXT  MEANING   a note on a term, without its parentheses, trimmed
 * MEANING is kinds (noun verb adjective adverb), relation:R, register or none.
 * Texts match ignoring case.
 */
class LabelTable {
public:
    struct Reading {
        WordKinds kinds;
        /** The relation the text names; none when it names none. */
        std::optional<Relation> relation;
    };

    /**
     * The table of language, a tag ("de_DE") or its code ("de"); the union of
     * every table when language is empty or has no table of its own.
     */
    static std::shared_ptr<const LabelTable> forLanguage(const QString& language);
    /**
     * The table a thesaurus is read with: language's when given, else that
     * of the tag in the .dat's name (th_de_DE_v2.dat), else the union.
     */
    static std::shared_ptr<const LabelTable> forThesaurus(const QString& language,
                                                          const QString& datPath);
    /** The tag in a thesaurus file's name, th_LL_CC[_vN].dat; empty when it has none. */
    static QString tagOfFile(const QString& datPath);

    /** The language code of the table ("de"); empty for the union. */
    const QString& language() const { return m_language; }
    /** Whether any label of the language names a kind of word. */
    bool hasKinds() const { return m_hasKinds; }
    /**
     * The relations the language's labels and notes can name, with synonym,
     * which a term is when nothing names another.
     */
    Relations relations() const { return m_relations | Relation::Synonym; }
    /** The rows read, as bytes: a compiled thesaurus depends on them. */
    const QByteArray& rows() const { return m_rows; }

    /** What a meaning's label, as written ("(noun)", " [v] "), says. */
    Reading label(QStringView label) const;
    /** What a term's note, as written without its parentheses ("generic term"), says. */
    Reading note(QStringView note) const;

private:
    explicit LabelTable(QString language);
    void read(const QByteArray& rows);

    QString m_language;
    QByteArray m_rows;
    bool m_hasKinds = false;
    Relations m_relations;
    // By case-folded text.
    QHash<QString, Reading> m_labels;
    QHash<QString, Reading> m_leads;
    QHash<QString, Reading> m_notes;
};
