// The controls the Hatch page and the hatched-brush dialog share: foreground, background and
// style buttons with their samples, and the hatch sample, all showing fields their host owns.
#pragma once

#include "dialogs/ColorButton.h"
#include "dialogs/HatchSampleWnd.h"
#include "dialogs/SampleButton.h"

class CWnd;

class CHatchControls {
public:
    // The ids of one host's buttons and of the placeholder of its sample.
    struct Ids {
        int foreSample, foreArrow, backSample, backArrow, styleSample, styleArrow, samplePlace;
    };

    CHatchControls(const Ids& ids, int* pStyle, COLORREF* pFore, COLORREF* pBack);

    // Subclasses the buttons, tells the samples their fields and creates the hatch sample.
    void Create(CWnd* pHost);
    // The drop-down of the arrow with that id; TRUE when a choice changed the host's field.
    BOOL OnArrow(CWnd* pHost, int nArrowId);

    CColorButton m_foreArrow;
    CColorButton m_backArrow;
    CColorButton m_styleArrow;
    CSampleButton m_foreSample;
    CSampleButton m_backSample;
    CSampleButton m_styleSample;
    CHatchSampleWnd m_sample;

private:
    void ShowValues();

    Ids m_ids;
    int* m_pStyle;
    COLORREF* m_pFore;
    COLORREF* m_pBack;
};
