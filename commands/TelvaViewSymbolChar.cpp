// Text > Insert Symbol... and the Symbol dialog's choice: the character goes in at the caret of
// the one text being edited, in the face and character set of the font it was chosen in.
#include "commands/TelvaView.h"

#include <cstring>

#include "core/BulletFormat.h"
#include "dialogs/PickerServices.h"
#include "dialogs/SymbolDlg.h"
#include "text/artistic/ArtisticTextBlock.h"
#include "text/artistic/TextOnCurve.h"
#include "text/blocks/OTTextBlock.h"
#include "text/frame/TextFrame.h"
#include "text/services/FontDesc.h"

LRESULT CTelvaView::OnInsertSymbolChar(WPARAM wParam, LPARAM lParam)
{
    const auto* pFont = reinterpret_cast<const CFontDesc*>(lParam);
    CTelvaObj* pObj = GetSingleSelected();
    if (!pFont || !pObj || !IsTextEditing())
        return 0;
    const UINT nChar = static_cast<UINT>(wParam);
    const LPCSTR face = pFont->m_strFace;
    // The texts that keep a character set per run take the font's; any other its face alone.
    if (auto* pArtistic = dynamic_cast<CArtisticTextBlock*>(pObj))
        pArtistic->InsertSymbol(this, nChar, face, pFont->m_nCharSet);
    else if (auto* pOnPath = dynamic_cast<CTextOnCurve*>(pObj))
        pOnPath->InsertSymbol(this, nChar, face, pFont->m_nCharSet);
    else if (auto* pBlock = dynamic_cast<COTTextBlock*>(pObj))
        pBlock->InsertSymbol(this, nChar, face, pFont->m_nCharSet);
    else if (auto* pFrame = dynamic_cast<CTextFrame*>(pObj))
        pFrame->InsertSymbol(this, nChar, face, pFont->m_nCharSet);
    else
        pObj->InsertSymbol(this, nChar, face);
    return 0;
}

void CTelvaView::OnTextInsertSymbol()
{
    const BulletFormat bullet = CPickerServices::Get().GetDefaultBullet();
    const CString face(bullet.faceName, static_cast<int>(strnlen(bullet.faceName, sizeof(bullet.faceName))));
    const CFontDesc font(face, " ", bullet.charSet, bullet.pitchAndFamily, 0);
    CSymbolDlg dialog(this);
    dialog.SetSymbolFont(font, 0);
    dialog.DoModal();
}
