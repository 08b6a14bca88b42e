/*
 * Keeps an object's outline and fill, stores them in the document's file formats, and paints
 * polygons with them. Painting splits in two: NeedsSpecialFill sends gradients, pictures and
 * off-screen or printed patterns to the fill entries, and GDI draws the rest with a brush. Picture
 * fills hold a reference in the document, and m_bPictureReleased records that there is none to
 * give back, so each lock, release, copy and destruction must keep the two in step. The readers
 * and writers mirror each other field by field, so a change to one needs the same change in the
 * other.
 */
#include "model/DrawPenBrush.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "core/DrawUtils.h"
#include "core/GradientStopBlock.h"
#include "core/GradientStopList.h"
#include "model/DrawingDefaults.h"
#include "model/FillEnvironment.h"
#include "model/FillPointList.h"
#include "model/PolyPolygonRecord.h"
#include "model/SharedDib.h"
#include "model/TelvaDoc.h"
#include "model/FillEntries.h"
#include "model/ObjectView.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/mfc/Bitmap.h"
#include "platform/gdi/mfc/Brush.h"
#include "platform/gdi/mfc/DC.h"
#include "platform/gdi/mfc/Palette.h"
#include "platform/win/NativePath.h"

IMPLEMENT_SERIAL(CDrawPenBrush, CTelvaObj, 1)

const CDrawPenBrush::PatternEntry CDrawPenBrush::PatternTable[kPatternCount] = {
    {234, "5%"},
    {236, "25%"},
    {237, "50%"},
    {238, "75%"},
    {211, "Dashed downward diagonal"},
    {213, "Dashed horizontal"},
    {212, "Dashed upward diagonal"},
    {214, "Dashed vertical"},
    {199, "Dark downward diagonal"},
    {210, "Dark horizontal"},
    {220, "Diagonal brick"},
    {223, "Dotted diamond"},
    {217, "Dotted grid"},
    {200, "Dark upward diagonal"},
    {209, "Dark vertical"},
    {221, "Horizontal brick"},
    {227, "Large checker board"},
    {216, "Large confeti"},
    {201, "Light downward diagonal"},
    {225, "Large Grid"},
    {206, "Light horizontal"},
    {202, "Light upward diagonal"},
    {205, "Light vertical"},
    {208, "Narrow horizontal"},
    {207, "Narrow vertical"},
    {228, "Outlined diamond"},
    {226, "Small checker board"},
    {215, "Small confeti"},
    {224, "small grid"},
    {229, "Solid diamond"},
    {219, "Wave"},
    {203, "Wide downward diagonal"},
    {222, "weave"},
    {204, "Wide upward diagonal"},
    {218, "Zig Zag"},
};

namespace {

constexpr WORD kStyleFormUnicode = 1;
constexpr int kMaxHatchStyle = 5;
constexpr LONG kMaxGradientKind = FillRecord::kMultiColor;
constexpr LONG kHiddenOutlineWidth = 20;
constexpr DWORD kThickLineFlat = 0x10200;
constexpr DWORD kThickLineMiterFlat = 0x12200;
constexpr LONG kThickLineWidth = 40;
constexpr int kObjectFillMode = 2;
constexpr int kPatternSide = 8;

// The kinds that are stored with a width and colour but no miter limit. A kind that is neither one
// of these nor kDashUser is stored as its style alone.
BOOL IsPlainDash(DWORD dash)
{
    return dash <= 4 || dash == 6;
}

// Each channel times the factor, truncated and kept within a byte.
COLORREF ShadeColour(COLORREF colour, double shade)
{
    auto channel = [shade](BYTE value) {
        // At 0.5 a channel of 101 becomes 50; at 1.5 a channel of 200 would be 300 and is held at
        // 255.
        const int shaded = static_cast<int>(value * shade);
        return static_cast<BYTE>(std::clamp(shaded, 0, 255));
    };
    return RGB(channel(GetRValue(colour)), channel(GetGValue(colour)), channel(GetBValue(colour)));
}

// A view flag set for the life of the object, then put back.
// The view draws off screen and into a picture while an object renders itself into its fill's
// picture, and as before after.
class PictureRenderScope {
public:
    explicit PictureRenderScope(CObjectView* pView)
        : m_pView(pView), m_bOffscreen(pView->IsRenderingOffscreen()), m_bPicture(pView->IsExportingPicture())
    {
        // The old states were saved by the initialisers above, so nested scopes put back what they
        // found rather than plain FALSE.
        m_pView->SetRenderingOffscreen(TRUE);
        m_pView->SetExportingPicture(TRUE);
    }
    ~PictureRenderScope()
    {
        m_pView->SetRenderingOffscreen(m_bOffscreen);
        m_pView->SetExportingPicture(m_bPicture);
    }
    PictureRenderScope(const PictureRenderScope&) = delete;
    PictureRenderScope& operator=(const PictureRenderScope&) = delete;

private:
    CObjectView* m_pView;
    BOOL m_bOffscreen;
    BOOL m_bPicture;
};

void ThrowGenericRecordError(CArchive& ar)
{
    AfxThrowArchiveException(CArchiveException::generic, ar.m_strFileName);
}

WORD LowWord(LONG value)
{
    // Keeps the low 16 bits: 0x12345 becomes 0x2345, and -1 becomes 0xFFFF.
    return static_cast<WORD>(value & 0xFFFF);
}

void ReadFillPath(CArchive& ar, FillRecord& fill)
{
    CString path;
    ar >> path;
    // A path too long for the record is cut, and one place is always left for the terminating zero
    // that the fill below supplies.
    const int length = std::min(path.GetLength(), FillRecord::kPathSize - 1);
    std::fill(std::begin(fill.picturePath), std::end(fill.picturePath), '\0');
    std::copy_n(static_cast<LPCSTR>(path), length, fill.picturePath);
}

void ReadGradientFields(CArchive& ar, FillRecord& fill)
{
    WORD kind = 0;
    // Signed, because these four can be negative; the kind is unsigned, so one upper limit is
    // enough to check it.
    SHORT steps = 0, angle = 0, cx = 0, cy = 0;
    ar >> fill.colour >> fill.secondColour >> kind >> steps >> angle >> cx >> cy;
    // Checked before it is stored, so that no painter meets a gradient kind it does not know.
    if (kind > kMaxGradientKind)
        ThrowGenericRecordError(ar);
    fill.subKind = kind;
    fill.gradientSteps = steps;
    fill.gradientAngle = angle;
    fill.centerOffsetX = cx;
    fill.centerOffsetY = cy;
}

}  // namespace

