/*
 * Builds the text of a C++ source in m_out, writing each definition ahead of the text that refers
 * to it, because C++ needs a name declared before its use. Generate lays down the fixed frame and
 * the string table and calls Resource for each script resource. Resource appends that resource's
 * arrays and record to m_out, but gathers its table line in a separate string that Generate writes
 * out once all the records stand. The small helpers at the top turn single values into C++ source
 * text.
 */
#include "tools/rc/CodeGenerator.h"

#include <algorithm>
#include <cstdio>

#include "platform/res/Resources.h"

namespace {

// A C++ string literal of the bytes; escapes are three-digit octal so no digit can run on.
std::string Quote(const std::string& bytes, size_t wrap = 0)
{
    // The literal's closing zero byte is not part of the data, so callers that need a length write
    // the byte count beside it.
    std::string out = "\"";
    size_t column = 0;
    // The unsigned type matters for bytes above 0x7F: 0xE9 becomes \351, where a negative char
    // would print as a long run of octal digits and be cut off by the buffer.
    for (unsigned char c : bytes) {
        // Closing and reopening the quotes relies on C++ joining adjacent literals. The test comes
        // before a byte is added, so with wrap 96 a line at column 95 can still take a four-column
        // escape and end at 99. A wrap of 0 keeps everything on one line.
        if (wrap && column >= wrap) {
            out += "\"\n    \"";
            column = 0;
        }
        // A question mark is escaped too, so that two of them in the data cannot begin a trigraph.
        if (c >= 0x20 && c < 0x7F && c != '"' && c != '\\' && c != '?') {
            out += static_cast<char>(c);
            ++column;
        } else {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\%03o", c);
            out += escape;
            column += 4;
        }
    }
    return out + "\"";
}

std::string Hex(uint32_t value)
{
    // The text takes 11 characters and a zero: 16 gives 0x00000010u. The u suffix keeps the
    // constant unsigned, as style bits such as 0x80000000 need.
    char text[16];
    std::snprintf(text, sizeof text, "0x%08Xu", value);
    return text;
}

std::string Name(const ScriptName& name)
{
    // A null text pointer marks the numeric form: number 101 gives {nullptr, 101}, while a name
    // gives its quoted text and 0.
    if (name.isNumber)
        return "{nullptr, " + std::to_string(name.id) + "}";
    return "{" + Quote(name.name) + ", 0}";
}

std::string ArrayOrNull(const std::string& array, size_t count)
{
    // C++ has no zero-length arrays, so callers leave out the definition of an empty one, and the
    // reference must then be nullptr instead of a name that was never defined.
    return count ? array : std::string("nullptr");
}

std::string Picture(const ScriptPicture& picture, const std::string& bytesName)
{
    // The size comes from the picture itself and not from sizeof the array, which would count the
    // literal's closing zero as well.
    return "{" + bytesName + ", " + std::to_string(picture.bytes.size()) + ", " + std::to_string(picture.width) +
           ", " + std::to_string(picture.height) + "}";
}

}  // namespace

// The script is held by reference and must outlive the generator; the script name is copied.
CCodeGenerator::CCodeGenerator(const Script& script, const std::string& scriptName)
    : m_script(script), m_scriptName(scriptName)
{
}

// Writes one menu level and, by recursion, the levels beneath it, and returns the array's name for
// the caller to refer to.
std::string CCodeGenerator::MenuItems(const std::vector<ScriptMenuItem>& items, const std::string& name)
{
    // Submenus are written in full before this level's opening line; otherwise their definitions
    // would land in the middle of this array. The item's position extends the name, so the popup
    // at position 1 of k3Items becomes k3Items_1, and one at position 0 inside that becomes
    // k3Items_1_0.
    std::vector<std::string> children(items.size());
    for (size_t i = 0; i < items.size(); ++i) {
        if (!items[i].items.empty())
            children[i] = MenuItems(items[i].items, name + "_" + std::to_string(i));
    }
    m_out += "const MENUITEMRESOURCE " + name + "[] = {\n";
    for (size_t i = 0; i < items.size(); ++i) {
        const ScriptMenuItem& item = items[i];
        m_out += "    {" + Quote(item.text) + ", " + std::to_string(item.id) + ", " + Hex(item.flags) + ", " +
                 std::to_string(item.helpId) + ", " + ArrayOrNull(children[i], item.items.size()) + ", " +
                 std::to_string(item.items.size()) + "},\n";
    }
    m_out += "};\n";
    return name;
}

