// The document's "Contents" stream opened as a user opens a file and then looked at: the loaded
// page drawn by a real view at two zooms, every object selected with its handles drawn, and
// clicks hit-tested across the page. A damaged file that loads must also draw. What was looked
// at is then saved, opened again and looked at again, and saved once more: drawing changes
// nothing that is stored, and the two saves are the same bytes.
#include "tools/fuzz/FuzzTargets.h"

#include "commands/TelvaView.h"
#include "model/TelvaDoc.h"
#include "tests/model/ViewTestSupport.h"
#include "tools/fuzz/FuzzDocumentRoundTrip.h"

namespace {

void Paint(CTelvaView& view)
{
    view.Invalidate(FALSE);
    view.UpdateWindow();
}

void ClickAcross(CTelvaDoc& doc, CTelvaView& view)
{
    CRect client;
    view.GetClientRect(&client);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) {
            CPoint point(client.Width() * (2 * x + 1) / 8, client.Height() * (2 * y + 1) / 8);
            view.ClientToDoc(point);
            doc.ObjectAt(point, &view);
        }
}

// The document shown, clicked and selected in a window of its own; saved in the layout it was
// read in before the window (which owns it) goes.
FuzzDocumentRoundTrip::Bytes LookAtAndSave(std::unique_ptr<CTelvaDoc> doc)
{
    CTelvaDoc* pDoc = doc.release();
    const WORD version = pDoc->GetSaveVersion();
    ViewWindow window(pDoc);
    window.Resize(320, 240);
    CTelvaView& view = *window.view;
    Paint(view);
    view.SetZoom(CTelvaView::kZoomWholePage);
    Paint(view);
    ClickAcross(*pDoc, view);
    CRect all;
    view.GetClientRect(&all);
    view.SelectInRect(all, FALSE);
    view.GetSelectionRect();
    Paint(view);
    return FuzzDocumentRoundTrip::Save(*pDoc, version);
}

}  // namespace

int FuzzDrawing(const uint8_t* data, size_t size)
{
    std::unique_ptr<CTelvaDoc> doc = FuzzDocumentRoundTrip::Load(data, size);
    if (!doc)
        return 0;
    const WORD version = doc->GetSaveVersion();
    const FuzzDocumentRoundTrip::Bytes first = LookAtAndSave(std::move(doc));
    if (first.empty())
        return 0;
    const FuzzDocumentRoundTrip::Bytes second = LookAtAndSave(FuzzDocumentRoundTrip::Reopen(first, "first"));
    FuzzDocumentRoundTrip::CheckSame(first, second, version);
    return 0;
}
