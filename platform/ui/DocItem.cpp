/*
 * A destroyed item takes itself off its document, if it has one.
 */
#include "platform/ui/DocItem.h"

#include "platform/ui/OleDocument.h"

IMPLEMENT_DYNAMIC(CDocItem, CCmdTarget)

CDocItem::CDocItem() = default;

CDocItem::~CDocItem()
{
    if (m_pDocument != nullptr)
        m_pDocument->RemoveItem(this);
}
