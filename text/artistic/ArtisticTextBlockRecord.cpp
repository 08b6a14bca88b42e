// The artistic text's document-file record: the text, its style runs in the form of the file
// version, the alignment, the frame, the glyph outlines (with the glyphs behind the distortion
// effects) and the two effect objects.
#include "text/artistic/ArtisticTextBlock.h"

#include "core/CharFormat.h"
#include "core/DrawUtils.h"
#include "core/FormatRecordArrays.h"
#include "core/StoredCoordinates.h"
#include "model/Effects.h"
#include "model/PassiveEffects.h"
#include "model/TelvaDoc.h"
#include "text/artistic/ArtTextEditState.h"
#include "text/artistic/GlyphOutline.h"

#include <algorithm>
#include <memory>

namespace {

// The smallest stored glyph, contour and curve: their counts and points without any contour,
// curve or point after them.
constexpr ULONGLONG kArtRecordGlyphBytes = 2 + CGlyphOutline::kPointCount * 8;
constexpr ULONGLONG kArtRecordContourBytes = 8 + 2;
constexpr ULONGLONG kArtRecordCurveBytes = 2 + 2;
constexpr ULONGLONG kArtRecordPointBytes = 8;
constexpr INT_PTR kArtRecordMaxWord = 0xFFFF;

[[noreturn]] void ArtRecordThrowDamaged(CArchive& ar)
{
    AfxThrowArchiveException(CArchiveException::generic, ar.m_strFileName);
}

// The record keeps these counts in 16 bits: a larger one is refused rather than cut short.
WORD ArtRecordWordCount(CArchive& ar, INT_PTR count)
{
    if (count < 0 || count > kArtRecordMaxWord)
        ArtRecordThrowDamaged(ar);
    return static_cast<WORD>(count);
}

void ArtRecordReadPoint(CArchive& ar, POINT& point)
{
    ar >> point.x >> point.y;
    if (!IsStoredPoint(point))
        ArtRecordThrowDamaged(ar);
}

void ArtRecordWritePoint(CArchive& ar, const POINT& point)
{
    ar << point.x << point.y;
}

void ArtRecordWriteCurve(CArchive& ar, const CGlyphCurve& curve)
{
    ar << curve.m_nKind << curve.m_nPointCount;
    for (WORD i = 0; i < curve.m_nPointCount; ++i)
        ArtRecordWritePoint(ar, curve.m_pPoints[i]);
}

// Only the outline primitives the builder stores: a spline is flattened from pieces of two
// points at least, and a piece of a line from one.
void ArtRecordReadCurve(CArchive& ar, CGlyphCurve& curve)
{
    WORD kind = 0;
    WORD count = 0;
    ar >> kind >> count;
    const WORD fewest = kind == CGlyphCurve::kQSpline ? 2 : 1;
    if ((kind != CGlyphCurve::kLine && kind != CGlyphCurve::kQSpline) || count < fewest)
        ArtRecordThrowDamaged(ar);
    ar.CheckAvailable(count * kArtRecordPointBytes);
    curve.m_nKind = kind;
    curve.m_pPoints = new POINT[count];
    curve.m_nPointCount = count;
    for (WORD i = 0; i < count; ++i)
        ArtRecordReadPoint(ar, curve.m_pPoints[i]);
}

void ArtRecordWriteGlyph(CArchive& ar, const CGlyphOutline& glyph)
{
    ar << ArtRecordWordCount(ar, glyph.m_nContourCount);
    for (const POINT& point : glyph.m_points)
        ArtRecordWritePoint(ar, point);
    for (LONG i = 0; i < glyph.m_nContourCount; ++i) {
        const CGlyphContour& contour = glyph.m_pContours[i];
        ArtRecordWritePoint(ar, contour.m_ptStart);
        ar << ArtRecordWordCount(ar, contour.m_nCurveCount);
        for (LONG j = 0; j < contour.m_nCurveCount; ++j)
            ArtRecordWriteCurve(ar, contour.m_pCurves[j]);
    }
}

void ArtRecordReadGlyph(CArchive& ar, CGlyphOutline& glyph)
{
    WORD contours = 0;
    ar >> contours;
    for (POINT& point : glyph.m_points)
        ArtRecordReadPoint(ar, point);
    ar.CheckAvailable(contours * kArtRecordContourBytes);
    glyph.AllocateContours(contours);
    for (LONG i = 0; i < glyph.m_nContourCount; ++i) {
        CGlyphContour& contour = glyph.m_pContours[i];
        ArtRecordReadPoint(ar, contour.m_ptStart);
        WORD curves = 0;
        ar >> curves;
        ar.CheckAvailable(curves * kArtRecordCurveBytes);
        contour.AllocateCurves(curves);
        for (LONG j = 0; j < contour.m_nCurveCount; ++j)
            ArtRecordReadCurve(ar, contour.m_pCurves[j]);
    }
}

// One glyph per byte of the text, so that the record always reads back: a slot left empty, or
// missing, is stored as a glyph without outline, and glyphs past the text are not stored.
void ArtRecordWriteGlyphSet(CArchive& ar, const CPtrArray& glyphs, INT_PTR length)
{
    static const CGlyphOutline kNoOutline;
    ar << static_cast<DWORD>(length);
    for (INT_PTR i = 0; i < length; ++i) {
        const auto* pGlyph = i < glyphs.GetSize() ? static_cast<const CGlyphOutline*>(glyphs[i]) : nullptr;
        ArtRecordWriteGlyph(ar, pGlyph != nullptr ? *pGlyph : kNoOutline);
    }
}

// Run copies freed with their holder, also when storing them fails.
struct ArtRecordRunCopies {
    ~ArtRecordRunCopies() { DeleteRecordArray<CharFormat>(runs); }
    CPtrArray runs;
};

// Copies of the runs that cover the text exactly, as loading requires: counts cut at the end of
// the text, empty runs left out and the last run stretched over what none covers.
void ArtRecordCoveringRuns(const CPtrArray& runs, LONG length, CPtrArray& stored)
{
    LONG covered = 0;
    for (INT_PTR i = 0; i < runs.GetSize() && covered < length; ++i) {
        const auto* pRun = static_cast<const CharFormat*>(runs[i]);
        const LONG count = std::min(pRun->length, length - covered);
        if (count <= 0)
            continue;
        auto* pCopy = new CharFormat(*pRun);
        pCopy->length = count;
        stored.Add(pCopy);
        covered += count;
    }
    if (covered == length)
        return;
    if (stored.GetSize() == 0)
        stored.Add(new CharFormat);
    static_cast<CharFormat*>(stored[stored.GetSize() - 1])->length += length - covered;
}

// A glyph joins the set once it is read: one whose read fails is freed, those before it stay
// owned by the set.
void ArtRecordReadGlyphSet(CArchive& ar, CPtrArray& glyphs)
{
    DWORD count = 0;
    ar >> count;
    ar.CheckAvailable(count * kArtRecordGlyphBytes);
    for (DWORD i = 0; i < count; ++i) {
        auto pGlyph = std::make_unique<CGlyphOutline>();
        ArtRecordReadGlyph(ar, *pGlyph);
        glyphs.Add(pGlyph.release());
    }
}

// What every operation on the text relies on: one glyph per byte of the text, and runs of at
// least one character each covering the text exactly.
void ArtRecordCheckRunsAndGlyphs(CArchive& ar, const CString& text, const CPtrArray& runs, const CPtrArray& glyphs)
{
    const LONG length = text.GetLength();
    if (glyphs.GetSize() != length)
        ArtRecordThrowDamaged(ar);
    LONG covered = 0;
    for (INT_PTR i = 0; i < runs.GetSize(); ++i) {
        const LONG count = static_cast<const CharFormat*>(runs[i])->length;
        if (count < 1 || count > length - covered)
            ArtRecordThrowDamaged(ar);
        covered += count;
    }
    if (covered != length)
        ArtRecordThrowDamaged(ar);
}

// The glyphs behind the distortion effects are the same glyphs moved: the effects and the
// coordinate copies between the sets walk them in step.
void ArtRecordCheckSameShapes(CArchive& ar, const CPtrArray& glyphs, const CPtrArray& other)
{
    if (glyphs.GetSize() != other.GetSize())
        ArtRecordThrowDamaged(ar);
    for (INT_PTR i = 0; i < glyphs.GetSize(); ++i)
        if (!static_cast<const CGlyphOutline*>(glyphs[i])->HasSameShape(*static_cast<const CGlyphOutline*>(other[i])))
            ArtRecordThrowDamaged(ar);
}

}  // namespace

