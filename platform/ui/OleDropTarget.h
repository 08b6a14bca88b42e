// Makes a window a drop target: Qt's drag events over its widget become OnDragEnter,
// OnDragOver, OnDragLeave and OnDrop with the data, the key state and the point in client
// coordinates. The defaults hand them to the window when it is a view.
#pragma once

#include <memory>

#include "platform/mfc/Point.h"
#include "platform/ui/CmdTarget.h"
#include "platform/ui/DropEffects.h"

class COleDataObject;
class CWnd;
class QObject;

class COleDropTarget : public CCmdTarget {
    DECLARE_DYNAMIC(COleDropTarget)
public:
    COleDropTarget();
    ~COleDropTarget() override;   // revokes

    BOOL Register(CWnd* pWnd);
    virtual void Revoke();

    virtual DROPEFFECT OnDragEnter(CWnd* pWnd, COleDataObject* pDataObject, DWORD dwKeyState, CPoint point);
    virtual DROPEFFECT OnDragOver(CWnd* pWnd, COleDataObject* pDataObject, DWORD dwKeyState, CPoint point);
    virtual void OnDragLeave(CWnd* pWnd);
    virtual BOOL OnDrop(CWnd* pWnd, COleDataObject* pDataObject, DROPEFFECT dropEffect, CPoint point);

    CWnd* GetWindow() const { return m_pWnd; }

private:
    CWnd* m_pWnd = nullptr;
    QObject* m_filter = nullptr;   // owned by the window's widget
};