CDrawPenBrush::CDrawPenBrush() : m_bPictureReleased(0) {}

CDrawPenBrush::CDrawPenBrush(const CRect& bounds) : CTelvaObj(bounds), m_bPictureReleased(0)
{
    // A new object starts with the user's current outline if that is switched on, else with the
    // default one.
    m_outline = DrawingDefaults::UseCurrentOutline() ? DrawingDefaults::CurrentOutline()
                                                     : DrawingDefaults::DefaultOutline();
    if (DrawingDefaults::UseCurrentFill()) {
        CDrawUtils::CopyFill(m_fill, DrawingDefaults::CurrentFill());
        return;
    }
    CDrawUtils::CopyFill(m_fill, DrawingDefaults::DefaultFill());
    m_fill.FreeStopBlock();
    // Without a current fill the object starts unfilled, but the default's colours stay in the
    // record for when a kind is chosen later.
    m_fill.kind = FillRecord::kNone;
}

CDrawPenBrush::~CDrawPenBrush()
{
    // Only the object's own document holds its reference: the active view may show another.
    if (!m_bPictureReleased && m_pDocument && HasPictureFill())
        m_pDocument->ReleasePicture(m_fill.picturePath);
    m_fill.FreeStopBlock();
}

// ---- Storage ----------------------------------------------------------------------------------

void CDrawPenBrush::Serialize(CArchive& ar)
{
    CTelvaObj::Serialize(ar);
    CTelvaDoc* pDoc = CTelvaDoc::FromArchive(ar);
    // An archive without a document is treated as the newest layout handled here, with names
    // stored as single bytes.
    const WORD version = pDoc ? pDoc->GetFormatVersion() : CTelvaDoc::kVersion200;
    const WORD styleForm = pDoc ? pDoc->GetStyleForm() : 0;
    if (ar.IsStoring()) {
        WriteOutline(ar, version);
        WriteFill(ar, version, styleForm);
        return;
    }
    // Each kind of outline or fill stores only the fields it uses, so reading starts from the
    // defaults; otherwise the fields not stored would keep whatever the object had before.
    m_outline = DrawingDefaults::DefaultOutline();
    m_fill.FreeStopBlock();
    CDrawUtils::CopyFill(m_fill, DrawingDefaults::DefaultFill());
    // The default fill may bring a stop block with it. It is dropped here because ReadFill assigns
    // a new block to the pointer without freeing an old one.
    m_fill.FreeStopBlock();
    ReadOutline(ar, version);
    ReadFill(ar, version, styleForm);
}

void CDrawPenBrush::WriteOutline(CArchive& ar, WORD version) const
{
    // The dash kind decides how many fields follow the style, and ReadOutline repeats the same
    // decision from the style it has just read.
    const DWORD dash = m_outline.GetDashKind();
    if (version >= CTelvaDoc::kVersion200) {
        // The whole style is kept in this layout, including the bits above the lower 16, and the
        // width takes 32 bits.
        ar << m_outline.style;
        if (dash == OutlineRecord::kDashUser)
            ar << static_cast<DWORD>(m_outline.width) << m_outline.colour << LowWord(m_outline.dashPattern)
               << LowWord(m_outline.miterLimit);
        else if (IsPlainDash(dash))
            ar << static_cast<DWORD>(m_outline.width) << m_outline.colour << LowWord(m_outline.dashPattern);
        return;
    }
    // The older layouts always begin with the dash kind: a reader takes its first WORD as one.
    // Their width is a WORD: a wider outline cannot be written in them, and cut to 16 bits it
    // would open as another width, and with other bounds, than the document saved.
    const bool bWidthStored = dash == OutlineRecord::kDashUser || IsPlainDash(dash);
    // Tested only for kinds that store a width: 65535 passes, 65536 or a negative width raises the
    // exception before anything of the outline is written.
    if (bWidthStored && (m_outline.width < 0 || m_outline.width > 0xFFFF))
        ThrowGenericRecordError(ar);
    // Only the dash kind goes into the older layouts. The cap and join bits and the miter limit
    // are lost, and ReadOutline puts standard values in their place.
    ar << static_cast<WORD>(dash);
    if (dash == OutlineRecord::kDashUser)
        ar << LowWord(m_outline.width) << m_outline.colour << LowWord(m_outline.dashPattern);
    else if (IsPlainDash(dash))
        ar << LowWord(m_outline.width) << m_outline.colour;
}