// The index is the resource's position in the script. It prefixes each name defined here, which
// keeps resources of the same type apart.
void CCodeGenerator::Resource(const ScriptResource& resource, int index, std::string& entries)
{
    std::string base = "k" + std::to_string(index);
    std::string record = base + "Resource";
    m_out += "\n";
    switch (resource.type) {
    case RT_MENU_ID: {
        const ScriptMenu& menu = resource.menu;
        // MenuItems must run before the record's own text is appended, since it writes to m_out
        // itself.
        std::string items = menu.items.empty() ? std::string() : MenuItems(menu.items, base + "Items");
        m_out += "const MENURESOURCE " + record + " = {" + (menu.extended ? "TRUE" : "FALSE") + ", " +
                 ArrayOrNull(items, menu.items.size()) + ", " + std::to_string(menu.items.size()) + "};\n";
        break;
    }
    case RT_ACCELERATOR_ID: {
        const std::vector<ScriptAccelerator>& table = resource.accelerators;
        if (!table.empty()) {
            m_out += "const ACCEL " + base + "Entries[] = {\n";
            for (const ScriptAccelerator& a : table)
                m_out += "    {" + std::to_string(a.flags) + ", " + std::to_string(a.key) + ", " +
                         std::to_string(a.command) + "},\n";
            m_out += "};\n";
        }
        m_out += "const ACCELTABLERESOURCE " + record + " = {" + ArrayOrNull(base + "Entries", table.size()) + ", " +
                 std::to_string(table.size()) + "};\n";
        break;
    }
    case RT_DIALOG_ID: {
        const ScriptDialog& d = resource.dialog;
        if (!d.controls.empty()) {
            m_out += "const DLGITEMRESOURCE " + base + "Items[] = {\n";
            for (const ScriptControl& c : d.controls)
                m_out += "    {" + Quote(c.className) + ", " + Name(c.text) + ", " + std::to_string(c.id) + ", " +
                         Hex(c.style) + ", " + Hex(c.exStyle) + ", " + std::to_string(c.x) + ", " +
                         std::to_string(c.y) + ", " + std::to_string(c.cx) + ", " + std::to_string(c.cy) + ", " +
                         std::to_string(c.helpId) + "},\n";
            m_out += "};\n";
        }
        // Stands in for the menu and the class when the script gave the dialog none.
        ScriptName none;
        m_out += "const DLGRESOURCE " + record + " = {" + (d.extended ? "TRUE" : "FALSE") + ", " + Hex(d.style) +
                 ", " + Hex(d.exStyle) + ", " + std::to_string(d.helpId) + ", " + std::to_string(d.x) + ", " +
                 std::to_string(d.y) + ", " + std::to_string(d.cx) + ", " + std::to_string(d.cy) + ",\n    " +
                 Quote(d.caption) + ", " + std::to_string(d.pointSize) + ", " + Quote(d.faceName) + ", " +
                 std::to_string(d.weight) + ", " + (d.italic ? "TRUE" : "FALSE") + ", " +
                 std::to_string(d.charSet) + ",\n    " + Name(d.hasMenu ? d.menu : none) + ", " +
                 Name(d.hasClass ? d.className : none) + ", " + ArrayOrNull(base + "Items", d.controls.size()) +
                 ", " + std::to_string(d.controls.size()) + "};\n";
        break;
    }
    case RT_BITMAP_ID:
    case RT_GROUP_ICON_ID:
    case RT_GROUP_CURSOR_ID: {
        const ScriptPicture& picture = resource.picture;
        // A file named twice, as a cursor and a bitmap say, is embedded once.
        std::string& bytesName = m_pictureArrays[picture.path];
        // Looking up a new path inserts an empty name, which is the sign that the bytes are not
        // written yet. If resources 4 and 7 use the same path, resource 4 writes k4Png and
        // k7Resource refers to it. The key is the path as spelled, so two spellings of one file
        // give two arrays.
        if (bytesName.empty()) {
            bytesName = base + "Png";
            std::string bytes(picture.bytes.begin(), picture.bytes.end());
            // When the path has no slash, rfind returns npos, and adding 1 wraps to 0, so the
            // whole path is used.
            m_out += "// " + picture.path.substr(picture.path.rfind('/') + 1) + "\n";
            m_out += "const unsigned char " + bytesName + "[] =\n    " + Quote(bytes, 96) + ";\n";
        }
        // A cursor nests the picture's fields in inner braces and adds the hot spot after them;
        // bitmaps and icons share the plain picture record.
        if (resource.type == RT_GROUP_CURSOR_ID)
            m_out += "const CURSORRESOURCE " + record + " = {" + Picture(picture, bytesName) + ", {" +
                     std::to_string(picture.hotX) + ", " + std::to_string(picture.hotY) + "}};\n";
        else
            m_out += "const PICTURERESOURCE " + record + " = " + Picture(picture, bytesName) + ";\n";
        break;
    }
    case RT_TOOLBAR_ID: {
        const ScriptToolbar& toolbar = resource.toolbar;
        if (!toolbar.ids.empty()) {
            m_out += "const UINT " + base + "Ids[] = {";
            for (size_t i = 0; i < toolbar.ids.size(); ++i)
                m_out += (i ? ", " : "") + std::to_string(toolbar.ids[i]);
            m_out += "};\n";
        }
        m_out += "const TOOLBARRESOURCE " + record + " = {" + std::to_string(toolbar.width) + ", " +
                 std::to_string(toolbar.height) + ", " + ArrayOrNull(base + "Ids", toolbar.ids.size()) + ", " +
                 std::to_string(toolbar.ids.size()) + "};\n";
        break;
    }
    default:
        return;
    }
    // The records differ in type from one kind of resource to another, so the type number written
    // beside the address tells which one it points to.
    entries += "    {" + std::to_string(resource.type) + ", " + Name(resource.name) + ", &" + record + "},\n";
}

