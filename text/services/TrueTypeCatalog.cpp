/*
 * Builds the table of installed font files and their names. The file list is filtered by suffix
 * and the table sized to it, so entry i belongs to path i. Each file is then read through a byte
 * source: the table directory leads to the naming table, its records are loaded, and the strings
 * chosen from them are copied into fixed-size fields. A read that falls short does not stop the
 * work: it travels up as false and ends as a damaged result, while the names already found stay in
 * the entry.
 */
#include "text/services/TrueTypeCatalog.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <new>

#include "platform/gdi/InstalledFontNames.h"
#include "platform/win/CodePage.h"

namespace {

constexpr DWORD kCatalogNameTag = 0x6E616D65;   // 'name'
constexpr WORD kCatalogMacintosh = 1;
constexpr WORD kCatalogMicrosoft = 3;
constexpr WORD kCatalogEnglishUs = 0x0409;
// A naming table is read in one piece up to this size; strings beyond are read on their own.
constexpr size_t kCatalogTableChunk = 1 << 20;

// Font files store numbers high byte first, so the bytes 04 09 give 0x0409 on any machine. The
// caller must have two bytes at p.
WORD CatalogWord(const BYTE* p)
{
    return static_cast<WORD>((p[0] << 8) | p[1]);
}

DWORD CatalogLong(const BYTE* p)
{
    // Each byte is widened before its shift; as a plain int, a first byte of 0x80 or more would be
    // shifted into the sign bit.
    return (DWORD(p[0]) << 24) | (DWORD(p[1]) << 16) | (DWORD(p[2]) << 8) | DWORD(p[3]);
}

// Owns the open file and closes it once, which is why copying is forbidden. Each read seeks first,
// so reads may come in any order.
class CatalogFileSource : public CTrueTypeCatalog::ByteSource {
public:
    explicit CatalogFileSource(const char* path) : m_file(std::fopen(path, "rb")) {}
    ~CatalogFileSource() override
    {
        if (m_file)
            std::fclose(m_file);
    }
    CatalogFileSource(const CatalogFileSource&) = delete;
    CatalogFileSource& operator=(const CatalogFileSource&) = delete;

    bool IsOpen() const { return m_file != nullptr; }
    size_t ReadAt(DWORD offset, BYTE* out, size_t size) override
    {
        if (!m_file || size == 0 || fseeko(m_file, static_cast<off_t>(offset), SEEK_SET) != 0)
            return 0;
        return std::fread(out, 1, size, m_file);
    }

private:
    std::FILE* m_file;
};

// The field a name identifier fills; null for the names the catalogue does not keep.
struct CatalogField {
    char* text;
    size_t size;
};

// The result points into the entry, which must outlive it. Callers test the null text to skip a
// record.
CatalogField FieldOf(TrueTypeFontEntry& entry, WORD nameId)
{
    switch (nameId) {
    case 1:
        return {entry.family, sizeof entry.family};
    case 2:
        return {entry.subfamily, sizeof entry.subfamily};
    case 4:
        return {entry.fullName, sizeof entry.fullName};
    case 6:
        return {entry.postScriptName, sizeof entry.postScriptName};
    default:
        return {nullptr, 0};
    }
}

// One name record of the table.
struct CatalogNameRecord {
    // The members stand in the order of the six words in the file; the brace initialisation in
    // ReadRecords relies on it.
    WORD platform, encoding, language, nameId, length, offset;
};

// The naming table, its front read at once; strings past what was read come from the source.
class CatalogNameTable {
public:
    CatalogNameTable(CTrueTypeCatalog::ByteSource& source, DWORD offset) : m_source(source), m_offset(offset) {}

