// The program's window with a new document in a 1600 x 1200 view, as the view benchmarks draw
// and drag in it; message boxes answer OK. Made after the QApplication.
#pragma once

#include "app/TelvaApp.h"
#include "platform/mfc/Rect.h"
#include "tools/bench/BenchPage.h"
#include "tests/model/ViewTestSupport.h"

class CTelvaDoc;
class CTelvaView;

class BenchDocumentWindow {
public:
    explicit BenchDocumentWindow(UINT nZoomIndex);
    ~BenchDocumentWindow();
    BenchDocumentWindow(const BenchDocumentWindow&) = delete;
    BenchDocumentWindow& operator=(const BenchDocumentWindow&) = delete;

    // Scrolls the page's top-left corner to the window's; the page's frame in document twips.
    CRect ShowPageCorner();
    // The generated page of `count` shapes added to the document, its corner at the window's.
    BenchPage AddGeneratedPage(int count);
    // The main frame and every child window invalidated and painted at once, as after a zoom
    // change or when the window comes to the front.
    void PaintWholeWindow();

    ViewWindow window;
    CTelvaApp telva;
    CTelvaDoc& doc;
    CTelvaView& view;
};
