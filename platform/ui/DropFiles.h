// Internal to platform/ui: the record behind the HDROP of WM_DROPFILES.
#pragma once

#include <QList>
#include <QPoint>
#include <QUrl>

#include <vector>

#include "platform/mfc/String.h"
#include "platform/ui/UiTypes.h"

struct HDROP__ {
    std::vector<CString> files;   // code page 1252, as the program's paths are
    POINT point;                  // client coordinates of the window dropped on
};

// NULL when none of the URLs is a local file.
HDROP CreateDropFiles(const QList<QUrl>& urls, QPoint clientPoint);
