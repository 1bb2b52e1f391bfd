// SPDX-License-Identifier: MIT
#include "thesaurus/HunspellStemmer.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QStringEncoder>

#include <hunspell.hxx>

namespace {

const QString dictionaryName = QStringLiteral("en_US");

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
    // The dictionary names its own encoding; one Qt cannot convert gives no stems.
    const QByteArray encoding = QByteArray::fromStdString(hunspell->get_dict_encoding());
    auto encoder =
        std::make_unique<QStringEncoder>(encoding.constData(), QStringConverter::Flag::Stateless);
    auto decoder =
        std::make_unique<QStringDecoder>(encoding.constData(), QStringConverter::Flag::Stateless);
    if (!encoder->isValid() || !decoder->isValid())
        return false;
    m_hunspell = std::move(hunspell);
    m_encoder = std::move(encoder);
    m_decoder = std::move(decoder);
    return true;
}

QStringList HunspellStemmer::stems(const QString& word) {
    if (word.isEmpty() || !load())
        return {};
    const QByteArray encoded = m_encoder->encode(word);
    if (m_encoder->hasError()) {
        // A character the dictionary's encoding cannot hold: no word of it has it either.
        m_encoder->resetState();
        return {};
    }
    QStringList result;
    for (const std::string& stem : m_hunspell->stem(encoded.toStdString()))
        result.append(m_decoder->decode(QByteArray::fromStdString(stem)));
    return result;
}

QStringList HunspellStemmer::defaultSearchDirs() {
    return {QStringLiteral("/usr/share/hunspell"),
            QStringLiteral("/usr/share/myspell"),
            QStringLiteral("/usr/share/myspell/dicts"),
            QStringLiteral("/usr/local/share/hunspell"),
            QStringLiteral("/usr/local/share/myspell"),
            QStringLiteral("/usr/lib/libreoffice/share/extensions/dict-en")};
}

QString HunspellStemmer::findDictionary(const QStringList& dirs) {
    for (const QString& dir : dirs) {
        const QString aff = dir + u'/' + dictionaryName + QStringLiteral(".aff");
        if (QFileInfo(aff).isFile() && QFileInfo(dicBeside(aff)).isFile())
            return aff;
    }
    return QString();
}

QString HunspellStemmer::notFoundMessage(const QStringList& dirs) {
    return QStringLiteral("no Hunspell dictionary %1.aff with %1.dic in %2 (Debian package "
                          "hunspell-en-us)")
        .arg(dictionaryName, dirs.join(QStringLiteral(", ")));
}