void CDrawPenBrush::ReadOutline(CArchive& ar, WORD version)
{
    if (version >= CTelvaDoc::kVersion200) {
        ar >> m_outline.style;
        const DWORD dash = m_outline.GetDashKind();
        WORD dashPattern = 0;
        if (dash == OutlineRecord::kDashUser || IsPlainDash(dash)) {
            DWORD width = 0;
            ar >> width >> m_outline.colour >> dashPattern;
            m_outline.width = static_cast<LONG>(width);
            m_outline.dashPattern = dashPattern;
            if (dash == OutlineRecord::kDashUser) {
                WORD miter = 0;
                ar >> miter;
                m_outline.miterLimit = miter;
            }
        } else if (dash == OutlineRecord::kDashNone) {
            // A hidden outline has no width or colour in the file. The 20 given here is what
            // ModifyPen finds when a colour later makes the outline visible, and the zero pattern
            // makes it a solid line.
            m_outline.width = kHiddenOutlineWidth;
            m_outline.colour = 0;
            m_outline.dashPattern = 0;
        }
        return;
    }
    WORD style = 0;
    ar >> style;
    m_outline.style = style;
    const DWORD dash = m_outline.GetDashKind();
    // The older layouts hold no miter limit, so each outline read from them gets 10.
    m_outline.miterLimit = 10;
    if (dash == OutlineRecord::kDashUser || IsPlainDash(dash)) {
        WORD width = 0;
        ar >> width >> m_outline.colour;
        m_outline.width = width;
        m_outline.dashPattern = 0;
        if (dash == OutlineRecord::kDashUser) {
            WORD dashPattern = 0;
            ar >> dashPattern;
            m_outline.dashPattern = dashPattern;
        }
        // The 16-bit style in the file cannot carry these bits, so they are added by width: an
        // outline of 40 or more gets them, one of 39 keeps its bare dash kind.
        if (m_outline.width >= kThickLineWidth)
            m_outline.style |= dash == OutlineRecord::kDashUser ? kThickLineMiterFlat : kThickLineFlat;
    } else if (dash == OutlineRecord::kDashNone) {
        m_outline.width = kHiddenOutlineWidth;
        m_outline.colour = 0;
        m_outline.dashPattern = 0;
    }
}

void CDrawPenBrush::WriteFill(CArchive& ar, WORD version, WORD styleForm) const
{
    const FillRecord* pFill = &m_fill;
    FillRecord twoColour;
    // Layouts before version 200 have no room for a list of stops, so the nearest two-colour
    // gradient is written from a temporary record. The object's own fill is not changed by saving.
    if (m_fill.IsMultiColorGradient() && m_fill.stopBlock && version < CTelvaDoc::kVersion200) {
        CDrawUtils::MultiToClosestTwoColorFill(twoColour, m_fill);
        pFill = &twoColour;
    }
    const FillRecord& fill = *pFill;
    ar << LowWord(fill.kind);
    switch (fill.kind) {
    case FillRecord::kSolid:
        ar << fill.colour;
        break;
    case FillRecord::kHatch:
        // The hatch number is stored in 16 bits but the pattern number below in 32. ReadFill
        // expects exactly these sizes.
        ar << fill.colour << fill.secondColour << LowWord(fill.subKind);
        break;
    case FillRecord::kPattern:
        ar << fill.colour << fill.secondColour << static_cast<DWORD>(fill.subKind);
        break;
    case FillRecord::kBitmap:
    case FillRecord::kTexture:
    case FillRecord::kPicture:
        // The path is passed through StoredPath on its way out, so the file need not hold the same
        // text as the record.
        ar << CString(StoredPath(fill.picturePath).c_str());
        break;
    case FillRecord::kGradient:
        ar << fill.colour << fill.secondColour << LowWord(fill.subKind) << fill.gradientSteps << fill.gradientAngle
           << fill.centerOffsetX << fill.centerOffsetY;
        if (version >= CTelvaDoc::kVersion200) {
            // The flag is written even when there are no stops, because the reader of this version
            // always takes it.
            ar << static_cast<WORD>(fill.stopBlock ? 1 : 0);
            if (fill.stopBlock)
                WriteStopBlock(ar, *fill.stopBlock, styleForm);
        }
        break;
    default:
        // Fills of the other kinds, such as none, consist of the kind alone.
        break;
    }
}

