/*
 * Keeps the words in a B-tree that grows at the root. Insert first walks the path to count the
 * nodes it will need, allocates them, and only then lets PushDown change the tree, with PushIn and
 * Split placing keys on the way back up. Lookup and insertion share SearchNode, whose position is
 * either the key found or the branch to follow. Insert returns the root to keep, so its caller
 * must store the result, as AddWord does.
 */
#include "text/services/Btree.h"

#include <new>

#include "text/services/SpellingSuggestions.h"

IMPLEMENT_DYNAMIC(CBtree, CObject)

namespace {

std::string_view BtreeKeyView(const CString& key)
{
    return std::string_view(key.str());
}

}  // namespace

CBtree::CBtree() = default;

CBtree::~CBtree()
{
    DeleteAll();
}

void CBtree::DeleteAll()
{
    DeleteTree(m_pRoot);
    m_pRoot = nullptr;
}

void CBtree::DeleteTree(CBtreeNode* node)
{
    if (!node)
        return;
    // A leaf has no branch 0, which spares a leaf the loop over its null branches.
    if (node->branches[0])
        for (int i = 0; i <= node->count; ++i)
            DeleteTree(node->branches[i]);
    delete node;
}

int CBtree::CountKeys(const CBtreeNode* node)
{
    if (!node)
        return 0;
    int total = node->count;
    for (int i = 0; i <= node->count; ++i)
        total += CountKeys(node->branches[i]);
    return total;
}

int CBtree::GetWordCount() const
{
    return CountKeys(m_pRoot);
}

BOOL CBtree::SearchNode(std::string_view word, const CBtreeNode* node, int& position)
{
    // The last key not above the word; 0 when the word is below key 1. Keys are sorted, so a
    // binary search lands where the walk down from the top key would.
    int low = 1;
    int high = node->count;
    position = 0;
    while (low <= high) {
        const int mid = (low + high) / 2;
        // With keys b, d, f and the word e, mid 2 sets position 2, then mid 3 lowers high to 2.
        // Position 2 is left, and branch 2 lies between d and f.
        if (word.compare(BtreeKeyView(node->keys[mid])) < 0) {
            high = mid - 1;
        } else {
            position = mid;
            low = mid + 1;
        }
    }
    return position > 0 && word == BtreeKeyView(node->keys[position]);
}

CBtreeNode* CBtree::Search(std::string_view word, CBtreeNode* root, int& position) const
{
    // A failed node search leaves in position the branch to descend, so the loop step depends on
    // SearchNode having run.
    for (CBtreeNode* node = root; node; node = node->branches[position])
        if (SearchNode(word, node, position))
            return node;
    return nullptr;
}

BOOL CBtree::Contains(std::string_view word) const
{
    int position = 0;
    return Search(word, m_pRoot, position) != nullptr;
}

const CString* CBtree::LastKey(const CBtreeNode* root)
{
    if (!root)
        return nullptr;
    const CBtreeNode* node = root;
    while (node->branches[node->count])
        node = node->branches[node->count];
    return &node->keys[node->count];
}

BOOL CBtree::PositionIn(std::string_view word, const CBtreeNode* node, BOOL beyondLast, int& position)
{
    // Answering FALSE without a comparison is right only for a word above every key in the tree;
    // the position then leads down the last branch.
    if (beyondLast) {
        position = node->count;
        return FALSE;
    }
    return SearchNode(word, node, position);
}

int CBtree::NodesNeededFor(std::string_view word, CBtreeNode* root, BOOL beyondLast) const
{
    int depth = 0;
    int fullBelow = 0;   // full nodes at the bottom of the path, each of which will split
    int position = 0;
    for (CBtreeNode* node = root; node; node = node->branches[position]) {
        if (PositionIn(word, node, beyondLast, position))
            return -1;
        ++depth;
        // A node with room absorbs the key coming up and stops the splitting, so the count
        // restarts there. A full root above a roomy node and one full leaf gives 1.
        fullBelow = node->count >= CBtreeNode::kMaxKeys ? fullBelow + 1 : 0;
    }
    // When every node on the path is full the root splits too: a depth of 3 needs 3 + 1 nodes. An
    // empty tree has 0 equal to 0 and gets 1, its first root.
    return fullBelow == depth ? fullBelow + 1 : fullBelow;
}

CBtreeNode* CBtree::TakeSpare(SpareNodes& spare)
{
    CBtreeNode* node = spare.back().release();
    spare.pop_back();
    return node;
}

