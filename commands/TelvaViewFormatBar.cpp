// The text format bar's messages: the character format its boxes show, the one they set, and
// where the keyboard focus is while they are typed into.
#include "commands/TelvaView.h"

#include "commands/FormatBarNotify.h"
#include "core/CharFormat.h"
#include "model/StoryDefaults.h"
#include "model/TelvaObj.h"

namespace {

// What a box shows for an object that holds no text: the default size and face.
constexpr DWORD kFormatBarNoTextMask = CharFormat::kMaskSize | CharFormat::kMaskFace;

FormatBarNotify* FormatBarBlock(LPARAM lParam)
{
    return reinterpret_cast<FormatBarNotify*>(lParam);
}

void FormatBarDefaultFormat(CharFormat& format)
{
    if (const CStoryDefaults* pDefaults = CStoryDefaults::Find())
        format = pDefaults->GetDefaultCharFormat();
    else
        format = CharFormat();
}

}  // namespace

LRESULT CTelvaView::OnGetCharFormatMsg(WPARAM /*wParam*/, LPARAM lParam)
{
    FormatBarNotify* pBlock = FormatBarBlock(lParam);
    if (pBlock == nullptr)
        return 1;
    CTelvaObj* pObj = GetSingleSelected();
    if (pObj == nullptr) {
        pBlock->format.mask = 0;
        return 1;
    }
    BOOL agree[16] = {};
    if (IsTextEditing()) {
        pObj->GetCharFormat(&pBlock->format, agree, 0);
    } else if (pObj->IsTextObject()) {
        pObj->GetCharFormat(&pBlock->format, agree, 1);
    } else {
        FormatBarDefaultFormat(pBlock->format);
        pBlock->format.mask = kFormatBarNoTextMask;
    }
    return 0;
}

LRESULT CTelvaView::OnSetCharFormatMsg(WPARAM /*wParam*/, LPARAM lParam)
{
    const FormatBarNotify* pBlock = FormatBarBlock(lParam);
    if (pBlock == nullptr)
        return 1;
    CharFormat format = pBlock->format;
    CTelvaObj* pObj = GetSingleSelected();
    if (!IsCharFormatSizeValid(&format) || pObj == nullptr)
        return 1;
    if (pObj->IsTextObject())
        SetSelectedCharFormat(pObj, format);
    return 0;
}

LRESULT CTelvaView::OnFormatControlFocus(WPARAM /*wParam*/, LPARAM /*lParam*/)
{
    SetFormatControlFocus(TRUE);
    return 0;
}

LRESULT CTelvaView::OnFormatControlKillFocus(WPARAM /*wParam*/, LPARAM /*lParam*/)
{
    SetFormatControlFocus(FALSE);
    return 0;
}

LRESULT CTelvaView::OnFormatControlDone(WPARAM /*wParam*/, LPARAM /*lParam*/)
{
    SetFocus();
    return 0;
}