    // Reads the header and the records; false when the table ends before them.
    bool ReadRecords(DWORD tableLength, std::vector<CatalogNameRecord>& records)
    {
        BYTE header[6];
        if (m_source.ReadAt(m_offset, header, sizeof header) != sizeof header)
            return false;
        const size_t count = CatalogWord(header + 2);
        m_storage = CatalogWord(header + 4);
        const size_t recordsEnd = 6 + 12 * count;
        // Reads at least the records and otherwise the stated length, up to the chunk size. With
        // 10 records they end at byte 126: a stated length of 50 still reads 126 bytes, 5000 reads
        // 5000, and 3000000 reads 1048576.
        m_bytes.resize(std::min(std::max<size_t>(recordsEnd, tableLength), std::max(recordsEnd, kCatalogTableChunk)));
        // Cut to what the source really delivered, so that ReadString can take the size of m_bytes
        // as the limit of what is in memory.
        m_bytes.resize(m_source.ReadAt(m_offset, m_bytes.data(), m_bytes.size()));
        if (m_bytes.size() < recordsEnd)
            return false;
        for (size_t i = 0; i < count; ++i) {
            const BYTE* p = m_bytes.data() + 6 + 12 * i;
            records.push_back({CatalogWord(p), CatalogWord(p + 2), CatalogWord(p + 4), CatalogWord(p + 6),
                               CatalogWord(p + 8), CatalogWord(p + 10)});
        }
        return true;
    }
    // Up to `most` bytes of a record's string; false when the file holds fewer.
    bool ReadString(const CatalogNameRecord& record, size_t most, std::vector<BYTE>& out) const
    {
        const size_t start = size_t(m_storage) + record.offset;
        out.resize(std::min<size_t>(record.length, most));
        // An empty string needs no bytes, so it succeeds wherever its offset points.
        if (out.empty())
            return true;
        if (start + out.size() <= m_bytes.size()) {
            std::copy_n(m_bytes.begin() + static_cast<long>(start), out.size(), out.begin());
            return true;
        }
        const DWORD fileOffset = m_offset + static_cast<DWORD>(start);
        // A sum past 32 bits wraps to a value below m_offset: 0xFFFFFFF0 plus 0x20 gives 0x10.
        // Such a string counts as outside the file.
        return fileOffset >= m_offset && m_source.ReadAt(fileOffset, out.data(), out.size()) == out.size();
    }

private:
    CTrueTypeCatalog::ByteSource& m_source;
    DWORD m_offset;
    WORD m_storage = 0;
    std::vector<BYTE> m_bytes;
};

// A Microsoft record's UTF-16 text in code page 1252, a '?' for what that lacks.
void CopyWideField(const CatalogField& field, const std::vector<BYTE>& utf16)
{
    std::string text;
    // Takes two bytes at a time, high byte first. An odd last byte is dropped, and the loop stops
    // while there is still room for the terminating zero.
    for (size_t i = 0; i + 1 < utf16.size() && text.size() + 1 < field.size; i += 2) {
        unsigned char byte = '?';
        if (!UnicodeToAnsi(static_cast<char16_t>((utf16[i] << 8) | utf16[i + 1]), &byte))
            byte = '?';
        text.push_back(static_cast<char>(byte));
    }
    CTrueTypeCatalog::CopyField(field.text, field.size, text.data(), text.size());
}

// These Microsoft encodings all hold UTF-16, the only form CopyWideField can convert.
bool IsUnicodeMicrosoftRecord(const CatalogNameRecord& record)
{
    return record.platform == kCatalogMicrosoft && (record.encoding == 0 || record.encoding == 1 || record.encoding == 10);
}

// The Macintosh records fill their fields, the last of each standing; the fields they leave
// empty take the Microsoft record of that name, in US English when there is one. False when a
// string lies outside the file.
bool FillNames(const CatalogNameTable& table, const std::vector<CatalogNameRecord>& records, TrueTypeFontEntry& entry)
{
    bool whole = true;
    std::vector<BYTE> bytes;
    for (const CatalogNameRecord& record : records) {
        const CatalogField field = FieldOf(entry, record.nameId);
        if (record.platform != kCatalogMacintosh || !field.text)
            continue;
        // Asks for no more than the field can hold: 32 bytes for a 33-byte field. A longer string
        // is cut and does not count as damage.
        if (!table.ReadString(record, field.size - 1, bytes)) {
            whole = false;
            continue;
        }
        // An empty string clears what an earlier record put here, which opens the field to the
        // Microsoft records below.
        CTrueTypeCatalog::CopyField(field.text, field.size, reinterpret_cast<const char*>(bytes.data()), bytes.size());
    }
    for (WORD nameId : {WORD(1), WORD(2), WORD(4), WORD(6)}) {
        const CatalogField field = FieldOf(entry, nameId);
        if (field.text[0] != '\0')
            continue;
        // The first suitable record stands until the first US English one replaces it. With
        // languages 0x0407, 0x0409 and 0x0409 the second is taken.
        const CatalogNameRecord* pChosen = nullptr;
        for (const CatalogNameRecord& record : records)
            if (record.nameId == nameId && IsUnicodeMicrosoftRecord(record) &&
                (!pChosen || (record.language == kCatalogEnglishUs && pChosen->language != kCatalogEnglishUs)))
                pChosen = &record;
        if (!pChosen)
            continue;
        // Two bytes for each character that fits: 64 for a 33-byte field.
        if (table.ReadString(*pChosen, 2 * (field.size - 1), bytes))
            CopyWideField(field, bytes);
        else
            whole = false;
    }
    return whole;
}

}  // namespace

