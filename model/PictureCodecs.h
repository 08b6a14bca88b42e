// The picture codecs by the names of the file extensions that select them: one codec object is
// made for each read or write and deleted after it.
#pragma once

#include "platform/mfc/Afx.h"

class CPictureCodecs {
public:
    struct ReadResult {
        HGLOBAL hDib = nullptr;
        BOOL bGif = FALSE;             // read by the GIF codec
        BOOL bTransparent = FALSE;     // GIF only: the file names a transparent colour
        COLORREF crTransparent = RGB(255, 255, 255);
    };

    // "BMP", "GIF", "JPG", "PCX", "TGA", "PNG" or "TIF": that codec's reading; nothing for others.
    static ReadResult ReadByExtension(const CString& extension, const CString& path);
    // The readers that recognise their own files, in turn: BMP, GIF, PCX, Targa, PNG.
    static ReadResult ReadByGuessing(const CString& path);
    static BOOL CanWrite(const CString& extension);
    // FALSE when the codec wrote nothing (or was told to write nothing, as by a cancelled dialog).
    static BOOL Write(const CString& extension, const CString& path, HGLOBAL hDib, BOOL bTransparent,
                      int nTransparentIndex);

private:
    static BOOL WriteWithCodec(const CString& extension, const CString& path, HGLOBAL hDib, BOOL bTransparent,
                               int nTransparentIndex);
};
