// The default memory image of NEW: spot bytes of every record kind, the
// switch assignments, independence from earlier contents, and a golden
// digest of the whole encoded image with one digest per section.

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <cstring>

#include "support/CodecTestSupport.h"
#include "image/BlockMessage.h"
#include "image/DefaultImage.h"
#include "image/ImageCodec.h"
#include "model/Module1.h"
#include "model/TitleField.h"

using namespace Codec;

namespace {

// Each test starts with NEW already loaded on a reset Module1, so a test that wants to see the
// effect of LoadNewCv on other contents has to change them and call it again.
class DefaultImageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Module1.ResetToStart();
    LoadNewCv();
  }
  void TearDown() override { Module1.ResetToStart(); }

  // The end index is inclusive, so 0 to 47 gives 48 values. They are widened to int so that they
  // compare with plain number lists.
  static std::vector<int> Bytes(const Byte* record, int from, int to) {
    return std::vector<int>(record + from, record + to + 1);
  }
  // Latin-1 turns each byte into exactly one character, so positions in the string match positions
  // in the record and blanks are kept.
  static QString Chars(const Byte* record, int from, int count) {
    return QString::fromLatin1(reinterpret_cast<const char*>(record + from), count);
  }
};

// Item and byte both count from zero, so item 639 is the preset titled 640.
struct Spot {
  int type, item, byte, value;
};

TEST_F(DefaultImageTest, SpotBytesOfEveryRecordKind) {
  const Spot spots[] = {
      // presets: IA page 3, loop order, volumes, pedal, PC message, tempo, blanks
      {0, 0, 4, 19},     {0, 0, 3, 0},      {0, 0, 12, 0},     {0, 0, 15, 0},    {0, 0, 16, 0},
      {0, 0, 20, 10},    {0, 0, 24, 27},    {0, 0, 25, 8},     {0, 0, 26, 15},   {0, 0, 36, 12},
      {0, 0, 37, 9},     {0, 0, 40, 97},    {0, 0, 41, 97},    {0, 0, 43, 48},   {0, 0, 46, 127},
      {0, 0, 48, 1},     {0, 0, 49, 48},    {0, 0, 50, 0},     {0, 127, 48, 1},  {0, 127, 50, 127},
      {0, 128, 48, 0},   {0, 128, 49, 0},   {0, 128, 50, 0},   {0, 639, 48, 0},  {0, 5, 108, 0},
      {0, 5, 109, 0},    {0, 5, 110, 0},    {0, 5, 111, 39},   {0, 5, 124, 32},  {0, 639, 127, 32},
      {0, 640, 4, 19},   {0, 640, 48, 0},   {0, 640, 49, 0},   {0, 640, 50, 0},  {0, 640, 111, 39},
      {0, 640, 40, 97},  {0, 640, 127, 32},
      // songs: five shown slots and the hidden ones, title blanks
      {1, 0, 0, 0},      {1, 0, 1, 0},      {1, 0, 2, 0},      {1, 0, 3, 39},    {1, 0, 19, 39},
      {1, 479, 23, 39},  {1, 479, 47, 39},  {1, 479, 46, 0},   {1, 3, 60, 32},   {1, 3, 63, 32},
      // sets: songs 0..55 in order, hidden slots 48..55, title blanks
      {2, 0, 0, 0},      {2, 0, 1, 0},      {2, 0, 95, 47},    {2, 59, 97, 48},  {2, 59, 111, 55},
      {2, 59, 110, 0},   {2, 10, 124, 32},  {2, 10, 127, 32},
      // switches: record 5 overrides, 45 and 55 share record 15's template
      {3, 5, 4, 73},     {3, 5, 5, 74},     {3, 45, 0, 6},     {3, 55, 3, 3},    {3, 8, 0, 0},
      {3, 40, 63, 32},
      // page titles, the hidden seventh and eighth included
      {4, 0, 11, '1'},   {4, 0, 12, 32},    {4, 0, 15, 32},    {4, 0, 107, '7'}, {4, 0, 123, '8'},
      {4, 0, 127, 32},
      // global record
      {5, 0, 0, 1},      {5, 0, 6, 16},     {5, 0, 8, 127},    {5, 0, 10, 10},   {5, 0, 11, 112},
      {5, 0, 17, 0},     {5, 0, 18, 2},     {5, 0, 24, 2},     {5, 0, 26, 0},    {5, 0, 28, 1},
      {5, 0, 29, 4},     {5, 0, 30, 3},     {5, 0, 31, 1},     {5, 0, 32, 31},   {5, 0, 33, 0},
      {5, 0, 34, 0},     {5, 0, 127, 0},
  };
  for (const auto& s : spots) {
    // The message names type, item and byte, because one failing line in this long table would
    // otherwise not tell which record is wrong.
    EXPECT_EQ(RecordData(s.type, s.item)[s.byte], s.value)
        << "type " << s.type << " item " << s.item << " byte " << s.byte;
  }
}

