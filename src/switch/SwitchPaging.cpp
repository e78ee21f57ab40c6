/*
 * Steps a zero-based page number within its range and forms its one-based caption.
 */
#include "switch/SwitchPaging.h"

#include <algorithm>

#include "model/SwitchTitles.h"

namespace SwitchPaging {
namespace {
constexpr std::int64_t kLastPage = SwitchTitles::PageCount - 1;
std::int64_t Held(std::int64_t page) { return std::clamp<std::int64_t>(page, 0, kLastPage); }
}  // namespace

// Clamping before the step too makes an out-of-range 9 go back to 4, not 5.
std::int64_t PreviousPage(std::int64_t page) { return Held(Held(page) - 1); }
std::int64_t NextPage(std::int64_t page) { return Held(Held(page) + 1); }

QString PageCaption(std::int64_t page) { return QStringLiteral("PAGE ") + QString::number(page + 1); }

}  // namespace SwitchPaging
