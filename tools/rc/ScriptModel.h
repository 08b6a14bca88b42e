// What the parser reads out of a resource script, in the shape the code generator writes it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// A resource name: a number, or an upper-case string.
struct ScriptName {
    bool isNumber = true;
    uint16_t id = 0;
    std::string name;
};

struct ScriptString {
    uint16_t id = 0;
    std::string text;
};

struct ScriptMenuItem {
    std::string text;
    uint32_t id = 0;
    uint32_t flags = 0;     // MF_ bits, or MFT_ | MFS_ for MENUEX; MF_POPUP for popups
    uint32_t helpId = 0;
    std::vector<ScriptMenuItem> items;
};

struct ScriptMenu {
    bool extended = false;
    std::vector<ScriptMenuItem> items;
};

struct ScriptAccelerator {
    uint8_t flags = 0;
    uint16_t key = 0;
    uint16_t command = 0;
};

struct ScriptControl {
    std::string className;
    ScriptName text;        // isNumber with id 0 and an empty name is no text
    bool textIsString = true;
    int32_t id = 0;
    uint32_t style = 0;
    uint32_t exStyle = 0;
    int32_t x = 0, y = 0, cx = 0, cy = 0;
    uint32_t helpId = 0;
};

struct ScriptDialog {
    bool extended = false;
    uint32_t style = 0;
    uint32_t exStyle = 0;
    uint32_t helpId = 0;
    int32_t x = 0, y = 0, cx = 0, cy = 0;
    std::string caption;
    int32_t pointSize = 0;
    std::string faceName;
    int32_t weight = 0;
    bool italic = false;
    uint8_t charSet = 0;
    bool hasMenu = false;
    ScriptName menu;
    bool hasClass = false;
    ScriptName className;
    std::vector<ScriptControl> controls;
};

struct ScriptPicture {
    std::string path;
    std::vector<uint8_t> bytes;
    int32_t width = 0;
    int32_t height = 0;
    int32_t hotX = 0;       // cursors only
    int32_t hotY = 0;
};

struct ScriptToolbar {
    int32_t width = 0;
    int32_t height = 0;
    std::vector<uint32_t> ids;   // 0 for a separator
};

// One named resource; the member matching type holds its data.
struct ScriptResource {
    uint16_t type = 0;      // RT_ number
    ScriptName name;
    ScriptMenu menu;
    std::vector<ScriptAccelerator> accelerators;
    ScriptDialog dialog;
    ScriptPicture picture;
    ScriptToolbar toolbar;
};

struct Script {
    std::vector<ScriptString> strings;
    std::vector<ScriptResource> resources;
};
