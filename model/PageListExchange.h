// Steps shared by the records that keep whole object lists of pages and put them back
// wholesale: copying a page's list and exchanging it with the page's present one.
#pragma once

#include "platform/mfc/Afx.h"

class CPage;
class CTelvaDoc;
class CObjectView;

// Appends the page's objects (references, not copies) to the saved list.
void SavePageList(const CPage* pPage, CObList& saved);
// The page's list and the saved list exchange their contents; a missing page leaves the
// saved list alone.
void ExchangePageList(CPage* pPage, CObList& saved);
// The handles go from the screen and every view repaints the objects of its selection.
void EraseSelection(CTelvaDoc* pDoc, CObjectView* pView);
