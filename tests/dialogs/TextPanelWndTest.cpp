// The text panel: the text it is given painted on white, wrapped inside a margin of a fortieth
// of its width (none below 40 pixels), and nothing but white without a text.
#include <QImage>
#include <QWidget>

#include <gtest/gtest.h>

#include "dialogs/TextPanelWnd.h"
#include "platform/ui/WindowApi.h"

namespace text_panel_wnd_tests {

namespace {

class TextPanel : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(parent.CreateEx(0, nullptr, "panel parent", WS_OVERLAPPED, 0, 0, 500, 300, nullptr, nullptr));
    }
    void TearDown() override { parent.DestroyWindow(); }

    // The panel's pixels once it has painted the text at that size.
    QImage Paint(const CString& text, int width, int height)
    {
        CTextPanelWnd panel;
        EXPECT_TRUE(panel.Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, width, height), &parent, 1459));
        panel.SetText(text);
        panel.Invalidate(TRUE);
        panel.UpdateWindow();
        const QImage shown = panel.GetWidget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        panel.DestroyWindow();
        return shown;
    }
    // The ink of a rectangle of the picture.
    static int Ink(const QImage& shown, int left, int top, int right, int bottom)
    {
        int ink = 0;
        for (int y = top; y < bottom && y < shown.height(); ++y)
            for (int x = left; x < right && x < shown.width(); ++x)
                ink += qGray(shown.pixel(x, y)) < 128;
        return ink;
    }

    CWnd parent;
};

}  // namespace

TEST_F(TextPanel, TheTextIsWrappedInsideAMarginOfAFortiethOfTheWidth)
{
    const CString words = "Many words that do not fit on one line of the panel wrap onto the next lines";
    const QImage wide = Paint(words, 400, 200);
    ASSERT_EQ(wide.width(), 400);
    EXPECT_EQ(Ink(wide, 0, 0, 400, 10), 0);     // the top margin: 400 / 40
    EXPECT_EQ(Ink(wide, 0, 0, 10, 200), 0);     // the left margin
    EXPECT_EQ(Ink(wide, 390, 0, 400, 200), 0);  // the right margin: the words wrap before it
    EXPECT_GT(Ink(wide, 10, 10, 20, 30), 0);    // the first letter at the margin
    // A 14-pixel font: the first line's ink lies within its first 20 rows, and the wrapped
    // words reach a second line below them.
    EXPECT_GT(Ink(wide, 10, 30, 390, 50), 0);
    EXPECT_EQ(qRgb(255, 255, 255), wide.pixel(200, 190));

    // Narrower than 40 pixels: no margin at all.
    const QImage narrow = Paint("W", 30, 40);
    EXPECT_GT(Ink(narrow, 0, 0, 3, 20), 0);

    const QImage empty = Paint("", 100, 60);
    EXPECT_EQ(Ink(empty, 0, 0, 100, 60), 0);
    EXPECT_EQ(qRgb(255, 255, 255), empty.pixel(50, 30));
}

}  // namespace text_panel_wnd_tests
