// What the older file versions cannot keep of a drawing, told to the user before one is written.
#include <string>
#include <vector>

#include "core/FillRecord.h"
#include "model/DrawPenBrush.h"
#include "model/Page.h"
#include "model/Pasteboard.h"
#include "model/TelvaDoc.h"
#include "platform/ui/MessageBox.h"

namespace {

// Every object that is not a group, on the pages given, groups opened to their members.
void CollectDrawnObjects(const CObArray& pages, CPtrList& objects)
{
    for (INT_PTR i = 0; i < pages.GetSize(); ++i) {
        CObList onPage;
        static_cast<CPage*>(pages[i])->AppendObjectsTo(&onPage);
        for (POSITION pos = onPage.GetHeadPosition(); pos;)
            static_cast<CTelvaObj*>(onPage.GetNext(pos))->AddToList(objects);
    }
}

void CollectPasteboardObjects(const CPasteboard* pPasteboard, CPtrList& objects)
{
    if (!pPasteboard)
        return;
    for (POSITION pos = pPasteboard->m_objects.GetHeadPosition(); pos;)
        static_cast<CTelvaObj*>(pPasteboard->m_objects.GetNext(pos))->AddToList(objects);
}

bool AnyMultiColourGradient(const CPtrList& objects)
{
    for (POSITION pos = objects.GetHeadPosition(); pos;) {
        const auto* pBrush = dynamic_cast<const CDrawPenBrush*>(static_cast<CTelvaObj*>(objects.GetNext(pos)));
        if (pBrush && pBrush->m_fill.IsMultiColorGradient() && pBrush->m_fill.stopBlock)
            return true;
    }
    return false;
}

bool AnyObjectOn(const CObArray& pages)
{
    for (INT_PTR i = 0; i < pages.GetSize(); ++i) {
        CObList onPage;
        static_cast<CPage*>(pages[i])->AppendObjectsTo(&onPage);
        if (!onPage.IsEmpty())
            return true;
    }
    return false;
}

CString VersionName(WORD version)
{
    return CTelvaDoc::kSaveVersions[CTelvaDoc::GetSaveVersionIndex(version)].name;
}

}  // namespace

std::vector<CString> CTelvaDoc::FindOlderVersionLosses(WORD nVersion) const
{
    std::vector<CString> losses;
    if (nVersion >= kVersion200)
        return losses;
    CPtrList objects;
    CollectDrawnObjects(m_pages, objects);
    CollectDrawnObjects(m_masters, objects);
    CollectPasteboardObjects(m_pPasteboard, objects);
    if (AnyMultiColourGradient(objects))
        losses.push_back("Multicolor gradients: saved as two-color gradients from their first to their last color");
    // The older layouts store the pages alone: what lies on the master pages is not written.
    if (AnyObjectOn(m_masters))
        losses.push_back("Objects on master pages: not saved");
    return losses;
}

CString CTelvaDoc::DescribeOlderVersionLosses(WORD nVersion) const
{
    const std::vector<CString> losses = FindOlderVersionLosses(nVersion);
    if (losses.empty())
        return CString();
    std::string text = std::string(VersionName(nVersion).GetString()) + " cannot keep everything in this drawing:\n\n";
    for (const CString& loss : losses)
        text += std::string("- ") + loss.GetString() + "\n";
    text += "\nSave in this version anyway?";
    return CString(text.c_str());
}

BOOL CTelvaDoc::ConfirmOlderVersion(WORD version) const
{
    // A clipboard transfer is never an older version the user chose.
    if (m_bClipboardTransfer)
        return TRUE;
    const CString message = DescribeOlderVersionLosses(version);
    if (message.IsEmpty())
        return TRUE;
    return AfxMessageBox(message, MB_OKCANCEL | MB_ICONEXCLAMATION) == IDOK;
}
