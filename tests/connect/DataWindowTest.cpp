// The data window: access step, AREA and ADDRESS, byte listing.

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QFontInfo>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTextLayout>
#include <gtest/gtest.h>

#include <string>

#include "form/ScreenFit.h"
#include "form/Shapes.h"
#include "connect/AccessCode.h"
#include "connect/Window_Data.h"
#include "support/AccessCodeSettings.h"
#include "support/AppFixture.h"
#include "support/ComboActions.h"
#include "support/KeyboardFocus.h"
#include "support/MemoryImages.h"
#include "support/PageGestures.h"

namespace {

QStringList Lines(const QString& listing) {
  QStringList lines = listing.split('\n');
  EXPECT_TRUE(lines.last().isEmpty());  // the text ends with a line break
  lines.removeLast();
  return lines;
}

TEST(DataListing, FirstAndLastLinesOfA128ByteRecord) {
  std::array<unsigned char, 128> bytes{};
  for (int i = 0; i < 128; ++i) bytes[i] = static_cast<unsigned char>(127 - i);
  bytes[12] = 5;
  const QString text = Window_Data::Listing(bytes.data(), 128);
  const QStringList lines = Lines(text);
  ASSERT_EQ(lines.size(), 16);
  EXPECT_EQ(lines.first(),
            "000 : 127      001 : 126      002 : 125      003 : 124      "
            "004 : 123      005 : 122      006 : 121      007 : 120      ");
  EXPECT_EQ(lines.last(),
            "120 : 007      121 : 006      122 : 005      123 : 004      "
            "124 : 003      125 : 002      126 : 001      127 : 000      ");
  EXPECT_TRUE(lines[1].contains("012 : 005      013 : 114      "));
  for (const QString& line : lines) EXPECT_EQ(line.size(), 8 * 15);
}

TEST(DataListing, FirstAndLastLinesOfA64ByteRecordAndWideValues) {
  std::array<unsigned char, 64> bytes{};
  bytes[0] = 255;
  bytes[63] = 9;
  const QStringList lines = Lines(Window_Data::Listing(bytes.data(), 64));
  ASSERT_EQ(lines.size(), 8);
  EXPECT_TRUE(lines.first().startsWith("000 : 255      001 : 000      "));
  EXPECT_TRUE(lines.last().startsWith("056 : 000      "));
  EXPECT_TRUE(lines.last().endsWith("063 : 009      "));
}

class DataWindow : public AppFixture {
 protected:
  void SetUp() override {
    AppFixture::SetUp();
    code = TestAccessCode();
    // A light digest keeps the tests quick; the stored form is the same.
    ASSERT_TRUE(AccessCode::Store(code, 1000));
    Module1.ChkBitData = 1;
    for (int r = 0; r < Mem::PresetCount; ++r) Module1.DataPreset[r].fill(static_cast<Byte>(r % 128));
    for (int r = 0; r < Mem::SongCount; ++r) Module1.DataSong[r].fill(static_cast<Byte>((r + 1) % 128));
    Module1.DataSwitch[59][0] = 77;
    Module1.DataGlobal[127] = 66;
    Module1.DataPageTitle[0] = 44;
  }
  void TearDown() override {
    if (auto* w = Window_Data::Existing()) delete w;
    AppFixture::TearDown();
  }
  Window_Data* Open() {
    QTest::mouseDClick(main->Area_Logo(), Qt::LeftButton);
    return Window_Data::Existing();
  }
  Window_Data* Enter(const QString& entry) {
    Window_Data* w = Open();
    EXPECT_NE(w, nullptr);
    QTest::keyClicks(w->TextField1(), entry);
    w->Btn_OK()->click();
    return w;
  }
  static QString Listed(int row, int bytes) {
    std::vector<unsigned char> v(bytes, static_cast<unsigned char>(row));
    return Window_Data::Listing(v.data(), bytes);
  }

