// The one title rule shared by every page.

#include <gtest/gtest.h>

#include <array>
#include <cstring>

#include "model/TitleField.h"

namespace {

// Copies twelve bytes and no terminator, so the literal must have twelve characters; a shorter one
// would bring its terminator into the field or be read past its end.
std::array<Byte, 12> Field(const char* twelve) {
  std::array<Byte, 12> f{};
  std::memcpy(f.data(), twelve, 12);
  return f;
}

TEST(TitleField, ShowingMapsUnprintableCodesToBlanks) {
  struct Case {
    std::array<Byte, 12> field;
    const char* text;
    const char* shown;
  };
  // Puts a code from each side of the shown range 32..125 into the field: 0 and 31 below it, 126
  // and 127 above. The brace in column 5 is 125, the highest code still shown.
  std::array<Byte, 12> odd = Field("  A~B}C     ");
  odd[3] = 126;  // '~' is not shown
  odd[0] = 0;
  odd[11] = 127;
  odd[10] = 31;
  const Case cases[] = {
      {Field("  Preset 001"), "  Preset 001", "Preset 001"},
      {Field("    Bnk Down"), "    Bnk Down", "Bnk Down"},
      {Field("Left        "), "Left        ", "Left"},  // as a file may deliver it
      {Field("            "), "            ", ""},
      {odd, "  A B}C     ", "A B}C"},
  };
  for (const auto& c : cases) {
    // Text keeps all twelve positions, while Shown drops the blanks at both ends and keeps those
    // inside, as "A B}C" proves.
    EXPECT_EQ(TitleField::Text(c.field.data()), QLatin1String(c.text));
    EXPECT_EQ(TitleField::Shown(c.field.data()), QLatin1String(c.shown));
  }
  std::array<Byte, 12> zeros{};
  EXPECT_EQ(TitleField::Text(zeros.data()), QString(12, QLatin1Char(' ')));
}

TEST(TitleField, StoringRightAlignsAndBlanksForeignCharacters) {
  struct Case {
    QString typed;
    const char* stored;
  };
  const Case cases[] = {
      {QStringLiteral("Lead"), "        Lead"},
      {QStringLiteral(""), "            "},
      {QStringLiteral(" Lead "), "       Lead "},  // typed blanks are kept
      {QStringLiteral("ABCDEFGHIJKL"), "ABCDEFGHIJKL"},
      {QStringLiteral("ABCDEFGHIJKLMN"), "ABCDEFGHIJKL"},  // beyond 12: only the first 12
      {QStringLiteral("a~b"), "         a b"},
      {QString::fromUtf8("Caf\xC3\xA9"), "        Caf "},  // é is above 125
      {QString::fromUtf8("x\xF0\x9F\x8E\xB8y"), "         x y"},  // one character, one blank
      {QStringLiteral("tab\there"), "    tab here"},
  };
  for (const auto& c : cases) {
    // Two bytes more than the field, so that Store, starting at index 1, has a guard byte on each
    // side that an overrun would change.
    std::array<Byte, 14> field;
    field.fill(0xEE);  // the bytes around the field stay
    TitleField::Store(field.data() + 1, c.typed);
    // The stored field has no terminator, so the length 12 must be given.
    EXPECT_EQ(QString::fromLatin1(reinterpret_cast<const char*>(field.data() + 1), 12), QLatin1String(c.stored))
        << c.typed.toStdString();
    EXPECT_EQ(field[0], 0xEE);
    EXPECT_EQ(field[13], 0xEE);
  }
}

// RowTitle only pads on the left up to twelve characters. It leaves the tilde in "a~b" alone,
// where Store would write a blank.
TEST(TitleField, RowTitleShowsTheTypedTextAfterTheMissingBlanks) {
  EXPECT_EQ(TitleField::RowTitle(QStringLiteral("Lead")), QStringLiteral("        Lead"));
  EXPECT_EQ(TitleField::RowTitle(QStringLiteral("a~b")), QStringLiteral("         a~b"));
  EXPECT_EQ(TitleField::RowTitle(QString()), QString(12, QLatin1Char(' ')));
  EXPECT_EQ(TitleField::RowTitle(QStringLiteral("ABCDEFGHIJKL")), QStringLiteral("ABCDEFGHIJKL"));
}

}  // namespace