WORD CArtisticTextBlock::GetStoredDistortionCount() const
{
    if (m_pDistortion == nullptr || m_pUndistortedGlyphs == nullptr)
        return 0;
    const int count = m_pDistortion->GetCount();
    const INT_PTR length = m_strText.GetLength();
    if (m_pUndistortedGlyphs->GetSize() != length ||
        (count > 1 && (m_pGlyphsBeforeLast == nullptr || m_pGlyphsBeforeLast->GetSize() != length)))
        return 0;
    return static_cast<WORD>(count < 0 ? 0 : count > kArtRecordMaxWord ? kArtRecordMaxWord : count);
}

void CArtisticTextBlock::Serialize(CArchive& ar)
{
    CDrawPenBrush::Serialize(ar);
    const CTelvaDoc* pDoc = CTelvaDoc::FromArchive(ar);
    const int version = pDoc != nullptr ? pDoc->GetFormatVersion() : CTelvaDoc::kVersion200;
    const BOOL styleForm = pDoc != nullptr ? pDoc->GetStyleForm() : 0;
    if (ar.IsStoring())
        StoreRecord(ar, version, styleForm);
    else
        LoadRecord(ar, version, styleForm);
}

void CArtisticTextBlock::StoreRecord(CArchive& ar, int version, BOOL styleForm)
{
    // More effects than the record can count would leave their object unreadable.
    if (m_pDistortion != nullptr && m_pDistortion->GetCount() > kArtRecordMaxWord)
        ArtRecordThrowDamaged(ar);
    const INT_PTR length = m_strText.GetLength();
    ar << m_strText;
    ArtRecordRunCopies runs;
    ArtRecordCoveringRuns(m_styleRuns, static_cast<LONG>(length), runs.runs);
    CDrawUtils::SerializeCharFormatList(version, styleForm, ar, runs.runs);
    ar << static_cast<WORD>(m_nAlignment & 0xFFFF);
    for (const CPoint& point : m_framePoints)
        ArtRecordWritePoint(ar, point);
    const WORD effectCount = GetStoredDistortionCount();
    ar << effectCount;
    ArtRecordWriteGlyphSet(ar, m_glyphs, length);
    if (effectCount > 0)
        ArtRecordWriteGlyphSet(ar, *m_pUndistortedGlyphs, length);
    if (effectCount > 1)
        ArtRecordWriteGlyphSet(ar, *m_pGlyphsBeforeLast, length);
    if (effectCount > 0)
        ar.WriteObject(m_pDistortion);
    ar << static_cast<WORD>(m_pPassiveEffects != nullptr ? 1 : 0);
    if (m_pPassiveEffects != nullptr)
        ar.WriteObject(m_pPassiveEffects);
}

