// A challenge: a link that opens the game with a friend's champion standing for
// side One, or the code alone for a command line.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vald {

// base: the page's address, without a fragment.
std::string ChallengeLink(std::string_view base, std::string_view championCode);

// The champion code a challenge's text carries: the text itself when it holds no
// "challenge=", else what follows that up to the next '&', '#' or space. Not yet
// read as a code; nothing when the text is empty there.
std::optional<std::string> ChallengeCodeIn(std::string_view text);

}  // namespace vald
