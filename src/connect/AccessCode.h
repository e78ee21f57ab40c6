#pragma once
// The data window's access code: a setting of the installation, kept in the
// program's system-wide settings as a salted PBKDF2-HMAC-SHA256 digest,
// never in the clear. There is no built-in code: with none set, every entry
// fails. tools/set_access_code writes the setting.

#include <QByteArray>
#include <QString>

namespace AccessCode {

// Where the setting lives: system scope, organisation "TAVRIN",
// application "TAVRIN Editor", key "DataWindow/AccessCode".
QString SettingKey();

// Iterations of a digest made by MakeRecord when none are given.
constexpr int DefaultIterations = 200000;

// PBKDF2 with HMAC-SHA256 (RFC 8018), `length` bytes of derived key.
QByteArray Pbkdf2Sha256(const QByteArray& password, const QByteArray& salt, int iterations, int length);

// The stored form of a code: "pbkdf2-sha256$<iterations>$<salt>$<digest>",
// salt and digest in base64. A fresh random salt each call.
QString MakeRecord(const QString& code, int iterations = DefaultIterations);

// True when `entry` is the code that `record` was made from. A malformed
// record, an empty record and an empty entry never match.
bool RecordMatches(const QString& record, const QString& entry);

// Reads the setting now (not at start) and compares. No setting: false.
bool Matches(const QString& entry);

// The code the installer may set: exactly eight digits.
bool IsValidCode(const QString& code);

// Writes the setting (needs the rights to write system settings). False
// when the code is not valid or the settings could not be written.
bool Store(const QString& code, int iterations = DefaultIterations);

}  // namespace AccessCode
