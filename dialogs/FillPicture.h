// The Picture page of the Fill Effects sheet: any picture file, stretched over the object.
#pragma once

#include "dialogs/FillFilePage.h"
#include "platform/ui/Button.h"

class CFillPicture : public CFillFilePage {
    DECLARE_DYNCREATE(CFillPicture)
public:
    static constexpr UINT kTemplateId = 262;
    static constexpr int kSamplePlace = 1144;
    static constexpr int kPath = 1145;
    static constexpr int kSelect = 1146;

    CFillPicture();

    CButton m_selectButton;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnSelectPicture();
    DECLARE_MESSAGE_MAP()
};