  AccessCodeSettings settings;
  QString code;
};

TEST_F(DataWindow, StartStateIsTheAccessStep) {
  Window_Data* w = Open();
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->isVisible());
  EXPECT_FALSE(w->isModal());
  EXPECT_EQ(w->windowTitle(), "Show Data");
  EXPECT_EQ(w->size(), QSize(580, 680));
  EXPECT_EQ(w->maximumSize(), QSize(580, 800));
  EXPECT_EQ(w->minimumSize(), QSize(64, 64));
  EXPECT_FALSE(w->windowFlags() & Qt::WindowMinimizeButtonHint);
  EXPECT_FALSE(w->windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_FALSE(w->Btn_Show()->isEnabled());
  EXPECT_FALSE(w->CB_Area1()->isEnabled());
  EXPECT_FALSE(w->CB_Area2()->isEnabled());
  EXPECT_TRUE(w->Btn_OK()->isEnabled());
  EXPECT_TRUE(w->TextField1()->isEnabled());
  EXPECT_TRUE(w->TextField1()->text().isEmpty());
  EXPECT_EQ(w->TextField1()->echoMode(), QLineEdit::Password);
  EXPECT_EQ(w->CB_Area1()->count(), 0);
  EXPECT_EQ(w->CB_Area2()->count(), 0);
  EXPECT_TRUE(w->Lb_Data()->text().isEmpty());
  EXPECT_EQ(w->Label3()->text(), "PASSWORD");
  EXPECT_EQ(w->Btn_OK()->text(), "Show");
  EXPECT_EQ(w->Btn_Show()->geometry(), QRect(435, 112, 80, 27));
  EXPECT_EQ(w->Lb_Data()->geometry(), QRect(46, 170, 503, 475));
  EXPECT_EQ(w->RoundRectangle2()->geometry(), QRect(46, 20, 490, 50));
  EXPECT_EQ(w->CB_Area2()->geometry(), QRect(307, 114, 73, 22));
}

// Lower than the window, a screen gets the window as high as fits; its form
// keeps its geometry and scrolls, and the whole listing can be brought into
// view.
TEST_F(DataWindow, OnALowScreenItOpensAsHighAsFitsAndScrolls) {
  const QSize kept = AvailableScreenSize(nullptr);
  SetAvailableScreenSize(QSize(1280, 600));
  Window_Data* w = Open();
  SetAvailableScreenSize(kept);
  ASSERT_NE(w, nullptr);
  auto* view = w->findChild<QScrollArea*>();
  ASSERT_NE(view, nullptr);
  EXPECT_LE(w->height(), 600);
  EXPECT_LE(w->maximumHeight(), 600);
  EXPECT_GE(w->width(), 580);  // the listing's width and a bar beside it
  EXPECT_EQ(w->minimumSize(), QSize(64, 64));
  EXPECT_EQ(view->widget()->size(), QSize(580, 680));
  EXPECT_EQ(w->Lb_Data()->geometry(), QRect(46, 170, 503, 475));
  EXPECT_FALSE(view->horizontalScrollBar()->isVisible());
  view->verticalScrollBar()->setValue(view->verticalScrollBar()->maximum());
  const QRect listing(w->Lb_Data()->mapTo(view->viewport(), QPoint(0, 0)), w->Lb_Data()->size());
  EXPECT_TRUE(view->viewport()->rect().contains(listing));
}

TEST_F(DataWindow, NoMemoryImageOpensNothing) {
  Module1.ChkBitData = 0;
  EXPECT_EQ(Open(), nullptr);
}

TEST_F(DataWindow, RightCodeShowsTheFirstPreset) {
  Window_Data* w = Enter(code);
  ASSERT_TRUE(w->isVisible());
  EXPECT_EQ(w->CB_Area1()->count(), 6);
  EXPECT_EQ(w->CB_Area1()->itemText(4), "PageTitle");
  EXPECT_EQ(w->CB_Area1()->currentText(), "Preset");
  EXPECT_EQ(w->CB_Area2()->count(), 641);
  EXPECT_EQ(w->CB_Area2()->itemText(640), "641");
  EXPECT_EQ(w->CB_Area2()->currentText(), "001");
  EXPECT_EQ(w->Lb_Data()->text(), Listed(0, 128));
  EXPECT_FALSE(w->Btn_OK()->isEnabled());
  EXPECT_FALSE(w->TextField1()->isEnabled());
  EXPECT_TRUE(w->Btn_Show()->isEnabled());
  EXPECT_TRUE(w->CB_Area1()->isEnabled());
  EXPECT_TRUE(w->CB_Area2()->isEnabled());
  EXPECT_FALSE(main->LabelS()->isHidden());
  EXPECT_EQ(main->LabelS()->text(), "0000 / 0000");

  w->close();
  EXPECT_EQ(Window_Data::Existing(), nullptr);
  EXPECT_FALSE(main->LabelS()->isHidden());  // stays for the rest of the run
}

TEST_F(DataWindow, WrongOrEmptyEntryClosesTheWindow) {
  QString wrong = code;
  wrong[0] = wrong[0] == QLatin1Char('9') ? QLatin1Char('8') : QChar(wrong[0].unicode() + 1);
  for (const QString& entry : {wrong, QString(), code + " "}) {
    SCOPED_TRACE(entry.size());
    Window_Data* w = Enter(entry);
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(Window_Data::Existing(), nullptr);
    EXPECT_TRUE(main->LabelS()->isHidden());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  Window_Data* again = Open();  // a new window at the access step
  ASSERT_NE(again, nullptr);
  EXPECT_TRUE(again->TextField1()->text().isEmpty());
  EXPECT_TRUE(again->TextField1()->isEnabled());
}

TEST_F(DataWindow, NoCodeSetMatchesNothing) {
  QSettings(QSettings::NativeFormat, QSettings::SystemScope, "TAVRIN", "TAVRIN Editor")
      .remove(AccessCode::SettingKey());
  Window_Data* w = Enter(code);
  EXPECT_FALSE(w->isVisible());
  EXPECT_TRUE(main->LabelS()->isHidden());
}

TEST_F(DataWindow, AreaChoiceRefillsAddressAndShowLists) {
  Window_Data* w = Enter(code);
  PickRow(w->CB_Area1(), 1);  // Song
  EXPECT_EQ(w->CB_Area2()->count(), 480);
  EXPECT_EQ(w->CB_Area2()->currentText(), "001");
  EXPECT_EQ(w->Lb_Data()->text(), Listed(0, 128));  // unchanged until Show
  w->Btn_Show()->click();
  EXPECT_EQ(w->Lb_Data()->text(), Listed(1, 64));
  EXPECT_EQ(Lines(w->Lb_Data()->text()).size(), 8);

  struct Case {
    int area;
    int rows;
    int row;
    const char* firstEntry;  // start of the listing
  };
  const Case cases[] = {
      {0, 641, 640, "000 : 000      "},  // the global preset, record 640 (640 % 128 = 0)
      {0, 641, 129, "000 : 001      "},
      {3, 60, 59, "000 : 077      "},    // SwitchRecord 59
      {4, 1, 0, "000 : 044      "},     // PageTitle
      {5, 1, 0, "000 : 000      "},     // Utility
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.area);
    PickRow(w->CB_Area1(), c.area);
    EXPECT_EQ(w->CB_Area2()->count(), c.rows);
    PickRow(w->CB_Area2(), c.row);
    w->Btn_Show()->click();
    EXPECT_TRUE(w->Lb_Data()->text().startsWith(c.firstEntry)) << w->Lb_Data()->text().left(30).toStdString();
  }
  EXPECT_TRUE(w->Lb_Data()->text().endsWith("127 : 066      \n"));
}

TEST_F(DataWindow, TypedAreaThatNamesNoRowKeepsTheAreaShown) {
  Window_Data* w = Enter(code);
  TypeText(w->CB_Area1(), "song");
  EXPECT_EQ(w->CB_Area1()->currentIndex(), 1);
  EXPECT_EQ(w->CB_Area2()->count(), 480);
  PickRow(w->CB_Area2(), 7);
  TypeText(w->CB_Area1(), "Songs");
  EXPECT_EQ(w->CB_Area1()->currentIndex(), 1);
  EXPECT_EQ(w->CB_Area1()->currentText(), "Song");
  EXPECT_EQ(w->CB_Area2()->count(), 480);
  EXPECT_EQ(w->CB_Area2()->currentText(), "008");
  EXPECT_EQ(w->CB_Area1()->count(), 6);
}

TEST_F(DataWindow, TypedAddressNeverReadsOutsideTheImage) {
  Window_Data* w = Enter(code);
  PickRow(w->CB_Area1(), 2);  // Set: rows 001 .. 060
  for (const char* typed : {"061", "700", "-01", "abc", ""}) {
    SCOPED_TRACE(typed);
    w->CB_Area2()->setEditText(typed);
    w->Btn_Show()->click();
    EXPECT_TRUE(w->Lb_Data()->text().isEmpty());
  }
  w->CB_Area2()->setEditText("005");  // names row 5: SetRecord 4
  w->Btn_Show()->click();
  EXPECT_EQ(Lines(w->Lb_Data()->text()).size(), 16);
  {
    const QSignalBlocker b(w->CB_Area2());
    w->CB_Area2()->clear();
  }
  w->Btn_Show()->click();
  EXPECT_TRUE(w->Lb_Data()->text().isEmpty());
}

// ADDRESS takes typed numbers as every typed box does: blanks around and
// leading zeros do not count.
TEST_F(DataWindow, TypedAddressNamesItsRowWithoutLeadingZeros) {
  Window_Data* w = Enter(code);
  for (const char* typed : {"5", " 05 ", "0005", "005"}) {
    SCOPED_TRACE(typed);
    w->CB_Area2()->setEditText(QString::fromLatin1(typed));
    w->Btn_Show()->click();
    EXPECT_TRUE(w->Lb_Data()->text().startsWith("000 : 004      ")) << w->Lb_Data()->text().left(30).toStdString();
  }
  w->CB_Area2()->setEditText(QStringLiteral("641"));
  w->Btn_Show()->click();
  EXPECT_TRUE(w->Lb_Data()->text().startsWith("000 : 000      "));  // the global preset
  w->CB_Area2()->setEditText(QStringLiteral("64 1"));  // blanks inside do not count either
  w->Btn_Show()->click();
  EXPECT_TRUE(w->Lb_Data()->text().startsWith("000 : 000      "));
  w->CB_Area2()->setEditText(QStringLiteral("6 4 2"));
  w->Btn_Show()->click();
  EXPECT_TRUE(w->Lb_Data()->text().isEmpty());
}

// Finished typing in ADDRESS shows the row it names, or the row in force
// again. Return also presses Show; typing finished by the focus leaving the
// box lists nothing until Show.
TEST_F(DataWindow, TypedAddressShowsItsRowWhenFinished) {
  Window_Data* w = Enter(code);
  QApplication::setActiveWindow(w);
  w->CB_Area2()->setFocus();
  TypeText(w->CB_Area2(), "12");
  EXPECT_EQ(w->CB_Area2()->currentText(), "012");
  EXPECT_EQ(w->CB_Area2()->currentIndex(), 11);
  const QString listing = w->Lb_Data()->text();
  EXPECT_EQ(listing, Listed(11, 128));
  TypeText(w->CB_Area2(), "zz");
  EXPECT_EQ(w->CB_Area2()->currentText(), "012");
  EXPECT_EQ(w->CB_Area2()->currentIndex(), 11);
  EXPECT_EQ(w->Lb_Data()->text(), listing);
  TypeOver(w->CB_Area2(), "7");
  w->Btn_Show()->setFocus();  // the focus leaves the box
  EXPECT_EQ(w->CB_Area2()->currentText(), "007");
  EXPECT_EQ(w->Lb_Data()->text(), listing);
  w->Btn_Show()->click();
  EXPECT_TRUE(w->Lb_Data()->text().startsWith("000 : 006      ")) << w->Lb_Data()->text().left(30).toStdString();
}

// Return and Enter press the window's enabled default button, as in a
// dialog. In PASSWORD that is the access step's button: the right entry
// opens the viewer, a wrong one closes the window; Show, disabled until
// then, is not pressed as well.
TEST_F(DataWindow, ReturnInPasswordRunsTheAccessStep) {
  QString wrong = code;
  wrong[0] = wrong[0] == QLatin1Char('9') ? QLatin1Char('8') : QChar(wrong[0].unicode() + 1);
  const struct {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    QString entry;
    bool opens;
  } cases[] = {
      {Qt::Key_Return, Qt::NoModifier, code, true},
      {Qt::Key_Enter, Qt::KeypadModifier, code, true},
      {Qt::Key_Return, Qt::NoModifier, wrong, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.key == Qt::Key_Return ? "Return" : "Enter") + (c.opens ? "" : ", wrong entry"));
    Window_Data* w = Open();
    ASSERT_NE(w, nullptr);
    QApplication::setActiveWindow(w);
    w->TextField1()->setFocus();
    QTest::keyClicks(w->TextField1(), c.entry);
    QSignalSpy shows(w->Btn_Show(), &QPushButton::clicked);
    QTest::keyClick(w->TextField1(), c.key, c.modifiers);
    if (!c.opens) {
      EXPECT_EQ(Window_Data::Existing(), nullptr);
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      continue;
    }
    EXPECT_FALSE(w->Btn_OK()->isEnabled());
    EXPECT_EQ(w->CB_Area1()->currentText(), "Preset");
    EXPECT_EQ(w->Lb_Data()->text(), Listed(0, 128));
    EXPECT_EQ(shows.count(), 0);
    delete w;
  }
}

