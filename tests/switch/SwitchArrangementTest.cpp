// Which controls each switch type uses, their captions and the lists of the
// MAIN combo boxes 3 to 6.

#include <gtest/gtest.h>

#include "switch/SwitchArrangement.h"
#include "switch/SwitchRecord.h"

namespace {

namespace A = SwitchArrangement;
namespace R = SwitchRecord;

// Names the rows a type puts into the MAIN boxes at index 2 to 5: NONE alone in all four, the
// presets in box 2 with NONE in the rest, or the four lists of an IA switch.
enum Lists { NoneLists, PresetLists, IaLists };

struct Case {
  int type;
  const char* caption;
  bool led;                    // LED COLOR row usable
  bool option;                 // third MAIN row usable
  bool ia;                     // CHANGE, GROUP, MIDI IN usable
  Lists lists;
  // In each row of the table polarityOff is the opposite of audio. Types 2, 4 and 5 have audio,
  // and for them the slot's own destination decides whether polarity is offered.
  bool audio, polarityOff, midi;
};

TEST(SwitchArrangement, EachTypeUsesExactlyItsControls) {
  // 16 and 127 lie past the last type in the TYPE list, 15, yet a record byte can hold them, so
  // they need an arrangement too.
  const Case cases[] = {
      {0, "SWITCH.FUNC", false, false, false, NoneLists, false, true, false},
      {1, "PRESET #", true, true, false, PresetLists, false, true, true},
      {2, "SWITCH.FUNC", true, true, true, IaLists, true, false, true},
      {3, "SWITCH.FUNC", true, false, false, NoneLists, false, true, true},
      {4, "SWITCH.FUNC", true, false, false, NoneLists, true, false, true},
      {5, "SWITCH.FUNC", true, false, false, NoneLists, true, false, true},
      {6, "SWITCH.FUNC", true, false, false, NoneLists, false, true, true},
      {10, "SWITCH.FUNC", true, false, false, NoneLists, false, true, true},
      {15, "SWITCH.FUNC", true, false, false, NoneLists, false, true, true},
      {16, "SWITCH.FUNC", true, false, false, NoneLists, false, true, true},   // like TAP
      {127, "SWITCH.FUNC", true, false, false, NoneLists, false, true, true},
  };
  const QStringList none{"   NONE"};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "type " << c.type);
    // Place 13 counts over all pages, so it is the fourth switch of page 2; it shows in the IA
    // rows, where MIDI IN reads 40 + 13 = 53.
    const A::Arrangement a = A::For(c.type, 13);
    EXPECT_EQ(a.optionCaption, c.caption);
    EXPECT_EQ(a.main[1].usable, c.led);
    EXPECT_FALSE(a.main[1].rebuildList);  // the LED list never changes
    EXPECT_EQ(a.main[2].usable, c.option);
    for (int k = 3; k <= 5; ++k) EXPECT_EQ(a.main[k].usable, c.ia) << k;
    // Even a list that is just NONE has to be rebuilt, or the rows of the switch shown before
    // would stay in the box.
    for (int k = 2; k <= 5; ++k) EXPECT_TRUE(a.main[k].rebuildList) << k;
    switch (c.lists) {
      case NoneLists:
        for (int k = 2; k <= 5; ++k) EXPECT_EQ(a.main[k].rows, none) << k;
        break;
      case PresetLists:
        EXPECT_EQ(a.main[2].rows, R::PresetRows());
        for (int k = 3; k <= 5; ++k) EXPECT_EQ(a.main[k].rows, none) << k;
        break;
      case IaLists:
        EXPECT_EQ(a.main[2].rows, QStringList({"  LATCHED", " MOMENTARY"}));
        EXPECT_EQ(a.main[3].rows, R::ChangeRows());
        EXPECT_EQ(a.main[4].rows, R::GroupRows());
        EXPECT_EQ(a.main[5].rows, QStringList({"   NONE", "  CC #053"}));
        break;
    }
    EXPECT_EQ(a.audioUsable, c.audio);
    EXPECT_EQ(a.polarityOff, c.polarityOff);
    EXPECT_EQ(a.midiUsable, c.midi);
  }
}

// The CC number is 40 plus the switch's absolute place, so places 0 to 59 give 40 to 99.
TEST(SwitchArrangement, IaMidiInFollowsTheSwitchsPlace) {
  EXPECT_EQ(A::For(2, 0).main[5].rows, QStringList({"   NONE", "  CC #040"}));
  EXPECT_EQ(A::For(2, 59).main[5].rows, QStringList({"   NONE", "  CC #099"}));
}

}  // namespace
