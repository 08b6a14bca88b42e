/*
 * Checks that window message names and clipboard format names draw their ids from one process-wide
 * table that ignores case. The table keeps its entries from test to test, so the tests use names
 * of their own and compare ids with one another instead of with fixed numbers. Names go in through
 * either registration call and come back through GetClipboardFormatName. One name is registered
 * before main runs, and eight threads register the same fifty names at once.
 */
#include "platform/win/RegisteredIds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <thread>
#include <vector>

#include "platform/win/LastError.h"

namespace registered_ids_tests {

TEST(RegisteredIds, OneTableForMessagesAndFormats)
{
    const UINT first = RegisterWindowMessage("Quillomark.Test.Shared");
    ASSERT_GE(first, 0xC000u);
    ASSERT_LE(first, 0xFFFFu);
    EXPECT_EQ(first, RegisterWindowMessage("Quillomark.Test.Shared"));
    EXPECT_EQ(first, RegisterClipboardFormat("QUILLOMARK.test.shared"));
    // New names take the next ids in order.
    const UINT second = RegisterClipboardFormat("Quillomark.Test.Second");
    const UINT third = RegisterWindowMessage("Quillomark.Test.Third");
    // Consecutive ids need both names to be new here and nothing else registered in between, so a
    // test that used either name earlier would break this.
    EXPECT_EQ(first + 1, second);
    EXPECT_EQ(second + 1, third);
    EXPECT_EQ(second, RegisterWindowMessage("quillomark.test.second"));
}

TEST(RegisteredIds, NamesAreGivenBackAsFirstRegistered)
{
    // Under code page 1252 \xC9 and \xE9 are the capital and small e acute, so the second call
    // finds the first entry and must leave its spelling alone.
    const UINT id = RegisterClipboardFormat("Quillomark Drawing \xC9");
    RegisterClipboardFormat("QUILLOMARK DRAWING \xE9");
    char buffer[64];
    EXPECT_EQ(20, GetClipboardFormatName(id, buffer, sizeof(buffer)));
    EXPECT_STREQ("Quillomark Drawing \xC9", buffer);
    // A buffer of 5 holds 4 characters and the terminator; the result counts the characters
    // without it.
    EXPECT_EQ(4, GetClipboardFormatName(id, buffer, 5));
    EXPECT_STREQ("Quil", buffer);

    // Cleared first so that the error read below must come from the failed lookup.
    SetLastError(0);
    EXPECT_EQ(0, GetClipboardFormatName(0xFFFF, buffer, sizeof(buffer)));
    EXPECT_EQ(static_cast<DWORD>(ERROR_INVALID_PARAMETER), GetLastError());
    EXPECT_EQ(0, GetClipboardFormatName(1, buffer, sizeof(buffer)));  // a predefined format
    EXPECT_EQ(0, GetClipboardFormatName(id, buffer, 0));
    EXPECT_EQ(0, GetClipboardFormatName(id, nullptr, 10));
}

TEST(RegisteredIds, BadNamesGetNoId)
{
    EXPECT_EQ(0u, RegisterWindowMessage(nullptr));
    EXPECT_EQ(0u, RegisterClipboardFormat(""));
    EXPECT_EQ(0u, RegisterClipboardFormat(std::string(256, 'x').c_str()));
    // 255 characters is the longest name accepted; the 256 above is one too many.
    EXPECT_NE(0u, RegisterClipboardFormat(std::string(255, 'x').c_str()));
}

TEST(RegisteredIds, ThreadsAgreeOnIds)
{
    const int kNames = 50;
    std::vector<std::vector<UINT>> seen(8, std::vector<UINT>(kNames));
    std::vector<std::thread> threads;
    for (size_t t = 0; t < seen.size(); ++t) {
        threads.emplace_back([t, &seen] {
            for (int i = 0; i < kNames; ++i) {
                const int n = t % 2 ? kNames - 1 - i : i;  // from both ends
                const std::string name = "Quillomark.Test.Thread." + std::to_string(n);
                // A thread writes just its own row, sized before the threads start, so the results
                // need no lock.
                seen[t][static_cast<size_t>(n)] =
                    t % 3 ? RegisterWindowMessage(name.c_str()) : RegisterClipboardFormat(name.c_str());
            }
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    std::vector<UINT> sorted = seen[0];
    for (const auto& ids : seen)
        EXPECT_EQ(seen[0], ids);
    std::sort(sorted.begin(), sorted.end());
    // After sorting, equal ids would be neighbours, so finding none proves the fifty ids distinct.
    // The smallest being nonzero then rules out a failed registration.
    EXPECT_EQ(sorted.end(), std::adjacent_find(sorted.begin(), sorted.end()));
    EXPECT_NE(0u, sorted.front());
}

// Registered from a static initialiser, as programs do for their private messages.
static const UINT g_staticMessage = RegisterWindowMessage("QuillomarkStaticInitMessage");

TEST(RegisteredIds, RegistrationWorksFromStaticInitialisers)
{
    EXPECT_GE(g_staticMessage, 0xC000u);
    EXPECT_EQ(RegisterWindowMessage("QuillomarkStaticInitMessage"), g_staticMessage);
}

}  // namespace registered_ids_tests