// The access step's controls lock as the entry opens the viewer, and the
// focus they held passes on to AREA, with its ring, as Tab would: Return in
// PASSWORD, space on the access step's Show or a click on it leaves the keys
// where the user goes next, with AREA's text selected, so that an area
// typed there replaces it.
TEST_F(DataWindow, TheAccessStepPassesTheFocusOnToArea) {
  enum class Way { ReturnInPassword, SpaceOnShow, ClickOnShow };
  for (const Way way : {Way::ReturnInPassword, Way::SpaceOnShow, Way::ClickOnShow}) {
    SCOPED_TRACE(way == Way::ReturnInPassword ? "Return in PASSWORD"
                 : way == Way::SpaceOnShow    ? "space on Show"
                                              : "a click on Show");
    Window_Data* w = Open();
    ASSERT_NE(w, nullptr);
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    ASSERT_TRUE(TabTo(w->TextField1()));
    QTest::keyClicks(w->TextField1(), code);
    if (way == Way::SpaceOnShow) {
      KeyStroke(Qt::Key_Tab);
      ASSERT_TRUE(Holds(w->Btn_OK()));
      KeyStroke(Qt::Key_Space);
    } else if (way == Way::ClickOnShow) {
      QTest::mouseClick(w->Btn_OK(), Qt::LeftButton);
    } else {
      KeyStroke(Qt::Key_Return);
    }
    ASSERT_FALSE(w->Btn_OK()->isEnabled());
    ASSERT_FALSE(w->TextField1()->isEnabled());
    EXPECT_TRUE(Holds(w->CB_Area1()));
    EXPECT_TRUE(RingShows(w->CB_Area1()));
    EXPECT_EQ(w->CB_Area1()->lineEdit()->selectedText(), QStringLiteral("Preset"));
    for (const Qt::Key key : {Qt::Key_S, Qt::Key_O, Qt::Key_N, Qt::Key_G, Qt::Key_Return}) KeyStroke(key);
    EXPECT_EQ(w->CB_Area1()->currentText(), "Song");
    EXPECT_EQ(w->CB_Area2()->count(), 480);
    EXPECT_EQ(w->Lb_Data()->text(), Listed(1, 64));
    delete w;
  }
}