void CArtisticTextBlock::LoadRecord(CArchive& ar, int version, BOOL styleForm)
{
    ClearLoadedContent();
    ar >> m_strText;
    CDrawUtils::SerializeCharFormatList(version, styleForm, ar, m_styleRuns);
    WORD alignment = 0;
    ar >> alignment;
    m_nAlignment = alignment;
    for (CPoint& point : m_framePoints)
        ArtRecordReadPoint(ar, point);
    WORD effectCount = 0;
    ar >> effectCount;
    ArtRecordReadGlyphSet(ar, m_glyphs);
    ArtRecordCheckRunsAndGlyphs(ar, m_strText, m_styleRuns, m_glyphs);
    if (effectCount > 0) {
        m_pUndistortedGlyphs = new CPtrArray;
        ArtRecordReadGlyphSet(ar, *m_pUndistortedGlyphs);
        m_pGlyphsBeforeLast = new CPtrArray;
        if (effectCount > 1)
            ArtRecordReadGlyphSet(ar, *m_pGlyphsBeforeLast);
        else
            CopyGlyphArray(*m_pGlyphsBeforeLast, *m_pUndistortedGlyphs);
        ArtRecordCheckSameShapes(ar, m_glyphs, *m_pUndistortedGlyphs);
        ArtRecordCheckSameShapes(ar, m_glyphs, *m_pGlyphsBeforeLast);
        m_pDistortion = CEffects::LoadOwned(ar);
        // The count before the glyphs said how many effects follow; a list of another length
        // does not belong to them.
        if (m_pDistortion == nullptr || m_pDistortion->GetCount() != effectCount)
            ArtRecordThrowDamaged(ar);
    }
    WORD passive = 0;
    ar >> passive;
    if (passive != 0)
        m_pPassiveEffects = CPassiveEffects::LoadOwnedObject(ar);
    m_nLayoutMode = kLayoutAll;
}

// A record read into an object that already held content replaces it whole.
void CArtisticTextBlock::ClearLoadedContent()
{
    DeleteRecordArray<CharFormat>(m_styleRuns);
    FreeGlyphsIn(m_glyphs);
    DeleteGlyphArray(m_pUndistortedGlyphs);
    DeleteGlyphArray(m_pGlyphsBeforeLast);
    delete m_pDistortion;
    m_pDistortion = nullptr;
    delete m_pPassiveEffects;
    m_pPassiveEffects = nullptr;
    delete m_pEditState;
    m_pEditState = nullptr;
    m_lineMetrics.RemoveAll();
}
