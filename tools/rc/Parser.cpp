/*
 * Turns a list of tokens into a Script by recursive descent, and throws CCompileError at the first
 * thing it cannot accept. Parse reads a name and a type, hands the body to the method for that
 * type, and files the result through AddResource. The methods share one position, m_pos: a parsing
 * method starts at the current token and leaves the position just after what it read, so the order
 * of the calls is the grammar itself. Values go through Style, Number, Number16 and Int, which
 * differ in the range they give and in whether NOT is allowed. The line maps for resources and
 * strings last for the whole parse, so duplicates are found across blocks.
 */
#include "tools/rc/Parser.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>
#include <strings.h>

#include "platform/res/DialogIds.h"
#include "platform/res/MenuFlags.h"
#include "platform/res/ResourceRecords.h"
#include "platform/res/Resources.h"
#include "platform/res/WindowStyles.h"
#include "tools/rc/CompileError.h"
#include "tools/rc/PngHeader.h"
#include "tools/rc/Preprocessor.h"

namespace {

// A control statement: its window class, the style the resource compiler gives it, and whether
// it starts with a text.
struct ControlKind {
    const char* keyword;
    // Null only for CONTROL, which names its class in the statement; Control tests this to choose
    // between the two operand orders.
    const char* className;
    // Joined with kControlBase to form the starting style, from which a NOT in the statement can
    // still take bits out.
    uint32_t style;
    // When false the statement begins with the id, and the control keeps an empty text.
    bool hasText;
};

// Control compares the whole keyword, so the order of the rows does not matter. A new row needs no
// other change as long as its operands follow the common order; ICON, with its optional size, has
// its own branch there.
const ControlKind kControlKinds[] = {
    {"LTEXT", "Static", SS_LEFT | WS_GROUP, true},
    {"RTEXT", "Static", SS_RIGHT | WS_GROUP, true},
    {"CTEXT", "Static", SS_CENTER | WS_GROUP, true},
    {"EDITTEXT", "Edit", ES_LEFT | WS_BORDER | WS_TABSTOP, false},
    {"PUSHBUTTON", "Button", BS_PUSHBUTTON | WS_TABSTOP, true},
    {"DEFPUSHBUTTON", "Button", BS_DEFPUSHBUTTON | WS_TABSTOP, true},
    {"PUSHBOX", "Button", BS_PUSHBOX | WS_TABSTOP, true},
    {"CHECKBOX", "Button", BS_CHECKBOX | WS_TABSTOP, true},
    {"AUTOCHECKBOX", "Button", BS_AUTOCHECKBOX | WS_TABSTOP, true},
    {"STATE3", "Button", BS_3STATE | WS_TABSTOP, true},
    {"AUTO3STATE", "Button", BS_AUTO3STATE | WS_TABSTOP, true},
    {"RADIOBUTTON", "Button", BS_RADIOBUTTON | WS_TABSTOP, true},
    {"AUTORADIOBUTTON", "Button", BS_AUTORADIOBUTTON | WS_TABSTOP, true},
    {"GROUPBOX", "Button", BS_GROUPBOX, true},
    {"COMBOBOX", "ComboBox", CBS_SIMPLE | WS_TABSTOP, false},
    {"LISTBOX", "ListBox", LBS_NOTIFY | WS_BORDER, false},
    {"SCROLLBAR", "ScrollBar", SBS_HORZ, false},
    {"ICON", "Static", SS_ICON, true},
    {"CONTROL", nullptr, 0, true},
};

// The predefined classes a CONTROL may name without quotes, or by their atom.
struct PredefinedClass {
    const char* keyword;
    const char* name;
    // The number a script may write in place of the word.
    int atom;
};
// Both ways of naming a class end in the same name: STATIC, static and 0x82 all give "Static".
const PredefinedClass kClasses[] = {
    {"BUTTON", "Button", 0x80},     {"EDIT", "Edit", 0x81},         {"STATIC", "Static", 0x82},
    {"LISTBOX", "ListBox", 0x83},   {"SCROLLBAR", "ScrollBar", 0x84}, {"COMBOBOX", "ComboBox", 0x85},
};

// SkipLoadOptions steps over these words, and they leave no trace in the Script.
const char* const kLoadOptions[] = {"PRELOAD", "LOADONCALL", "FIXED",  "MOVEABLE", "DISCARDABLE",
                                    "PURE",    "IMPURE",     "SHARED", "NONSHARED"};

struct MenuOption {
    const char* keyword;
    uint32_t flag;
};
// Words for plain MENU items and popups. MENUEX writes its type and state as numbers, which
// MenuExParameters reads.
const MenuOption kMenuOptions[] = {
    {"CHECKED", MF_CHECKED},           {"GRAYED", MF_GRAYED},       {"HELP", MF_HELP},
    {"INACTIVE", MF_DISABLED},         {"MENUBARBREAK", MF_MENUBARBREAK}, {"MENUBREAK", MF_MENUBREAK},
};

// A word added here needs a branch of its own in Accelerators, where the last else treats whatever
// is left as CONTROL.
const char* const kAcceleratorOptions[] = {"VIRTKEY", "ASCII", "NOINVERT", "ALT", "SHIFT", "CONTROL"};

// A control is a visible child from the start, so a script hides one with NOT WS_VISIBLE.
const uint32_t kControlBase = WS_CHILD | WS_VISIBLE;
// Used only when a dialog has no STYLE statement; an explicit STYLE replaces it whole.
const uint32_t kDialogDefault = WS_POPUP | WS_BORDER | WS_SYSMENU;

std::string Upper(std::string text)
{
    // The cast keeps 1252 bytes above 0x7F from reaching toupper as negative numbers, for which
    // its behaviour is undefined.
    for (char& c : text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

// Words a token for the "found ..." part of an error; strings get double quotes, so that a quoted
// "END" can be told from the keyword 'END'.
std::string Describe(const CToken& token)
{
    if (token.kind == TokenKind::End)
        return "the end of the file";
    if (token.kind == TokenKind::String)
        return "\"" + token.text + "\"";
    return "'" + token.text + "'";
}

std::string NameKey(uint16_t type, const ScriptName& name)
{
    // The mark between type and name keeps an id apart from a name made of the same digits: with a
    // type of 4, id 100 gives "4#100" and the name "100" gives "4$100".
    return std::to_string(type) + (name.isNumber ? "#" + std::to_string(name.id) : "$" + name.name);
}

std::string NameText(const ScriptName& name)
{
    return name.isNumber ? std::to_string(name.id) : name.name;
}

}  // namespace

CParser::CParser(const std::vector<CToken>& tokens, const CPreprocessor& files) : m_tokens(tokens), m_files(files)
{
}

// Looking past the end gives the last token again, so callers can look ahead without a bounds
// check. The list must not be empty, and its last token must be the End token, because the loops
// here stop on that kind.
const CToken& CParser::Peek(size_t ahead) const
{
    size_t at = m_pos + ahead;
    return at < m_tokens.size() ? m_tokens[at] : m_tokens.back();
}

// Returns the token it steps over. The reference stays good after the move, since the parser never
// changes the list, and callers keep it to place later errors.
const CToken& CParser::Next()
{
    const CToken& token = Peek();
    // The position never leaves the last token, so repeated calls at the end return End again. A
    // loop that calls Next must therefore test for End itself or it would not finish.
    if (m_pos < m_tokens.size() - 1)
        ++m_pos;
    return token;
}

bool CParser::AtKeyword(const char* keyword, size_t ahead) const
{
    const CToken& token = Peek(ahead);
    // The kind is tested as well as the text, so a quoted "BEGIN" or "END" in a caption or string
    // table does not open or close a block. Case is ignored.
    return token.kind == TokenKind::Identifier && strcasecmp(token.text.c_str(), keyword) == 0;
}

bool CParser::AcceptKeyword(const char* keyword)
{
    if (!AtKeyword(keyword))
        return false;
    Next();
    return true;
}

bool CParser::AtBegin() const
{
    return AtKeyword("BEGIN") || Peek().IsPunct("{");
}

void CParser::ExpectBegin(const char* what)
{
    if (!AtBegin())
        throw CCompileError(Peek(), std::string("expected BEGIN of the ") + what + ", found " + Describe(Peek()));
    Next();
}

// The loop condition for block bodies. It returns true with the position on the first token of an
// item, or steps over the closing END and returns false, so callers must not consume the END
// again. The begin token serves only for the error, which names the line where the unclosed block
// started.
bool CParser::InBlock(const CToken& begin, const char* what)
{
    // The keyword END closes a block, while TokenKind::End below is the end of the file. The two
    // spellings are not paired: a block begun with "{" may close with END.
    if (AtKeyword("END") || Peek().IsPunct("}")) {
        Next();
        return false;
    }
    if (Peek().kind == TokenKind::End)
        throw CCompileError(Peek(), std::string("the file ends inside the ") + what + " begun on line " +
                                        std::to_string(begin.line) + ": END missing");
    return true;
}

void CParser::ExpectComma(const char* before)
{
    if (!Peek().IsPunct(","))
        throw CCompileError(Peek(), std::string("expected ',' before ") + before + ", found " + Describe(Peek()));
    Next();
}

bool CParser::AcceptComma()
{
    if (!Peek().IsPunct(","))
        return false;
    Next();
    return true;
}

// The only reader that hands back the bits NOT removes (cleared) beside the bits set (value). Use
// it where a default style has to be combined with the script's, and Number elsewhere.
CExpressionEvaluator::Value CParser::Style(const char* what)
{
    // Identifiers are let through even when CanStart refuses them, so the evaluator gets to deal
    // with names; only tokens that can be no value at all are reported here.
    if (!CExpressionEvaluator::CanStart(Peek()) && Peek().kind != TokenKind::Identifier)
        throw CCompileError(Peek(), std::string("expected ") + what + ", found " + Describe(Peek()));
    // Works on m_pos directly, so after Evaluate the position is behind the expression and the
    // caller can go on with the next comma.
    CExpressionEvaluator evaluator(m_tokens, m_pos);
    return evaluator.Evaluate();
}

int64_t CParser::Number(const char* what)
{
    // Kept before the expression is read, so the error points at its start and not at what follows
    // it.
    const CToken& at = Peek();
    CExpressionEvaluator::Value value = Style(what);
    if (value.cleared)
        throw CCompileError(at, std::string("NOT is only for styles, not for ") + what);
    return value.value;
}

uint16_t CParser::Number16(const char* what)
{
    // The token is kept for the range error. As an example, 0xFFFFFFFF, the 32-bit form of -1, is
    // cut to 0xFFFF, and 0xFFFF8000 to 0x8000, while 0x10000 and 0xFFFF7FFF fall between the two
    // ranges and are rejected.
    const CToken& at = Peek();
    int64_t value = Number(what);
    // -1 and other small negatives are written for 16-bit values too.
    if (value >= 0xFFFF8000LL)
        value &= 0xFFFF;
    if (value > 0xFFFF)
        throw CCompileError(at, std::string(what) + " " + std::to_string(value) + " does not fit in 16 bits");
    return static_cast<uint16_t>(value);
}

int32_t CParser::Int(const char* what)
{
    // Goes through uint32_t to keep the low 32 bits, so 0xFFFFFFFF comes out as -1. Coordinates
    // and control ids rely on this for negative values.
    return static_cast<int32_t>(static_cast<uint32_t>(Number(what)));
}

std::string CParser::String(const char* what)
{
    if (Peek().kind != TokenKind::String)
        throw CCompileError(Peek(), std::string("expected ") + what + " in quotes, found " + Describe(Peek()));
    std::string text;
    // Neighbouring strings form one text: "Save " "as" gives "Save as". The first token that is
    // not a string ends it.
    while (Peek().kind == TokenKind::String)
        text += Next().text;
    return text;
}

ScriptName CParser::ResourceName()
{
    ScriptName name;
    const CToken& token = Peek();
    // Quoted and bare names are treated alike, and upper case makes them compare without regard to
    // case. A dialog's MENU statement uses this method too, so its name matches the one the menu
    // was filed under.
    if (token.kind == TokenKind::String || token.kind == TokenKind::Identifier) {
        // A name no macro defines is a string name, as the resource compiler takes it.
        name.isNumber = false;
        name.name = Upper(Next().text);
        if (name.name.empty())
            throw CCompileError(token, "a resource name cannot be empty");
        return name;
    }
    name.id = Number16("resource id");
    return name;
}

// Unlike ResourceName, this keeps the case of the text, joins neighbouring strings and takes no
// bare word as a name.
ScriptName CParser::TextOrId(const char* what)
{
    ScriptName text;
    if (Peek().kind == TokenKind::String) {
        text.isNumber = false;
        text.name = String(what);
    } else {
        text.id = Number16(what);
    }
    return text;
}

void CParser::SkipLoadOptions()
{
    // Starts again at the top of the table after each hit, so the options may come in any order
    // and may repeat; a full pass without a hit ends the loop.
    for (bool found = true; found;) {
        found = false;
        for (const char* option : kLoadOptions) {
            if (AcceptKeyword(option)) {
                found = true;
                break;
            }
        }
    }
}

void CParser::SkipLanguage()
{
    // LANGUAGE's names come from headers we do not have; only the shape is checked.
    const CToken& at = Peek();
    while (!Peek().IsPunct(",")) {
        if (Peek().kind == TokenKind::End)
            throw CCompileError(at, "LANGUAGE needs a language and a sublanguage");
        Next();
    }
    // Steps over the comma the loop stopped at. Exactly one token after it is then taken as the
    // sublanguage.
    Next();
    if (Peek().kind == TokenKind::End)
        throw CCompileError(at, "LANGUAGE needs a sublanguage");
    Next();
}

// Skips the statements allowed between a resource's type and its BEGIN, in any order and number.
// Dialogs do not use it, since their loop handles these words among its own statements.
void CParser::SkipOptionalStatements()
{
    for (;;) {
        if (AcceptKeyword("LANGUAGE")) {
            SkipLanguage();
        } else if (AcceptKeyword("CHARACTERISTICS") || AcceptKeyword("VERSION")) {
            Number("a number");
        } else {
            return;
        }
    }
}

// Passes over a resource whose content is not kept. The at token is the type word, used to name
// the resource if no BEGIN follows.
void CParser::SkipBlock(const CToken& at)
{
    while (!AtBegin()) {
        if (Peek().kind == TokenKind::End)
            throw CCompileError(at, at.text + " without BEGIN");
        Next();
    }
    const CToken& begin = Next();
    // Counts nested blocks, so that an inner END does not end the skip. BEGIN BEGIN END END runs
    // through depths 1, 2, 1 and 0, and the position ends up behind the last END.
    int depth = 1;
    while (depth > 0) {
        if (Peek().kind == TokenKind::End)
            throw CCompileError(Peek(), "the file ends inside the block begun on line " +
                                            std::to_string(begin.line) + ": END missing");
        if (AtBegin())
            ++depth;
        else if (AtKeyword("END") || Peek().IsPunct("}"))
            --depth;
        Next();
    }
}

Script CParser::Parse()
{
    while (Peek().kind != TokenKind::End) {
        const CToken& at = Peek();
        // These statements have no name in front, so they must be tested before ResourceName would
        // take the word as one. A resource with such a name has to be written in quotes.
        if (AcceptKeyword("STRINGTABLE")) {
            StringTable(at);
            continue;
        }
        if (AcceptKeyword("LANGUAGE")) {
            SkipLanguage();
            continue;
        }
        if (AtKeyword("VERSION") || AtKeyword("CHARACTERISTICS")) {
            Next();
            Number("a number");
            continue;
        }
        ScriptResource resource;
        resource.name = ResourceName();
        // At the end of the file this returns the End token, which the kind test below turns into
        // an error.
        const CToken& typeToken = Next();
        if (typeToken.kind != TokenKind::Identifier)
            throw CCompileError(typeToken, "expected a resource type after " + NameText(resource.name) +
                                               ", found " + Describe(typeToken));
        std::string type = Upper(typeToken.text);
        // MENU and MENUEX share a type, as do DIALOG and DIALOGEX, so the plain and the extended
        // form of one name count as duplicates.
        if (type == "MENU" || type == "MENUEX") {
            resource.type = RT_MENU_ID;
            resource.menu.extended = type == "MENUEX";
            SkipLoadOptions();
            SkipOptionalStatements();
            const CToken& begin = Peek();
            ExpectBegin("menu");
            MenuItems(resource.menu.items, resource.menu.extended, begin);
        } else if (type == "ACCELERATORS") {
            resource.type = RT_ACCELERATOR_ID;
            Accelerators(resource);
        } else if (type == "DIALOG" || type == "DIALOGEX") {
            resource.type = RT_DIALOG_ID;
            Dialog(resource, type == "DIALOGEX");
        } else if (type == "BITMAP") {
            resource.type = RT_BITMAP_ID;
            Picture(resource, false);
        } else if (type == "ICON") {
            resource.type = RT_GROUP_ICON_ID;
            Picture(resource, false);
        } else if (type == "CURSOR") {
            resource.type = RT_GROUP_CURSOR_ID;
            Picture(resource, true);
        } else if (type == "TOOLBAR") {
            resource.type = RT_TOOLBAR_ID;
            Toolbar(resource);
        } else if (type == "VERSIONINFO" || type == "DESIGNINFO" || type == "TEXTINCLUDE" || type == "DLGINIT" ||
                   type == "AFX_DIALOG_LAYOUT") {
            SkipBlock(typeToken);
            // Leaves before AddResource, so skipped resources are neither stored nor checked for
            // duplicates.
            continue;
        } else {
            throw CCompileError(typeToken, "unknown resource type '" + typeToken.text + "'");
        }
        AddResource(resource, at);
    }
    return m_script;
}

// Checks type and name together: a BITMAP and an ICON may share an id, but two BITMAPs may not.
// The at token is the resource's name, and its line is what a later duplicate reports.
void CParser::AddResource(const ScriptResource& resource, const CToken& at)
{
    std::string key = NameKey(resource.type, resource.name);
    auto earlier = m_resourceLines.find(key);
    if (earlier != m_resourceLines.end())
        throw CCompileError(at, "resource " + NameText(resource.name) + " of this type is already defined on line " +
                                    std::to_string(earlier->second));
    m_resourceLines[key] = at.line;
    m_script.resources.push_back(resource);
}

void CParser::StringTable(const CToken& at)
{
    SkipLoadOptions();
    SkipOptionalStatements();
    ExpectBegin("STRINGTABLE");
    while (InBlock(at, "STRINGTABLE")) {
        const CToken& idToken = Peek();
        ScriptString entry;
        entry.id = Number16("string id");
        // The comma between id and text is optional.
        AcceptComma();
        entry.text = String("the string");
        // m_stringLines is a member, so an id must be unique over all the STRINGTABLEs of the
        // parse, not just within its own block.
        auto earlier = m_stringLines.find(entry.id);
        if (earlier != m_stringLines.end())
            throw CCompileError(idToken, "string id " + std::to_string(entry.id) + " is already defined on line " +
                                             std::to_string(earlier->second));
        m_stringLines[entry.id] = idToken.line;
        m_script.strings.push_back(entry);
    }
}

// Adds flags to those already set, so the caller sets MF_POPUP first.
void CParser::MenuOptions(uint32_t& flags)
{
    for (;;) {
        // The comma is only looked past here, and is consumed together with a known option. If an
        // unknown word follows, both stay in place and the caller reports them.
        size_t ahead = Peek().IsPunct(",") ? 1 : 0;
        const MenuOption* found = nullptr;
        for (const MenuOption& option : kMenuOptions) {
            if (AtKeyword(option.keyword, ahead))
                found = &option;
        }
        if (!found)
            return;
        if (ahead)
            Next();
        Next();
        flags |= found->flag;
    }
}

// Only popups have a help id; for a plain item the fourth value stays 0.
void CParser::MenuExParameters(ScriptMenuItem& item, bool popup)
{
    // MENUEX: [, id [, type [, state [, helpId]]]], any of them left empty.
    uint32_t values[4] = {0, 0, 0, 0};
    int count = popup ? 4 : 3;
    for (int i = 0; i < count && Peek().IsPunct(","); ++i) {
        Next();
        // An empty place keeps its 0 and the loop goes on at the next comma: ", 100, , 3" gives id
        // 100, type 0 and state 3.
        if (CExpressionEvaluator::CanStart(Peek()) || Peek().kind == TokenKind::Identifier)
            values[i] = static_cast<uint32_t>(Number("a MENUEX value"));
    }
    item.id = values[0];
    // Type and state share one word of flags, added to the MF_POPUP the caller may have set.
    item.flags |= values[1] | values[2];
    item.helpId = values[3];
}

// Reads items up to and including the END that closes them, calling itself for popups. The
// extended flag is passed down unchanged, so a MENUEX uses its own syntax at every depth.
void CParser::MenuItems(std::vector<ScriptMenuItem>& items, bool extended, const CToken& begin)
{
    while (InBlock(begin, "menu")) {
        const CToken& at = Peek();
        ScriptMenuItem item;
        if (AcceptKeyword("MENUITEM")) {
            if (AcceptKeyword("SEPARATOR")) {
                item.flags = MF_SEPARATOR;
            } else {
                item.text = String("the item's text");
                if (extended) {
                    MenuExParameters(item, false);
                } else {
                    ExpectComma("the item's id");
                    item.id = Number16("menu item id");
                    MenuOptions(item.flags);
                }
            }
        } else if (AcceptKeyword("POPUP")) {
            item.text = String("the popup's text");
            item.flags = MF_POPUP;
            if (extended)
                MenuExParameters(item, true);
            else
                MenuOptions(item.flags);
            // Each level passes its own BEGIN, so a missing END is reported for the innermost
            // block still open.
            const CToken& popupBegin = Peek();
            ExpectBegin("popup");
            MenuItems(item.items, extended, popupBegin);
        } else {
            throw CCompileError(at, "expected MENUITEM or POPUP, found " + Describe(at));
        }
        items.push_back(item);
    }
}

void CParser::Accelerators(ScriptResource& resource)
{
    SkipLoadOptions();
    SkipOptionalStatements();
    const CToken& begin = Peek();
    ExpectBegin("ACCELERATORS");
    while (InBlock(begin, "ACCELERATORS")) {
        const CToken& at = Peek();
        ScriptAccelerator entry;
        bool caret = false;
        bool fromString = false;
        int key = 0;
        if (at.kind == TokenKind::String) {
            const std::string& text = Next().text;
            fromString = true;
            // "^C" and "^c" both give 'C' - 'A' + 1 = 3, the control character. A lone "^" has
            // size 1 and falls to the next branch as an ordinary key.
            if (text.size() == 2 && text[0] == '^') {
                if (!std::isalpha(static_cast<unsigned char>(text[1])))
                    throw CCompileError(at, "\"^\" keys need a letter: \"" + text + "\"");
                caret = true;
                key = std::toupper(static_cast<unsigned char>(text[1])) - 'A' + 1;
            } else if (text.size() == 1) {
                // The cast keeps characters above 0x7F positive: byte 0xE9 gives 233.
                key = static_cast<unsigned char>(text[0]);
            } else {
                throw CCompileError(at, "an accelerator key is one character or \"^\" and a letter, not \"" +
                                            text + "\"");
            }
        } else {
            key = Number16("accelerator key");
        }
        ExpectComma("the command id");
        entry.command = Number16("command id");
        bool virtKey = false;
        bool ascii = false;
        for (;;) {
            // Works as in MenuOptions: the comma is consumed only when a known option follows it.
            size_t ahead = Peek().IsPunct(",") ? 1 : 0;
            const char* found = nullptr;
            for (const char* option : kAcceleratorOptions) {
                if (AtKeyword(option, ahead))
                    found = option;
            }
            if (!found)
                break;
            if (ahead)
                Next();
            Next();
            std::string option = found;
            if (option == "VIRTKEY") virtKey = true;
            else if (option == "ASCII") ascii = true;
            else if (option == "NOINVERT") entry.flags |= FNOINVERT;
            else if (option == "ALT") entry.flags |= FALT;
            else if (option == "SHIFT") entry.flags |= FSHIFT;
            else entry.flags |= FCONTROL;
        }
        // The combinations are checked after the loop because the options may come in any order.
        if (virtKey && ascii)
            throw CCompileError(at, "an accelerator is VIRTKEY or ASCII, not both");
        if (virtKey && caret)
            throw CCompileError(at, "a \"^\" key is a control character: it cannot be VIRTKEY");
        // Virtual key codes of letters equal their upper-case characters. "a" would give 97, which
        // as a virtual key is the 1 of the number pad. Keys given as numbers are not held to this.
        if (virtKey && fromString && std::islower(key))
            throw CCompileError(at, "a VIRTKEY key given as a character must be upper case");
        // ALT and NOINVERT are the flags that do not require VIRTKEY.
        if (!virtKey && (entry.flags & (FSHIFT | FCONTROL)))
            throw CCompileError(at, "SHIFT and CONTROL need VIRTKEY");
        if (virtKey)
            entry.flags |= FVIRTKEY;
        entry.key = static_cast<uint16_t>(key);
        resource.accelerators.push_back(entry);
    }
}

void CParser::Dialog(ScriptResource& resource, bool extended)
{
    ScriptDialog& dialog = resource.dialog;
    dialog.extended = extended;
    SkipLoadOptions();
    dialog.x = Int("x");
    ExpectComma("y");
    dialog.y = Int("y");
    ExpectComma("the width");
    dialog.cx = Int("the width");
    ExpectComma("the height");
    dialog.cy = Int("the height");
    // The comma belongs to the help id only in DIALOGEX. In a plain DIALOG it is left in place and
    // fails as an unknown statement.
    if (extended && AcceptComma())
        dialog.helpId = static_cast<uint32_t>(Number("help id"));

    bool styleGiven = false;
    bool hasCaption = false;
    bool hasFont = false;
    for (;;) {
        const CToken& at = Peek();
        if (AcceptKeyword("STYLE")) {
            // Style is used so that NOT is accepted. Only the set bits are kept, as an explicit
            // style has no defaults for NOT to clear.
            CExpressionEvaluator::Value style = Style("a style");
            dialog.style = static_cast<uint32_t>(style.value);
            styleGiven = true;
        } else if (AcceptKeyword("EXSTYLE")) {
            dialog.exStyle = static_cast<uint32_t>(Number("an extended style"));
        } else if (AcceptKeyword("CAPTION")) {
            dialog.caption = String("the caption");
            hasCaption = true;
        } else if (AcceptKeyword("FONT")) {
            dialog.pointSize = Int("the point size");
            ExpectComma("the typeface");
            dialog.faceName = String("the typeface");
            if (AcceptComma()) {
                dialog.weight = Int("the weight");
                if (AcceptComma()) {
                    dialog.italic = Number("italic") != 0;
                    if (AcceptComma())
                        dialog.charSet = static_cast<uint8_t>(Number("the character set"));
                }
            }
            // Zeros pass, so a plain DIALOG may write FONT 8, "Arial", 0, 0 but not a weight of
            // 700.
            if (!extended && (dialog.weight || dialog.italic || dialog.charSet))
                throw CCompileError(at, "FONT weight, italic and character set need DIALOGEX");
            hasFont = true;
        } else if (AcceptKeyword("MENU")) {
            dialog.hasMenu = true;
            dialog.menu = ResourceName();
        } else if (AcceptKeyword("CLASS")) {
            // ResourceName would not do here: it turns names into upper case and takes bare words.
            dialog.hasClass = true;
            if (Peek().kind == TokenKind::String) {
                dialog.className.isNumber = false;
                dialog.className.name = String("the class");
            } else {
                dialog.className.id = Number16("the class");
            }
        } else if (AcceptKeyword("LANGUAGE")) {
            SkipLanguage();
        } else if (AcceptKeyword("CHARACTERISTICS") || AcceptKeyword("VERSION")) {
            Number("a number");
        } else if (AtBegin()) {
            break;
        } else {
            throw CCompileError(at, "expected a dialog statement or BEGIN, found " + Describe(at));
        }
    }
    // Decided after the loop, because STYLE, CAPTION and FONT may come in any order. Without
    // STYLE, a dialog with a caption gets 0x80880000 | 0x00C00000 = 0x80C80000, and a FONT makes
    // that 0x80C80040. WS_CAPTION is not added to an explicit STYLE, but DS_SETFONT is.
    if (!styleGiven)
        dialog.style = kDialogDefault | (hasCaption ? WS_CAPTION : 0);
    if (hasFont)
        dialog.style |= DS_SETFONT;

    // The loop above ends only at a BEGIN, so the token needs no check.
    const CToken& begin = Next();
    while (InBlock(begin, "dialog"))
        Control(dialog);
}

// Reads one control. CONTROL is written text, id, class, style, x, y, width, height; the other
// statements take their class from the table and put an optional style after the size. Both may
// end with an extended style and, in DIALOGEX, a help id.
void CParser::Control(ScriptDialog& dialog)
{
    const CToken& at = Peek();
    const ControlKind* kind = nullptr;
    if (at.kind == TokenKind::Identifier) {
        for (const ControlKind& candidate : kControlKinds) {
            if (strcasecmp(at.text.c_str(), candidate.keyword) == 0)
                kind = &candidate;
        }
    }
    if (!kind)
        throw CCompileError(at, "expected a control statement, found " + Describe(at));
    Next();
    bool generic = kind->className == nullptr;
    bool icon = std::string(kind->keyword) == "ICON";

    ScriptControl control;
    // EDITTEXT and the other statements without a text end up with an empty string here, not with
    // a resource id.
    control.text.isNumber = false;
    if (kind->hasText) {
        control.text = TextOrId("the control's text");
        ExpectComma("the control's id");
    }
    // Int and not Number16, so an id of -1 stays -1.
    control.id = Int("the control's id");
    // Not written to when the statement gives no style, so a fresh Value has to set and clear no
    // bits.
    CExpressionEvaluator::Value style;
    uint32_t base = kControlBase | kind->style;
    if (generic) {
        ExpectComma("the class");
        const CToken& classToken = Peek();
        // A quoted class is taken as written and not looked up, which lets a dialog use window
        // classes outside kClasses.
        if (classToken.kind == TokenKind::String) {
            control.className = String("the class");
        } else {
            for (const PredefinedClass& c : kClasses) {
                if (classToken.kind == TokenKind::Identifier && strcasecmp(classToken.text.c_str(), c.keyword) == 0) {
                    control.className = c.name;
                    Next();
                }
            }
            // An empty class name means that no keyword matched, so the token is read as a number
            // and looked up by atom.
            if (control.className.empty()) {
                int64_t atom = Number("the class");
                for (const PredefinedClass& c : kClasses) {
                    if (c.atom == atom)
                        control.className = c.name;
                }
                if (control.className.empty())
                    throw CCompileError(classToken, "unknown control class " + std::to_string(atom));
            }
        }
        ExpectComma("the style");
        style = Style("the style");
    } else {
        control.className = kind->className;
    }
    ExpectComma("x");
    control.x = Int("x");
    ExpectComma("y");
    control.y = Int("y");
    // Turned off only for an ICON without a size, since the operands after the size cannot follow
    // then.
    bool more = true;
    if (icon) {
        // ICON's size is optional: the icon gives it.
        if (AcceptComma()) {
            control.cx = Int("the width");
            ExpectComma("the height");
            control.cy = Int("the height");
        } else {
            more = false;
        }
    } else {
        ExpectComma("the width");
        control.cx = Int("the width");
        ExpectComma("the height");
        control.cy = Int("the height");
    }
    // CONTROL has already given its style before the position, so its next operand is the extended
    // style.
    if (more && !generic && AcceptComma())
        style = Style("the style");
    if (more && AcceptComma()) {
        control.exStyle = static_cast<uint32_t>(Number("the extended style"));
        if (AcceptComma()) {
            if (!dialog.extended)
                throw CCompileError(Peek(), "a control's help id needs DIALOGEX");
            control.helpId = static_cast<uint32_t>(Number("the help id"));
        }
    }
    // Caught here for a clear message; otherwise the next call would report BEGIN as an unknown
    // control statement.
    if (AtBegin())
        throw CCompileError(Peek(), "control data blocks are not supported");
    // NOT acts on the defaults before the script's own bits are added. LTEXT starts at 0x50020000;
    // with NOT WS_GROUP it becomes 0x50000000. Without the mask, no default could be switched off.
    control.style = (base & ~style.cleared) | static_cast<uint32_t>(style.value);
    dialog.controls.push_back(control);
}

void CParser::Picture(ScriptResource& resource, bool cursor)
{
    SkipLoadOptions();
    if (Peek().kind != TokenKind::String)
        throw CCompileError(Peek(), "expected the picture's file name in quotes, found " + Describe(Peek()));
    const CToken& fileToken = Next();
    ScriptPicture& picture = resource.picture;
    // Locate gets the file the name was written in along with the name; an empty path means
    // nothing was found.
    picture.path = m_files.Locate(fileToken.text, *fileToken.file);
    if (picture.path.empty())
        throw CCompileError(fileToken, "cannot find picture file '" + fileToken.text + "'");
    std::ifstream in(picture.path, std::ios::binary);
    if (!in)
        throw CCompileError(fileToken, "cannot read picture file '" + picture.path + "'");
    // Reads the file byte by byte through the stream buffer, which skips no white space, and keeps
    // it unchanged in the resource.
    picture.bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    // Must come before the hot spot check, which uses the width and height set here.
    if (!ReadPngSize(picture.bytes, picture.width, picture.height))
        throw CCompileError(fileToken, "'" + fileToken.text + "' is not a PNG picture");
    // Lists a path once even if several resources use the picture, and only after it has been read
    // as a PNG.
    if (std::find(m_pictures.begin(), m_pictures.end(), picture.path) == m_pictures.end())
        m_pictures.push_back(picture.path);
    if (cursor && AcceptKeyword("HOTSPOT")) {
        const CToken& hotToken = Peek();
        picture.hotX = Int("the hot spot's x");
        AcceptComma();
        picture.hotY = Int("the hot spot's y");
        // The hot spot must be a pixel of the picture: for a 32x32 cursor, 31,31 is accepted and
        // 32,0 is not.
        if (picture.hotX < 0 || picture.hotY < 0 || picture.hotX >= picture.width || picture.hotY >= picture.height)
            throw CCompileError(hotToken, "the hot spot " + std::to_string(picture.hotX) + "," +
                                              std::to_string(picture.hotY) + " lies outside the " +
                                              std::to_string(picture.width) + "x" + std::to_string(picture.height) +
                                              " cursor");
    } else if (!cursor && AtKeyword("HOTSPOT")) {
        throw CCompileError(Peek(), "only a CURSOR has a HOTSPOT");
    }
}

void CParser::Toolbar(ScriptResource& resource)
{
    SkipLoadOptions();
    resource.toolbar.width = Int("the button width");
    ExpectComma("the button height");
    resource.toolbar.height = Int("the button height");
    SkipOptionalStatements();
    const CToken& begin = Peek();
    ExpectBegin("TOOLBAR");
    while (InBlock(begin, "TOOLBAR")) {
        if (AcceptKeyword("SEPARATOR")) {
            // A separator is stored as id 0 in its place among the buttons, so the list keeps the
            // order of the toolbar.
            resource.toolbar.ids.push_back(0);
        } else if (AcceptKeyword("BUTTON")) {
            resource.toolbar.ids.push_back(Number16("the button's command id"));
        } else {
            throw CCompileError(Peek(), "expected BUTTON or SEPARATOR, found " + Describe(Peek()));
        }
    }
}
