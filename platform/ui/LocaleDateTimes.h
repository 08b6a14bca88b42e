// The moment now as the user's locale writes it: its date in each of the locale's short date
// formats or each of its long ones, or its time in each of its time formats.
#pragma once

#include <vector>

#include "platform/mfc/String.h"

namespace LocaleDateTimes {

enum Kind { kShortDates, kLongDates, kTimes };

std::vector<CString> TextsOfNow(Kind kind);

}  // namespace LocaleDateTimes
