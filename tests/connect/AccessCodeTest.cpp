// The access code of the data window: digest, stored record, settings.

#include <QRandomGenerator>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "connect/AccessCode.h"
#include "support/AccessCodeSettings.h"

namespace {

// Pins the digest function to fixed answers first, then the record built on it, then the settings
// that keep a record. A record is one string of four fields joined by '$': the scheme, the
// iteration count and two encoded fields, which the tests split and rebuild in that order. The
// tests that use Store and Matches first make an AccessCodeSettings and keep it to their end.
TEST(AccessCodeDigest, Pbkdf2Sha256KnownAnswers) {
  // Published PBKDF2-HMAC-SHA256 vectors.
  EXPECT_EQ(AccessCode::Pbkdf2Sha256("password", "salt", 1, 32).toHex(),
            "120fb6cffcf8b32c43e7225256c4f837a86548c92ccc35480805987cb70be17b");
  // One iteration never reaches the loop that folds in the later rounds; 4096 do.
  EXPECT_EQ(AccessCode::Pbkdf2Sha256("password", "salt", 4096, 32).toHex(),
            "c5e478d59288c841aa530db6845c4c8d962893a001ce4e11a4963873aa98134a");
  // SHA-256 yields 32 bytes a block, so 64 bytes need a second block: the second line of the
  // expected hex.
  EXPECT_EQ(AccessCode::Pbkdf2Sha256("passwd", "salt", 1, 64).toHex(),
            "55ac046e56e3089fec1691c22544b605f94185216dde0465e68b9d57c20dacbc"
            "49ca9cccf179b645991664b39d77ef317c71b845b1e30bd509112041d3a19783");
}

TEST(AccessCodeRecord, MatchesOnlyTheCodeItWasMadeFrom) {
  const QString code = TestAccessCode();
  const QString record = AccessCode::MakeRecord(code, 1000);
  EXPECT_FALSE(record.contains(code));  // never in the clear
  EXPECT_TRUE(AccessCode::RecordMatches(record, code));
  QString other = code;
  // Changes the eighth digit only, so `other` is still a well-formed code and just the digest can
  // refuse it.
  other[7] = other[7] == QLatin1Char('0') ? QLatin1Char('1') : QLatin1Char('0');
  // The leading space shows that RecordMatches does not trim; its caller has to.
  for (const QString& wrong : {other, code.left(7), code + "0", QString(" ") + code, QString()})
    EXPECT_FALSE(AccessCode::RecordMatches(record, wrong)) << wrong.toStdString();
  // Same code, fresh salt: a different record.
  EXPECT_NE(AccessCode::MakeRecord(code, 1000), record);
}

TEST(AccessCodeRecord, MalformedRecordsNeverMatch) {
  const QString code = TestAccessCode();
  const QString good = AccessCode::MakeRecord(code, 10);
  const QStringList parts = good.split('$');
  // The fields taken from `good` stay valid, so each rebuilt record is refused for its one defect.
  // The digest cut to 8 characters must not pass as a matching prefix.
  const QString bad[] = {
      QString(),
      "pbkdf2-sha256",
      "md5$10$" + parts[2] + "$" + parts[3],
      "pbkdf2-sha256$0$" + parts[2] + "$" + parts[3],
      "pbkdf2-sha256$-5$" + parts[2] + "$" + parts[3],
      "pbkdf2-sha256$x$" + parts[2] + "$" + parts[3],
      "pbkdf2-sha256$10$!!!$" + parts[3],
      "pbkdf2-sha256$10$" + parts[2] + "$" + parts[3].left(8),
      "pbkdf2-sha256$10$$" + parts[3],
      good + "$extra",
  };
  for (const QString& record : bad) EXPECT_FALSE(AccessCode::RecordMatches(record, code)) << record.toStdString();
  // The control: the untouched record still matches this code.
  EXPECT_TRUE(AccessCode::RecordMatches(good, code));
}

TEST(AccessCodeRecord, OnlyEightDigitsAreACode) {
  EXPECT_TRUE(AccessCode::IsValidCode(TestAccessCode()));
  // The last entry is eight full-width digits, which Unicode counts as digits; only ASCII ones
  // make a code.
  for (const char* bad : {"", "1234567", "123456789", "1234567a", " 1234567", "１２３４５６７８"})
    EXPECT_FALSE(AccessCode::IsValidCode(QString::fromUtf8(bad))) << bad;
}

TEST(AccessCodeSettingsTest, NoCodeSetMatchesNothing) {
  AccessCodeSettings settings;
  // "00000000" is well-formed, so it would expose a built-in default code.
  for (const QString& entry : {QString(), QString("00000000"), TestAccessCode()})
    EXPECT_FALSE(AccessCode::Matches(entry));
}

TEST(AccessCodeSettingsTest, StoredCodeIsReadWhenAsked) {
  AccessCodeSettings settings;
  const QString code = TestAccessCode();
  ASSERT_TRUE(AccessCode::Store(code));  // the installer's default strength
  EXPECT_TRUE(AccessCode::Matches(code));
  EXPECT_FALSE(AccessCode::Matches(QString()));
  QSettings raw(QSettings::NativeFormat, QSettings::SystemScope, "TAVRIN", "TAVRIN Editor");
  const QString stored = raw.value(AccessCode::SettingKey()).toString();
  // Changing the default iteration count means changing this prefix too.
  EXPECT_TRUE(stored.startsWith("pbkdf2-sha256$200000$"));
  EXPECT_FALSE(stored.contains(code));
  EXPECT_FALSE(AccessCode::Store("123"));  // not a code: nothing written
  EXPECT_EQ(QSettings(QSettings::NativeFormat, QSettings::SystemScope, "TAVRIN", "TAVRIN Editor")
                .value(AccessCode::SettingKey())
                .toString(),
            stored);
}

}  // namespace
