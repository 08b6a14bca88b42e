// One folder's listing for the symbol dialogs: its category subfolders, its symbol files, or all
// its files, each as folder + "/" + name, in name order.
#pragma once

#include "platform/mfc/String.h"
#include "platform/mfc/StringArray.h"

class CFolderScan {
public:
    enum Kind {
        kFolders,       // subfolders whose names are longer than two characters ("." and ".." not)
        kSymbolFiles,   // files whose names end in "SYM" in any case
        kAllFiles,      // every file
    };

    // Empties the listing and, unless bNoScan, lists the folder; a folder that cannot be read
    // gives an empty listing.
    void ListFolder(LPCSTR path, BOOL bNoScan, Kind kind);
    INT_PTR GetCount() const { return m_paths.GetSize(); }
    const CString& GetPath(INT_PTR index) const { return m_paths[index]; }
    // The text after the path's last separator.
    static CString LastComponent(const CString& path);
    static BOOL IsSymbolFileName(const CString& name);

    CStringArray m_paths;
    CString m_strFolder;
    int m_nCurrent = -1;

private:
    void ScanFolder(Kind kind);
};