TEST_F(DefaultImageTest, PresetTemplateAndRecordLayout) {
  const std::vector<int> head{0,  0, 0,  0,  19, 0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,
                              0,  1, 2,  3,  10, 7,  4,  5,  27, 8,  15, 15, 15, 15, 15, 15,
                              15, 15, 15, 15, 12, 9, 15, 15, 97, 97, 0,  48, 0,  0,  127, 0};
  // Records 127 and 128 lie on both sides of the change in bytes 48 to 52, and 640 is the extra
  // record after the numbered presets. The 48 bytes before are the same in all of them.
  for (int k : {0, 1, 127, 128, 500, 639, 640}) {
    const Byte* r = Module1.DataPreset[static_cast<std::size_t>(k)].data();
    EXPECT_EQ(Bytes(r, 0, 47), head) << k;
    // The first slot carries the record number in its third byte, which can only hold up to 127.
    // Record 127 gives 1, 48, 127, 0, 0, while record 128 and later ones have five zeros.
    const std::vector<int> slot0 = k < 128 ? std::vector<int>{1, 48, k, 0, 0} : std::vector<int>(5, 0);
    EXPECT_EQ(Bytes(r, 48, 52), slot0) << k;
    EXPECT_EQ(Bytes(r, 53, 109), std::vector<int>(57, 0)) << k;
    EXPECT_EQ(Bytes(r, 110, 111), (std::vector<int>{0, 39})) << k;
    EXPECT_EQ(Bytes(r, 124, 127), std::vector<int>(4, 32)) << k;
  }
}

// A title takes 16 bytes: the text ends at the twelfth and four blanks follow. "Preset 001" has 10
// characters, so 2 blanks come before it. The number is the item plus one, except for item 640,
// which has a name of its own.
TEST_F(DefaultImageTest, TitlesAreRightAlignedBehindBlanksWithBlanksBehind) {
  struct Case {
    int type, item, at;
    const char* sixteen;
  };
  const Case cases[] = {
      {0, 0, 112, "  Preset 001    "},  {0, 98, 112, "  Preset 099    "}, {0, 639, 112, "  Preset 640    "},
      {0, 640, 112, "  Global PST    "}, {1, 0, 48, "    Song 001    "},  {1, 479, 48, "    Song 480    "},
      {2, 0, 112, "      Set 01    "},  {2, 59, 112, "      Set 60    "}, {4, 0, 0, "      Page.1    "},
      {4, 0, 112, "      Page.8    "},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Chars(RecordData(c.type, c.item), c.at, 16), QLatin1String(c.sixteen));
  }
  EXPECT_EQ(TitleField::Shown(&Module1.DataPreset[639][112]), QStringLiteral("Preset 640"));
  // The page record holds eight titles of 16 bytes each, so the sixth starts at byte 16 * 5 = 80.
  // Shown gives the text without the blanks around it.
  EXPECT_EQ(TitleField::Shown(&Module1.DataPageTitle[16 * 5]), QStringLiteral("Page.6"));
}

TEST_F(DefaultImageTest, SongsAndSetsFillTheirHiddenSlots) {
  for (int n : {0, 479}) {
    const Byte* r = Module1.DataSong[static_cast<std::size_t>(n)].data();
    // A song has 12 slots of 4 bytes, which fill bytes 0 to 47 right up to its title.
    for (int i = 0; i < 12; ++i) EXPECT_EQ(Bytes(r, 4 * i, 4 * i + 3), (std::vector<int>{0, 0, 0, 39})) << n << "/" << i;
  }
  for (int s : {0, 59}) {
    const Byte* r = Module1.DataSet[static_cast<std::size_t>(s)].data();
    // A set has 56 slots of 2 bytes, which fill bytes 0 to 111 up to its title. Slot 55 is bytes
    // 110 and 111 with 0 and 55, so each set lists the first 56 songs in order.
    for (int i = 0; i < 56; ++i) EXPECT_EQ(Bytes(r, 2 * i, 2 * i + 1), (std::vector<int>{0, i})) << s << "/" << i;
  }
}