CBtreeNode* CBtree::Insert(const CString& word, CBtreeNode* root)
{
    // A word lister sorts its words, so nearly every word comes above all keys so far. Its path is
    // then the right edge of the tree, where every node search would end past the last key: one
    // comparison with the greatest key stands for all of them, and the tree grows the same.
    const CString* last = LastKey(root);
    // An empty tree has no last key and takes the ordinary path, as does a word equal to the
    // greatest key, so that the duplicate is found.
    const BOOL beyondLast = last && BtreeKeyView(word).compare(BtreeKeyView(*last)) > 0;
    const int needed = NodesNeededFor(BtreeKeyView(word), root, beyondLast);
    if (needed < 0)
        return root;
    // Everything that can fail is allocated before the tree changes, so running out of memory
    // leaves it a valid tree without the word.
    CString pending = word;
    SpareNodes spare;
    spare.reserve(static_cast<size_t>(needed));
    for (int i = 0; i < needed; ++i)
        spare.push_back(std::make_unique<CBtreeNode>());
    CString upKey;
    CBtreeNode* upRight = nullptr;
    // FALSE means that a node below took the key and the old root stays. TRUE leaves a key and its
    // right subtree for a new root.
    if (!PushDown(pending, root, beyondLast, upKey, upRight, spare))
        return root;
    CBtreeNode* newRoot = TakeSpare(spare);
    newRoot->count = 1;
    newRoot->keys[1] = std::move(upKey);
    newRoot->branches[0] = root;
    newRoot->branches[1] = upRight;
    return newRoot;
}

// Descends to a null branch, then places keys while the recursion unwinds. TRUE tells the caller
// that upKey and upRight, the subtree to its right, still need a place in its own node.
BOOL CBtree::PushDown(CString& word, CBtreeNode* node, BOOL beyondLast, CString& upKey, CBtreeNode*& upRight,
                      SpareNodes& spare)
{
    if (!node) {
        upKey = std::move(word);
        upRight = nullptr;
        return TRUE;
    }
    int position = 0;
    if (PositionIn(BtreeKeyView(word), node, beyondLast, position))
        return FALSE;
    if (!PushDown(word, node->branches[position], beyondLast, upKey, upRight, spare))
        return FALSE;
    if (node->count < CBtreeNode::kMaxKeys) {
        PushIn(upKey, upRight, node, position);
        return FALSE;
    }
    // Split writes its median to upKey, so the key to insert must be moved out of it first.
    CString key = std::move(upKey);
    Split(key, upRight, node, position, upKey, upRight, spare);
    return TRUE;
}

void CBtree::PushIn(CString& key, CBtreeNode* right, CBtreeNode* node, int position)
{
    // Runs from the top down so that no key is overwritten before it has moved. Branch 0 stays,
    // because the new subtree belongs to the right of the new key.
    for (int i = node->count; i > position; --i) {
        node->keys[i + 1] = std::move(node->keys[i]);
        node->branches[i + 1] = node->branches[i];
    }
    node->keys[position + 1] = std::move(key);
    node->branches[position + 1] = right;
    ++node->count;
}

void CBtree::Split(CString& key, CBtreeNode* right, CBtreeNode* node, int position, CString& upKey,
                   CBtreeNode*& upRight, SpareNodes& spare)
{
    // The new key goes into the half that starts with 127 keys, making it 128. Position 40 keeps
    // 127 keys on the left and moves 128; position 200 keeps 128 and moves 127, and the key enters
    // the right half at 200 - 128 = 72.
    const int median = position > 127 ? 128 : 127;
    CBtreeNode* newNode = TakeSpare(spare);
    for (int i = median + 1; i <= CBtreeNode::kMaxKeys; ++i) {
        newNode->keys[i - median] = std::move(node->keys[i]);
        newNode->branches[i - median] = node->branches[i];
        node->branches[i] = nullptr;
    }
    newNode->count = CBtreeNode::kMaxKeys - median;
    node->count = median;
    if (position <= 127)
        PushIn(key, right, node, position);
    else
        PushIn(key, right, newNode, position - median);
    // In both cases the left half now has 128 keys. Its last one goes up, leaving 127 on the left
    // and 128 on the right, and the branch after it becomes the right half's branch 0.
    upKey = std::move(node->keys[node->count]);
    newNode->branches[0] = node->branches[node->count];
    node->branches[node->count] = nullptr;
    --node->count;
    upRight = newNode;
}

BOOL CBtree::LoadWordList(CArchive& ar)
{
    return ReadWordList(ar, [this](const CString& word) { AddWord(word); });
}

BOOL CBtree::ReadWordList(CArchive& ar, const std::function<void(const CString&)>& add)
{
    try {
        DWORD count = 0;
        ar >> count;
        for (DWORD i = 0; i < count; ++i) {
            CString word;
            ar >> word;
            add(word);
        }
    } catch (CException* error) {
        // MFC throws archive errors as pointers, which the handler must release with Delete.
        error->Delete();
        return FALSE;
    } catch (const std::bad_alloc&) {
        return FALSE;
    }
    return TRUE;
}