void CDrawPenBrush::ReadFill(CArchive& ar, WORD version, WORD styleForm)
{
    WORD kind = 0;
    ar >> kind;
    m_fill.kind = kind;
    switch (m_fill.kind) {
    case FillRecord::kSolid:
        ar >> m_fill.colour;
        break;
    case FillRecord::kHatch: {
        WORD hatch = 0;
        ar >> m_fill.colour >> m_fill.secondColour >> hatch;
        // The number goes to GDI later as a hatch style, so anything above 5 makes the whole
        // record invalid.
        if (hatch > kMaxHatchStyle)
            ThrowGenericRecordError(ar);
        m_fill.subKind = hatch;
        break;
    }
    case FillRecord::kPattern: {
        DWORD pattern = 0;
        ar >> m_fill.colour >> m_fill.secondColour >> pattern;
        // The value will index PatternTable. Comparing it unsigned also refuses numbers that would
        // turn negative when converted to LONG.
        if (pattern >= static_cast<DWORD>(kPatternCount))
            ThrowGenericRecordError(ar);
        m_fill.subKind = static_cast<LONG>(pattern);
        break;
    }
    case FillRecord::kBitmap:
    case FillRecord::kTexture:
    case FillRecord::kPicture:
        ReadFillPath(ar, m_fill);
        break;
    case FillRecord::kGradient: {
        ReadGradientFields(ar, m_fill);
        // Stays 0 for older versions, which hold no flag, so their gradients are read as plain
        // two-colour ones.
        WORD stopsPresent = 0;
        if (version >= CTelvaDoc::kVersion200)
            ar >> stopsPresent;
        if (stopsPresent) {
            // The block is attached to the fill before it is read, so if reading throws, the
            // object's destructor still frees it.
            m_fill.stopBlock = new GradientStopBlock;
            ReadStopBlock(ar, *m_fill.stopBlock, styleForm);
            // Every painter and writer is given the one normalised form of whatever the file held.
            CGradientStopList::Normalize(m_fill);
        } else {
            m_fill.picturePath[0] = '\0';
        }
        break;
    }
    default:
        break;
    }
}

void CDrawPenBrush::WriteStopBlock(CArchive& ar, const GradientStopBlock& block, WORD styleForm)
{
    ar << static_cast<DWORD>(block.shape);
    // The length is capped one short of the buffer, which holds even if the name fills it without
    // a terminating zero.
    const int length = static_cast<int>(strnlen(block.presetName, GradientStopBlock::kNameSize - 1));
    if (styleForm == kStyleFormUnicode) {
        std::vector<WCHAR> wide(length + 1);
        CDrawUtils::ToWide(wide.data(), block.presetName, length);
        // The count is in bytes, not characters: a name of 3 letters is stored as 6, followed by
        // three 16-bit values.
        ar << static_cast<WORD>(2 * length);
        for (int i = 0; i < length; ++i)
            ar << static_cast<WORD>(wide[i]);
    } else {
        ar << static_cast<WORD>(length);
        ar.Write(block.presetName, length);
    }
    // The number written is that of the valid stops, and exactly as many follow, so the count and
    // the data cannot disagree.
    const int count = block.GetValidStopCount();
    ar << static_cast<WORD>(count);
    for (int i = 0; i < count; ++i)
        block.stops[i].Write(ar);
}

void CDrawPenBrush::ReadStopBlock(CArchive& ar, GradientStopBlock& block, WORD styleForm)
{
    DWORD shape = 0;
    WORD nameBytes = 0;
    ar >> shape >> nameBytes;
    block.shape = static_cast<LONG>(shape);
    // The length comes from the file, so it is put to the archive before a buffer of that size is
    // made.
    ar.CheckAvailable(nameBytes);
    // The two extra zero bytes end the text in the single-byte form even when the file stores no
    // terminator.
    std::vector<BYTE> stored(nameBytes + 2u, 0);
    if (ar.Read(stored.data(), nameBytes) != nameBytes)
        AfxThrowArchiveException(CArchiveException::endOfFile, ar.m_strFileName);
    std::vector<char> narrow;
    if (styleForm == kStyleFormUnicode) {
        // An odd last byte is ignored: 7 bytes give 3 characters.
        const int count = nameBytes / 2;
        std::vector<WCHAR> wide(count + 1, 0);
        for (int i = 0; i < count; ++i)
            wide[i] = static_cast<WCHAR>(stored[2 * i] | (stored[2 * i + 1] << 8));
        narrow.assign(count + 1, '\0');
        CDrawUtils::ToNarrow(narrow.data(), wide.data(), count);
    } else {
        narrow.assign(stored.begin(), stored.end());
    }
    // The name ends at its first zero or at the buffer's limit, whichever comes first; the rest of
    // the preset name is filled with zeros.
    const size_t kept = std::min<size_t>(strnlen(narrow.data(), narrow.size()), GradientStopBlock::kNameSize - 1);
    std::fill(std::begin(block.presetName), std::end(block.presetName), '\0');
    std::copy_n(narrow.data(), kept, block.presetName);

    WORD count = 0;
    ar >> count;
    // The multiplication is done in 64 bits, and the total is checked before the first stop is
    // read.
    ar.CheckAvailable(static_cast<ULONGLONG>(count) * GradientStop::kByteSize);
    GradientStop dropped;
    // Stops beyond kMaxStops are still read, into a record that is thrown away, because the
    // archive must stand at the end of the block for whatever is read next.
    for (int i = 0; i < count; ++i)
        (i < GradientStopBlock::kMaxStops ? block.stops[i] : dropped).Read(ar);
    block.stopCount = std::min<int>(count, GradientStopBlock::kMaxStops);
}

