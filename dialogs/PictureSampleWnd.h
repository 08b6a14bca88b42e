// A child window showing a picture or texture scaled to its height and centred on the button
// face: the preview of the Texture and Picture pages. The picture stays its owner's.
#pragma once

#include "platform/ui/Wnd.h"

class CDC;
class CSharedDib;

class CPictureSampleWnd : public CWnd {
public:
    CPictureSampleWnd() = default;

    void SetPicture(CSharedDib* pPicture) { m_pPicture = pPicture; }
    // The rectangle less 2 pixels a side on the button face, the picture stretched to its
    // height with its proportions kept; nothing for a picture that did not load.
    static void DrawPreview(const CSharedDib& picture, CDC* pDC, const CRect& rect);

    CSharedDib* m_pPicture = nullptr;

protected:
    void OnPaint();
    DECLARE_MESSAGE_MAP()
};
