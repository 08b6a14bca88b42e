#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "platform/mfc/Archive.h"
#include "platform/mfc/File.h"
#include "platform/mfc/MemFile.h"
#include "text/services/Btree.h"
#include "text/services/SpellingSuggestions.h"

namespace BtreeTest {

// Keys in order, checking the node invariants on the way: count within bounds, and every key of
// a branch strictly between the keys around it.
void CollectChecked(const CBtreeNode* node, std::vector<std::string>& keys, int depth, int& leafDepth)
{
    if (!node)
        return;
    ASSERT_GE(node->count, 1);
    ASSERT_LE(node->count, CBtreeNode::kMaxKeys);
    const bool leaf = node->branches[0] == nullptr;
    if (leaf) {
        if (leafDepth < 0)
            leafDepth = depth;
        EXPECT_EQ(leafDepth, depth) << "every leaf lies at the same depth";
    }
    for (int i = 0; i <= node->count; ++i) {
        EXPECT_EQ(leaf, node->branches[i] == nullptr);
        CollectChecked(node->branches[i], keys, depth + 1, leafDepth);
        if (i < node->count)
            keys.push_back(node->keys[i + 1].GetString());
    }
}

std::vector<std::string> CheckedKeys(const CBtree& tree)
{
    std::vector<std::string> keys;
    int leafDepth = -1;
    CollectChecked(tree.GetRoot(), keys, 0, leafDepth);
    EXPECT_TRUE(std::is_sorted(keys.begin(), keys.end()));
    EXPECT_TRUE(std::adjacent_find(keys.begin(), keys.end()) == keys.end());
    return keys;
}

std::string NumberedWord(int i)
{
    char text[16];
    std::snprintf(text, sizeof text, "w%05d", i);
    return text;
}

CBtree* MakeTree(const std::vector<const char*>& words)
{
    CBtree* tree = new CBtree;
    for (const char* word : words)
        tree->AddWord(word);
    return tree;
}

struct Suggested {
    std::vector<std::string> entries;
    std::string changeTo;
};

Suggested Suggest(CBtree& tree, const char* word)
{
    CSpellingSuggestions s;
    tree.GetSuggestions(word, s);
    Suggested out;
    for (INT_PTR i = 0; i < s.entries.GetSize(); ++i)
        out.entries.push_back(s.entries[i].GetString());
    out.changeTo = s.changeTo.GetString();
    return out;
}

TEST(BtreeTest, AscendingInsertsSplitTheRootOnceIntoHalves)
{
    CBtree tree;
    for (int i = 0; i < 256; ++i)
        tree.AddWord(NumberedWord(i).c_str());
    const CBtreeNode* root = tree.GetRoot();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->count, 1);
    ASSERT_NE(root->branches[0], nullptr);
    EXPECT_EQ(root->branches[0]->count, 127);
    EXPECT_EQ(root->branches[1]->count, 128);
    EXPECT_EQ(CheckedKeys(tree).size(), 256u);
}

TEST(BtreeTest, ManyWordsInAnyOrderStayAValidTreeWithEachWordOnce)
{
    // Words inserted in a scrambled order, each twice: splits happen in the middle of nodes and
    // at both ends, and the repeats change nothing.
    CBtree tree;
    const int count = 70000;
    for (int pass = 0; pass < 2; ++pass)
        for (int i = 0; i < count; ++i)
            tree.AddWord(NumberedWord(static_cast<int>((i * 7919LL) % count)).c_str());
    const std::vector<std::string> keys = CheckedKeys(tree);
    EXPECT_EQ(static_cast<int>(keys.size()), count);
    EXPECT_EQ(tree.GetWordCount(), count);
    for (int i : {0, 1, 127, 128, 4711, count - 1})
        EXPECT_TRUE(tree.Contains(NumberedWord(i))) << i;
    EXPECT_FALSE(tree.Contains("w"));
    EXPECT_FALSE(tree.Contains(NumberedWord(count)));
}

TEST(BtreeTest, SearchIsExactAndCaseSensitive)
{
    std::unique_ptr<CBtree> tree(MakeTree({"pear", "Apple", "apple", "fig"}));
    int position = -1;
    CBtreeNode* node = tree->Search("Apple", tree->GetRoot(), position);
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(position, 1) << "the lowest key in byte order is key 1";
    EXPECT_TRUE(tree->Contains("apple"));
    EXPECT_FALSE(tree->Contains("APPLE"));
    EXPECT_FALSE(tree->Contains("Pear"));
    EXPECT_FALSE(tree->Contains("pea"));
    EXPECT_FALSE(tree->Contains("pears"));
    EXPECT_FALSE(tree->Contains("Aardvark")) << "a word below key 1 descends into branch 0";
    CBtree empty;
    EXPECT_FALSE(empty.Contains("apple"));
    EXPECT_EQ(empty.GetWordCount(), 0);
}

