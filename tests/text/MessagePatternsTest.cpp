/*
 * Checks that Format fills the message patterns with integers and texts in the order given.
 */
#include <gtest/gtest.h>

#include <string>

#include "text/MessagePatterns.h"

namespace vald {
namespace {

TEST(MessagePatterns, FormatsIntegersAndTexts) {
  EXPECT_EQ(Format(kPatternSpell, 1, std::string("use"), std::string("Fire Bolt"), std::string("Hit"), 2,
                   std::string("MP"), 23, std::string("HP"), 37),
            "1 use Fire Bolt Hit 2, MP-23 HP-37");
  EXPECT_EQ(Format(kPatternWinner, std::string("Winer Is"), 1), "Winer Is -= 1 =- ");
  // The pattern's own minus stays in front of a negative number, so -5 shows as "HP--5".
  EXPECT_EQ(Format(kPatternHit, 2, std::string("Hit"), 1, std::string("HP"), -5), "2 Hit 1, HP--5");
}

}  // namespace
}  // namespace vald