// After the access step, Return in ADDRESS finishes the typing there and
// presses Show once: the record typed is listed, the access step (its button
// now disabled) does not run again, and no memory image changes. A control
// that takes Return itself keeps it: a focused Show presses itself once, and
// an open list picks its row without showing it.
TEST_F(DataWindow, ReturnInAddressShowsTheTypedRecordOnce) {
  Window_Data* w = Enter(code);
  QApplication::setActiveWindow(w);
  PickRow(w->CB_Area1(), 1);  // Song
  const std::vector<Byte> before = MemoryImages::Snapshot();
  QSignalSpy shows(w->Btn_Show(), &QPushButton::clicked);
  QSignalSpy accessSteps(w->Btn_OK(), &QPushButton::clicked);
  const struct {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char* typed;
    const char* shown;
    int filledWith;  // every byte of the song listed
  } cases[] = {
      {Qt::Key_Return, Qt::NoModifier, "7", "007", 7},
      {Qt::Key_Enter, Qt::KeypadModifier, "480", "480", 480 % 128},
  };
  int pressed = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    TypeOver(w->CB_Area2(), QString::fromLatin1(c.typed));
    PressKey(c.key, c.modifiers);
    EXPECT_EQ(w->CB_Area2()->currentText(), c.shown);
    EXPECT_EQ(w->Lb_Data()->text(), Listed(c.filledWith, 64));
    EXPECT_EQ(shows.count(), ++pressed);
  }
  EXPECT_EQ(accessSteps.count(), 0);
  EXPECT_EQ(w->CB_Area1()->currentText(), "Song");

  w->Btn_Show()->setFocus();
  PickRow(w->CB_Area2(), 0);
  QTest::keyClick(w->Btn_Show(), Qt::Key_Return);
  EXPECT_EQ(shows.count(), ++pressed);
  EXPECT_EQ(w->Lb_Data()->text(), Listed(1, 64));

  OpenList(w->CB_Area2(), ListOpening::F4);
  ASSERT_TRUE(ListShown(w->CB_Area2()));
  PressKey(Qt::Key_Down);
  PressKey(Qt::Key_Return);
  EXPECT_FALSE(ListShown(w->CB_Area2()));
  EXPECT_EQ(w->CB_Area2()->currentText(), "002");
  EXPECT_EQ(w->Lb_Data()->text(), Listed(1, 64));
  EXPECT_EQ(shows.count(), pressed);
  EXPECT_TRUE(MemoryImages::Snapshot() == before);
}