// The table gives chosen records in full for their first eight bytes and title, while the loop
// after it checks what holds for all 60. An entry titled Empty has eight zero bytes.
TEST_F(DefaultImageTest, SwitchAssignments) {
  struct Case {
    int record;
    std::vector<int> bytes0to7;
    const char* title;  // bytes 48..59
  };
  const Case cases[] = {
      {0, {1, 0, 0, 1, 0, 0, 0, 0}, "     Preset1"},   {3, {1, 3, 0, 1, 0, 0, 0, 0}, "     Preset4"},
      {4, {3, 0, 0, 3, 0, 0, 0, 0}, "         Tap"},   {5, {4, 0, 0, 3, 73, 74, 0, 0}, "    Pg+/Mute"},
      {6, {9, 0, 0, 3, 0, 0, 0, 0}, "    Bnk Down"},   {7, {8, 0, 0, 3, 0, 0, 0, 0}, "      Bnk Up"},
      {8, {0, 0, 0, 0, 0, 0, 0, 0}, "       Empty"},   {10, {2, 0, 0, 2, 1, 0, 0, 0}, "      Loop.1"},
      {16, {2, 0, 0, 2, 6, 0, 0, 0}, "      Loop.6"},  {17, {2, 0, 0, 2, 8, 0, 0, 0}, "    Vol.Loop"},
      {20, {2, 0, 0, 2, 9, 0, 0, 0}, "       Out.L"},  {22, {2, 0, 0, 2, 15, 0, 0, 0}, "      Func.1"},
      {24, {2, 0, 0, 2, 11, 0, 0, 0}, "      In.Buf"}, {27, {2, 0, 0, 2, 14, 0, 0, 0}, "    Volume.B"},
      {30, {2, 0, 0, 2, 12, 0, 0, 0}, "     Mov.Buf"}, {31, {11, 0, 0, 3, 0, 0, 0, 0}, "    VolumeA-"},
      {34, {12, 0, 0, 3, 0, 0, 0, 0}, "    VolumeB+"}, {36, {15, 0, 0, 3, 0, 0, 0, 0}, "        Bpm-"},
      {37, {14, 0, 0, 3, 0, 0, 0, 0}, "        Bpm+"}, {39, {0, 0, 0, 0, 0, 0, 0, 0}, "       Empty"},
      {40, {0, 0, 0, 0, 0, 0, 0, 0}, "       Empty"},  {45, {6, 0, 0, 3, 0, 0, 0, 0}, "    Pg+/Save"},
      {59, {0, 0, 0, 0, 0, 0, 0, 0}, "       Empty"},
  };
  for (const auto& c : cases) {
    const Byte* r = Module1.DataSwitch[static_cast<std::size_t>(c.record)].data();
    EXPECT_EQ(Bytes(r, 0, 7), c.bytes0to7) << c.record;
    EXPECT_EQ(Chars(r, 48, 12), QLatin1String(c.title)) << c.record;
  }
  // Bytes 48 to 51 stay blank because titles are right-aligned in 12 bytes and none is longer than
  // 8 characters, such as "Pg+/Mute". Bytes 60 to 63 are the blanks behind the title.
  for (int rec = 0; rec < 60; ++rec) {
    const Byte* r = Module1.DataSwitch[static_cast<std::size_t>(rec)].data();
    EXPECT_EQ(r[2], 0) << rec;                                  // no MIDI IN
    EXPECT_EQ(Bytes(r, 8, 47), std::vector<int>(40, 0)) << rec;  // no MIDI message
    EXPECT_EQ(Bytes(r, 48, 51), std::vector<int>(4, 32)) << rec;
    EXPECT_EQ(Bytes(r, 60, 63), std::vector<int>(4, 32)) << rec;
  }
  // Whole records are compared here, title and blanks included, so a change to record 15 must
  // reach these four as well.
  for (int rec : {25, 35, 45, 55}) EXPECT_EQ(Module1.DataSwitch[static_cast<std::size_t>(rec)], Module1.DataSwitch[15]) << rec;
}

TEST_F(DefaultImageTest, EarlierContentsLeaveNoTrace) {
  // The snapshot is the image that the fixture loaded after a reset, and serves as the reference
  // for both later loads.
  const auto fresh = CodecTest::Snapshot();
  CodecTest::FillRandom(21);
  // NEW puts 1 in this byte, so a 0 beforehand shows whether the old value leaks into the new
  // image.
  Module1.DataGlobal[0] = 0;  // PC OFFSET 0 before NEW
  LoadNewCv();
  EXPECT_EQ(CodecTest::Snapshot(), fresh);
  // Loading again on top of a default image must change nothing either.
  LoadNewCv();
  EXPECT_EQ(CodecTest::Snapshot(), fresh);
}

