// One template of the New From Template dialog: a document file, its title and its preview.
#pragma once

#include <memory>

#include "model/SharedDib.h"
#include "platform/mfc/String.h"

struct TemplateRecord {
    CString path;          // the template document
    CString previewPath;   // the picture of the same name with the extension png
    CString title;         // the file name without its extension
    std::unique_ptr<CSharedDib> preview;   // empty when the picture is missing or unreadable
};
