// SPDX-License-Identifier: MIT
// The thesaurus reader on any .dat and .idx content, through its constructor
// and lookups only. The content is written to files in memory (/dev/shm).

#include "thesaurus/mythes/MyThesReader.h"
#include "thesaurus/mythes/ThesaurusFileError.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <cstdlib>

#include <unistd.h>

namespace {

QString shmPath(const char* suffix) {
    return QStringLiteral("/dev/shm/verbaloom-fuzz-%1%2")
        .arg(::getpid())
        .arg(QLatin1StringView(suffix));
}

const QString datFile = shmPath(".dat");
const QString idxFile = shmPath(".idx");

void removeFiles() {
    QFile::remove(datFile);
    QFile::remove(idxFile);
}

void writeFile(const QString& path, QByteArrayView bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(bytes.data(), bytes.size()) != bytes.size())
        std::abort();
}

// Words worth looking up: the fixture's, and the first field of the first
// lines of each part, which is where headwords stand.
QStringList wordsToLookUp(QByteArrayView part, QStringList words) {
    qsizetype lineStart = 0;
    for (int line = 0; line < 6 && lineStart < part.size(); ++line) {
        qsizetype end = part.indexOf('\n', lineStart);
        if (end < 0)
            end = part.size();
        QByteArrayView field = part.sliced(lineStart, end - lineStart);
        const qsizetype bar = field.indexOf('|');
        if (bar >= 0)
            field = field.first(bar);
        words << QString::fromUtf8(field) << QString::fromLatin1(field);
        lineStart = end + 1;
    }
    return words;
}

// Every answer and every failure of opening the files and looking up words.
QStringList transcript(const QString& datPath, const QString& idxPath, const QStringList& words,
                       MyThesReader::EntryAccess access) {
    QStringList told;
    try {
        MyThesReader reader(datPath, idxPath, access);
        for (const QString& word : words) {
            try {
                for (const QStringList& meaning : reader.lookup(word))
                    told << meaning.join(u'|');
                told << QStringLiteral("--");
            } catch (const ThesaurusFileError& failure) {
                // A malformed entry is reported when it is looked up.
                told << failure.message();
            }
        }
    } catch (const ThesaurusFileError& failure) {
        told << failure.message();
    }
    return told;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    std::atexit(removeFiles);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArrayView input(reinterpret_cast<const char*>(data), qsizetype(size));
    QStringList words{QStringLiteral("bright"), QStringLiteral("café"), QStringLiteral("dark"),
                      QStringLiteral("none"), QString()};
    QString datPath = datFile;
    QString idxPath = idxFile;
#if defined(FUZZ_READER_DAT)
    writeFile(datFile, input);
    idxPath.clear();
    words = wordsToLookUp(input.sliced(qMin(input.indexOf('\n') + 1, input.size())), words);
#elif defined(FUZZ_READER_IDX)
    datPath = QStringLiteral(FIXTURE_DAT);
    writeFile(idxFile, input);
    words = wordsToLookUp(input, words);
#elif defined(FUZZ_READER_PAIR)
    // The .dat, this line, the .idx.
    const QByteArrayView separator("\n@@idx@@\n");
    const qsizetype split = input.indexOf(separator);
    const QByteArrayView dat = split < 0 ? input : input.first(split);
    const QByteArrayView idx =
        split < 0 ? QByteArrayView() : input.sliced(split + separator.size());
    writeFile(datFile, dat);
    writeFile(idxFile, idx);
    words = wordsToLookUp(idx, words);
#else
#error "say which part of the thesaurus to fuzz"
#endif

    // Entries read in place must come out exactly as entries read by reads.
    if (transcript(datPath, idxPath, words, MyThesReader::EntryAccess::Reads) !=
        transcript(datPath, idxPath, words, MyThesReader::EntryAccess::Mapping))
        std::abort();
    return 0;
}
