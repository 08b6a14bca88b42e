// The Texture page of the Fill Effects sheet: a picture file from the program's texture folder
// that tiles the object.
#pragma once

#include "dialogs/FillFilePage.h"

class CFillTexture : public CFillFilePage {
    DECLARE_DYNCREATE(CFillTexture)
public:
    static constexpr UINT kTemplateId = 351;
    static constexpr int kSamplePlace = 1307;
    static constexpr int kPath = 1308;
    static constexpr int kSelect = 1309;

    CFillTexture();

    // The program folder's "Texture" folder, where the Open dialog starts.
    static CString GetTextureFolder();

protected:
    void OnSelectTexture();
    DECLARE_MESSAGE_MAP()
};
