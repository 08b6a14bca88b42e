// Paragraph styles in the story's records: applying, changing and removing a style, with the
// local changes of each record kept over it.
#include "text/frame/Story.h"

#include <cstring>

#include "core/CharFormat.h"
#include "core/ParaFormat.h"
#include "core/ParagraphStyle.h"
#include "core/RecordFields.h"
#include "core/StyledRecords.h"
#include "model/UndoDeleteParaStyle.h"

namespace {

// Style application never takes the drop capital: it belongs to the paragraph itself.
constexpr DWORD kStyleParagraphFields = 0x7FF;

// Takes the fields regardless of the style's mask. Length, style name and override mask are not
// touched, so the run covers the same text and its local changes can still be put back afterwards.
void TakeStyleCharacter(CharFormat& run, const CharFormat& style)
{
    // A page-number field stays one whatever the style says, and no style makes one.
    run.effects = (style.effects & ~CharFormat::kPageNumberField) | (run.effects & CharFormat::kPageNumberField);
    run.size = style.size;
    run.spacing = style.spacing;
    run.baselineShift = style.baselineShift;
    run.colour = style.colour;
    run.charSet = style.charSet;
    run.pitchAndFamily = style.pitchAndFamily;
    std::memcpy(run.faceName, style.faceName, sizeof run.faceName);
    run.kerning = style.kerning;
    run.leading = style.leading;
}

}  // namespace

// Copies just the fields named in mask, which lets the same function lay a style over a paragraph
// and then put the local changes back.
void CStory::CopyParagraphFields(ParaFormat& to, const ParaFormat& from, DWORD mask)
{
    if (mask & ParaFormat::kMaskAlignment)
        to.alignment = from.alignment;
    if (mask & ParaFormat::kMaskLeftIndent)
        to.leftIndent = from.leftIndent;
    if (mask & ParaFormat::kMaskRightIndent)
        to.rightIndent = from.rightIndent;
    if (mask & ParaFormat::kMaskFirstLineIndent)
        to.firstLineIndent = from.firstLineIndent;
    if (mask & ParaFormat::kMaskSpaceBefore)
        to.spaceBefore = from.spaceBefore;
    if (mask & ParaFormat::kMaskSpaceAfter)
        to.spaceAfter = from.spaceAfter;
    if (mask & ParaFormat::kMaskLineSpacing)
        to.lineSpacing = from.lineSpacing;
    if (mask & ParaFormat::kMaskListKind)
        to.listKind = from.listKind;
    if (mask & ParaFormat::kMaskBullet)
        to.bullet = from.bullet;
    if (mask & ParaFormat::kMaskTabCount)
        to.tabCount = from.tabCount;
    // Positions and kinds travel together under one bit, but tabCount has its own; a mask with
    // only this bit leaves the count as it was.
    if (mask & ParaFormat::kMaskTabStops) {
        std::memcpy(to.tabStops, from.tabStops, sizeof to.tabStops);
        std::memcpy(to.tabKinds, from.tabKinds, sizeof to.tabKinds);
    }
    if (mask & ParaFormat::kMaskDropCap)
        to.dropCapLines = from.dropCapLines;
}

void CStory::ApplyStyle(CObjectView* /*pView*/, const ParagraphStyle* pStyle)
{
    if (!pStyle)
        return;
    ApplyStyleToParagraphs(0, static_cast<int>(paragraphs.GetSize()) - 1, *pStyle);
    ApplyStyleToRuns(0, static_cast<int>(runs.GetSize()) - 1, *pStyle);
}

// Bounds are clipped to the list, so a negative first starts at 0 and a last beyond the end stops
// at the final record.
void CStory::ApplyStyleToParagraphs(int first, int last, const ParagraphStyle& style)
{
    for (int i = first < 0 ? 0 : first; i <= last && i < paragraphs.GetSize(); ++i)
        ApplyStyleToParagraph(*Paragraph(i), style);
}

void CStory::ApplyStyleToRuns(int first, int last, const ParagraphStyle& style)
{
    for (int i = first < 0 ? 0 : first; i <= last && i < runs.GetSize(); ++i)
        ApplyStyleToRun(*Run(i), style);
}

void CStory::ApplyStyleToParagraph(ParaFormat& para, const ParagraphStyle& style)
{
    // A style without a name takes the style away and changes nothing else.
    if (style.name[0] == '\0') {
        ClearStyle(para);
        return;
    }
    // Has to be read before the new name is written, or a paragraph that had no style would look
    // styled. Without an earlier style the override mask is ignored and the style's fields win.
    const BOOL keepLocal = para.styleName[0] != '\0' && para.overrideMask != 0;
    const ParaFormat saved = para;
    CopyFieldText(para.styleName, sizeof para.styleName, style.name);
    CopyParagraphFields(para, style.paragraph, kStyleParagraphFields);
    // A paragraph centred locally over its old style becomes left-aligned by a left-aligned new
    // style and is centred again here. The override mask itself stays, so the next style change
    // keeps the centring too.
    if (keepLocal)
        CopyParagraphFields(para, saved, saved.overrideMask);
}

void CStory::ApplyStyleToRun(CharFormat& run, const ParagraphStyle& style)
{
    if (style.name[0] == '\0') {
        ClearStyle(run);
        return;
    }
    const BOOL keepLocal = run.styleName[0] != '\0' && run.overrideMask != 0;
    // The run as it was serves below as a format holding the local values, since the style is
    // about to overwrite them.
    CharFormat local = run;
    CopyFieldText(run.styleName, sizeof run.styleName, style.name);
    TakeStyleCharacter(run, style.character);
    if (keepLocal) {
        // ApplyCharFormatToRun goes by mask, so the override bits are moved there. If only size
        // was overridden, at 14 over a style of 10, the run takes everything from the style except
        // the 14.
        local.mask = local.overrideMask;
        // The run has a style name by now, so this call adds the same bits to overrideMask once
        // more, which changes nothing.
        ApplyCharFormatToRun(run, local);
    }
}

// Records are found by the old name and take the name in style, so a renamed style carries its
// records along. A style with an empty name detaches them instead, through the test in the two
// apply functions.
BOOL CStory::ModifyStyle(const ParagraphStyle& style, LPCSTR lpszOldName)
{
    ForEachRecordOfStyle<ParaFormat>(paragraphs, lpszOldName,
                                     [&](ParaFormat& para) { ApplyStyleToParagraph(para, style); });
    ForEachRecordOfStyle<CharFormat>(runs, lpszOldName, [&](CharFormat& run) { ApplyStyleToRun(run, style); });
    return TRUE;
}

// Takes the style away from paragraphs and runs alike; with a null pRecord this happens without
// any note of who used it.
void CStory::DetachStyle(LPCSTR lpszName, CUndoDeleteParaStyle* pRecord)
{
    ForEachRecordOfStyle<ParaFormat>(paragraphs, lpszName, [&](ParaFormat& para) {
        // Noted before ClearStyle, while the record still carries the style.
        if (pRecord)
            pRecord->NoteParagraphUse(&para);
        ClearStyle(para);
    });
    ForEachRecordOfStyle<CharFormat>(runs, lpszName, [&](CharFormat& run) {
        if (pRecord)
            pRecord->NoteRunUse(&run);
        ClearStyle(run);
    });
}

// Looks at paragraph records alone: a style left only on runs gives FALSE. The walk does not stop
// at the first match.
BOOL CStory::UsesParagraphStyle(LPCSTR lpszName) const
{
    BOOL used = FALSE;
    ForEachRecordOfStyle<ParaFormat>(paragraphs, lpszName, [&](ParaFormat&) { used = TRUE; });
    return used;
}
