// Typed text reaches a window as code page 1252 characters: each character with a byte in the
// code page as that byte, a character without one not at all (the platform beeps for it).
#include <QApplication>
#include <QKeyEvent>
#include <gtest/gtest.h>

#include <vector>

#include "platform/ui/Wnd.h"
#include "platform/res/WindowStyles.h"
#include "platform/ui/WindowApi.h"

namespace typed_characters_tests {

namespace {

class CharWnd : public CWnd {
public:
    BOOL CreateTop() { return CreateEx(0, nullptr, "chars", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 10, 10, 200, 150, nullptr, nullptr); }
    std::vector<UINT> chars;

protected:
    void OnChar(UINT nChar, UINT, UINT) { chars.push_back(nChar); }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CharWnd, CWnd)
    ON_WM_CHAR()
END_MESSAGE_MAP()

}  // namespace

TEST(TypedCharacters, EachCharacterArrivesAsItsCodePageByteOrNotAtAll)
{
    const struct {
        const char* name;
        QString typed;
        std::vector<UINT> expected;
    } cases[] = {
        {"plain letters", "ab", {'a', 'b'}},
        {"accented letters and the euro", QString::fromUtf8("\xC3\xA9\xE2\x82\xAC"), {0xE9, 0x80}},
        // Not '?': a character the story cannot hold must not be stored as another one.
        {"a letter outside the code page", QString::fromUtf8("a\xC4\x81z"), {'a', 'z'}},
        {"a character outside the basic plane", QString::fromUtf8("\xF0\x9F\x98\x80"), {}},
    };
    for (const auto& c : cases) {
        CharWnd wnd;
        ASSERT_TRUE(wnd.CreateTop());
        wnd.SetFocus();
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, c.typed);
        QApplication::sendEvent(wnd.GetWidget(), &press);
        EXPECT_EQ(wnd.chars, c.expected) << c.name;
        wnd.DestroyWindow();
    }
}

}  // namespace typed_characters_tests
