// The installed fonts as GDI sees them: fontconfig matches a LOGFONT to a font file, each file
// is opened once and shared, and the TrueType and OpenType faces are listed for enumeration.
// Internal to platform/gdi.
#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "platform/gdi/GdiTypes.h"

class FontFace;

class FontCatalog {
public:
    // An installed face, by the names its own name table gives.
    struct Entry {
        std::string family;   // name 1
        std::string style;    // name 2
        std::string full;     // name 4
        std::string path;
        int index = 0;
    };

    static FontCatalog& Instance();

    // The face fontconfig prefers for the request (an unknown face falls back to what fontconfig
    // offers instead); NULL when no usable font file matches.
    std::shared_ptr<FontFace> Match(const LOGFONT& font);
    // The face of a file, opened on first use; NULL when the file is not a scalable font.
    std::shared_ptr<FontFace> Face(const std::string& path, int index);
    // The installed TrueType and OpenType faces, ordered by family, then by style (regular,
    // bold, italic, bold italic, then the rest).
    const std::vector<Entry>& Faces();
    // The program's own font files besides the installed ones; the faces a file gives, or 0.
    int AddFile(const std::string& path);
    bool RemoveFile(const std::string& path);

private:
    FontCatalog() = default;
    // Matches and the listing start again after the set of fonts changed.
    void Forget();
    std::vector<std::string> m_added;
    std::mutex m_mutex;
    std::map<std::pair<std::string, int>, std::shared_ptr<FontFace>> m_faces;
    std::map<std::string, std::shared_ptr<FontFace>> m_matches;
    bool m_listed = false;
    std::vector<Entry> m_entries;
};
