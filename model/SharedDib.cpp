// The shared bitmap's life: construction, the stored form, and the loading and saving of picture
// files with the codec the file's extension names.
#include "model/SharedDib.h"

#include <cctype>

#include "core/DrawUtils.h"
#include "model/PictureCodecs.h"
#include "model/TelvaDoc.h"
#include "platform/gdi/mfc/Bitmap.h"
#include "platform/gdi/mfc/Palette.h"
#include "platform/win/FileSystem.h"
#include "platform/win/GlobalMemory.h"
#include "platform/win/SystemInfo.h"

IMPLEMENT_SERIAL(CSharedDib, CObject, 1)

namespace {

constexpr double kLowMemoryShare = 0.25;
constexpr int kDisplayReductionDepth = 8;

// The letters after the path's last period, upper-cased, when there are exactly three: the only
// extensions that name a codec. "" otherwise.
CString ThreeLetterExtension(const CString& path)
{
    const int dot = path.ReverseFind('.');
    if (dot < 0)
        return CString();
    CString extension = path.Mid(dot + 1);
    if (extension.GetLength() > 4)
        extension = extension.Left(4);
    extension.MakeUpper();
    return extension.GetLength() == 3 ? extension : CString();
}

// The codec's three letters for a file name: the long spellings the file dialogs accept
// (".jpeg", ".tiff") name the same codecs as the short ones.
CString CodecExtension(const CString& path)
{
    const int dot = path.ReverseFind('.');
    CString extension = dot < 0 ? CString() : path.Mid(dot + 1);
    extension.MakeUpper();
    if (extension == "JPEG")
        return "JPG";
    if (extension == "TIFF")
        return "TIF";
    return ThreeLetterExtension(path);
}

// Whether the text after the last period from the end back to the second character is "JPEG".
BOOL HasJpegExtension(const CString& path)
{
    const int length = path.GetLength();
    if (length <= 2)
        return FALSE;
    for (int i = length - 1; i >= 1; --i) {
        if (path[i] != '.')
            continue;
        CString extension = path.Mid(i + 1);
        if (extension.GetLength() < 3)
            return FALSE;
        extension.MakeUpper();
        return extension == "JPEG";
    }
    return FALSE;
}

void RaiseLowMemoryFlag()
{
    if (CTelvaDoc::IsLowMemoryPictures())
        return;
    MEMORYSTATUS status = {};
    status.dwLength = sizeof status;
    GlobalMemoryStatus(&status);
    if (status.dwTotalPhys > 0 &&
        static_cast<double>(status.dwAvailPhys) / static_cast<double>(status.dwTotalPhys) < kLowMemoryShare)
        CTelvaDoc::SetLowMemoryPictures(TRUE);
}

}  // namespace

// ---- The locked DIB -------------------------------------------------------------------------------

CSharedDib::LockedDib::LockedDib(HGLOBAL hDib)
    : m_hDib(hDib), m_pBytes(hDib ? static_cast<BYTE*>(GlobalLock(hDib)) : nullptr)
{
}

CSharedDib::LockedDib::~LockedDib()
{
    if (m_pBytes)
        GlobalUnlock(m_hDib);
}

BYTE* CSharedDib::LockedDib::Bits() const
{
    // A block of only a header and its table (made for GetDIBits to complete) has no rows to read.
    if (!m_pBytes || !IsValidPackedDib(m_pBytes, GlobalSize(m_hDib)))
        return nullptr;
    return FindDIBBits(m_pBytes);
}

// ---- Construction ---------------------------------------------------------------------------------

CSharedDib::CSharedDib() = default;

CSharedDib::CSharedDib(LPCSTR lpszPath) : m_strPath(lpszPath)
{
    if (m_strPath.IsEmpty())
        return;
    if (GetFileAttributes(m_strPath) == INVALID_FILE_ATTRIBUTES) {
        CString found;
        if (!CDrawUtils::ResolveLinkedFile(m_strPath, found))
            return;
        m_strPath = found;
    }
    Load(m_strPath);
}

CSharedDib::CSharedDib(HGLOBAL hDib) : m_hDib(hDib)
{
    InitDIBData(TRUE, FALSE);
}

CSharedDib::~CSharedDib()
{
    FreeDIB();
}

