// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QStringList>

#include <memory>

class Hunspell;
class TextCodec;

/**
 * The stems Hunspell gives for a word, from a dictionary's .aff file and the
 * .dic of the same name beside it. Words go to Hunspell in the dictionary's
 * own encoding (its SET line), converted by the system's converter.
 *
 * The dictionary is read on the first call of stems(), so a run whose seed
 * words all have entries of their own never pays for it.
 */
class HunspellStemmer {
public:
    /** affPath empty, or either file missing: the stemmer knows no stems. */
    explicit HunspellStemmer(const QString& affPath);
    ~HunspellStemmer();
    HunspellStemmer(const HunspellStemmer&) = delete;
    HunspellStemmer& operator=(const HunspellStemmer&) = delete;

    /** Whether the .aff and the .dic are there to be read. */
    bool isAvailable() const { return m_available; }
    const QString& affPath() const { return m_affPath; }

    /**
     * The stems of word in Hunspell's order, which may include word itself;
     * empty when Hunspell does not know the word or there is no dictionary.
     */
    QStringList stems(const QString& word);

private:
    bool load();

    QString m_affPath;
    bool m_available = false;
    bool m_loaded = false;
    std::unique_ptr<Hunspell> m_hunspell;
    std::shared_ptr<const TextCodec> m_codec;
};
