// What the browser makes of a paste into a text box that holds one character.
#pragma once

#include <string>
#include <string_view>

namespace vald {

// The box's text after text (UTF-8) is pasted over its selected text, as the
// browser pastes: line breaks at the end are dropped and any other one becomes a
// space, then as much of the start is kept as fits in one UTF-16 unit: nothing of
// a character outside the Basic Multilingual Plane, which needs two.
std::string PastedIntoOneCharacterBox(std::string_view text);

}  // namespace vald
