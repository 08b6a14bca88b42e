/*
 * Holds an embedded object as its container document sees it: the object's storage, its extent and
 * type name, and a packed DIB to draw it by. Each item has a storage of its own in the document's
 * file, named by its number; Serialize archives that number and finds the rest through it.
 * WriteToStorage puts the item's record and picture beside the object's data, and ReadFromStorage
 * takes them out again, so that m_pStorage keeps the object's data alone. Pictures pass
 * IsValidPackedDib on the way in, from file or SetPicture, and Draw relies on that.
 */
#include "platform/ui/OleClientItem.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include "platform/gdi/Gdi.h"
#include "platform/gdi/GdiTypes.h"
#include "platform/gdi/mfc/DC.h"
#include "platform/mfc/Archive.h"
#include "platform/mfc/ArchiveException.h"
#include "platform/mfc/MemFile.h"
#include "platform/storage/Storage.h"
#include "platform/ui/OleDocument.h"

IMPLEMENT_SERIAL(COleClientItem, CDocItem, 1)

namespace {

const char kItemStream[] = "\3QmkItem";
const char kPictureStream[] = "\3QmkPicture";
// DT_VCENTER works only with DT_SINGLELINE; DT_NOPREFIX shows an ampersand in a name as it is.
const UINT kFrameTextFormat = DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOCLIP | DT_NOPREFIX;

// Item 3 lives in "Embedding 3". Saving, loading and the destructor must all arrive at the same
// name.
CString StorageName(DWORD dwItemNumber)
{
    CString name;
    name.Format("Embedding %lu", static_cast<unsigned long>(dwItemNumber));
    return name;
}

std::vector<BYTE> StreamBytes(const CStorageStream* stream)
{
    // A missing stream reads like an empty one, so callers test only for emptiness.
    return stream ? stream->GetData() : std::vector<BYTE>();
}

// Entries of a packed DIB's colour table: biClrUsed, or a full table up to 8 bits a pixel.
ULONGLONG PictureColourCount(const BITMAPINFOHEADER& header)
{
    // With biClrUsed 0, 8 bits a pixel means 256 entries and 24 bits means none.
    if (header.biClrUsed != 0 || header.biBitCount > 8)
        return header.biClrUsed;
    return 1u << header.biBitCount;
}

// Rows of the picture, top-down or bottom-up; the header was checked to hold no INT_MIN.
ULONGLONG PictureHeight(const BITMAPINFOHEADER& header)
{
    return header.biHeight < 0 ? static_cast<ULONGLONG>(-static_cast<LONGLONG>(header.biHeight))
                               : static_cast<ULONGLONG>(header.biHeight);
}

bool FitsInt(LONGLONG value)
{
    return value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max();
}

// Must not return: Serialize goes on to use the pointers it has just tested.
void ThrowBadItem(CArchive& ar)
{
    AfxThrowArchiveException(CArchiveException::badIndex, ar.m_strFileName);
}

}  // namespace

COleClientItem::COleClientItem(COleDocument* pContainerDoc) : m_sizeExtent(0, 0), m_pStorage(new CStorage)
{
    if (pContainerDoc) {
        // The document comes first, because AssignItemNumber walks the items of m_pDocument.
        pContainerDoc->AddItem(this);
        AssignItemNumber();
    }
}

COleClientItem::~COleClientItem()
{
    // A deleted object leaves nothing behind in the document's file.
    if (m_pDocument && m_dwItemNumber)
        m_pDocument->GetRootStorage()->Remove(StorageName(m_dwItemNumber));
    delete m_pStorage;
}

void COleClientItem::AssignItemNumber()
{
    DWORD highest = 0;
    for (POSITION pos = m_pDocument->GetStartPosition(); pos;) {
        CDocItem* pItem = m_pDocument->GetNextItem(pos);
        // This item is in the list already and is passed over. Items numbered 1, 2 and 5 give 6:
        // gaps are not filled.
        if (pItem != this && pItem->IsKindOf(RUNTIME_CLASS(COleClientItem)))
            highest = std::max(highest, static_cast<COleClientItem*>(pItem)->m_dwItemNumber);
    }
    m_dwItemNumber = highest + 1;
}

// ---- Storage ---------------------------------------------------------------------------------

void COleClientItem::Serialize(CArchive& ar)
{
    CDocItem::Serialize(ar);
    COleDocument* pDoc = ar.m_pDocument && ar.m_pDocument->IsKindOf(RUNTIME_CLASS(COleDocument))
                             ? static_cast<COleDocument*>(ar.m_pDocument)
                             : nullptr;
    if (ar.IsStoring()) {
        ar << m_dwItemNumber;
        if (pDoc)
            WriteToStorage(*pDoc->GetRootStorage()->CreateStorage(StorageName(m_dwItemNumber)));
        return;
    }
    DWORD number = 0;
    ar >> number;
    // 0 is the number of an item that was never given one, so no storage can belong to it.
    if (!pDoc || number == 0)
        ThrowBadItem(ar);
    const CStorage* pStorage = pDoc->GetRootStorage()->FindStorage(StorageName(number));
    if (!pStorage)
        ThrowBadItem(ar);
    // Errors in the record are thrown without a file name; they are thrown again here with that of
    // the document's archive.
    try {
        ReadFromStorage(*pStorage);
    } catch (CArchiveException* e) {
        e->Delete();
        ThrowBadItem(ar);
    }
    // Taken only after the storage was read, so an item deleted after a failed load does not
    // remove a storage it never took over.
    m_dwItemNumber = number;
    if (!m_pDocument)
        pDoc->AddItem(this);
}

