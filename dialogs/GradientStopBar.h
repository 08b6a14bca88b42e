// The control in which the user edits a multicolour gradient: a strip showing the gradient and
// below it one marker per colour stop. A click on a marker selects it, a click on the empty
// marker row adds a stop of the colour the gradient has there, a drag moves a stop and a drag
// off the marker row takes it away. Its parent hears of picks and drags, the active view of
// every finished change, so the selection follows the edit.
#pragma once

#include "core/FillRecord.h"
#include "dialogs/GradientStop.h"
#include "platform/gdi/mfc/Bitmap.h"
#include "platform/mfc/Point.h"
#include "platform/mfc/Size.h"
#include "platform/ui/Wnd.h"
#include "platform/ui/WindowMessages.h"

class CGradientStopBar : public CWnd {
public:
    static constexpr int kMaxStops = 32;
    // A gradient needs two colours: a drag never takes away one of the last two stops.
    static constexpr int kMinStops = 2;
    // Posted to the parent: kStopDragged with the mouse's position in percent at every drag step,
    // kStopPicked with the colour of the stop a click selected.
    static constexpr UINT kStopMessage = WM_USER + 71;
    static constexpr WPARAM kStopDragged = 1;
    static constexpr WPARAM kStopPicked = 2;
    static constexpr UINT kMarkerImage = 432;
    static constexpr UINT kMarkerMask = 433;
    static constexpr UINT kSelectedImage = 434;
    static constexpr UINT kSelectedMask = 435;

    CGradientStopBar();
    ~CGradientStopBar() override;
    CGradientStopBar(const CGradientStopBar&) = delete;
    CGradientStopBar& operator=(const CGradientStopBar&) = delete;

    // Before the window is made: the placeholder's size, and the y of every marker.
    void SetBarSize(int cx, int cy) { m_barSize = CSize(cx, cy); }
    void SetMarkerTop(int y) { m_nMarkerTop = y; }

    // Takes a copy of the gradient, shows its stops with none selected and tells the view.
    BOOL SetFill(const FillRecord& fill);
    BOOL SetFillQuiet(const FillRecord& fill);
    // The selected stop takes the colour and the view is told; FALSE without a selected stop.
    BOOL SetSelectedColor(COLORREF colour);
    // Moves the selected stop to the percent, within its range; the stop block is not rewritten.
    void SetSelectedPositionQuiet(double percent);
    void ClearSelection();
    BOOL HasSelection() const { return m_pSelected != nullptr; }
    const CGradientStop* GetSelected() const { return m_pSelected; }

    // Writes the stops in use, left to right, into the record's stop block.
    void StoreStops();
    // The colour the gradient has at bar x.
    COLORREF ColorAt(int x) const;
    // Sends the record to the active view, which applies it to the selection.
    void NotifyView();
    // Every stop out of use, with the bar's owner, range and marker size.
    void ResetStops();
    // The stops of the record's block placed on the bar.
    void LoadStops();
    // Stops in use left to right, then the others; the selection follows its stop.
    void SortStops();
    CGradientStop* HitTestStops(CPoint point);
    int CountStopsInUse() const;

    double PositionOfX(int x) const;
    int XOfPosition(double percent) const;

    CBitmap m_markerImage;
    CBitmap m_markerMask;
    CBitmap m_selectedImage;
    CBitmap m_selectedMask;
    CSize m_markerSize;
    CSize m_barSize;
    int m_nMargin = 0;
    int m_nMarkerTop = 0;
    CGradientStop* m_pSelected = nullptr;
    CGradientStop m_stops[kMaxStops];
    CPoint m_lastPoint;
    // The gradient edited: kind 20, gradient kind 5; the bar owns its stop block.
    FillRecord m_fill;

protected:
    void OnPaint();
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnMouseMove(UINT nFlags, CPoint point);
    void OnLButtonUp(UINT nFlags, CPoint point);
    DECLARE_MESSAGE_MAP()

private:
    void TakeFill(const FillRecord& fill);
    BOOL IsInMarkerRow(CPoint point) const;
    int StripBottom() const;
    CGradientStop* FirstFreeStop();
    // The drag's step: the selected stop follows the mouse, or leaves the bar off its row.
    void MoveSelected(CPoint point);
    void PostToParent(WPARAM wParam, LPARAM lParam);
};
