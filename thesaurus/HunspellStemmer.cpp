// SPDX-License-Identifier: MIT
#include "thesaurus/HunspellStemmer.h"

#include "text/TextCodec.h"

#include <QFile>
#include <QFileInfo>

#include <hunspell.hxx>

namespace {

QString dicBeside(const QString& affPath) {
    QString dic = affPath;
    if (dic.endsWith(QStringLiteral(".aff"), Qt::CaseInsensitive))
        dic.chop(4);
    return dic + QStringLiteral(".dic");
}

} // namespace

HunspellStemmer::HunspellStemmer(const QString& affPath)
    : m_affPath(affPath)
    , m_available(!affPath.isEmpty() && QFileInfo(affPath).isFile() &&
                  QFileInfo(dicBeside(affPath)).isFile()) {}

HunspellStemmer::~HunspellStemmer() = default;

bool HunspellStemmer::load() {
    if (m_loaded)
        return m_hunspell != nullptr;
    m_loaded = true;
    if (!m_available)
        return false;
    auto hunspell = std::make_unique<Hunspell>(QFile::encodeName(m_affPath).constData(),
                                               QFile::encodeName(dicBeside(m_affPath)).constData());
    // The dictionary names its own encoding; one the converter does not know gives no stems.
    m_codec = TextCodec::forName(hunspell->get_dict_encoding());
    if (!m_codec)
        return false;
    m_hunspell = std::move(hunspell);
    return true;
}

QStringList HunspellStemmer::stems(const QString& word) {
    // Hunspell takes C strings: a NUL would cut the word short, and no word has one.
    if (word.isEmpty() || word.contains(QChar(u'\0')) || !load())
        return {};
    const std::optional<std::string> encoded = m_codec->encode(word);
    if (!encoded)
        return {}; // a character the dictionary's encoding cannot hold: no word of it has it
    QStringList result;
    for (const std::string& stem : m_hunspell->stem(*encoded))
        result.append(m_codec->decode(stem));
    return result;
}