void COleClientItem::WriteToStorage(CStorage& storage) const
{
    m_pStorage->CopyTo(storage);
    CMemFile record;
    {
        CArchive out(&record, CArchive::store);
        const CString& name = m_strUserType;
        // ReadFromStorage reads these fields in the same order and widths; a change to either
        // needs the other and a new layout number.
        out << kRecordLayout << static_cast<WORD>(m_nItemType) << static_cast<WORD>(m_nDrawAspect)
            << static_cast<LONG>(m_sizeExtent.cx) << static_cast<LONG>(m_sizeExtent.cy)
            << static_cast<WORD>(name.GetLength());
        out.Write(static_cast<LPCSTR>(name), static_cast<UINT>(name.GetLength()));
        // The archive buffers what it writes, so it is closed before the length of the record is
        // asked for.
        out.Close();
    }
    CStorageStream* item = storage.CreateStream(kItemStream);
    const ULONGLONG length = record.GetLength();
    // Detach hands over the memory, which the file no longer frees; hence the free below.
    BYTE* bytes = record.Detach();
    item->Write(bytes, static_cast<UINT>(length));
    free(bytes);
    if (!m_picture.empty())
        storage.CreateStream(kPictureStream)->Write(m_picture.data(), static_cast<UINT>(m_picture.size()));
}

void COleClientItem::ReadFromStorage(const CStorage& storage)
{
    // All reading is done on a copy and into locals, so a record that throws leaves the item as it
    // was.
    CStorage kept;
    storage.CopyTo(kept);
    std::vector<BYTE> record = StreamBytes(kept.FindStream(kItemStream));
    std::vector<BYTE> picture = StreamBytes(kept.FindStream(kPictureStream));
    kept.Remove(kItemStream);
    kept.Remove(kPictureStream);
    OLE_OBJTYPE type = OT_EMBEDDED;
    int aspect = DVASPECT_CONTENT;
    CSize extent(0, 0);
    CString name;
    // Without a record the defaults above stand: an embedded object shown by its content, with an
    // extent of 0 for which GetExtent answers FALSE.
    if (!record.empty()) {
        CMemFile file(record.data(), static_cast<UINT>(record.size()));
        CArchive in(&file, CArchive::load);
        WORD layout = 0, itemType = 0, drawAspect = 0, length = 0;
        LONG cx = 0, cy = 0;
        in >> layout >> itemType >> drawAspect >> cx >> cy >> length;
        // The type was read as an unsigned WORD, so only its upper end needs a test before the
        // cast to the enum.
        if (layout != kRecordLayout || itemType > OT_STATIC)
            AfxThrowArchiveException(CArchiveException::badSchema);
        std::vector<char> text(length);
        if (length && in.Read(text.data(), length) != length)
            AfxThrowArchiveException(CArchiveException::endOfFile);
        type = static_cast<OLE_OBJTYPE>(itemType);
        aspect = drawAspect;
        extent = CSize(cx, cy);
        name = CString(text.data(), length);
    }
    // A picture that cannot be drawn is not one: the item shows its frame.
    if (!IsValidPackedDib(picture))
        picture.clear();
    // Everything has been read and checked; only from here on does the item change.
    m_pStorage->Swap(kept);
    m_nItemType = type;
    m_nDrawAspect = aspect;
    m_sizeExtent = extent;
    m_strUserType = name;
    m_picture.swap(picture);
}

// ---- Extent, picture and drawing ------------------------------------------------------------------

BOOL COleClientItem::GetExtent(SIZE* lpSize, int /*nDrawAspect*/) const
{
    // An extent that is not positive counts as unknown, and *lpSize is left untouched.
    if (m_sizeExtent.cx <= 0 || m_sizeExtent.cy <= 0)
        return FALSE;
    *lpSize = m_sizeExtent;
    return TRUE;
}

void COleClientItem::SetExtent(const SIZE& size, int /*nDrawAspect*/)
{
    m_sizeExtent = size;
}

