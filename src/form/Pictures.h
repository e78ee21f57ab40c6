#pragma once
// The picture catalogue: every picture the program draws, loaded by its exact
// file name on first use and kept for the rest of the run.

#include <QString>
#include <QtGlobal>

class QPixmap;

#define TAVRIN_LOOP_ELEMENTS(X) X(L1) X(L2) X(L3) X(L4) X(L5) X(L6) X(L7) X(VL) X(OL) X(OR) X(BM) X(VA) X(VB) X(VS)
#define TAVRIN_JOINT_NUMBERS(X) X(00) X(01) X(02) X(03) X(04) X(05) X(06) X(07) X(08) X(09) X(10) X(11) X(12) X(13) X(15) X(16)

namespace Pictures {

// The picture of that name ("nL1" is read from "nL1.png"), or nullptr when it
// cannot be loaded; a failed load is tried again at the next call.
const QPixmap* Get(const QString& name);

// What to draw for `picture` where one canvas pixel is `ratio` device
// pixels: above 1 its twin drawn at twice the size (NAME@2x.png, device pixel
// ratio 2), so that a scaled screen shows it sharp; otherwise, or when it has
// no twin, the picture itself. Twins are read once, like the pictures.
const QPixmap& ForPixelRatio(const QPixmap& picture, qreal ratio);

// All 94 picture names of the catalogue, in the order the open operation
// loads them, followed by "Logo" and "nIN".
const QStringList& AllNames();

// Where pictures are read from; the program uses its resources (":/pictures").
// Tests point it at a folder of their own. Clears the cache.
void SetFolder(const QString& folder);

#define TAVRIN_DECLARE_LOOK(stem) \
  const QPixmap* n##stem();        \
  const QPixmap* p##stem();        \
  const QPixmap* c##stem();        \
  const QPixmap* cp##stem();
TAVRIN_LOOP_ELEMENTS(TAVRIN_DECLARE_LOOK)
#undef TAVRIN_DECLARE_LOOK

#define TAVRIN_DECLARE_JOINT(num) \
  const QPixmap* Sg##num();        \
  const QPixmap* SgP##num();
TAVRIN_JOINT_NUMBERS(TAVRIN_DECLARE_JOINT)
#undef TAVRIN_DECLARE_JOINT

const QPixmap* Logo();
const QPixmap* nIN();
const QPixmap* nMN();
const QPixmap* nST();
const QPixmap* nEM();
const QPixmap* sg14();

}  // namespace Pictures
