// The language prompt and the help message, asked at every start.
#pragma once

#include "text/Language.h"

namespace vald {

// Asks in both languages (Yes: Chinese; No or a closed box: English), then shows
// the help message in the chosen one; returns when it has been dismissed.
Language ChooseLanguage();

}  // namespace vald