TEST(BtreeTest, WordListLoadsInFileOrderAndKeepsWhatCameBeforeADamage)
{
    struct Case {
        const char* name;
        DWORD count;
        std::vector<std::string> words;
        bool cutLast;
        int expectedWords;
        BOOL expectedAnswer;
    };
    const std::vector<Case> cases = {
        {"whole, a word twice", 4, {"cherry", "apple", "apple", "banana"}, false, 3, TRUE},
        {"count beyond the words", 10, {"apple", "banana"}, false, 2, FALSE},
        {"last word cut short", 3, {"apple", "banana", "cherry"}, true, 2, FALSE},
        {"empty", 0, {}, false, 0, TRUE},
    };
    for (const Case& c : cases) {
        CMemFile file;
        {
            CArchive ar(&file, CArchive::store);
            ar << c.count;
            for (const std::string& word : c.words)
                ar << CString(word.c_str());
            ar.Close();
        }
        ULONGLONG length = file.GetLength();
        if (c.cutLast)
            length -= 2;
        file.SetLength(length);
        file.SeekToBegin();
        CArchive ar(&file, CArchive::load);
        CBtree tree;
        EXPECT_EQ(tree.LoadWordList(ar), c.expectedAnswer) << c.name;
        EXPECT_EQ(tree.GetWordCount(), c.expectedWords) << c.name;
        EXPECT_EQ(CheckedKeys(tree).size(), static_cast<size_t>(c.expectedWords)) << c.name;
    }
}

TEST(BtreeTest, SuggestionsFollowTheSearchStepsLikeliestFirst)
{
    std::unique_ptr<CBtree> tree(MakeTree({"a", "I", "i", "o", "tea", "tee", "ten", "the", "house", "boat",
                                           "houseboat", "cat", "cart", "card", "care", "spewing", "spelling",
                                           "spieling"}));
    struct Case {
        const char* word;
        std::vector<std::string> entries;
        const char* changeTo;
    };
    const std::vector<Case> cases = {
        // The one-letter words, ascending, by the last-letter rule; "I" and "i" count as one.
        {"x", {"I", "a", "o"}, "I"},
        // The swapped letters first, then the three-letter words sharing the first two letters:
        // the key beside the typed one ahead of the others, which keep their ascending order.
        {"teh", {"the", "ten", "tea", "tee"}, "the"},
        // Found as a replaced inner letter, then among the near matches: the doubled letter
        // first, another added letter next, the replaced one last.
        {"speling", {"spelling", "spieling", "spewing"}, "spelling"},
        // Two known words run together.
        {"boathouse", {"boat house"}, "boat house"},
        // Nothing near: the list stays empty and the word itself is offered.
        {"zzzzzz", {}, "zzzzzz"},
    };
    for (const Case& c : cases) {
        const Suggested s = Suggest(*tree, c.word);
        EXPECT_EQ(s.entries, c.entries) << c.word;
        EXPECT_EQ(s.changeTo, c.changeTo) << c.word;
    }
}

TEST(BtreeTest, EmptyWordAndEmptyTreeSuggestNothing)
{
    CBtree empty;
    const Suggested none = Suggest(empty, "word");
    EXPECT_TRUE(none.entries.empty());
    EXPECT_EQ(none.changeTo, "word");
    std::unique_ptr<CBtree> tree(MakeTree({"a"}));
    CSpellingSuggestions s;
    s.entries.Add("stale");
    tree->GetSuggestions("", s);
    EXPECT_EQ(s.entries.GetSize(), 0) << "a new search empties the list";
    EXPECT_STREQ(s.changeTo, "");
}

#ifdef QUILLOMARK_PROGRAM_DATA
// The word list the program ships: the common misspellings find their word.
TEST(BtreeTest, ShippedListSuggestsTheIntendedWords)
{
    CFile file;
    ASSERT_TRUE(file.Open(QUILLOMARK_PROGRAM_DATA "/wlb.dat", CFile::modeRead | CFile::typeBinary));
    CArchive ar(&file, CArchive::load, 4096);
    CBtree tree;
    ASSERT_TRUE(tree.LoadWordList(ar));
    if (tree.GetWordCount() == 0)
        GTEST_SKIP() << "built without a dictionary";
    CheckedKeys(tree);
    EXPECT_TRUE(tree.Contains("the"));
    EXPECT_TRUE(tree.Contains("receive"));
    EXPECT_FALSE(tree.Contains("recieve"));
    // The checkers look words up lower-cased: the list's names and days are stored so.
    for (const char* name : {"monday", "english", "london", "january"})
        EXPECT_TRUE(tree.Contains(name)) << name;
    EXPECT_FALSE(tree.Contains("Monday"));
    // Common misspellings, each by one kind of slip: the intended word comes first and is the
    // Change-To text, ahead of the other words the search finds near it.
    struct Case {
        const char* word;
        const char* intended;
    };
    const Case cases[] = {
        // neighbours swapped
        {"recieve", "receive"}, {"teh", "the"}, {"thier", "their"}, {"becuase", "because"}, {"lenght", "length"},
        // a letter missing, or typed once too often, doubled or not
        {"speling", "spelling"}, {"occured", "occurred"}, {"acommodate", "accommodate"}, {"untill", "until"},
        {"neccessary", "necessary"}, {"enviroment", "environment"}, {"rythm", "rhythm"}, {"truely", "truly"},
        {"writting", "writing"},
        // a vowel for another
        {"seperate", "separate"}, {"definately", "definitely"}, {"independant", "independent"},
        {"grammer", "grammar"},
        // two slips: a letter doubled in the wrong place
        {"tommorow", "tomorrow"},
    };
    for (const Case& c : cases) {
        const Suggested s = Suggest(tree, c.word);
        ASSERT_FALSE(s.entries.empty()) << c.word;
        EXPECT_EQ(s.entries.front(), c.intended) << c.word;
        EXPECT_EQ(s.changeTo, c.intended) << c.word;
    }
}
#endif

}  // namespace BtreeTest
