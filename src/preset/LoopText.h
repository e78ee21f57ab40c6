#pragma once
// The loop order editor's refusal messages, kept together so that the page
// and the tests use the same texts.

#include <QString>

namespace LoopText {
inline const QString CanNotMove = QStringLiteral("Can Not Move !!!");
inline const QString RemoveMix = QStringLiteral("Remove Mix !!!");
inline const QString RemoveSplit = QStringLiteral("Remove Split !!!");
inline const QString RemoveCarryOver = QStringLiteral("Remove Carry-Over !!!");
inline const QString CanNotMix = QStringLiteral("Can Not Mix !!!");
inline const QString CanNotSplit = QStringLiteral("Can Not Split !!!");
inline const QString CanNotConvert = QStringLiteral("Can Not Convert !!!");
inline const QString CanNotMakeCarryOver = QStringLiteral("Can Not Make Carry-Over !!!");
inline const QString RequiresVaVb = QStringLiteral("Requires VA/VB !!!");
inline const QString RequiresVaVbVs = QStringLiteral("Requires VA/VB/VS !!!");
}  // namespace LoopText
