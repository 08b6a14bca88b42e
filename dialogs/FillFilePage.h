// What the Texture and Picture pages of the Fill Effects sheet share: a picture file chosen with
// the Open dialog, shown scaled in a sample with its full path beside it.
#pragma once

#include "dialogs/FillPage.h"
#include "dialogs/PictureSampleWnd.h"

class CSharedDib;

class CFillFilePage : public CFillPage {
    DECLARE_DYNAMIC(CFillFilePage)
public:
    ~CFillFilePage() override;

    // The Open dialog's filter: all pictures, then each format alone.
    static const char kFilter[];

    CSharedDib* m_pPicture = nullptr;
    CPictureSampleWnd m_sample;

protected:
    struct Ids {
        int samplePlace, path, select;
    };
    CFillFilePage(UINT nIDTemplate, LONG kind, const Ids& ids);

    BOOL OnInitDialog() override;
    // Asks for a file, in the folder the page names (empty: where the dialog would start).
    void SelectFile(const CString& folder);

private:
    // The held picture goes; the record's file, when it names one, is loaded in its place.
    void LoadRecordPicture();
    void ShowPicture();

    Ids m_ids;
    LONG m_nKind;
};
