// The Switch page's form and its control tables.

#include <QComboBox>
#include <QFontInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWheelEvent>
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "SwitchPageFixture.h"
#include "model/Module1.h"
#include "support/PageGestures.h"

namespace {

using SwitchForm = SwitchPageFixture;

QRect OnPage(const QWidget* w, const QWidget* page) { return QRect(w->mapTo(page, QPoint(0, 0)), w->size()); }

TEST_F(SwitchForm, ControlsStandAtTheirPageCoordinatesInTheirFrames) {
  const struct {
    const char* name;
    const char* parent;  // nullptr: the page itself
    QRect at;
    const char* text;    // labels and buttons only
  } rows[] = {
      {"RoundRectangle1", nullptr, {0, 30, 930, 260}, nullptr},
      {"RoundRectangle2", nullptr, {950, 30, 200, 261}, nullptr},
      {"Rectangle1", "RoundRectangle1", {43, 65, 287, 65}, nullptr},
      {"TF_PgTitle", "Rectangle1", {89, 83, 194, 38}, nullptr},
      {"Sw1", "RoundRectangle1", {73, 220, 40, 40}, nullptr},
      {"Sw5", "RoundRectangle1", {817, 220, 40, 40}, nullptr},
      {"Sw6", "RoundRectangle1", {445, 100, 40, 40}, nullptr},
      {"Sw8", "RoundRectangle1", {817, 100, 40, 40}, nullptr},
      {"Sw9", "RoundRectangle2", {1030, 220, 40, 40}, nullptr},
      {"Sw10", "RoundRectangle2", {1030, 100, 40, 40}, nullptr},
      {"TF_SwTitle1", "RoundRectangle1", {43, 180, 100, 18}, nullptr},
      {"TF_SwTitle6", "RoundRectangle1", {415, 60, 100, 18}, nullptr},
      {"TF_SwTitle9", "RoundRectangle2", {1000, 180, 100, 18}, nullptr},
      {"TF_SwTitle10", "RoundRectangle2", {1000, 60, 100, 18}, nullptr},
      {"Btn_Dec", nullptr, {65, 3, 60, 22}, "-"},
      {"Lb_PageNumber", nullptr, {137, 0, 95, 28}, "PAGE 1"},
      {"Btn_Inc", nullptr, {244, 3, 60, 22}, "+"},
      {"Lb1", nullptr, {30, 320, 100, 20}, "MAIN"},
      {"Lb2", nullptr, {330, 320, 100, 20}, "AUDIO"},
      {"Lb3", nullptr, {667, 320, 100, 20}, "MIDI"},
      // MAIN: CHANGE is row 3 and GROUP row 4, whatever the tab order.
      {"RoundRectangle3", nullptr, {0, 345, 265, 330}, nullptr},
      {"ComboBox1", "RoundRectangle3", {125, 375, 115, 22}, nullptr},
      {"ComboBox4", "RoundRectangle3", {125, 525, 115, 22}, nullptr},
      {"ComboBox5", "RoundRectangle3", {125, 575, 115, 22}, nullptr},
      {"ComboBox6", "RoundRectangle3", {125, 625, 115, 22}, nullptr},
      {"Label1", "RoundRectangle3", {13, 377, 100, 20}, "TYPE"},
      {"Label2", "RoundRectangle3", {13, 427, 100, 20}, "LED COLOR"},
      {"Label3", "RoundRectangle3", {13, 477, 100, 20}, "PRESET #"},
      {"Label4", "RoundRectangle3", {13, 527, 100, 20}, "CHANGE"},
      {"Label5", "RoundRectangle3", {13, 577, 100, 20}, "GROUP"},
      {"Label6", "RoundRectangle3", {13, 627, 100, 20}, "MIDI IN"},
      // AUDIO
      {"RoundRectangle4", nullptr, {300, 345, 303, 290}, nullptr},
      {"ComboBox7", "RoundRectangle4", {389, 390, 85, 22}, nullptr},
      {"ComboBox9", "RoundRectangle4", {389, 510, 85, 22}, nullptr},
      {"ComboBox11", "RoundRectangle4", {494, 390, 85, 22}, nullptr},
      {"ComboBox14", "RoundRectangle4", {494, 570, 85, 22}, nullptr},
      {"Label7", "RoundRectangle4", {319, 392, 59, 20}, "AUDIO.1"},
      {"Label10", "RoundRectangle4", {319, 572, 59, 20}, "AUDIO.4"},
      {"Label11", "RoundRectangle4", {389, 368, 80, 20}, "LOOP"},
      {"Label12", "RoundRectangle4", {494, 368, 80, 20}, "POLARITY"},
      {"Label13", "RoundRectangle4", {389, 428, 80, 20}, "LOOP"},
      {"Label18", "RoundRectangle4", {494, 548, 80, 20}, "POLARITY"},
      // MIDI: combo boxes numbered down the columns, headers along the rows
      {"RoundRectangle5", nullptr, {637, 345, 513, 290}, nullptr},
      {"ComboBox15", "RoundRectangle5", {712, 390, 95, 22}, nullptr},
      {"ComboBox18", "RoundRectangle5", {712, 570, 95, 22}, nullptr},
      {"ComboBox19", "RoundRectangle5", {827, 390, 60, 22}, nullptr},
      {"ComboBox24", "RoundRectangle5", {907, 450, 60, 22}, nullptr},
      {"ComboBox30", "RoundRectangle5", {987, 570, 60, 22}, nullptr},
      {"ComboBox31", "RoundRectangle5", {1067, 390, 60, 22}, nullptr},
      {"ComboBox34", "RoundRectangle5", {1067, 570, 60, 22}, nullptr},
      {"Label19", "RoundRectangle5", {642, 392, 59, 20}, "MIDI.1"},
      {"Label22", "RoundRectangle5", {642, 572, 59, 20}, "MIDI.4"},
      {"Label23", "RoundRectangle5", {714, 368, 80, 20}, "TYPE"},
      {"Label24", "RoundRectangle5", {829, 368, 50, 20}, "CH"},
      {"Label26", "RoundRectangle5", {977, 368, 80, 20}, "NULL"},
      {"Label30", "RoundRectangle5", {909, 428, 50, 20}, "NULL"},
      {"Label38", "RoundRectangle5", {714, 548, 80, 20}, "TYPE"},
      {"Label42", "RoundRectangle5", {1057, 548, 80, 20}, "NULL"},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    QWidget* w = page->Control<QWidget>(r.name);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(OnPage(w, page), r.at);
    EXPECT_EQ(w->parentWidget()->objectName(), r.parent ? QString(r.parent) : QString("Page_Switch1"));
    if (auto* l = qobject_cast<QLabel*>(w)) {
      EXPECT_EQ(l->text(), r.text);
    }
    if (auto* b = qobject_cast<QPushButton*>(w)) {
      EXPECT_EQ(b->text(), r.text);
      EXPECT_FALSE(b->isDefault());
      EXPECT_FALSE(b->autoDefault());
    }
  }
  EXPECT_EQ(page->size(), QSize(1150, 675));
  EXPECT_FALSE(page->autoFillBackground());
  EXPECT_EQ(page->focusPolicy(), Qt::NoFocus);
}

TEST_F(SwitchForm, FontsAndLooks) {
  auto pixel = [](const QWidget* w) { return w->font().pixelSize(); };
  for (int k = 1; k <= 10; ++k) {
    const QLineEdit* t = SwTitle(k);
    EXPECT_EQ(pixel(t), 13);
    EXPECT_TRUE(t->font().bold());
    EXPECT_TRUE(QFontInfo(t->font()).fixedPitch());
    EXPECT_EQ(t->maxLength(), 12);
    EXPECT_TRUE(t->alignment() & Qt::AlignHCenter);
  }
  EXPECT_EQ(pixel(PgTitle()), 25);
  EXPECT_TRUE(PgTitle()->font().bold());
  EXPECT_EQ(PgTitle()->maxLength(), 12);
  for (int n = 1; n <= 34; ++n) {
    const auto* cb = page->Control<QComboBox>("ComboBox" + QString::number(n));
    SCOPED_TRACE(n);
    EXPECT_EQ(pixel(cb), 14);
    EXPECT_FALSE(cb->font().bold());
    EXPECT_TRUE(QFontInfo(cb->font()).fixedPitch());  // rows are aligned with blanks
    EXPECT_TRUE(cb->isEditable());
    EXPECT_EQ(cb->insertPolicy(), QComboBox::NoInsert);
    EXPECT_EQ(cb->count(), 0);
  }
  for (const char* name : {"Label1", "Label7", "Label19", "Label22"}) {
    const auto* l = page->Control<QLabel>(name);
    EXPECT_EQ(pixel(l), 14) << name;
    EXPECT_TRUE(l->font().bold()) << name;
    EXPECT_TRUE(l->alignment() & Qt::AlignRight) << name;
  }
  for (const char* name : {"Label11", "Label12", "Label23", "Label42"}) {
    const auto* l = page->Control<QLabel>(name);
    EXPECT_EQ(pixel(l), 13) << name;
    EXPECT_FALSE(l->font().bold()) << name;
    EXPECT_TRUE(l->alignment() & Qt::AlignHCenter) << name;
  }
  for (const char* name : {"Lb_PageNumber", "Lb1", "Btn_Dec"}) {
    EXPECT_EQ(pixel(page->Control<QWidget>(name)), 18) << name;
    EXPECT_TRUE(page->Control<QWidget>(name)->font().bold()) << name;
  }
  EXPECT_EQ(page->Control<RoundRectangle>("Rectangle1")->FillColor(), QColor(0xFF, 0xFF, 0xFF));
  EXPECT_EQ(page->Control<RoundRectangle>("RoundRectangle5")->FillColor(), QColor(0x1F, 0x1F, 0x1F));
}

TEST_F(SwitchForm, StartStateBeforeAnyData) {
  EXPECT_EQ(BlueOval(), 0);  // all dark with white borders
  for (int k = 1; k <= 10; ++k) EXPECT_EQ(SwTitle(k)->text(), "");
  EXPECT_EQ(PgTitle()->text(), "");
  EXPECT_EQ(PageNumber()->text(), "PAGE 1");
  for (QWidget* w : page->findChildren<QWidget*>()) {
    if (w->objectName().isEmpty() || w->objectName().startsWith("qt_")) continue;  // parts of a combo box
    SCOPED_TRACE(w->objectName().toStdString());
    EXPECT_TRUE(w->isEnabled());
    EXPECT_FALSE(w->isHidden());
  }
}

TEST_F(SwitchForm, TitleFieldsTakeTwelveCharacters) {
  ShowSwitchPage();
  for (QLineEdit* t : {SwTitle(3), PgTitle()}) {
    t->setFocus();
    QTest::keyClicks(t, "ABCDEFGHIJKLM");
    EXPECT_EQ(t->text(), "ABCDEFGHIJKL");
  }
}

// The title fields show no border, yet the one with the focus is ringed,
// so the keyboard's place is seen; the text stays where it was.
TEST_F(SwitchForm, TheFocusedTitleFieldIsRinged) {
  MakeNew();
  ShowSwitchPage();
  auto edge = [](QLineEdit* field) {
    const QImage shot = field->grab().toImage();
    return QColor(shot.pixel(0, shot.height() / 2));
  };
  for (QLineEdit* field : {SwTitle(1), SwTitle(10), PgTitle()}) {
    SCOPED_TRACE(field->objectName().toStdString());
    Dec()->setFocus();
    EXPECT_EQ(edge(field), QColor(0xFF, 0xFF, 0xFF));
    const QRect text = field->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    field->setFocus();
    ASSERT_TRUE(field->hasFocus());
    EXPECT_EQ(edge(field), QColor(0x00, 0x80, 0xFF));
    EXPECT_EQ(field->inputMethodQuery(Qt::ImCursorRectangle).toRect(), text);
  }
}

// The page's focus chain as Tab walks it, from `first`; `beforeTab` runs
// before each Tab.
QStringList TabWalk(QWidget* first, int steps, const std::function<void()>& beforeTab) {
  QStringList seen;
  first->setFocus(Qt::TabFocusReason);
  for (int i = 0; i < steps; ++i) {
    QWidget* now = QApplication::focusWidget();
    seen << (now ? now->objectName() : QString("(none)"));
    beforeTab();
    KeyStroke(Qt::Key_Tab);
  }
  return seen;
}

TEST_F(SwitchForm, TabWalksThePanelTheGroupsAndTheButtons) {
  MakeNew();
  ShowSwitchPage();
  // The order is the form's; which boxes the shown switch's type enables is
  // the editor's, so every box takes part here.
  const auto enableAll = [this] {
    for (QComboBox* box : page->findChildren<QComboBox*>()) box->setEnabled(true);
  };
  QStringList expected{"TF_PgTitle", "TF_SwTitle5", "TF_SwTitle6", "TF_SwTitle7", "TF_SwTitle8",
                       "TF_SwTitle1", "TF_SwTitle2", "TF_SwTitle3", "TF_SwTitle4", "TF_SwTitle10",
                       "TF_SwTitle9"};
  for (int n : {1, 2, 3, 5, 4, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 23, 27, 31, 20, 24, 28, 32, 21,
                25, 29, 33, 22, 26, 30, 34})
    expected << "ComboBox" + QString::number(n);
  expected << "Btn_Dec" << "Btn_Inc";
  EXPECT_EQ(TabWalk(PgTitle(), expected.size(), enableAll), expected);
}

// ---- Control tables.

template <typename T>
QStringList Names(const std::vector<T*>& table) {
  QStringList names;
  for (T* w : table) names << (w ? w->objectName() : QString("(empty)"));
  return names;
}

QStringList Numbered(const char* stem, std::initializer_list<int> numbers) {
  QStringList names;
  for (int n : numbers) names << QString(stem) + QString::number(n);
  return names;
}

TEST_F(SwitchForm, ControlTablesHoldThePageControlsInIndexOrder) {
  EXPECT_EQ(Names(Module1.SelectSwitch_OV), Numbered("Sw", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
  EXPECT_EQ(Names(Module1.SelectSwTitle_TF),
            Numbered("TF_SwTitle", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}) + QStringList{"TF_PgTitle"});
  EXPECT_EQ(Names(Module1.SelectSwType_CB), Numbered("ComboBox", {1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(Names(Module1.SelectSwAudio1_CB), Numbered("ComboBox", {7, 8, 9, 10}));
  EXPECT_EQ(Names(Module1.SelectSwAudio2_CB), Numbered("ComboBox", {11, 12, 13, 14}));
  EXPECT_EQ(Names(Module1.SelectSwMidi_CB),
            Numbered("ComboBox", {15, 19, 23, 27, 31, 16, 20, 24, 28, 32, 17, 21, 25, 29, 33, 18, 22, 26, 30, 34}));
  EXPECT_EQ(Names(Module1.SelectSwType_LL), Numbered("Label", {1, 2, 3, 4, 5, 6}) + QStringList{"Lb_PageNumber"});
  EXPECT_EQ(Names(Module1.SelectSwAudio1_LL), Numbered("Label", {7, 8, 9, 10}));
  EXPECT_EQ(Names(Module1.SelectSwAudio2_LL), Numbered("Label", {11, 13, 15, 17, 12, 14, 16, 18}));
  EXPECT_EQ(Names(Module1.SelectSwMidi1_LL), Numbered("Label", {19, 20, 21, 22}));
  EXPECT_EQ(Names(Module1.SelectSwMidi2_LL),
            Numbered("Label", {23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42}));

  // 98 different controls, all on the embedded page.
  std::set<const QWidget*> all;
  auto add = [&](const auto& table) {
    for (const QWidget* w : table) {
      ASSERT_NE(w, nullptr);
      EXPECT_TRUE(page->isAncestorOf(w)) << w->objectName().toStdString();
      all.insert(w);
    }
  };
  add(Module1.SelectSwitch_OV);
  add(Module1.SelectSwTitle_TF);
  add(Module1.SelectSwType_CB);
  add(Module1.SelectSwAudio1_CB);
  add(Module1.SelectSwAudio2_CB);
  add(Module1.SelectSwMidi_CB);
  add(Module1.SelectSwType_LL);
  add(Module1.SelectSwAudio1_LL);
  add(Module1.SelectSwAudio2_LL);
  add(Module1.SelectSwMidi1_LL);
  add(Module1.SelectSwMidi2_LL);
  EXPECT_EQ(all.size(), 98u);
}

TEST_F(SwitchForm, GridTablesMatchTheirPlaces) {
  // The header at index i stands above the combo box at index i, and grid
  // index 5r + c lies in row r, column c.
  const int columnLeft[5] = {712, 827, 907, 987, 1067};
  for (int i = 0; i < 20; ++i) {
    SCOPED_TRACE(i);
    const QRect box = OnPage(Module1.SelectSwMidi_CB[i], page);
    const QRect header = OnPage(Module1.SelectSwMidi2_LL[i], page);
    EXPECT_EQ(box.top(), 390 + 60 * (i / 5));
    EXPECT_EQ(box.left(), columnLeft[i % 5]);
    EXPECT_EQ(header.top(), box.top() - 22);
    EXPECT_LT(header.left(), box.right());  // the header stands over its own box
    EXPECT_GT(header.right(), box.left());
  }
}

TEST_F(SwitchForm, BuildingThePageChangesNoRecordByte) {
  for (int r = 0; r < Mem::SwitchCount; ++r)
    for (int b = 0; b < Mem::SwitchBytes; ++b) Module1.DataSwitch[r][b] = static_cast<Byte>((r * 7 + b) & 127);
  for (int b = 0; b < Mem::PageTitleBytes; ++b) Module1.DataPageTitle[b] = static_cast<Byte>(127 - b);
  const auto switches = Module1.DataSwitch;
  const auto titles = Module1.DataPageTitle;
  {
    Page_Switch fresh;
    fresh.ResetPageProperties();
  }
  MainWindow::Discard();
  main = MainWindow::Main();
  EXPECT_TRUE(Module1.DataSwitch == switches);
  EXPECT_TRUE(Module1.DataPageTitle == titles);
}

}  // namespace

namespace {

// A wheel turned over a box that lacks the focus scrolls the page, not the
// box's row: on this page a row change would rewrite the shown switch.
TEST_F(SwitchForm, TheWheelLeavesAnUnfocusedComboBoxAlone) {
  ShowSwitchPage();
  for (const char* name : {"ComboBox1", "ComboBox9", "ComboBox30"}) {
    SCOPED_TRACE(name);
    auto* box = page->Control<QComboBox>(name);
    {
      const QSignalBlocker quiet(box);
      box->addItems({"a", "b", "c"});
      box->setCurrentIndex(1);
    }
    int activated = 0;
    QObject::connect(box, &QComboBox::activated, box, [&activated] { ++activated; });
    PgTitle()->setFocus();
    const QPointF at(box->width() / 2.0, box->height() / 2.0);
    QWheelEvent wheel(at, box->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(box, &wheel);
    EXPECT_EQ(box->currentIndex(), 1);
    EXPECT_EQ(activated, 0);
  }
}

}  // namespace
