// The application's settings as an INI file in the user's configuration folder, read and
// written with the semantics of the platform's private profile calls.
#pragma once

#include <string>
#include <vector>

#include "platform/mfc/String.h"
#include "platform/win/WinTypes.h"

class CProfile {
public:
    // $XDG_CONFIG_HOME/quillomark/quillomark.ini ($HOME/.config when the variable is unset or empty).
    CProfile();
    explicit CProfile(LPCSTR filePath);

    static CString DefaultPath(LPCSTR applicationName = "quillomark");
    const CString& GetFilePath() const { return m_strFilePath; }

    // Section and entry names compare without regard to case.
    // The value's leading sign and digits, as atoi reads them; defaultValue when the entry is
    // missing or empty.
    UINT GetProfileInt(LPCSTR section, LPCSTR entry, int defaultValue);
    // The value without surrounding blanks, and without a pair of enclosing quotes.
    CString GetProfileString(LPCSTR section, LPCSTR entry, LPCSTR defaultValue = nullptr);
    // The bytes in a new[] block the caller deletes; FALSE when missing, empty or malformed.
    BOOL GetProfileBinary(LPCSTR section, LPCSTR entry, LPBYTE* data, UINT* bytes);

    // Every change is saved at once (atomically, creating the folder); FALSE when it could not
    // be saved, and the setting then stays as it was.
    BOOL WriteProfileInt(LPCSTR section, LPCSTR entry, int value);
    // A NULL value deletes the entry, a NULL entry the whole section.
    BOOL WriteProfileString(LPCSTR section, LPCSTR entry, LPCSTR value);
    // Two letters 'A'..'P' per byte, low nibble first, as the framework stores binary values.
    BOOL WriteProfileBinary(LPCSTR section, LPCSTR entry, const BYTE* data, UINT bytes);

private:
    // What tells that another process has replaced the file since we read or wrote it.
    struct Stamp {
        long long device = -1, inode = -1, size = -1, seconds = 0, nanoseconds = 0;
        bool operator==(const Stamp& other) const;
    };

    void Load();
    // Reads the file again when it changed on disk, so that a write keeps others' changes.
    void Refresh();
    Stamp CurrentStamp() const;
    int FindSection(LPCSTR section) const;
    int SectionEnd(int header) const;
    int FindEntry(int header, LPCSTR entry, std::string* value) const;
    BOOL Save(const std::vector<std::string>& lines);

    CString m_strFilePath;
    bool m_bLoaded = false;
    Stamp m_stamp;
    bool m_bUnreadable = false;     // an existing file we could not read is never overwritten
    std::string m_strLineEnd = "\n";
    std::vector<std::string> m_lines;
};
