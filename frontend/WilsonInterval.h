// A share of wins with its 95% Wilson score interval: unlike the share plus and
// minus twice its standard error, it stays within 0 and 1 and is still of use
// when one side wins all or none of the battles. In double, for showing only;
// the tally it is made from is integers.
#pragma once

#include <cstdint>

namespace vald {

struct ShareOfWins {
  double share = 0;
  double low = 0;
  double high = 1;
};

// battles at least 1.
ShareOfWins WilsonInterval(uint64_t wins, uint64_t battles);

}  // namespace vald
