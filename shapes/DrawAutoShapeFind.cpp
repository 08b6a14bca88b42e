// Find and Word Count of a shape reach the text block it holds; a shape without text has none.
#include "shapes/DrawAutoShape.h"

BOOL CDrawAutoShape::ContainsFindText(LPCSTR text, BOOL bMatchCase)
{
    return m_pTextBlock != nullptr && m_pTextBlock->ContainsFindText(text, bMatchCase);
}

void CDrawAutoShape::GetWordCountLabel(CString& label)
{
    if (m_pTextBlock)
        m_pTextBlock->GetWordCountLabel(label);
    else
        CTelvaObj::GetWordCountLabel(label);
}