// ---- Copies --------------------------------------------------------------------------------------

void CDrawPenBrush::CopyPenBrushTo(CDrawPenBrush* pCopy) const
{
    // Copies all that this class adds but not the bounds, which the caller sets itself, as Clone
    // does.
    pCopy->m_pDocument = m_pDocument;
    pCopy->m_nWrapMode = m_nWrapMode;
    pCopy->m_bLocked = m_bLocked;
    pCopy->m_outline = m_outline;
    CDrawUtils::CopyFill(pCopy->m_fill, m_fill);
    // The copy gives back its own reference when it is deleted.
    const BOOL picture = m_fill.kind == FillRecord::kBitmap || m_fill.kind == FillRecord::kTexture ||
                         m_fill.kind == FillRecord::kPicture;
    // A null answer means that no reference was gained for the copy. Marking it released keeps its
    // destructor from giving back a reference that belongs to another object.
    if (picture && m_pDocument && m_pDocument->LockPicture(m_fill.picturePath) == nullptr)
        pCopy->m_bPictureReleased = 1;
}

CTelvaObj* CDrawPenBrush::Clone()
{
    // The result is a plain CDrawPenBrush owned by the caller.
    CDrawPenBrush* pClone = new CDrawPenBrush;
    pClone->m_rcBounds = m_rcBounds;
    CopyPenBrushTo(pClone);
    return pClone;
}

// ---- Outline and fill --------------------------------------------------------------------------

void CDrawPenBrush::SetPen(OutlineRecord outline)
{
    m_outline = outline;
}

void CDrawPenBrush::SetFill(FillRecord* pFill)
{
    // A null pointer changes nothing, and the object's own record is not copied onto itself.
    // Picture references are not touched here: ReleasePictureFill goes by the path in the fill, so
    // it has to run before the path is replaced.
    if (pFill && pFill != &m_fill)
        CDrawUtils::CopyFill(m_fill, *pFill);
}

void CDrawPenBrush::ModifyPen(int nWhat, DWORD style, int width, COLORREF colour, int dashPattern, int /*extra*/)
{
    // nWhat picks the part to change: 1 the colour, 2 the width, 3 the dash style with its
    // pattern. The other arguments are ignored for that call, apart from the style in case 1.
    switch (nWhat) {
    case 1:
        m_outline.colour = colour;
        // Colouring a hidden outline makes it visible: a saved dash pattern brings back the user
        // dash, otherwise the line is solid, and a width of 0 is replaced by the current one.
        if (m_outline.GetDashKind() == OutlineRecord::kDashNone) {
            m_outline.style = m_outline.dashPattern <= 0 ? OutlineRecord::kGeometric
                                                         : OutlineRecord::kGeometric | OutlineRecord::kDashUser;
            if (m_outline.width == 0)
                m_outline.width = DrawingDefaults::CurrentOutline().width;
        }
        // Runs last so that it wins: a request whose style is the null dash hides the outline even
        // though the lines above may just have shown it.
        if ((style & OutlineRecord::kDashMask) == OutlineRecord::kDashNone)
            m_outline.style = style;
        break;
    case 2:
        m_outline.width = width;
        break;
    case 3:
        m_outline.style = style;
        m_outline.dashPattern = dashPattern;
        break;
    default:
        break;
    }
}

void CDrawPenBrush::AddUserColors()
{
    if (!m_pDocument)
        return;
    // Solid fills use one colour, while hatches, patterns and gradients use two. Pictures add
    // none, and of a gradient with stops only the two basic colours are added.
    switch (m_fill.kind) {
    case FillRecord::kSolid:
        m_pDocument->AddUserColor(m_fill.colour);
        break;
    case FillRecord::kHatch:
    case FillRecord::kPattern:
    case FillRecord::kGradient:
        m_pDocument->AddUserColor(m_fill.colour);
        m_pDocument->AddUserColor(m_fill.secondColour);
        break;
    default:
        break;
    }
    // The colour of a hidden outline is not on the page, so it is not offered to the document.
    if (m_outline.GetDashKind() != OutlineRecord::kDashNone)
        m_pDocument->AddUserColor(m_outline.colour);
}

BOOL CDrawPenBrush::HasSpecialFill()
{
    // Gradients and the three picture kinds, which GDI brushes cannot draw. HasPictureFill leaves
    // out the gradient, since only pictures have a reference in the document.
    return m_fill.kind == FillRecord::kGradient || m_fill.kind == FillRecord::kTexture ||
           m_fill.kind == FillRecord::kBitmap || m_fill.kind == FillRecord::kPicture;
}

BOOL CDrawPenBrush::HasPictureFill()
{
    return m_fill.kind == FillRecord::kPicture || m_fill.kind == FillRecord::kTexture ||
           m_fill.kind == FillRecord::kBitmap;
}

BOOL CDrawPenBrush::GetFillColor(COLORREF* pColour)
{
    // On 0 the caller's colour is left as it was, so it must not be read without checking the
    // result.
    if (m_fill.kind != FillRecord::kSolid)
        return 0;
    *pColour = m_fill.colour;
    return 1;
}

