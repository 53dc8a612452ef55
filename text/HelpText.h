// The language prompt and the help message, as byte strings (Chinese in Big5).
#pragma once

#include <string>

#include "Language.h"

namespace vald {

extern const char kLanguagePromptText[];
extern const char kLanguagePromptCaption[];

// The ten help lines joined by CR LF, with no break after the last.
std::string HelpText(Language language);
std::string HelpCaption(Language language);

}  // namespace vald
