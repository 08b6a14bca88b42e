// What the Transformation panel's pages ask of the application and of the view they work for:
// the measurement units, the page list, and a few facts about the selection. The application
// provides it and registers it when it starts.
#pragma once

#include "platform/mfc/Afx.h"
#include "platform/mfc/Point.h"
#include "platform/mfc/String.h"

class CComboBox;
class CWnd;

class CTransformPageHost {
public:
    virtual ~CTransformPageHost() = default;

    static void Register(CTransformPageHost* pHost);
    // Null until registered: the pages then work in inches and send nothing.
    static CTransformPageHost* Find();

    // The current measurement unit's index and the twips of any unit.
    virtual int GetCurrentUnit() = 0;
    virtual int GetUnitTwips(int nUnit) = 0;
    // The name the unit labels show.
    virtual CString GetCurrentUnitName() = 0;
    // FALSE when the text holds a letter.
    virtual BOOL IsNumericText(const CString& text) = 0;
    virtual BOOL FillComboFromString(CComboBox* pBox, UINT nStringId) = 0;

    // The view of the active document window, the one the pages' messages go to; null without.
    virtual CWnd* GetTargetView() = 0;
    // Questions about that view's selection; pView is what GetTargetView returned.
    virtual CPoint GetRotationAnchor(CWnd* pView) = 0;
    virtual CPoint GetSelectionRectCenter(CWnd* pView) = 0;
    virtual int GetMinObjectSize(CWnd* pView) = 0;
    virtual int GetSelectionKind(CWnd* pView) = 0;
    // Every selected object takes mirror and skew transforms.
    virtual BOOL CanSkewSelection(CWnd* pView) = 0;
};