void CSharedDib::FreeDIB()
{
    delete m_pPalette;
    m_pPalette = nullptr;
    delete m_pBitmap;
    m_pBitmap = nullptr;
    if (m_hDib)
        GlobalFree(m_hDib);
    m_hDib = nullptr;
    m_size = CSize(1, 1);
}

void CSharedDib::ReplaceDIB(HGLOBAL hNew)
{
    if (hNew == m_hDib)
        return;
    FreeDIB();
    m_hDib = hNew;
    InitDIBData(TRUE, FALSE);
}

void CSharedDib::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << m_strPath;
        return;
    }
    for (CPoint& corner : m_corners)
        corner = CPoint(0, 0);
    ar >> m_strPath;
}

// ---- Loading --------------------------------------------------------------------------------------

BOOL CSharedDib::Load(const CString& path)
{
    if (path.IsEmpty())
        return FALSE;
    FreeDIB();
    m_hDib = LoadFile();
    if (m_hDib) {
        InitDIBData(TRUE, FALSE);
        if (m_hDib)
            return TRUE;
    }
    RaiseLowMemoryFlag();
    return FALSE;
}

HGLOBAL CSharedDib::LoadFile()
{
    if (m_hDib) {
        GlobalFree(m_hDib);
        m_hDib = nullptr;
    }
    m_bTransparent = FALSE;
    m_crTransparent = RGB(255, 255, 255);
    HGLOBAL hRead = ReadWithCodecs(m_strPath);
    // A block whose header promises more than it holds is no picture: nothing after this reads
    // beyond what it was given.
    if (hRead) {
        const void* pBytes = GlobalLock(hRead);
        const BOOL valid = IsValidPackedDib(pBytes, GlobalSize(hRead));
        GlobalUnlock(hRead);
        if (!valid) {
            GlobalFree(hRead);
            hRead = nullptr;
        }
    }
    m_hDib = hRead;
    if (!m_hDib)
        return nullptr;
    m_size = CSize(DIBWidth(LockedDib(m_hDib).Get()), DIBHeight(LockedDib(m_hDib).Get()));
    if (GetDisplayBitCount() <= kDisplayReductionDepth)
        ReduceToDisplayDepth();
    return m_hDib;
}

HGLOBAL CSharedDib::ReadWithCodecs(const CString& path)
{
    const CString extension = CodecExtension(path);
    CPictureCodecs::ReadResult read;
    if (!extension.IsEmpty())
        read = CPictureCodecs::ReadByExtension(extension, path);
    if (!read.hDib && HasJpegExtension(path))
        read = CPictureCodecs::ReadByExtension("JPG", path);
    const BOOL named = read.hDib != nullptr;
    if (!read.hDib)
        read = CPictureCodecs::ReadByGuessing(path);
    if (!read.hDib)
        return nullptr;
    if (read.bGif) {
        // GIF pictures of 256 colours are kept in true colour; 1- and 4-bit ones keep their table.
        CSharedDib widened(read.hDib);
        if (widened.GetDIBHandle() && widened.GetBitCount() == 8)
            widened.Convert8BitTo24Bit();
        read.hDib = widened.m_hDib;
        widened.m_hDib = nullptr;
        if (named) {
            m_bTransparent = read.bTransparent;
            m_crTransparent = read.crTransparent;
        }
    }
    return read.hDib;
}

HGLOBAL CSharedDib::LoadFile(LPCSTR lpszPath)
{
    CSharedDib reader;
    reader.m_strPath = lpszPath ? lpszPath : "";
    if (reader.m_strPath.IsEmpty() || !reader.LoadFile())
        return nullptr;
    HGLOBAL hDib = reader.m_hDib;
    reader.m_hDib = nullptr;
    return hDib;
}

// ---- Saving ---------------------------------------------------------------------------------------

CSharedDib::SaveResult CSharedDib::SaveFile(const CString& path, HGLOBAL hDib, BOOL bTransparent,
                                            int nTransparentIndex)
{
    const CString extension = CodecExtension(path);
    if (extension.IsEmpty() || !CPictureCodecs::CanWrite(extension))
        return kUnknownFormat;
    if (!hDib)
        return kWriteFailed;
    return CPictureCodecs::Write(extension, path, hDib, bTransparent, nTransparentIndex) ? kSaved : kWriteFailed;
}