TEST_F(DefaultImageTest, TouchesNothingButTheMemoryImages) {
  // 0xAB is above 127 and so cannot come from the default records, which are 7-bit. The encoded
  // rows and both buffers keep their old contents until the encoder or a file load replaces them.
  Module1.SyxPreset[0].fill(0xAB);
  Module1.SyxGlobal.fill(0xAB);
  Module1.BufferOut[0] = 0xAB;
  Module1.BufferIn[0] = 0xAB;
  // The two flags get different values, so setting both to the same value would be noticed.
  Module1.ChkBitData = 0;
  Module1.ChkBitError = 1;
  LoadNewCv();
  EXPECT_EQ(Module1.SyxPreset[0][179], 0xAB);
  EXPECT_EQ(Module1.SyxGlobal[0], 0xAB);
  EXPECT_EQ(Module1.BufferOut[0], 0xAB);
  EXPECT_EQ(Module1.BufferIn[0], 0xAB);
  EXPECT_EQ(Module1.ChkBitData, 0);
  EXPECT_EQ(Module1.ChkBitError, 1);
}

TEST_F(DefaultImageTest, EveryByteIsSevenBitAndTheImageSurvivesSaveAndOpen) {
  const auto image = CodecTest::Snapshot();
  // The size is 32 bytes for each block of each record: 641 * 128 + 480 * 64 + 60 * 128 + 60 * 64
  // + 2 * 128 = 124544.
  ASSERT_EQ(image.size(), 124544u);
  for (std::size_t n = 0; n < image.size(); ++n) ASSERT_LE(image[n], 127) << n;
  CodecTest::EncodeIntoBufferIn();
  // The records are overwritten after encoding, so the final comparison can only succeed if
  // FileCheck has brought them back from BufferIn.
  CodecTest::FillRandom(3);
  QString text;
  ErrorAddressArray address{};
  ASSERT_EQ(FileCheck(text, address, nullptr), 0);
  EXPECT_EQ(CodecTest::Snapshot(), image);
}

// The result is lower-case hex, and the golden strings must be written the same way because the
// comparison is exact.
QString Sha256(const Byte* from, int count) {
  return QString::fromLatin1(
      QCryptographicHash::hash(QByteArrayView(reinterpret_cast<const char*>(from), count), QCryptographicHash::Sha256)
          .toHex());
}

TEST_F(DefaultImageTest, EncodedNewImageMatchesItsGoldenDigest) {
  // The digests are taken from BufferOut, so they cover headers, item numbers and checksums as
  // well as the record bytes.
  FileMake();
  // One digest per section first, so that a change names its record kind.
  const char* sections[] = {
      "f396fc07310f4de1067ff5576159363c8ce490cb30d0fd0c217218ab957eb70b",  // presets
      "2850c1533d43d46c6d305e0e542f8651f3dfd112b96cd25abcb8e3a1c2a1245f",  // songs
      "08511c3b1230b678bbc232980411019519d607a835c43f7bb8c38e996032417a",  // sets
      "1499ba4eb59555c323346124ab89dc7ada2ba5b10037cb291cb27398b972a73c",  // switches
      "db91bf54674d155fdd60ea3353d7ec6327002483c9196f4aa993b33b3796c880",  // page titles
      "6a382f0166c2cf7ebb59743b932f89e37e92430e49b840a912c14fd3d41c70e9",  // global
  };
  const char* names[] = {"presets", "songs", "sets", "switches", "page titles", "global"};
  for (int t = 0; t < BlockTypeCount; ++t) {
    // This check does not stop the test, so one run lists each section that differs. The length is
    // messages times 45 bytes, for example 2564 * 45 = 115380 for the presets.
    EXPECT_EQ(Sha256(Module1.BufferOut.data() + SectionFirstByte[t], SectionMessages[t] * MessageBytes),
              QLatin1String(sections[t]))
        << names[t];
  }
  // The sections make up the whole image, so a changed default byte alters its section digest and
  // this one. Both strings have to be renewed together when the default image is changed on
  // purpose.
  EXPECT_EQ(Sha256(Module1.BufferOut.data(), Mem::DumpBytes),
            QStringLiteral("c2d084eae6e075a5d3258aa308ba88f0c4620c4a0caa2f7aa6b136753275d96f"));
}

}  // namespace