BOOL CDrawPenBrush::GetOutlineColor(COLORREF* pColour)
{
    if (m_outline.GetDashKind() == OutlineRecord::kDashNone)
        return 0;
    *pColour = m_outline.colour;
    return 1;
}

BOOL CDrawPenBrush::GetFillFileName(CString& name)
{
    // Answers 1 for every kind of fill, so the name means something only after HasPictureFill has
    // said yes.
    name = m_fill.picturePath;
    return 1;
}

void CDrawPenBrush::GetFill(FillRecord* pFill)
{
    CDrawUtils::CopyFill(*pFill, m_fill);
}

void CDrawPenBrush::GetPen(OutlineRecord* pOutline)
{
    *pOutline = m_outline;
}

// ---- Fill pictures -----------------------------------------------------------------------------

void CDrawPenBrush::LockOrLoadPicture(CTelvaDoc* pDoc) const
{
    // A picture the document already has only gains a reference; the file is loaded just for the
    // first user.
    if (pDoc->LockPicture(m_fill.picturePath))
        return;
    CSharedDib* pPicture = new CSharedDib(m_fill.picturePath);
    // A loaded picture passes to the document. One that gave no DIB is deleted here, and the fill
    // then has no picture in the document.
    if (pPicture->GetDIBHandle())
        pDoc->AddPicture(pPicture);
    else
        delete pPicture;
}

void CDrawPenBrush::ReleasePictureFill(CTelvaDoc* pDoc)
{
    if (!pDoc || !HasPictureFill())
        return;
    CString path;
    GetFillFileName(path);
    pDoc->ReleasePicture(path);
    // Tells the destructor that the reference is gone, so it is not given back twice.
    // LoadPictureFill clears the flag again when it takes a new one.
    m_bPictureReleased = 1;
}

void CDrawPenBrush::LoadPictureFill(CTelvaDoc* pDoc)
{
    if (!pDoc || !HasPictureFill())
        return;
    LockOrLoadPicture(pDoc);
    m_bPictureReleased = 0;
}

void CDrawPenBrush::LoadFillPictures(CTelvaDoc* pDoc)
{
    // Takes texture and picture fills only, and leaves m_bPictureReleased as it is, unlike
    // LoadPictureFill.
    if (pDoc && (m_fill.kind == FillRecord::kTexture || m_fill.kind == FillRecord::kPicture))
        LockOrLoadPicture(pDoc);
}

// ---- GDI brushes -------------------------------------------------------------------------------

BOOL CDrawPenBrush::NeedsSpecialFill(CDC* pDC, CObjectView* pView)
{
    if (HasSpecialFill())
        return TRUE;
    // Solid and empty fills are left to GDI on every device.
    if (m_fill.kind != FillRecord::kHatch && m_fill.kind != FillRecord::kPattern)
        return FALSE;
    // As on Windows NT: GDI draws hatches and patterns on the screen, the renderer elsewhere.
    return (pDC && pDC->IsPrinting()) || (pView && (pView->IsExportingPicture() || pView->IsRenderingOffscreen()));
}

COLORREF CDrawPenBrush::GetPaletteColor(COLORREF colour)
{
    CPalette* pPalette = DrawingDefaults::PaletteDevice() ? GetMainFramePalette() : nullptr;
    if (!pPalette)
        return colour;
    // On a palette device the colour becomes the index of its nearest entry in the main frame's
    // palette; without such a palette it passes through unchanged.
    return PALETTEINDEX(pPalette->GetNearestPaletteIndex(colour));
}

BOOL CDrawPenBrush::MakeLogBrush(LOGBRUSH& logBrush) const
{
    if (m_fill.kind == FillRecord::kSolid) {
        logBrush = {BS_SOLID, GetPaletteColor(m_fill.colour), 0};
        return TRUE;
    }
    if (m_fill.kind == FillRecord::kHatch) {
        // The second colour draws the hatch lines. The spaces between them take the DC's
        // background colour, which SetFillColors sets to the first.
        logBrush = {BS_HATCHED, GetPaletteColor(m_fill.secondColour), static_cast<ULONG_PTR>(m_fill.subKind)};
        return TRUE;
    }
    return FALSE;
}

// The brush is the caller's and must outlive its selection. pOldBrush stays null when nothing was
// selected, for a special fill or a failed creation, so it is selected back only when it is set.
void CDrawPenBrush::SelectFillBrush(CObjectView* pView, CDC* pDC, CBrush& brush, CGdiObject*& pOldBrush)
{
    pOldBrush = nullptr;
    if (NeedsSpecialFill(pDC, pView))
        return;
    BOOL created = FALSE;
    LOGBRUSH logBrush;
    if (MakeLogBrush(logBrush)) {
        created = brush.CreateBrushIndirect(&logBrush);
    } else if (m_fill.kind == FillRecord::kPattern && m_fill.subKind >= 0 && m_fill.subKind < kPatternCount) {
        CBitmap bitmap;
        // A pattern brush keeps its own copy of the pixels, so the bitmap may go at the end of
        // this block.
        created = bitmap.LoadBitmap(PatternTable[m_fill.subKind].bitmapId) && brush.CreatePatternBrush(&bitmap);
    } else {
        // Unfilled objects get the null brush, so that shapes drawn next leave their inside alone.
        pOldBrush = pDC->SelectStockObject(NULL_BRUSH);
        return;
    }
    if (!created)
        return;
    if (!pDC->IsPrinting() && (m_fill.kind == FillRecord::kHatch || m_fill.kind == FillRecord::kPattern)) {
        // Keeps the hatch fixed to the object while it moves.
        brush.UnrealizeObject();
        CPoint origin = m_rcBounds.TopLeft();
        if (pView)
            pView->DocToClient(origin);
        // A new origin affects a brush only when it is next selected, so this has to come before
        // the SelectObject below.
        pDC->SetBrushOrg(origin);
    }
    pOldBrush = pDC->SelectObject(&brush);
}