// Call this once per generator: m_out starts afresh here, but m_pictureArrays keeps its names, and
// those refer to arrays written into the earlier text.
std::string CCodeGenerator::Generate()
{
    m_out = "// Generated by quillomark-rc from " + m_scriptName + ": edit the script, not this file.\n";
    m_out += "#include \"platform/res/ResourceRecords.h\"\n";
    m_out += "#include \"platform/res/ResourceRegistration.h\"\n\n";
    // The unnamed namespace gives the fixed names, such as kModule and kEntries, internal linkage,
    // so several generated sources can be linked into one program.
    m_out += "namespace {\n";

    // The script is const, so a copy is sorted by id. The stable sort keeps strings with equal ids
    // in script order.
    std::vector<ScriptString> strings = m_script.strings;
    std::stable_sort(strings.begin(), strings.end(),
                     [](const ScriptString& a, const ScriptString& b) { return a.id < b.id; });
    if (!strings.empty()) {
        m_out += "\nconst STRINGRESOURCE kStrings[] = {\n";
        // The length counts the bytes of the text, not the characters of the escaped literal: a
        // line feed is written as \012 and counts as 1.
        for (const ScriptString& s : strings)
            m_out += "    {" + std::to_string(s.id) + ", " + Quote(s.text) + ", " + std::to_string(s.text.size()) +
                     "},\n";
        m_out += "};\n";
    }

    std::string entries;
    for (size_t i = 0; i < m_script.resources.size(); ++i)
        Resource(m_script.resources[i], static_cast<int>(i), entries);
    if (!entries.empty())
        m_out += "\nconst RESOURCEENTRY kEntries[] = {\n" + entries + "};\n";

    m_out += "\nconst RESOURCEMODULE kModule = {" + Quote(m_scriptName) + ", " +
             ArrayOrNull("kEntries", m_script.resources.size()) + ", " + std::to_string(m_script.resources.size()) +
             ", " + ArrayOrNull("kStrings", strings.size()) + ", " + std::to_string(strings.size()) + "};\n";
    // The registration comes last because it takes the address of kModule, which in turn refers to
    // the tables above it.
    m_out += "const CResourceRegistration kRegistration(&kModule);\n\n";
    m_out += "}  // namespace\n";
    return m_out;
}
