// One character typed into a cell in the middle of a table of 50 rows and 20 columns with words
// in every cell: the table's key handling, the cell's typing pass and the edit-time paint of the
// cell on an off-screen DC, beside plain QPainter drawing of the same grid and every cell's words
// into an image of the table. Prints both times and their ratio (target: typing under 2 ms).
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include "core/CharFormat.h"
#include "model/CurrentTool.h"
#include "model/TelvaDoc.h"
#include "platform/gdi/mfc/Bitmap.h"
#include "tests/text/compose/MeasuringView.h"
#include "text/variants/OTTextComp.h"
#include "text/variants/Table.h"
#include "tools/bench/BenchStory.h"

namespace {

constexpr int kRounds = 30;
constexpr int kRows = 50;
constexpr int kCols = 20;
constexpr int kCellWidth = 1440;
constexpr int kCellHeight = 360;
constexpr int kScreenDpi = 96;

class TableBenchView : public CMeasuringView {
public:
    using CMeasuringView::CMeasuringView;
    BOOL IsTextEditing() override { return TRUE; }
};

template <typename Work>
double TableBenchBest(Work work)
{
    double best = 1e30;
    for (int round = 0; round < kRounds; ++round) {
        const auto start = std::chrono::steady_clock::now();
        work();
        best = std::min(best, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    return best;
}

std::string TableBenchWords(int row, int col)
{
    return "Item " + std::to_string(row) + "." + std::to_string(col);
}

void TableBenchFillCell(COTTextComp& cell, const std::string& words)
{
    const std::string text = words + "\r";
    cell.m_strText = text.c_str();
    auto* pRun = static_cast<CharFormat*>(cell.m_charRuns[0]);
    pRun->length = static_cast<LONG>(text.size());
    pRun->size = -10 * 20;
    pRun->leading = 12 * 20;
    std::strcpy(pRun->faceName, bench_story::kFace);
    cell.m_charExtra.SetSize(cell.m_strText.GetLength());
}

// The same grid and words drawn with QPainter alone, at the screen's 96 pixels an inch.
double TableBenchPainterReference()
{
    const int cellW = kCellWidth * kScreenDpi / 1440;
    const int cellH = kCellHeight * kScreenDpi / 1440;
    QImage image(kCols * cellW + 1, kRows * cellH + 1, QImage::Format_RGB32);
    QFont font(bench_story::kFace);
    font.setPixelSize(10 * kScreenDpi / 72);
    return TableBenchBest([&] {
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setFont(font);
        for (int c = 0; c <= kCols; ++c)
            painter.drawLine(c * cellW, 0, c * cellW, kRows * cellH);
        for (int r = 0; r <= kRows; ++r)
            painter.drawLine(0, r * cellH, kCols * cellW, r * cellH);
        for (int r = 0; r < kRows; ++r)
            for (int c = 0; c < kCols; ++c)
                painter.drawText(c * cellW + 2, r * cellH + cellH - 4, QString::fromStdString(TableBenchWords(r, c)));
    });
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    CCurrentTool::Set(CCurrentTool::kEditTextTool);

    CTelvaDoc doc;
    doc.OnNewDocument();
    TableBenchView view(&doc);
    auto* pTable = new CTable(CRect(0, 0, kCols * kCellWidth, kRows * kCellHeight), kRows, kCols);
    pTable->CreateCells(&view);
    doc.Add(pTable);
    view.AddToSelectionList(pTable);
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kCols; ++c) {
            COTTextComp& cell = *pTable->GetCell(r * kCols + c);
            TableBenchFillCell(cell, TableBenchWords(r, c));
            cell.ComposeAllLines(&view);
        }
    pTable->BeginTextEdit(&view, FALSE);
    const int middle = (kRows / 2) * kCols + kCols / 2;
    pTable->SelectCell(&view, middle);

    // The edit-time paint's off-screen DC, mapped as the view maps the screen at 100 %.
    auto pCache = std::make_unique<CDC>();
    pCache->CreateCompatibleDC(nullptr);
    pCache->SetMapMode(MM_ANISOTROPIC);
    pCache->SetWindowExt(1440, 1440);
    pCache->SetViewportExt(kScreenDpi, kScreenDpi);
    CBitmap bitmap;
    bitmap.CreateBitmap(kCols * kCellWidth * kScreenDpi / 1440, kRows * kCellHeight * kScreenDpi / 1440, 1, 32, nullptr);
    CBitmap* pOldBitmap = pCache->SelectObject(&bitmap);

    const double typing = TableBenchBest([&] {
        pTable->OnChar(&view, 'e', 1, 0);
        pTable->DrawTextContent(pCache.get(), &view);
    });
    const double reference = TableBenchPainterReference();
    std::printf("table of %d x %d cells, typing in cell %d (%d characters after the rounds)\n", kRows, kCols, middle,
                pTable->GetCell(middle)->m_strText.GetLength());
    std::printf("typing in a cell %.3f ms (target < 2); QPainter drawing of the whole grid and text %.3f ms; "
                "ratio %.2f\n",
                typing, reference, typing / std::max(reference, 1e-6));

    pTable->EndTextEdit(&view);
    pCache->SelectObject(pOldBitmap);
    CCurrentTool::Set(CCurrentTool::kSelectTool);
    return 0;
}