void CDrawPenBrush::SetFillColors(CDC* pDC, COLORREF& oldText, COLORREF& oldBackground)
{
    // A monochrome pattern shows its 0 bits in the text colour and its 1 bits in the background
    // colour. The former colours go back to the caller, who restores them.
    oldText = pDC->SetTextColor(GetPaletteColor(m_fill.secondColour));
    oldBackground = pDC->SetBkColor(GetPaletteColor(m_fill.colour));
}

int CDrawPenBrush::FindPatternByName(LPCSTR name)
{
    // The match is exact, including case, and -1 means no such name. The index found is what files
    // store as the pattern number, so the order of PatternTable must not change.
    for (int i = 0; i < kPatternCount; ++i)
        if (strcmp(PatternTable[i].name, name) == 0)
            return i;
    return -1;
}

// ---- Filling polygons ------------------------------------------------------------------------------

void CDrawPenBrush::FillPolygon(CDC* pDC, CObjectView* pView, PolyPolygonRecord* pPolygons, double shade,
                                CTelvaObj* pRenderObj)
{
    FillPolygonsOn(pDC, nullptr, pView, pPolygons, shade, pRenderObj);
}

void CDrawPenBrush::FillPolygonDC(CDC* pDC, CDC* pRefDC, CObjectView* pView, PolyPolygonRecord* pPolygons,
                                  double shade, CTelvaObj* pRenderObj)
{
    FillPolygonsOn(pDC, pRefDC, pView, pPolygons, shade, pRenderObj);
}

// Both public entries meet here, FillPolygon without a reference DC. An empty or missing polygon
// record paints nothing, and the shade takes effect only on the plain path.
void CDrawPenBrush::FillPolygonsOn(CDC* pDC, CDC* pRefDC, CObjectView* pView, PolyPolygonRecord* pPolygons,
                                   double shade, CTelvaObj* pRenderObj)
{
    if (!pPolygons || pPolygons->pointCount <= 0 || !pPolygons->points)
        return;
    // When there is a reference DC, it decides whether the output counts as printing, because pDC
    // may then be only a bitmap standing between.
    if (NeedsSpecialFill(pRefDC ? pRefDC : pDC, pView))
        FillSpecial(pDC, pRefDC, pView, pPolygons, pRenderObj);
    else
        FillPlain(pDC, pPolygons, shade);
}

void CDrawPenBrush::FillSpecial(CDC* pDC, CDC* pRefDC, CObjectView* pView, PolyPolygonRecord* pPolygons,
                                CTelvaObj* pRenderObj)
{
    CFillEntries* pEntries = CFillEntries::Find();
    // Without fill entries that can paint, nothing is drawn, and the points are left unconverted.
    if (!pEntries || !pEntries->CanPaint())
        return;
    CRect bounds = GetPointsBounds(pPolygons->points, pPolygons->pointCount);
    std::unique_ptr<CSharedDib> picture;
    // An object drawn into its picture does not render itself again.
    if (pRenderObj && pView && !pView->IsRenderingObject()) {
        // Rendering the object may change the DC's state, so it is saved here and restored before
        // the points are converted with the DC's mapping.
        const int saved = pDC->SaveDC();
        PictureRenderScope rendering(pView);
        // The picture covers the area it is painted into, so what it shows keeps its place and
        // size instead of being stretched from its own bounds over the fill's.
        CTelvaObj area(bounds);
        picture.reset(pView->RenderObjectToDib(&area, pRenderObj, pRefDC ? pRefDC : pDC));
        pDC->RestoreDC(saved);
    }
    // The DC's own mapping: client pixels on the screen, device pixels on paper and pictures.
    pDC->LPtoDP(pPolygons->points, pPolygons->pointCount);
    // The call above converts the points in place: afterwards the caller's record holds device
    // coordinates and would be mapped twice if it were filled again.
    pDC->LPtoDP(&bounds);
    // Where the document's y axis runs upwards, the conversion swaps top and bottom.
    bounds.NormalizeRect();
    const int saved = pDC->SaveDC();
    // The coordinates are now device pixels, so the mapping is reset to one to one. This must
    // follow the conversions above, which still need the old mapping.
    pDC->SetMapMode(MM_TEXT);
    pDC->SetViewportOrg(0, 0);
    pDC->SetWindowOrg(0, 0);
    const FillPointList points{pPolygons->pointCount, pPolygons->points};
    const int polygons = static_cast<int>(pPolygons->polygonCount);
    if (pRefDC)
        pEntries->DrawFillPolyPolygonDC(pView, pDC, pRefDC, &points, pPolygons->polyCounts, polygons, &m_fill,
                                       kObjectFillMode, 0, 0, bounds, picture.get());
    else
        pEntries->DrawFillPolyPolygon(pView, pDC, &points, pPolygons->polyCounts, polygons, &m_fill, kObjectFillMode, 0, 0,
                                     bounds, picture.get());
    // Gives the caller back the mapping and the selected objects as they were before the fill.
    pDC->RestoreDC(saved);
}

