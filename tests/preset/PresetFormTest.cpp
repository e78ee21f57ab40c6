/*
 * Pins down the layout, fonts, tab order and start values of the preset page, so that an
 * accidental change to the form shows up as a named mismatch. The PresetForm tests each build a
 * page of their own, never show it, and look its controls up by object name. The ControlTables
 * tests run on AppFixture instead and compare the global tables in Module1 with the controls of
 * the page embedded in the main window. Expected values are written out as literal tables, so a
 * deliberate change to the form has to be made here as well.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>

#include "support/AppFixture.h"
#include "form/Shapes.h"
#include "model/Module1.h"
#include "preset/Page_Preset.h"

namespace {

// Controls lie inside frames, so their own geometry is relative to the frame; mapTo adds up the
// offsets to the page. Btn_Parallel at page 410,240 in a frame at 370,25 has the local position
// 40,215. Qt requires w to be a descendant of page.
QRect PageRect(const Page_Preset* page, const QWidget* w) {
  return QRect(w->mapTo(page, QPoint(0, 0)), w->size());
}

std::string Name(const QObject* o) { return o->objectName().toStdString(); }

// The page's own controls: named children, not the parts Qt builds inside a
// control (viewports, line edits, scroll bars).
std::vector<QWidget*> Controls(const Page_Preset* page) {
  std::vector<QWidget*> out;
  // findChildren searches recursively, so controls nested in frames are found too.
  for (QWidget* w : page->findChildren<QWidget*>()) {
    const QString n = w->objectName();
    // A control of the page that has lost its name is dropped here as well, and then shows only as
    // a total that is too low.
    if (n.isEmpty() || n.startsWith(QLatin1String("qt_"))) continue;
    out.push_back(w);
  }
  return out;
}

TEST(PresetForm, HoldsItsControlsByKind) {
  auto page = std::make_unique<Page_Preset>();
  const std::vector<QWidget*> controls = Controls(page.get());
  std::map<std::string, int> kinds;
  std::set<QString> names;
  for (QWidget* w : controls) {
    names.insert(w->objectName());
    // The first cast that matches wins, so a control is counted under one kind only.
    if (qobject_cast<QCheckBox*>(w)) ++kinds["check box"];
    else if (qobject_cast<QComboBox*>(w)) ++kinds["combo box"];
    else if (qobject_cast<QPushButton*>(w)) ++kinds["button"];
    else if (qobject_cast<QLabel*>(w)) ++kinds["label"];
    else if (qobject_cast<QListWidget*>(w)) ++kinds["list box"];
    else if (qobject_cast<QLineEdit*>(w)) ++kinds["text field"];
    else if (qobject_cast<Canvas*>(w)) ++kinds["canvas"];
    else if (qobject_cast<Oval*>(w)) ++kinds["oval"];
    else if (qobject_cast<RoundRectangle*>(w)) ++kinds["rounded rectangle"];
    else ADD_FAILURE() << "unexpected control " << Name(w);
  }
  EXPECT_EQ(controls.size(), 153u);
  // The set drops duplicates, so a size equal to the number of controls proves that no name occurs
  // twice. The other tests depend on this, since they find controls by name.
  EXPECT_EQ(names.size(), 153u) << "names are unique";
  // The counts add up to the 153 above. The 45 canvases are CV_In plus 11 loop cells and 11 joints
  // in each of two rows: 1 + 2 * 22.
  const std::map<std::string, int> expected = {
      {"label", 47},  {"canvas", 45},           {"combo box", 23}, {"button", 14},    {"oval", 10},
      {"rounded rectangle", 10}, {"check box", 2}, {"list box", 1},  {"text field", 1},
  };
  EXPECT_EQ(kinds, expected);
}

struct Place {
  const char* name;
  QRect page;          // page coordinates
  const char* parent;  // the frame it lies in, nullptr: the page
  // An empty string is checked too: TF_PresetTitle must start out empty.
  const char* text;    // nullptr: not checked
};

// A selection of controls, not all of them. Grid columns repeat every 60 pixels, a 24 wide joint
// and a 36 wide loop cell: CV_Loop000 at x 470 puts CV_Loop105 at 470 + 5 * 60 = 770. Row 1 is
// drawn above row 0, at y 60 against y 130.
const Place kPlaces[] = {
    {"LB_PresetList", {0, 25, 330, 291}, nullptr, nullptr},
    {"Label1", {30, 0, 100, 20}, nullptr, "PRESETS"},
    {"Label2", {403, 0, 100, 20}, nullptr, "ROUTING"},
    {"Label3", {30, 335, 52, 20}, nullptr, "MIDI"},
    {"Label4", {570, 335, 213, 20}, nullptr, "TITLE / BPM / VOLUME"},
    {"Label5", {570, 460, 162, 20}, nullptr, "IA COMBINATION"},
    {"CH_Midi", {96, 338, 20, 20}, nullptr, nullptr},
    {"Label10", {116, 338, 134, 20}, nullptr, "Hold MIDI menu tab"},
    {"CH_Page", {760, 463, 20, 20}, nullptr, nullptr},
    {"Label11", {780, 463, 80, 20}, nullptr, "Hold page"},
    {"RoundRectangle4", {370, 25, 780, 291}, nullptr, nullptr},
    {"RoundRectangle3", {0, 360, 500, 315}, nullptr, nullptr},
    {"RoundRectangle5", {540, 360, 610, 84}, nullptr, nullptr},
    {"RoundRectangle1", {540, 485, 500, 190}, nullptr, nullptr},
    {"RoundRectangle2", {1050, 485, 100, 190}, nullptr, nullptr},
    {"RoundRectangle6", {558, 530, 175, 48}, "RoundRectangle1", nullptr},
    {"Lb_PageTitle", {570, 545, 154, 20}, "RoundRectangle6", "123456789012"},
    {"Lb_PageNumber", {609, 501, 72, 20}, "RoundRectangle1", "PAGE 1"},
    {"Btn_Dec", {560, 501, 42, 18}, "RoundRectangle1", "-"},
    {"Btn_Inc", {690, 501, 42, 18}, "RoundRectangle1", "+"},
    {"Oval1", {577, 625, 26, 26}, "RoundRectangle1", nullptr},
    {"Oval6", {777, 540, 26, 26}, "RoundRectangle1", nullptr},
    {"Oval8", {977, 540, 26, 26}, "RoundRectangle1", nullptr},
    {"Oval9", {1087, 625, 26, 26}, "RoundRectangle2", nullptr},
    {"Oval10", {1087, 540, 26, 26}, "RoundRectangle2", nullptr},
    {"LbSw01", {545, 592, 90, 20}, "RoundRectangle1", "123456789012"},
    {"LbSw07", {845, 507, 90, 20}, "RoundRectangle1", nullptr},
    {"LbSw10", {1055, 507, 90, 20}, "RoundRectangle2", nullptr},
    {"Btn_Midi1", {30, 383, 120, 27}, "RoundRectangle3", "MIDI.01~MIDI.04"},
    {"Btn_Midi4", {390, 383, 80, 27}, "RoundRectangle3", "XPDL"},
    {"Bar_3", {270, 410, 120, 4}, "RoundRectangle3", nullptr},
    {"PsM_CB1", {75, 445, 90, 22}, "RoundRectangle3", nullptr},
    {"PsM_CB6", {75, 505, 90, 22}, "RoundRectangle3", nullptr},
    {"PsM_CB10", {417, 505, 60, 22}, "RoundRectangle3", nullptr},
    {"PsM_CB17", {183, 625, 60, 22}, "RoundRectangle3", nullptr},
    {"LL_1Midi1", {3, 447, 63, 20}, "RoundRectangle3", "MIDI.01"},
    {"LL_1Midi4", {3, 627, 63, 20}, "RoundRectangle3", "MIDI.04"},
    {"LL_2Midi1", {75, 423, 80, 20}, "RoundRectangle3", "TYPE"},
    {"LL_2Midi7", {172, 483, 75, 20}, "RoundRectangle3", "CH"},
    {"LL_2Midi20", {409, 603, 75, 20}, "RoundRectangle3", "NULL"},
    {"CV_In", {410, 130, 36, 50}, "RoundRectangle4", nullptr},
    {"CV_Loop000", {470, 130, 36, 50}, "RoundRectangle4", nullptr},
    {"CV_Loop105", {770, 60, 36, 50}, "RoundRectangle4", nullptr},
    {"CV_Signal000", {446, 120, 24, 70}, "RoundRectangle4", nullptr},
    {"CV_Signal110", {1046, 50, 24, 70}, "RoundRectangle4", nullptr},
    {"CV_Loop010", {1070, 130, 36, 50}, "RoundRectangle4", nullptr},
    {"Btn_Parallel", {410, 240, 80, 25}, "RoundRectangle4", "PARALLEL"},
    {"Btn_ABS", {660, 240, 80, 25}, "RoundRectangle4", "VA/VB  <-> VS"},
    {"Btn_Carry", {770, 240, 80, 25}, "RoundRectangle4", "CARRY OVER"},
    {"Btn_Up", {960, 210, 70, 25}, "RoundRectangle4", "UP"},
    {"Btn_Down", {960, 270, 70, 25}, "RoundRectangle4", "DOWN"},
    {"Btn_Right", {1035, 240, 70, 25}, "RoundRectangle4", "RIGHT"},
    {"CB_BpmPreset", {743, 401, 110, 22}, "RoundRectangle5", nullptr},
    {"CB_VolB", {1010, 401, 110, 22}, "RoundRectangle5", nullptr},
    {"TF_PresetTitle", {574, 403, 145, 22}, "RoundRectangle5", ""},
    {"Label6", {589, 376, 111, 20}, "RoundRectangle5", "PRESET TITLE"},
    {"Label8", {890, 376, 90, 20}, "RoundRectangle5", "VOLUME.A"},
};

TEST(PresetForm, ControlsStandAtTheirPageCoordinatesInTheirFrames) {
  auto page = std::make_unique<Page_Preset>();
  for (const Place& p : kPlaces) {
    SCOPED_TRACE(p.name);
    auto* w = page->Control<QWidget>(QString::fromLatin1(p.name));
    // A missing control ends the whole test here, because the lines below dereference the pointer.
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(PageRect(page.get(), w), p.page);
    // Only the direct parent counts: Lb_PageTitle must lie in RoundRectangle6, although that frame
    // itself lies in RoundRectangle1. A control without a frame has the page as its parent, which
    // must carry the object name Page_Preset.
    EXPECT_EQ(w->parentWidget()->objectName(), p.parent ? QString::fromLatin1(p.parent) : QStringLiteral("Page_Preset"));
    if (p.text == nullptr) continue;
    // Stays empty for a control that is no label, button or line edit, so a text given in the
    // table for another kind would fail unless it is empty.
    QString text;
    if (auto* l = qobject_cast<QLabel*>(w)) text = l->text();
    if (auto* b = qobject_cast<QPushButton*>(w)) text = b->text();
    if (auto* t = qobject_cast<QLineEdit*>(w)) text = t->text();
    EXPECT_EQ(text, QString::fromUtf8(p.text));
  }
}

TEST(PresetForm, GridCellsMeetWithoutOverlapping) {
  auto page = std::make_unique<Page_Preset>();
  std::vector<QRect> cells{PageRect(page.get(), page->CV_In())};
  for (int row : {0, 1}) {
    for (int c = 0; c <= 10; ++c) {
      const QRect loop = PageRect(page.get(), page->CV_Loop(row, c));
      // QRect::right() is left + width - 1, hence the + 1 in the check of the edges: a joint at x
      // 446 and 24 wide ends at 469, and its loop cell starts at 470.
      const QRect joint = PageRect(page.get(), page->CV_Signal(row, c));
      // The joint sits directly left of its loop cell, centred on it.
      EXPECT_EQ(joint.right() + 1, loop.left()) << row << c;
      // The heights differ, 70 for the joint and 50 for the cell, so the centres are compared:
      // rows 120 to 189 and 130 to 179 both give 154 in whole pixels.
      EXPECT_EQ(joint.center().y(), loop.center().y()) << row << c;
      cells.push_back(loop);
      cells.push_back(joint);
    }
    // The joint strips of a column meet at y 120.
  }
  // Row 1 comes first because it is the upper one: its joint covers y 50 to 119, and the joint of
  // row 0 starts at 120. Column 4 stands in for the others.
  EXPECT_EQ(PageRect(page.get(), page->CV_Signal(1, 4)).bottom() + 1, PageRect(page.get(), page->CV_Signal(0, 4)).top());
  // CV_In plus 2 rows * 11 columns * 2 cells. The number guards the pairwise check below against
  // running over too few cells.
  ASSERT_EQ(cells.size(), 45u);
  const QRect frame = PageRect(page.get(), page->Control<QWidget>("RoundRectangle4"));
  for (std::size_t i = 0; i < cells.size(); ++i) {
    EXPECT_TRUE(frame.contains(cells[i])) << i;
    // Cells that merely touch do not intersect in QRect's terms, so neighbours sharing a border
    // pass. Starting at i + 1 compares each pair once.
    for (std::size_t j = i + 1; j < cells.size(); ++j) EXPECT_FALSE(cells[i].intersects(cells[j])) << i << " " << j;
  }
  for (Canvas* c : page->findChildren<Canvas*>()) {
    // Cells must stay out of the focus chain, or Tab would stop on them between the buttons and
    // fields.
    EXPECT_EQ(c->focusPolicy(), Qt::NoFocus) << Name(c);
    EXPECT_EQ(c->Backdrop(), nullptr) << Name(c);
  }
}

TEST(PresetForm, FacesAndFieldSettings) {
  auto page = std::make_unique<Page_Preset>();
  struct Face {
    const char* name;
    int pixelSize;
    bool bold, italic;
  };
  const Face faces[] = {
      {"Label1", 18, true, false},   {"Label6", 14, true, false},  {"LbSw03", 12, false, false},
      {"Lb_PageTitle", 20, false, false}, {"Lb_PageNumber", 18, true, false}, {"Btn_Inc", 15, true, false},
      {"Btn_Left", 10, true, true},  {"Btn_Midi2", 12, true, true}, {"LL_2Midi4", 13, false, false},
      {"LL_1Midi2", 14, true, false}, {"PsM_CB3", 14, false, false}, {"CB_VolA", 14, false, false},
      {"TF_PresetTitle", 14, false, false}, {"LB_PresetList", 14, false, false},
  };
  for (const Face& f : faces) {
    const QFont font = page->Control<QWidget>(QString::fromLatin1(f.name))->font();
    // QFont::pixelSize() returns -1 for a font sized in points, so this also demands that the
    // sizes are set in pixels.
    EXPECT_EQ(font.pixelSize(), f.pixelSize) << f.name;
    EXPECT_EQ(font.bold(), f.bold) << f.name;
    EXPECT_EQ(font.italic(), f.italic) << f.name;
  }
  // Either sign of a fixed-width face is enough, since which fonts are installed differs between
  // machines.
  EXPECT_TRUE(page->LB_PresetList()->font().fixedPitch() || page->LB_PresetList()->font().styleHint() == QFont::Monospace);
  EXPECT_EQ(page->TF_PresetTitle()->maxLength(), 12);
  EXPECT_EQ(page->TF_PresetTitle()->alignment(), Qt::AlignCenter);
  // alignment() holds the vertical flags as well, so the horizontal flag is masked out instead of
  // comparing the whole value.
  EXPECT_TRUE(page->LL_1Midi(1)->alignment() & Qt::AlignRight);
  EXPECT_TRUE(page->LbSw(1)->alignment() & Qt::AlignHCenter);
  for (QComboBox* box : page->findChildren<QComboBox*>()) {
    EXPECT_TRUE(box->isEditable()) << Name(box);
    // Qt gives an editable combo box a completer by default, which would extend what the user
    // types; the page has to remove it.
    EXPECT_EQ(box->completer(), nullptr) << Name(box);
    // The page on its own leaves the boxes without entries, so code that selects an entry by index
    // must fill them first.
    EXPECT_EQ(box->count(), 0) << Name(box);
  }
  // The page is never shown, so isVisible() would be false for every child. isVisibleTo() asks
  // whether the bar would appear once the page does.
  for (int n = 1; n <= 4; ++n) EXPECT_TRUE(page->Bar(n)->isVisibleTo(page.get()));
  for (QPushButton* b : page->findChildren<QPushButton*>()) EXPECT_FALSE(b->isDefault()) << Name(b);
  EXPECT_FALSE(page->CH_Midi()->isChecked());
  EXPECT_FALSE(page->CH_Page()->isChecked());
  // The caption is a separate label beside the box, Label10, so the box itself has no text.
  EXPECT_TRUE(page->CH_Midi()->text().isEmpty());
}

// Tab moves through the page in this order; labels, frames and cells are
// skipped.
TEST(PresetForm, KeyboardOrder) {
  auto page = std::make_unique<Page_Preset>();
  // The editing buttons come first, and not in the index order of SelectOrderBtn, which starts
  // with Btn_Parallel.
  std::vector<QString> order{"Btn_Up", "Btn_Down", "Btn_Left", "Btn_Right", "Btn_Parallel", "Btn_Split", "Btn_ABS",
                             "Btn_Carry"};
  order.push_back("CH_Midi");
  order.push_back("PsM_CB1");
  // Btn_Midi1 stands between PsM_CB1 and PsM_CB2, which is why the loop below starts at 2.
  order.push_back("Btn_Midi1");
  for (int k = 2; k <= 20; ++k) order.push_back(QStringLiteral("PsM_CB%1").arg(k));
  for (const char* n : {"Btn_Midi2", "Btn_Midi3", "Btn_Midi4", "CB_BpmPreset", "CB_VolA", "CB_VolB",
                        "TF_PresetTitle"})
    order.push_back(QString::fromLatin1(n));
  // Checks neighbouring pairs, so any extra tab stop between two listed controls fails. What
  // follows TF_PresetTitle is left open.
  for (std::size_t i = 0; i + 1 < order.size(); ++i) {
    QWidget* from = page->Control<QWidget>(order[i]);
    ASSERT_NE(from, nullptr) << order[i].toStdString();
    QWidget* next = from->nextInFocusChain();
    // The focus chain holds every widget, including those Tab skips. Children of the current
    // control are passed over because an editable combo box has an inner line edit that takes
    // focus itself; widgets without the TabFocus flag are passed over as Tab would do.
    while (next != nullptr && (next->parentWidget() == from || !(next->focusPolicy() & Qt::TabFocus)))
      next = next->nextInFocusChain();
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->objectName(), order[i + 1]) << "after " << order[i].toStdString();
  }
}

TEST(PresetForm, ResetPutsEveryPagePropertyBack) {
  auto page = std::make_unique<Page_Preset>();
  // Fills the properties with stray values first, so that a property the reset forgets keeps its
  // stray value and differs from the new page.
  page->SearchRow = page->OrderEnd = page->MixerStart = page->MixerEnd = 3;
  page->SplitStart = page->SplitEnd = page->Real1 = page->Real2 = page->Real3 = 4;
  page->DrawSg[2][12] = page->DrawLp[1][3] = 7;
  page->ClickBefore[3] = 5;
  page->MouseEnable[4][12] = 1;
  page->PresetChange = 0;
  page->ResetPageProperties();
  const Page_Preset fresh;
  // Only the first pair spells out its type; the braced ones after it take theirs from it. The
  // values are copied into the pairs before the loop runs.
  for (auto [got, want] : {std::pair{page->SearchRow, fresh.SearchRow}, {page->OrderEnd, fresh.OrderEnd},
                           {page->MixerStart, fresh.MixerStart}, {page->MixerEnd, fresh.MixerEnd},
                           {page->SplitStart, fresh.SplitStart}, {page->SplitEnd, fresh.SplitEnd},
                           {page->Real1, fresh.Real1}, {page->Real2, fresh.Real2}, {page->Real3, fresh.Real3}})
    EXPECT_EQ(got, want);
  EXPECT_EQ(page->DrawSg, fresh.DrawSg);
  EXPECT_EQ(page->DrawLp, fresh.DrawLp);
  EXPECT_EQ(page->ClickBefore, fresh.ClickBefore);
  EXPECT_EQ(page->MouseEnable, fresh.MouseEnable);
  // Written as a number, not only compared with the new page, so that a start value changed in
  // both the reset and the constructor is noticed. The same goes for the zero below.
  EXPECT_EQ(page->PresetChange, 1);
  EXPECT_EQ(fresh.PresetChange, 1);
  EXPECT_EQ(fresh.DrawSg[2][12], 0);
}

// ---- The control tables that the main window fills from the page.

using ControlTables = AppFixture;

template <typename T>
std::vector<QString> Names(const std::vector<T*>& table) {
  std::vector<QString> out;
  // A null entry becomes a readable placeholder, so the comparison reports its position instead of
  // crashing.
  for (T* c : table) out.push_back(c ? c->objectName() : QStringLiteral("<null>"));
  return out;
}

// Both ends are included. digits is the least width, padded with zeros: "CV_Loop0" from 0 to 10
// with 2 digits gives CV_Loop000 to CV_Loop010, while 0 digits gives plain Bar_1 to Bar_4.
std::vector<QString> Numbered(const char* stem, int from, int to, int digits = 0) {
  std::vector<QString> out;
  for (int i = from; i <= to; ++i) out.push_back(QString::fromLatin1(stem) + QStringLiteral("%1").arg(i, digits, 10, QLatin1Char('0')));
  return out;
}

TEST_F(ControlTables, HoldThePageControlsInIndexOrder) {
  std::vector<QString> titles = Numbered("LbSw", 1, 10, 2);
  // Goes behind the ten switch labels, so the page title has index 10 and the page number index
  // 11.
  titles.push_back("Lb_PageTitle");
  titles.push_back("Lb_PageNumber");
  // Each entry pairs a table's name with the names found in it and the names expected.
  // SelectOrderBtn must keep this sequence, which is also the one in which the loop walk test
  // names the Edit values.
  const std::pair<const char*, std::pair<std::vector<QString>, std::vector<QString>>> tables[] = {
      {"SelectPsMidi_BR", {Names(Module1.SelectPsMidi_BR), Numbered("Bar_", 1, 4)}},
      {"SelectPsVol_CB", {Names(Module1.SelectPsVol_CB), {"CB_VolA", "CB_VolB"}}},
      {"SelectPsMidi_CB", {Names(Module1.SelectPsMidi_CB), Numbered("PsM_CB", 1, 20)}},
      {"SelectPsMidi1_LL", {Names(Module1.SelectPsMidi1_LL), Numbered("LL_1Midi", 1, 4)}},
      {"SelectPsMidi2_LL", {Names(Module1.SelectPsMidi2_LL), Numbered("LL_2Midi", 1, 20)}},
      {"SelectOrderBtn",
       {Names(Module1.SelectOrderBtn),
        {"Btn_Parallel", "Btn_Split", "Btn_ABS", "Btn_Carry", "Btn_Left", "Btn_Right", "Btn_Up", "Btn_Down"}}},
      {"SelectPreset_OV", {Names(Module1.SelectPreset_OV), Numbered("Oval", 1, 10)}},
      {"SelectPsTitle_LL", {Names(Module1.SelectPsTitle_LL), titles}},
      {"SelectIn_CV", {Names(Module1.SelectIn_CV), {"CV_In"}}},
      {"SelectLpLo_CV", {Names(Module1.SelectLpLo_CV), Numbered("CV_Loop0", 0, 10, 2)}},
      {"SelectLpHi_CV", {Names(Module1.SelectLpHi_CV), Numbered("CV_Loop1", 0, 10, 2)}},
      {"SelectSgLo_CV", {Names(Module1.SelectSgLo_CV), Numbered("CV_Signal0", 0, 10, 2)}},
      {"SelectSgHi_CV", {Names(Module1.SelectSgHi_CV), Numbered("CV_Signal1", 0, 10, 2)}},
  };
  // Comparing whole vectors catches a missing, extra or repeated entry as well as a wrong order.
  for (const auto& [table, lists] : tables) EXPECT_EQ(lists.first, lists.second) << table;

  // The tables shared with the Song/Set page start with the Preset page's.
  ASSERT_FALSE(Module1.SelectPssList_LB.empty());
  // Compares pointers, not names, because any other Page_Preset has a list of the same name. Only
  // index 0 is fixed here; later entries are left open.
  EXPECT_EQ(Module1.SelectPssList_LB[0], main->Page_Preset1()->LB_PresetList());
  ASSERT_FALSE(Module1.SelectPssTitle_TF.empty());
  EXPECT_EQ(Module1.SelectPssTitle_TF[0], main->Page_Preset1()->TF_PresetTitle());
  ASSERT_FALSE(Module1.SelectBpm_CB.empty());
  EXPECT_EQ(Module1.SelectBpm_CB[0], main->Page_Preset1()->CB_BpmPreset());

  // Every entry is a control of the embedded page.
  for (QObject* c : {static_cast<QObject*>(Module1.SelectPsMidi_CB[9]), static_cast<QObject*>(Module1.SelectSgHi_CV[10]),
                     static_cast<QObject*>(Module1.SelectPsTitle_LL[10])}) {
    // Climbs the parent chain and ends at the embedded page or, for a control from elsewhere, at
    // null, which the check then reports.
    const QObject* o = c;
    while (o != nullptr && o != main->Page_Preset1()) o = o->parent();
    EXPECT_EQ(o, main->Page_Preset1()) << Name(c);
  }
}

TEST_F(ControlTables, AFreshPageChangesNoTable) {
  const std::vector<Oval*> before = Module1.SelectPreset_OV;
  { Page_Preset throwaway; }
  // The page built above is already destroyed here. Had its constructor entered its ovals, the
  // table would now hold dangling pointers; the check compares addresses only and dereferences
  // none.
  EXPECT_EQ(Module1.SelectPreset_OV, before);
}

}  // namespace
