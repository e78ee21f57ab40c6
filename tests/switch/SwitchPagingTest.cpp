// The Switch page's rules without widgets: switch numbering, the places of
// the titles, page stepping and its caption.

#include <gtest/gtest.h>

#include "model/SwitchTitles.h"
#include "switch/SwitchPaging.h"

namespace {

TEST(SwitchNumbering, AbsoluteSwitchIsPageTimesTenPlusSwitch) {
  const struct {
    std::int64_t page, sw;
    int absolute;
  } cases[] = {
      {0, 0, 0}, {0, 9, 9}, {1, 0, 10}, {1, 2, 12}, {2, 9, 29}, {5, 0, 50}, {5, 9, 59},
      // outside the six pages or the ten switches: no row at all
      {-1, 0, -1}, {6, 0, -1}, {0, -1, -1}, {0, 10, -1}, {5, 10, -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "page " << c.page << " switch " << c.sw);
    EXPECT_EQ(SwitchTitles::AbsoluteSwitch(c.page, c.sw), c.absolute);
  }
}

TEST(SwitchNumbering, TitlePlacesStayInsideTheirImages) {
  SharedState& s = Module1;
  EXPECT_EQ(SwitchTitles::SwitchTitle(s, 0), &s.DataSwitch[0][48]);
  EXPECT_EQ(SwitchTitles::SwitchTitle(s, 59), &s.DataSwitch[59][48]);
  EXPECT_EQ(SwitchTitles::SwitchTitle(s, 60), nullptr);
  EXPECT_EQ(SwitchTitles::SwitchTitle(s, -1), nullptr);
  EXPECT_EQ(SwitchTitles::PageTitle(s, 0), &s.DataPageTitle[0]);
  EXPECT_EQ(SwitchTitles::PageTitle(s, 2), &s.DataPageTitle[32]);
  EXPECT_EQ(SwitchTitles::PageTitle(s, 7), &s.DataPageTitle[112]);  // last slot ends at byte 123
  EXPECT_EQ(SwitchTitles::PageTitle(s, 8), nullptr);
  EXPECT_EQ(SwitchTitles::PageTitle(s, -1), nullptr);
}

TEST(SwitchPageStepping, HeldWithinPageOneToSix) {
  const struct {
    std::int64_t page, previous, next;
  } cases[] = {{0, 0, 1}, {1, 0, 2}, {4, 3, 5}, {5, 4, 5}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.page);
    EXPECT_EQ(SwitchPaging::PreviousPage(c.page), c.previous);
    EXPECT_EQ(SwitchPaging::NextPage(c.page), c.next);
  }
}

TEST(SwitchPageStepping, CaptionHasNoLeadingZero) {
  EXPECT_EQ(SwitchPaging::PageCaption(0), "PAGE 1");
  EXPECT_EQ(SwitchPaging::PageCaption(5), "PAGE 6");
}

}  // namespace
