// The PDF export settings of the run; the record lives below the application so that the
// writers can read it.
#pragma once

#include "export/PdfExportSettings.h"