size_t CTrueTypeCatalog::MemorySource::ReadAt(DWORD offset, BYTE* out, size_t size)
{
    if (offset >= m_size || size == 0)
        return 0;
    // The check above keeps this subtraction from going below zero, and offset plus size, which
    // could overflow, is never formed.
    const size_t count = std::min(size, m_size - offset);
    std::memcpy(out, m_data + offset, count);
    return count;
}

BOOL CTrueTypeCatalog::HasFontFileSuffix(const std::string& name)
{
    // A shorter name would make the start position wrap and substr throw.
    if (name.size() < 3)
        return FALSE;
    std::string suffix = name.substr(name.size() - 3);
    for (char& ch : suffix)
        ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    return suffix == "TTF" || suffix == "OTF";
}

// The field size must be at least 1. The text needs no terminator within its length, and the whole
// rest of the field is zeroed, so nothing of an earlier, longer string remains.
void CTrueTypeCatalog::CopyField(char* field, size_t fieldSize, const char* text, size_t length)
{
    // A string may hold a zero of its own: it ends there, as the copy of a C string would.
    length = text == nullptr ? 0 : std::min({length, fieldSize - 1, strnlen(text, length)});
    if (length > 0)
        std::memcpy(field, text, length);
    std::memset(field + length, 0, fieldSize - length);
}

// Appends without clearing, so a second call alone would list the files twice; Build empties the
// list first.
void CTrueTypeCatalog::ScanFolder()
{
    for (const std::string& path : ListInstalledFontFiles())
        if (HasFontFileSuffix(path))
            m_paths.push_back(path);
}

CTrueTypeCatalog::ReadResult CTrueTypeCatalog::ReadFontNamesFrom(ByteSource& source, TrueTypeFontEntry& entry)
{
    BYTE offsetTable[12];
    // A file too short for this 12-byte header is unreadable, not damaged, and so stays out of the
    // log.
    if (source.ReadAt(0, offsetTable, sizeof offsetTable) != sizeof offsetTable)
        return ReadResult::kUnreadable;
    const int tables = std::min<int>(CatalogWord(offsetTable + 4), kMostTables);
    ReadResult result = ReadResult::kRead;
    for (int i = 0; i < tables; ++i) {
        BYTE record[16];
        if (source.ReadAt(static_cast<DWORD>(12 + 16 * i), record, sizeof record) != sizeof record)
            return ReadResult::kDamaged;
        if (CatalogLong(record) != kCatalogNameTag)
            continue;
        // Bytes 8 to 11 of a directory record give the table's offset from the start of the file,
        // bytes 12 to 15 its length.
        CatalogNameTable table(source, CatalogLong(record + 8));
        std::vector<CatalogNameRecord> records;
        const bool whole = table.ReadRecords(CatalogLong(record + 12), records);
        if (!FillNames(table, records, entry) || !whole)
            result = ReadResult::kDamaged;
    }
    return result;
}

CTrueTypeCatalog::ReadResult CTrueTypeCatalog::ReadFontNames(const char* path, TrueTypeFontEntry& entry)
{
    // With no path there is nothing to read: the entry stays as it was and nothing is reported.
    if (path == nullptr || *path == '\0')
        return ReadResult::kRead;
    CatalogFileSource file(path);
    if (!file.IsOpen())
        return ReadResult::kUnreadable;
    return ReadFontNamesFrom(file, entry);
}

int CTrueTypeCatalog::Build(std::vector<TrueTypeFontEntry>& table)
{
    m_paths.clear();
    m_damaged.clear();
    ScanFolder();
    try {
        // All entries are allocated here in one block, 611000 bytes for 1000 files. If that fails
        // the caller gets an empty table and 0, though the path list stays filled.
        table.assign(m_paths.size(), TrueTypeFontEntry());
    } catch (const std::bad_alloc&) {
        table.clear();
        return 0;
    }
    for (size_t i = 0; i < m_paths.size(); ++i) {
        TrueTypeFontEntry& entry = table[i];
        // The entry keeps at most 255 characters of the path, but the file is opened by the full
        // one.
        CopyField(entry.path, sizeof entry.path, m_paths[i].c_str(), m_paths[i].size());
        // An unreadable file also keeps its place in the table, with its path and empty names.
        if (ReadFontNames(m_paths[i].c_str(), entry) != ReadResult::kDamaged)
            continue;
        // One line for the log, not a message box for each file at start-up.
        m_damaged.push_back(m_paths[i]);
        std::fprintf(stderr, "Bad font file: %s\n", m_paths[i].c_str());
    }
    return static_cast<int>(table.size());
}
