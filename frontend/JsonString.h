// Texts as JSON strings, for the trace lines and the page's data.
#pragma once

#include <string>

namespace vald {

// TEXT (UTF-8) as a JSON string in double quotes: '"' and '\' escaped, control
// characters and '<' as \u00XX, so that the string is also safe inside an HTML
// script element.
std::string JsonString(const std::string& text);

}  // namespace vald
