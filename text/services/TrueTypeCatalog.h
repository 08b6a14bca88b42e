// The catalogue of the installed TrueType and OpenType font files, built once at start-up: for
// each file its path and the family, style, full and PostScript names of its naming table, by
// which the exporters name the font of a face. The scanner lives only while it builds; the
// table it builds becomes the application's.
#pragma once

#include <string>
#include <vector>

#include "platform/win/WinTypes.h"
#include "text/services/TrueTypeFontEntry.h"

class CTrueTypeCatalog {
public:
    // Where a font file's bytes come from: the file, or memory for tests and fuzzing.
    class ByteSource {
    public:
        virtual ~ByteSource() = default;
        // Copies up to `size` bytes from `offset`; how many there were.
        virtual size_t ReadAt(DWORD offset, BYTE* out, size_t size) = 0;
    };
    class MemorySource : public ByteSource {
    public:
        MemorySource(const BYTE* data, size_t size) : m_data(data), m_size(size) {}
        size_t ReadAt(DWORD offset, BYTE* out, size_t size) override;

    private:
        const BYTE* m_data;
        size_t m_size;
    };

    // What reading one file's names came to.
    enum class ReadResult {
        kRead,         // the names it has are in the entry
        kUnreadable,   // the file could not be opened or read; passed over silently
        kDamaged,      // its tables end early or point outside it; the entry keeps what it has
    };

    // At most this many table directory records are read.
    static constexpr int kMostTables = 40;

    CTrueTypeCatalog() = default;
    virtual ~CTrueTypeCatalog() = default;

    // Lists the installed font files and reads their names into the table; the count. A file
    // that turns out damaged keeps its entry with the names read before the damage, and is
    // written to standard error once.
    int Build(std::vector<TrueTypeFontEntry>& table);
    // Adds the installed files whose names end in TTF or OTF (whatever the case) to the list.
    void ScanFolder();
    // Fills one entry's names from the file.
    ReadResult ReadFontNames(const char* path, TrueTypeFontEntry& entry);
    static ReadResult ReadFontNamesFrom(ByteSource& source, TrueTypeFontEntry& entry);

    // The suffix rule of the scan: the last three characters, upper-cased, are TTF or OTF. No dot
    // is asked for before them.
    static BOOL HasFontFileSuffix(const std::string& name);
    // Copies a string into a field, cut to leave its terminating zero.
    static void CopyField(char* field, size_t fieldSize, const char* text, size_t length);

    const std::vector<std::string>& GetPaths() const { return m_paths; }
    const std::vector<std::string>& GetDamagedPaths() const { return m_damaged; }

private:
    std::vector<std::string> m_paths;
    std::vector<std::string> m_damaged;
};
