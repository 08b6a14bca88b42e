// The test the measurement fields of the dialogs make before they read a number: a typed text
// with a letter in it is no measurement.
#pragma once

#include "platform/mfc/Afx.h"
#include "platform/mfc/String.h"

namespace MeasurementText {

// TRUE when the text holds no letter, as the application judges it (a plain A-Z test when the
// application has not registered itself).
BOOL HasNoLetter(const CString& text);

}  // namespace MeasurementText