// Escape, as the window system delivers it, closes the window as its close
// button does: at the access step without checking the entry, and in the
// viewer wherever the focus is. Where a control takes Escape itself, it does
// only that: an open list closes, typed text is dropped, the window stays.
TEST_F(DataWindow, EscapeClosesTheWindowAsItsCloseButtonDoes) {
  const std::vector<Byte> before = MemoryImages::Snapshot();
  Window_Data* w = Open();
  ASSERT_NE(w, nullptr);
  QApplication::setActiveWindow(w);
  w->TextField1()->setFocus();
  QTest::keyClicks(w->TextField1(), code);
  KeyStroke(Qt::Key_Escape);
  EXPECT_EQ(Window_Data::Existing(), nullptr);
  EXPECT_FALSE(main->LabelS()->isVisible());  // the access step never ran
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

  for (const char* focus : {"CB_Area1", "CB_Area2", "Btn_Show"}) {
    SCOPED_TRACE(focus);
    w = Enter(code);
    QApplication::setActiveWindow(w);
    auto* control = w->findChild<QWidget*>(QString::fromLatin1(focus));
    control->setFocus();
    if (auto* box = qobject_cast<QComboBox*>(control)) {
      OpenList(box, ListOpening::F4);
      ASSERT_TRUE(ListShown(box));
      PressKey(Qt::Key_Escape);
      EXPECT_FALSE(ListShown(box));
      EXPECT_EQ(Window_Data::Existing(), w);
      const QString shown = box->currentText();
      TypeOver(box, "2");
      KeyStroke(Qt::Key_Escape);
      EXPECT_EQ(box->currentText(), shown);
      EXPECT_EQ(Window_Data::Existing(), w);
    }
    KeyStroke(Qt::Key_Escape);
    EXPECT_EQ(Window_Data::Existing(), nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  EXPECT_TRUE(MemoryImages::Snapshot() == before);
}

TEST_F(DataWindow, ADoubleClickWhileOpenKeepsTheWindowAsItIs) {
  Window_Data* w = Enter(code);
  PickRow(w->CB_Area1(), 1);
  PickRow(w->CB_Area2(), 7);
  w->Btn_Show()->click();
  const QString listing = w->Lb_Data()->text();
  EXPECT_EQ(Open(), w);
  EXPECT_EQ(w->CB_Area1()->currentText(), "Song");
  EXPECT_EQ(w->CB_Area2()->currentText(), "008");
  EXPECT_EQ(w->Lb_Data()->text(), listing);
}

// Rows of `label`'s text as the label lays it out: its font, its wrapping and
// its text area (line breaks are hard breaks).
struct LaidOut {
  QStringList rows;
  qreal widest = 0;
  qreal height = 0;
};
LaidOut LayOut(const QLabel* label) {
  QString text = label->text();
  text.replace(QLatin1Char('\n'), QChar::LineSeparator);
  QTextLayout layout(text, label->font());
  QTextOption option;
  option.setWrapMode(label->wordWrap() ? QTextOption::WordWrap : QTextOption::NoWrap);
  layout.setTextOption(option);
  const int width = label->contentsRect().width();
  LaidOut out;
  layout.beginLayout();
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    line.setLineWidth(width);
    line.setPosition(QPointF(0, out.height));
    out.height += line.height();
    out.widest = std::max(out.widest, line.naturalTextWidth());
    out.rows << text.mid(line.textStart(), line.textLength());
  }
  layout.endLayout();
  // The text ends with a line break: the row behind it stays empty.
  if (!out.rows.isEmpty() && out.rows.last().isEmpty()) out.rows.removeLast();
  return out;
}

// Every entry of the listing can be read whole inside the label's own size.
TEST_F(DataWindow, ListingFitsTheLabel) {
  Module1.DataPreset[640].fill(127);
  Window_Data* w = Enter(code);
  QLabel* lb = w->Lb_Data();
  EXPECT_TRUE(QFontInfo(lb->font()).fixedPitch());
  for (int address : {0, 640}) {
    PickRow(w->CB_Area2(), address);
    w->Btn_Show()->click();
    ASSERT_EQ(lb->geometry(), QRect(46, 170, 503, 475));
    const LaidOut laid = LayOut(lb);
    EXPECT_LE(laid.widest, lb->contentsRect().width()) << address;
    EXPECT_LE(laid.height, lb->contentsRect().height()) << address;
    EXPECT_LE(lb->heightForWidth(lb->width()), lb->height()) << address;
    // No entry is split over two rows, every row holds four (a table of
    // four columns), and all 128 are there.
    const QRegularExpression wholeEntries(QStringLiteral("^(\\d{3} : \\d{3} {6})+\\x{2028}?$"));
    int entries = 0;
    for (const QString& row : laid.rows) {
      EXPECT_TRUE(wholeEntries.match(row).hasMatch()) << row.toStdString();
      EXPECT_EQ(row.count(QStringLiteral(" : ")), 4) << row.toStdString();
      entries += row.count(QStringLiteral(" : "));
    }
    EXPECT_EQ(entries, 128);
    EXPECT_EQ(laid.rows.size(), 32);
  }
}

}  // namespace
