// The layout table as the page receives it: one place per element name, each
// inside the client area of its window.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "frontend/Layout.h"

namespace vald::layout {
namespace {

std::map<std::string, Place> PlacesByName() {
  std::map<std::string, Place> places;
  ForEachPlace([&](const std::string& name, const Place& place) {
    EXPECT_TRUE(places.emplace(name, place).second) << name << " is placed twice";
  });
  return places;
}

TEST(Layout, NamesEveryElementOnceWithTheWindowsPlaces) {
  const std::map<std::string, Place> places = PlacesByName();
  // The fixed controls, two fighters, 20 captions, 20 values, 16 bars, the
  // dialog's client, labels and buttons, and 20 digit boxes.
  EXPECT_EQ(places.size(), 7u + 2 + 20 + 20 + 16 + 5 + 20);
  struct Case {
    const char* name;
    Place place;
  };
  const Case cases[] = {
      {"start", {104, 214, 49, 17}},   {"speed", {42, 216, 39, 12}},   {"status", {160, 216, 0, 12}},
      {"fighter-1", {256, 32, 48, 48}}, {"value-1-9", {268, 198, 0, 12}}, {"caption-0-2", {8, 114, 0, 12}},
      {"bar-1-2", {266, 114, 0, 12}},   {"random", {96, 24, 43, 17}},  {"digit-1-9", {78, 109, 6, 12}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_EQ(places.count(c.name), 1u);
    const Place& got = places.at(c.name);
    EXPECT_EQ(got.left, c.place.left);
    EXPECT_EQ(got.top, c.place.top);
    EXPECT_EQ(got.width, c.place.width);
    EXPECT_EQ(got.height, c.place.height);
  }
  EXPECT_EQ(places.count("bar-0-1"), 0u) << "the Level row has no bar";
}

TEST(Layout, EveryPlaceLiesInsideItsWindow) {
  for (const auto& [name, place] : PlacesByName()) {
    const bool inDialog = name.starts_with("digit") || name.starts_with("side") || name == "ok" || name == "random";
    const Place& client = inDialog ? kDialogClient : kMainClient;
    SCOPED_TRACE(name);
    EXPECT_GE(place.left, 0);
    EXPECT_GE(place.top, 0);
    EXPECT_LE(place.left + place.width, client.width);
    EXPECT_LE(place.top + place.height, client.height);
  }
}

}  // namespace
}  // namespace vald::layout
