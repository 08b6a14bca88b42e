/*
 * Decides whether a run differs enough from the export's text state to be written again.
 */
#include "text/blocks/TextBlockRunState.h"

#include <cstring>

#include "core/CharFormat.h"
#include "export/ExportTextStyle.h"

std::string CTextBlockRunState::FaceOf(const CharFormat& run)
{
    // The name may fill its array with no terminating zero, so the scan stops at the array's size.
    return std::string(run.faceName, strnlen(run.faceName, sizeof run.faceName));
}

BOOL CTextBlockRunState::IsChanged(const CharFormat& run, const ExportTextStyle& state, BOOL withKerning)
{
    // Masking both sides keeps other effect bits from counting as a change.
    const DWORD compared = CharFormat::kBold | CharFormat::kItalic | CharFormat::kSubscript | CharFormat::kSuperscript;
    if (withKerning && static_cast<LONG>(run.kerning) != state.kerning)
        return TRUE;
    return state.face != FaceOf(run) || run.size != state.size || run.spacing != state.spacing ||
           run.leading != state.leading || run.baselineShift != state.baselineShift || run.colour != state.colour ||
           (run.effects & compared) != (state.effects & compared);
}
