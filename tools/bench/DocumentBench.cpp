// Saves and loads a document of 100,000 drawing objects on 100 pages and prints both times.
#include <chrono>
#include <cstdio>

#include "model/DrawPenBrush.h"
#include "model/Page.h"
#include "model/TelvaDoc.h"
#include "platform/mfc/Afx.h"
#include "platform/mfc/MemFile.h"

namespace {

// Together with the objects per page this gives 100 * 1,000 = 100,000 objects, the count printed
// at the end.
constexpr int kPages = 100;
constexpr int kObjectsPerPage = 1000;

double Seconds(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

int main()
{
    CTelvaDoc doc;
    doc.OnNewDocument();
    for (int p = 0; p < kPages; ++p) {
        // Page 0 is there after OnNewDocument, so 99 pages are added and p stays a valid index.
        if (p > 0)
            doc.m_pages.Add(new CPage);
        CPage* page = static_cast<CPage*>(doc.m_pages[p]);
        for (int i = 0; i < kObjectsPerPage; ++i) {
            CDrawPenBrush* obj = new CDrawPenBrush(CRect(i, i, i + 100, i + 100));
            // The object goes straight into the page's list, not through doc.Add, so its document
            // is set by hand.
            obj->m_pDocument = &doc;
            page->m_objects.AddTail(obj);
        }
    }

    CMemFile file;
    auto start = std::chrono::steady_clock::now();
    {
        CArchive ar(&file, CArchive::store);
        doc.AttachToArchive(ar);
        doc.Serialize(ar);
        // Closing flushes the archive's buffer into the file, so the save time and the length read
        // below cover all the data.
        ar.Close();
    }
    const double saveSeconds = Seconds(start);
    const ULONGLONG length = file.GetLength();

    // Writing left the position at the end of the file; loading has to start from the beginning.
    file.SeekToBegin();
    CTelvaDoc back;
    start = std::chrono::steady_clock::now();
    {
        CArchive ar(&file, CArchive::load);
        back.AttachToArchive(ar);
        back.Serialize(ar);
    }
    const double loadSeconds = Seconds(start);
    std::printf("objects %d, pages %d, bytes %llu\nsave %.3f s\nload %.3f s\n", kPages * kObjectsPerPage, kPages,
                static_cast<unsigned long long>(length), saveSeconds, loadSeconds);
    return 0;
}
