// The spelling dictionary: a B-tree of order 256 holding every word of the program's word list
// once, in case-sensitive byte order. The application fills one at start-up and keeps it for the
// run; the spell checkers of the text objects look words up in it and, for an unknown word, ask
// it for suggestions and a replacement. Words are only ever added, while the list loads.
#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/mfc/Afx.h"
#include "text/services/BtreeNode.h"

class CArchive;
struct CSpellingSuggestions;

class CBtree : public CObject {
    DECLARE_DYNAMIC(CBtree)
public:
    CBtree();
    ~CBtree() override;
    CBtree(const CBtree&) = delete;
    CBtree& operator=(const CBtree&) = delete;

    // The node holding the word below root, with the word's key index (1..count) in position;
    // null when the subtree does not hold it. Comparison is exact, byte for byte.
    CBtreeNode* Search(std::string_view word, CBtreeNode* root, int& position) const;
    // Adds the word below root and answers the root to keep, which is a new node when the old
    // root split. A word already present changes nothing. Out of memory, the tree is left as it
    // was and the exception goes to the caller.
    CBtreeNode* Insert(const CString& word, CBtreeNode* root);
    // Fills the target for an unknown, lower-cased word: the suggestion list, likeliest first (the
    // cheapest slip of the hand from the word), and the Change-To text: the first suggestion, or
    // the word itself when nothing came close.
    void GetSuggestions(const CString& word, CSpellingSuggestions& target);
    // Appends the text to the target's list unless an entry equal to it, ignoring case, is there.
    void AddSuggestion(const CString& text);

    // ---- The dictionary as its users see it ----
    BOOL Contains(std::string_view word) const;
    void AddWord(const CString& word) { m_pRoot = Insert(word, m_pRoot); }
    // Reads a word list (a 32-bit count, then that many archive strings) into the tree, in file
    // order. A list that ends early or is damaged keeps the words read before the fault; the
    // answer is FALSE then.
    BOOL LoadWordList(CArchive& ar);
    // Reads a word list as LoadWordList does, handing each word to add in file order.
    static BOOL ReadWordList(CArchive& ar, const std::function<void(const CString&)>& add);
    int GetWordCount() const;
    CBtreeNode* GetRoot() const { return m_pRoot; }
    void DeleteAll();

private:
    struct Piece {
        int start = 0;
        int length = 0;
        CString text;
    };
    enum class Rule { Head, Tail, Split, AtLeast, Pieces };
    using SpareNodes = std::vector<std::unique_ptr<CBtreeNode>>;

    static BOOL SearchNode(std::string_view word, const CBtreeNode* node, int& position);
    static void DeleteTree(CBtreeNode* node);
    static int CountKeys(const CBtreeNode* node);
    // The greatest key below root (the last key of its rightmost leaf); null for an empty tree.
    static const CString* LastKey(const CBtreeNode* root);
    // The node search, or for a word known to lie above every key, the position past the last.
    static BOOL PositionIn(std::string_view word, const CBtreeNode* node, BOOL beyondLast, int& position);
    // How many new nodes inserting the word takes (the splits along its path and a new root);
    // -1 when the word is already present.
    int NodesNeededFor(std::string_view word, CBtreeNode* root, BOOL beyondLast) const;
    BOOL PushDown(CString& word, CBtreeNode* node, BOOL beyondLast, CString& upKey, CBtreeNode*& upRight,
                  SpareNodes& spare);
    static void PushIn(CString& key, CBtreeNode* right, CBtreeNode* node, int position);
    static void Split(CString& key, CBtreeNode* right, CBtreeNode* node, int position, CString& upKey,
                      CBtreeNode*& upRight, SpareNodes& spare);
    static CBtreeNode* TakeSpare(SpareNodes& spare);

    // ---- The suggestion search (BtreeSuggestions.cpp) ----
    BOOL RunSuggestionSteps();
    void SetSplitRule(int splitPosition);
    void SetPieces(int first, int firstLength, int second);
    int SelectFirstSuggestion();
    void LookUpSuggestion(const CString& text);
    void CollectMatches(Rule rule);
    // Walks the keys that start with head in ascending order; FALSE once the walk has passed them.
    BOOL CollectFrom(const CBtreeNode* node, Rule rule, std::string_view head);
    BOOL MatchesRule(const CString& key, Rule rule) const;
    BOOL PickBestSuggestion(int a, int b);
    int MatchScore(const CString& entry, int a, int b) const;
    BOOL SuggestSplit();
    // Orders the list by how likely each entry is what the user meant, and offers the first.
    void RankSuggestions();
    int SuggestionCount() const;

    CBtreeNode* m_pRoot = nullptr;
    CSpellingSuggestions* m_pTarget = nullptr;
    CString m_strWord;
    int m_nLength = 0;
    CString m_strPrefix;
    CString m_strSuffix;
    int m_nHeadLength = 0;
    int m_nPieceCount = 0;
    int m_nSplitPosition = 0;
    Piece m_pieces[11];
};
