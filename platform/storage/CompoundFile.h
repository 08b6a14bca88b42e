// Reads and writes compound files (OLE structured storage) as CStorage trees held in memory.
#pragma once

#include "platform/win/WinTypes.h"

class CStorage;

class CCompoundFile {
public:
    // Replaces root's contents with the file's whole tree. Raises CFileException (fileNotFound,
    // accessDenied, invalidFile for what is not an intact compound file); root is then unchanged.
    static void Load(LPCSTR path, CStorage& root);

    // Writes the tree beside the target and renames it over the target only once it is
    // complete on disk, so a failure (raised as CFileException) leaves the old file as it was.
    static void Save(LPCSTR path, const CStorage& root);

    // TRUE when the file begins with the compound file signature.
    static BOOL IsCompoundFile(LPCSTR path);

    // For tests: writing a file fails as on a full disk once this many bytes have gone out;
    // a negative count turns the failure off.
    static void SetWriteLimitForTesting(LONGLONG bytes);
};
