#include "form/Pictures.h"

#include <QHash>
#include <QPixmap>
#include <QStringList>

#include <memory>
#include <vector>

// The pictures live in a static library; make sure the linker keeps them.
static void EnsurePictureResources() {
  static const bool done = [] {
    Q_INIT_RESOURCE(pictures);
    return true;
  }();
  (void)done;
}

namespace Pictures {
namespace {

QString& Folder() {
  static QString folder = QStringLiteral(":/pictures");
  return folder;
}

// Loaded pictures stay at a fixed address for the whole run, so every table
// and canvas can hold a plain pointer to the one shared object.
QHash<QString, std::shared_ptr<QPixmap>>& Cache() {
  static QHash<QString, std::shared_ptr<QPixmap>> cache;
  return cache;
}

// Where each loaded picture was read from, without ".png": its twin lies
// beside it. Pictures are never freed, so their addresses stay unique.
QHash<const QPixmap*, QString>& Sources() {
  static QHash<const QPixmap*, QString> sources;
  return sources;
}

// The twin of each picture asked for so far; empty when it has none.
QHash<const QPixmap*, std::shared_ptr<QPixmap>>& Twins() {
  static QHash<const QPixmap*, std::shared_ptr<QPixmap>> twins;
  return twins;
}

}  // namespace

const QPixmap* Get(const QString& name) {
  EnsurePictureResources();
  auto& cache = Cache();
  auto it = cache.find(name);
  if (it != cache.end()) return it->get();
  auto picture = std::make_shared<QPixmap>();
  const QString source = Folder() + QLatin1Char('/') + name;
  if (!picture->load(source + QStringLiteral(".png"), "PNG"))
    return nullptr;  // not cached: the next call tries the file again
  cache.insert(name, picture);
  Sources().insert(picture.get(), source);
  return picture.get();
}

const QPixmap& ForPixelRatio(const QPixmap& picture, qreal ratio) {
  if (ratio <= 1) return picture;
  const auto source = Sources().constFind(&picture);
  if (source == Sources().cend()) return picture;
  auto twin = Twins().find(&picture);
  if (twin == Twins().end()) {
    // Only a twin of exactly twice the size lines up with the canvas.
    auto loaded = std::make_shared<QPixmap>();
    if (!loaded->load(*source + QStringLiteral("@2x.png"), "PNG") || loaded->size() != picture.size() * 2)
      loaded.reset();
    else
      loaded->setDevicePixelRatio(2);
    twin = Twins().insert(&picture, loaded);
  }
  return *twin ? **twin : picture;
}

void SetFolder(const QString& folder) {
  Folder() = folder;
  // Tables and canvases may still point at the pictures loaded so far; keep
  // them alive, only forget them for later look-ups.
  static std::vector<std::shared_ptr<QPixmap>> retired;
  for (const auto& picture : Cache()) retired.push_back(picture);
  Cache().clear();
}

const QStringList& AllNames() {
  static const QStringList names = [] {
    QStringList list;
    const QStringList stems = {"L1", "L2", "L3", "L4", "L5", "L6", "L7",
                               "VL", "OL", "OR", "BM", "VA", "VB", "VS"};
    for (const auto& s : stems) list << "n" + s;
    list << "nMN" << "nST" << "nEM";
    for (const char* look : {"p", "c", "cp"})
      for (const auto& s : stems) list << QString::fromLatin1(look) + s;
    // Joints are numbered 0 to 16; 14 is the blank one, sg14, which has no
    // highlighted form.
    for (int i = 0; i < 17; ++i)
      list << (i == 14 ? QStringLiteral("sg14") : QStringLiteral("Sg%1").arg(i, 2, 10, QLatin1Char('0')));
    for (int i = 0; i < 17; ++i)
      if (i != 14) list << QStringLiteral("SgP%1").arg(i, 2, 10, QLatin1Char('0'));
    list << "Logo" << "nIN";
    return list;
  }();
  return names;
}

#define TAVRIN_DEFINE_LOOK(stem)                                   \
  const QPixmap* n##stem() { return Get(QStringLiteral("n" #stem)); } \
  const QPixmap* p##stem() { return Get(QStringLiteral("p" #stem)); } \
  const QPixmap* c##stem() { return Get(QStringLiteral("c" #stem)); } \
  const QPixmap* cp##stem() { return Get(QStringLiteral("cp" #stem)); }
TAVRIN_LOOP_ELEMENTS(TAVRIN_DEFINE_LOOK)
#undef TAVRIN_DEFINE_LOOK

#define TAVRIN_DEFINE_JOINT(num)                                      \
  const QPixmap* Sg##num() { return Get(QStringLiteral("Sg" #num)); } \
  const QPixmap* SgP##num() { return Get(QStringLiteral("SgP" #num)); }
TAVRIN_JOINT_NUMBERS(TAVRIN_DEFINE_JOINT)
#undef TAVRIN_DEFINE_JOINT

const QPixmap* Logo() { return Get(QStringLiteral("Logo")); }
const QPixmap* nIN() { return Get(QStringLiteral("nIN")); }
const QPixmap* nMN() { return Get(QStringLiteral("nMN")); }
const QPixmap* nST() { return Get(QStringLiteral("nST")); }
const QPixmap* nEM() { return Get(QStringLiteral("nEM")); }
const QPixmap* sg14() { return Get(QStringLiteral("sg14")); }

}  // namespace Pictures
