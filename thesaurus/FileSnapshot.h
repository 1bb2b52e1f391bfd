#pragma once

#include "thesaurus/LargeAllocation.h"

#include <QString>

#include <memory>
#include <string_view>

/**
 * A file's bytes, read whole into memory once. Later changes to the file do
 * not reach the snapshot, and reading it never touches the file again (a
 * memory map of a file truncated under it would fault).
 */
class FileSnapshot {
public:
    FileSnapshot() = default;
    /** Reads path whole. Throws ThesaurusFileError when it cannot be read. */
    explicit FileSnapshot(const QString& path);

    std::string_view bytes() const { return {m_data.get(), m_size}; }
    std::size_t size() const { return m_size; }

private:
    std::unique_ptr<char, LargeFree> m_data;
    std::size_t m_size = 0;
};