void CDrawPenBrush::FillPlain(CDC* pDC, const PolyPolygonRecord* pPolygons, double shade) const
{
    // No pen, so that only the inside is painted and no edge is added to the area.
    CGdiObject* pOldPen = pDC->SelectStockObject(NULL_PEN);
    const int polygons = static_cast<int>(pPolygons->polygonCount);
    if (m_fill.kind == FillRecord::kSolid) {
        CBrush brush;
        // A solid fill makes its own brush, as the shade may differ from one call to the next.
        if (brush.CreateSolidBrush(GetPaletteColor(ShadeColour(m_fill.colour, shade)))) {
            CBrush* pOldBrush = pDC->SelectObject(&brush);
            pDC->PolyPolygon(pPolygons->points, pPolygons->polyCounts, polygons);
            // The brush has to leave the DC before it is destroyed at the end of this block.
            pDC->SelectObject(pOldBrush);
        }
    } else {
        // Other kinds use whatever brush the caller has selected, normally through
        // SelectFillBrush, and the shade is not applied.
        pDC->PolyPolygon(pPolygons->points, pPolygons->polyCounts, polygons);
    }
    pDC->SelectObject(pOldPen);
}

// Creates pColour as an 8 x 8 bitmap of 32 bits, so it must not hold a bitmap yet. FALSE when a
// bitmap is missing or a DC or the new bitmap cannot be made.
BOOL CDrawPenBrush::ColorizePattern(CBitmap* pPattern, CBitmap* pColour) const
{
    CDC patternDC, colourDC;
    if (!pPattern || !pColour || !patternDC.CreateCompatibleDC(nullptr) || !colourDC.CreateCompatibleDC(nullptr) ||
        !pColour->CreateBitmap(kPatternSide, kPatternSide, 1, 32, nullptr))
        return FALSE;
    CBitmap* pOldPattern = patternDC.SelectObject(pPattern);
    CBitmap* pOldColour = colourDC.SelectObject(pColour);
    for (int y = 0; y < kPatternSide; ++y)
        for (int x = 0; x < kPatternSide; ++x) {
            // Black pixels take the second colour and all others the first, the same assignment
            // SetFillColors gives a monochrome brush.
            const BOOL set = patternDC.GetPixel(x, y) != RGB(0, 0, 0);
            colourDC.SetPixelV(x, y, set ? m_fill.colour : m_fill.secondColour);
        }
    // A bitmap can be in only one DC at a time, so both are taken out before the DCs are destroyed
    // and the caller can select them elsewhere.
    colourDC.SelectObject(pOldColour);
    patternDC.SelectObject(pOldPattern);
    return TRUE;
}

BOOL CDrawPenBrush::GetSquareBox(const CPoint corners[4], CRect& box)
{
    // The box is built from the smallest and largest coordinates and holds a value even when the
    // answer is FALSE. Its right and bottom are the corners themselves, not one past them.
    box.SetRect(corners[0], corners[0]);
    for (int i = 1; i < 4; ++i) {
        box.left = std::min(box.left, corners[i].x);
        box.right = std::max(box.right, corners[i].x);
        box.top = std::min(box.top, corners[i].y);
        box.bottom = std::max(box.bottom, corners[i].y);
    }
    // A box without width or height is a line or a point, and left and right could not be told
    // apart below.
    if (box.left == box.right || box.top == box.bottom)
        return FALSE;
    // Each corner of the box once.
    int seen = 0;
    for (int i = 0; i < 4; ++i) {
        const bool onLeft = corners[i].x == box.left, onTop = corners[i].y == box.top;
        if ((!onLeft && corners[i].x != box.right) || (!onTop && corners[i].y != box.bottom))
            return FALSE;
        // Left top sets 1, right top 2, left bottom 4 and right bottom 8. Four different corners
        // add up to 15; a repeated corner leaves a bit missing.
        seen |= 1 << ((onLeft ? 0 : 1) + (onTop ? 0 : 2));
    }
    if (seen != 15)
        return FALSE;
    // In turn around the box, not crossing it as a bow tie does.
    for (int i = 0; i < 4; ++i) {
        const CPoint& a = corners[i];
        const CPoint& b = corners[(i + 1) % 4];
        // Each side must keep exactly one coordinate. For (0,0), (10,10), (10,0), (0,10) the first
        // side changes both, so the shape is refused; a side that kept both would have no length.
        if ((a.x == b.x) == (a.y == b.y))
            return FALSE;
    }
    return TRUE;
}

BOOL CDrawPenBrush::IsPlainSolidFill()
{
    // Both conditions count: a solid fill on an object with effects is not plain.
    return m_fill.kind == FillRecord::kSolid && HasNoEffects();
}
