// The document's "Contents" stream opened as a user opens a file and then looked at: the loaded
// page drawn by a real view at two zooms, every object selected with its handles drawn, and
// clicks hit-tested across the page. A damaged file that loads must also draw.
#include "tools/fuzz/FuzzTargets.h"

#include "commands/TelvaView.h"
#include "model/TelvaDoc.h"
#include "platform/mfc/Archive.h"
#include "platform/mfc/Exception.h"
#include "platform/mfc/MemFile.h"
#include "tests/model/ViewTestSupport.h"

namespace {

CTelvaDoc* Load(const uint8_t* data, size_t size)
{
    auto* doc = new CTelvaDoc;
    CMemFile file(const_cast<BYTE*>(data), static_cast<UINT>(size));
    try {
        CArchive ar(&file, CArchive::load | CArchive::bNoFlushOnDelete);
        doc->AttachToArchive(ar);
        doc->Serialize(ar);
        ar.Close();
        return doc;
    } catch (CException* e) {
        e->Delete();
    }
    doc->DeleteContents();
    delete doc;
    return nullptr;
}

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

}  // namespace

int FuzzDrawing(const uint8_t* data, size_t size)
{
    CTelvaDoc* doc = Load(data, size);
    if (!doc)
        return 0;
    ViewWindow window(doc);
    window.Resize(320, 240);
    CTelvaView& view = *window.view;
    Paint(view);
    view.SetZoom(CTelvaView::kZoomWholePage);
    Paint(view);
    ClickAcross(*doc, view);
    CRect all;
    view.GetClientRect(&all);
    view.SelectInRect(all, FALSE);
    view.GetSelectionRect();
    Paint(view);
    return 0;
}