BOOL COleClientItem::IsValidPackedDib(const std::vector<BYTE>& bytes)
{
    BITMAPINFOHEADER header = {};
    if (bytes.size() < sizeof(header))
        return FALSE;
    std::memcpy(&header, bytes.data(), sizeof(header));
    // biSize may be larger than the basic header, as in later header versions; the colour table
    // starts after biSize bytes, so that many must be there.
    if (header.biSize < sizeof(header) || header.biSize > bytes.size() || header.biWidth <= 0 ||
        header.biHeight == 0 || header.biHeight == std::numeric_limits<LONG>::min() || header.biPlanes != 1 ||
        header.biCompression != BI_RGB)
        return FALSE;
    const int bits = header.biBitCount;
    if (bits != 1 && bits != 4 && bits != 8 && bits != 24 && bits != 32)
        return FALSE;
    // More colours than the depth can index is no table a reader would agree on.
    const ULONGLONG colours = PictureColourCount(header);
    // At 4 bits at most 16 colours pass. At 24 and 32 bits a table is not needed to read the
    // pixels, but one of up to 256 entries is accepted.
    if (colours > (bits <= 8 ? (1u << bits) : 256u))
        return FALSE;
    const ULONGLONG afterHeader = bytes.size() - header.biSize;
    if (colours * sizeof(RGBQUAD) > afterHeader)
        return FALSE;
    // Divided rather than multiplied, so that no size wraps around.
    const ULONGLONG height = PictureHeight(header);
    // Rows are padded to 4 bytes: 5 pixels of 24 bits are 120 bits, (120 + 31) / 32 = 4 units, so
    // 16 bytes. The width is at least 1, so the stride is never 0 in the division below.
    const ULONGLONG stride = ((static_cast<ULONGLONG>(header.biWidth) * bits + 31) / 32) * 4;
    return height <= (afterHeader - colours * sizeof(RGBQUAD)) / stride;
}

BOOL COleClientItem::SetPicture(std::vector<BYTE> packedDib)
{
    // An empty picture is allowed and removes the present one; a bad one is refused and the
    // present one stays.
    if (!packedDib.empty() && !IsValidPackedDib(packedDib))
        return FALSE;
    m_picture.swap(packedDib);
    return TRUE;
}

BOOL COleClientItem::Draw(CDC* pDC, LPCRECT lpBounds, int nDrawAspect)
{
    CRect bounds(*lpBounds);
    // A negative aspect means the item's own.
    const int aspect = nDrawAspect < 0 ? m_nDrawAspect : nDrawAspect;
    if (!m_picture.empty() && aspect != DVASPECT_ICON) {
        // The picture was checked when it was set; the bounds are the object's and may be wide.
        const BITMAPINFO* info = reinterpret_cast<const BITMAPINFO*>(m_picture.data());
        const BITMAPINFOHEADER& header = info->bmiHeader;
        const BYTE* pixels = m_picture.data() + header.biSize + PictureColourCount(header) * sizeof(RGBQUAD);
        // Widened before subtracting: bounds from -2,000,000,000 to 2,000,000,000 are
        // 4,000,000,000 wide, which no int holds, and nothing is drawn.
        const LONGLONG width = static_cast<LONGLONG>(bounds.right) - bounds.left;
        const LONGLONG height = static_cast<LONGLONG>(bounds.bottom) - bounds.top;
        if (!FitsInt(width) || !FitsInt(height))
            return FALSE;
        pDC->StretchDIBits(bounds.left, bounds.top, static_cast<int>(width), static_cast<int>(height), 0, 0,
                           header.biWidth, static_cast<int>(PictureHeight(header)), pixels, info, DIB_RGB_COLORS,
                           SRCCOPY);
        return TRUE;
    }
    // Without a picture, or as an icon, the object is a frame with its label. The brush, pen and
    // background mode are put back afterwards, so the caller's DC keeps its settings.
    CGdiObject* oldBrush = pDC->SelectStockObject(NULL_BRUSH);
    CGdiObject* oldPen = pDC->SelectStockObject(BLACK_PEN);
    pDC->Rectangle(&bounds);
    const int oldMode = pDC->SetBkMode(TRANSPARENT);
    const CString label = GetIconLabel();
    pDC->DrawText(label.IsEmpty() ? CString("Object") : label, &bounds, kFrameTextFormat);
    pDC->SetBkMode(oldMode);
    pDC->SelectObject(oldPen);
    pDC->SelectObject(oldBrush);
    // FALSE tells the caller that no picture was drawn, even though the frame and label were.
    return FALSE;
}

BOOL COleClientItem::CreateCloneFrom(const COleClientItem* pSrcItem)
{
    if (!pSrcItem)
        return FALSE;
    // The item number is not copied: a clone with the source's number would be saved into the same
    // storage.
    pSrcItem->m_pStorage->CopyTo(*m_pStorage);
    m_nItemType = pSrcItem->m_nItemType;
    m_nDrawAspect = pSrcItem->m_nDrawAspect;
    m_sizeExtent = pSrcItem->m_sizeExtent;
    m_strUserType = pSrcItem->m_strUserType;
    m_picture = pSrcItem->m_picture;
    return TRUE;
}

void COleClientItem::OnChange(OLE_NOTIFICATION /*nCode*/, DWORD /*dwParam*/)
{
    // An item outside a document has nothing to mark as modified.
    if (m_pDocument)
        m_pDocument->SetModifiedFlag();
}
