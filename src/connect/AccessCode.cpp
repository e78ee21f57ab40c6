/*
 * Turns an access code into a salted digest record, keeps it in the system-wide settings and
 * checks entries against it. Store validates the code, has MakeRecord build the record and writes
 * it; Matches reads the record back and passes it to RecordMatches, which derives the digest again
 * with the record's own salt and iteration count. Both sides share the scheme name, the field
 * order and the digest length, so changing one of these makes records already stored stop
 * matching.
 */
#include "connect/AccessCode.h"

#include <QMessageAuthenticationCode>
#include <QRandomGenerator>
#include <QSettings>
#include <QStringList>

#include <array>

namespace AccessCode {

namespace {
const char* const kOrganisation = "TAVRIN";
const char* const kApplication = "TAVRIN Editor";
const char* const kScheme = "pbkdf2-sha256";
constexpr int kSaltBytes = 16;
constexpr int kDigestBytes = 32;
// Bounds a record may state; outside them it is treated as malformed.
constexpr int kMinIterations = 1;
// The count is read from the record, so this ceiling limits how long one check can take.
constexpr int kMaxIterations = 10000000;

QSettings SystemSettings() {
  return QSettings(QSettings::NativeFormat, QSettings::SystemScope, QString::fromLatin1(kOrganisation),
                   QString::fromLatin1(kApplication));
}

// Equal length and content, without stopping at the first difference.
bool SameBytes(const QByteArray& a, const QByteArray& b) {
  if (a.size() != b.size()) return false;
  unsigned char diff = 0;
  for (qsizetype i = 0; i < a.size(); ++i) diff |= static_cast<unsigned char>(a[i] ^ b[i]);
  return diff == 0;
}
}  // namespace

QString SettingKey() { return QStringLiteral("DataWindow/AccessCode"); }

// Each block is the XOR of a chain of `iterations` HMAC results, the first over salt and block
// number, each later one over the result before it. Blocks are 32 bytes: a length of 32 takes one,
// a length of 40 takes two and cuts the 64 bytes to 40. A count or length below 1 gives an empty
// array.
QByteArray Pbkdf2Sha256(const QByteArray& password, const QByteArray& salt, int iterations, int length) {
  QByteArray out;
  if (iterations < 1 || length < 1) return out;
  QMessageAuthenticationCode mac(QCryptographicHash::Sha256, password);
  for (quint32 block = 1; out.size() < length; ++block) {
    // The block number is hashed most significant byte first, so block 1 is 00 00 00 01; another
    // order would give other digests.
    const std::array<char, 4> index{static_cast<char>(block >> 24), static_cast<char>(block >> 16),
                                    static_cast<char>(block >> 8), static_cast<char>(block)};
    mac.reset();
    mac.addData(salt);
    mac.addData(index.data(), static_cast<qsizetype>(index.size()));
    QByteArray u = mac.result();
    QByteArray t = u;
    for (int i = 1; i < iterations; ++i) {
      mac.reset();
      mac.addData(u);
      u = mac.result();
      for (qsizetype k = 0; k < t.size(); ++k) t[k] = static_cast<char>(t[k] ^ u[k]);
    }
    out += t;
  }
  out.truncate(length);
  return out;
}

QString MakeRecord(const QString& code, int iterations) {
  QByteArray salt(kSaltBytes, '\0');
  QRandomGenerator* random = QRandomGenerator::system();
  for (char& c : salt) c = static_cast<char>(random->bounded(256));
  const QByteArray digest = Pbkdf2Sha256(code.toUtf8(), salt, iterations, kDigestBytes);
  return QStringList{QString::fromLatin1(kScheme), QString::number(iterations), QString::fromLatin1(salt.toBase64()),
                     QString::fromLatin1(digest.toBase64())}
      .join(QLatin1Char('$'));
}

bool RecordMatches(const QString& record, const QString& entry) {
  if (entry.isEmpty()) return false;
  // Neither base64 nor the scheme name contains '$', so a well-formed record splits into exactly
  // four parts.
  const QStringList parts = record.split(QLatin1Char('$'));
  if (parts.size() != 4 || parts[0] != QLatin1String(kScheme)) return false;
  bool ok = false;
  const int iterations = parts[1].toInt(&ok);
  if (!ok || iterations < kMinIterations || iterations > kMaxIterations) return false;
  // With this option a stray character fails the decoding instead of being skipped.
  const auto salt = QByteArray::fromBase64Encoding(parts[2].toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
  const auto digest = QByteArray::fromBase64Encoding(parts[3].toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
  if (!salt || !digest || salt.decoded.isEmpty() || digest.decoded.size() != kDigestBytes) return false;
  return SameBytes(Pbkdf2Sha256(entry.toUtf8(), salt.decoded, iterations, kDigestBytes), digest.decoded);
}

bool Matches(const QString& entry) {
  if (entry.isEmpty()) return false;
  const QString record = SystemSettings().value(SettingKey()).toString();
  return RecordMatches(record, entry);
}

bool IsValidCode(const QString& code) {
  if (code.size() != 8) return false;
  for (QChar c : code)
    if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
  return true;
}

bool Store(const QString& code, int iterations) {
  if (!IsValidCode(code)) return false;
  QSettings settings = SystemSettings();
  if (!settings.isWritable()) return false;
  settings.setValue(SettingKey(), MakeRecord(code, iterations));
  // Writes the change out now, so that status() can report a failed write to this caller.
  settings.sync();
  return settings.status() == QSettings::NoError;
}

}  // namespace AccessCode
