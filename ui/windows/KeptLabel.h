// How the windows name a kept champion in their lists: its level, class and
// when it won, at the platform's local time.
#pragma once

#include <QString>

#include "frontend/Session.h"

namespace vald {

// index: the kept champion's place, newest first; champion: as Session::KeptChampion reads it.
QString KeptLabel(const Session& session, size_t index, const Champion& champion);

}  // namespace vald
